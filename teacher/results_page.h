// SPDX-License-Identifier: GPL-3.0-or-later
// The "Results" part of the teacher's program: what the results book holds, round by round.
#pragma once
#include <gtk/gtk.h>

// Builds the page for a window of the teacher's program. It reads the results folder once the
// main loop runs (and again on "Refresh" or a new folder).
GtkWidget* BuildResultsPage(GtkWindow* window);
// Reads the results folder again and shows what it holds now.
void ReloadResultsPage(GtkWidget* page);
