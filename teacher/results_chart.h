// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a student's accuracy round by round, drawn with Cairo.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "teacher/results_model.h"

// Draws the chart over the whole of width x height: the accuracy of each round (0..100 %)
// along the time the rounds began, with the caption above; `empty` is said in the middle when
// there is no point. The point of round `chosen` (if it is one of them) is ringed.
void DrawAccuracyChart(cairo_t* cr, double width, double height, const std::vector<ChartPoint>& points,
                       const std::string& caption, const std::string& empty, long long chosen = -1);
