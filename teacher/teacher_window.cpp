// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher_window.h"

#include "results_page.h"
#include "subjects_page.h"
#include "tool_text.h"

namespace {

// The Results page reads the results folder again whenever the teacher comes to it: on its tab,
// or back to this window from a round just played (started with "Play", say).
void OnPageShown(GtkNotebook*, GtkWidget* page, guint, gpointer results) {
    if (page == results) ReloadResultsPage(page);
}

void OnWindowActive(GObject* window, GParamSpec*, gpointer pages) {
    GtkNotebook* notebook = GTK_NOTEBOOK(pages);
    GtkWidget* shown = gtk_notebook_get_nth_page(notebook, gtk_notebook_get_current_page(notebook));
    if (gtk_window_is_active(GTK_WINDOW(window)) && shown == g_object_get_data(G_OBJECT(pages), "results"))
        ReloadResultsPage(shown);
}

}  // namespace

GtkWindow* BuildTeacherWindow() {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), _("Quillbrook Rizizer: Teacher's tools"));
    gtk_window_set_icon_name(GTK_WINDOW(window), "quillbrook-teacher");
    gtk_window_set_default_size(GTK_WINDOW(window), 1000, 680);   // room for the Results page's tables and chart
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    GtkWidget* pages = gtk_notebook_new();
    gtk_notebook_append_page(GTK_NOTEBOOK(pages), BuildSubjectsPage(GTK_WINDOW(window)), gtk_label_new(_("Subjects")));
    GtkWidget* results = BuildResultsPage(GTK_WINDOW(window));
    gtk_notebook_append_page(GTK_NOTEBOOK(pages), results, gtk_label_new(_("Results")));
    g_object_set_data(G_OBJECT(pages), "results", results);
    g_signal_connect(pages, "switch-page", G_CALLBACK(OnPageShown), results);
    g_signal_connect(window, "notify::is-active", G_CALLBACK(OnWindowActive), pages);
    gtk_container_add(GTK_CONTAINER(window), pages);
    gtk_widget_show_all(window);
    return GTK_WINDOW(window);
}
