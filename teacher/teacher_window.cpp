#include "teacher_window.h"

#include "results_page.h"
#include "subjects_page.h"
#include "tool_text.h"

GtkWindow* BuildTeacherWindow() {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), _("Quillbrook Rizizer: Teacher's tools"));
    gtk_window_set_icon_name(GTK_WINDOW(window), "quillbrook-teacher");
    gtk_window_set_default_size(GTK_WINDOW(window), 1000, 680);   // room for the Results page's tables and chart
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    GtkWidget* pages = gtk_notebook_new();
    gtk_notebook_append_page(GTK_NOTEBOOK(pages), BuildSubjectsPage(GTK_WINDOW(window)), gtk_label_new(_("Subjects")));
    gtk_notebook_append_page(GTK_NOTEBOOK(pages), BuildResultsPage(GTK_WINDOW(window)), gtk_label_new(_("Results")));
    gtk_container_add(GTK_CONTAINER(window), pages);
    gtk_widget_show_all(window);
    return GTK_WINDOW(window);
}
