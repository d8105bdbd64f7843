// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's program's "Subjects" page: the subjects the game can play, and adding a
// teacher's own from a spreadsheet or a subject pack folder, removing them, starting the
// game on one, and saving a spreadsheet to start from.
#pragma once
#include <gtk/gtk.h>

#include <string>

// The page's widget, made once when the window is built; window is the program's window,
// for the dialogs the page opens.
GtkWidget* BuildSubjectsPage(GtkWindow* window);

// Adds a subject from a spreadsheet or a folder exactly as "Add…" does once the teacher has
// chosen it: checked first, refused with its problems, added after its warnings are seen.
void AddSubjectFrom(const std::string& path);
