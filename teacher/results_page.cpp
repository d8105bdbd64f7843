// The "Results" page until the results book is read here: it says so plainly.
#include "results_page.h"

#include "tool_text.h"

GtkWidget* BuildResultsPage(GtkWindow*) {
    GtkWidget* label = gtk_label_new(_("The students' results come in the next version of the teacher's tools."));
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_widget_set_margin_start(label, 24);
    gtk_widget_set_margin_end(label, 24);
    return label;
}
