// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and the browser, on GTK 3 and GLib.
#include <gtk/gtk.h>

#include "platform/gtk/gtk_session.h"
#include "platform/stop_signals.h"

bool EnsureGtk() {
    static int state = -1;   // -1 not tried, 0 failed, 1 running
    if (state < 0) {
        // The translation service has set the locale the game speaks in; GTK would set every
        // category from the environment again, the messages' one included.
        gtk_disable_setlocale();
        state = gtk_init_check(nullptr, nullptr) ? 1 : 0;
    }
    return state == 1;
}

void FlushGtkEvents() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void ShowGtkMessageBox(const std::string& title, const std::string& text) {
    if (!EnsureGtk()) return;
    GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                            text.c_str());
    gtk_window_set_title(GTK_WINDOW(box), title.c_str());
    gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
    // A stop signal closes the box as its OK button would, so the program can end.
    struct Watch {
        GtkWidget* box;
        bool answered;
    } watch{box, false};
    const guint timer = g_timeout_add(
        100,
        [](gpointer data) -> gboolean {
            Watch* w = static_cast<Watch*>(data);
            if (!StopRequested()) return G_SOURCE_CONTINUE;
            w->answered = true;
            gtk_dialog_response(GTK_DIALOG(w->box), GTK_RESPONSE_OK);
            return G_SOURCE_REMOVE;
        },
        &watch);
    gtk_dialog_run(GTK_DIALOG(box));
    if (!watch.answered) g_source_remove(timer);
    gtk_widget_destroy(box);
    FlushGtkEvents();
}

bool OpenAddressInBrowser(const std::string& address) {
    GError* error = nullptr;
    gboolean ok = g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error);
    if (error) g_error_free(error);
    return ok;
}
