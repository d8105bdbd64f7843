// The teacher's program's "Results" page: what the students answered, from the results book.
#pragma once
#include <gtk/gtk.h>

// The page's widget, made once when the window is built; window is the program's window,
// for the dialogs the page opens.
GtkWidget* BuildResultsPage(GtkWindow* window);
