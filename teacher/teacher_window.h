// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's program's window: two pages, "Subjects" and "Results".
#pragma once
#include <gtk/gtk.h>

// Makes and shows the window; closing it ends the program's main loop.
GtkWindow* BuildTeacherWindow();
