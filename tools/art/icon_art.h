// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon that desktops show in menus and the task bar.
#pragma once
#include <string>

#include "png_out.h"

// The icon at size x size pixels, drawn afresh for each size so that small ones stay crisp.
Pixels DrawAppIcon(int size);
// The teacher's tools' icon: the same sky and hill, with a blackboard of ticked rows.
Pixels DrawTeacherIcon(int size);
// Writes DIR/<n>x<n>/apps/quillbrook.png and quillbrook-teacher.png for every size the
// desktop theme wants.
bool WriteAppIcons(const std::string& dir);
