// The Results page in a window of its own, until it takes its place in the teacher's program.
#include <gtk/gtk.h>

#include "teacher/results_i18n.h"
#include "teacher/results_page.h"

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), _("Quillbrook Rizizer: Teacher's tools - Results"));
    gtk_window_set_default_size(GTK_WINDOW(window), 1180, 800);
    gtk_container_add(GTK_CONTAINER(window), BuildResultsPage(GTK_WINDOW(window)));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
