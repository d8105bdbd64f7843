// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher/results_chart.h"

#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>

namespace {

// Margins around the plot in pixels: Left leaves room for the percentage labels drawn
// right-aligned at Left - 6, Top for the caption drawn at y 14, and Bottom for the dates centred
// at height - Bottom / 2.
constexpr double Left = 48, Right = 18, Top = 34, Bottom = 30;

// Text with Pango, so that every script a name or caption may be written in is drawn.
void Say(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold, double alignX = 0) {
    // The text is centred vertically on y and pushed left by alignX times its measured width, so 0
    // starts it at x, 0.5 centres it on x and 1 ends it at x; the size is absolute, in device
    // units.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Sans");
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    cairo_move_to(cr, x - alignX * w, y - h / 2.0);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

// Formats in the time zone of the machine drawing the chart, as day, month and time; an empty
// string comes back when GLib cannot build the time.
std::string Day(long long seconds) {
    GDateTime* time = g_date_time_new_from_unix_local(seconds);
    if (!time) return std::string();
    gchar* text = g_date_time_format(time, "%e %b %H:%M");
    std::string day = text ? text : "";
    g_free(text);
    g_date_time_unref(time);
    return day;
}

// Green for a good round, amber for a middling one, red for a poor one.
void GradeColour(cairo_t* cr, double accuracy) {
    // The bounds are inclusive below: 80 is green, 79.9 and 50 are amber, 49.9 is red.
    if (accuracy >= 80)
        cairo_set_source_rgb(cr, 0.20, 0.60, 0.25);
    else if (accuracy >= 50)
        cairo_set_source_rgb(cr, 0.90, 0.60, 0.10);
    else
        cairo_set_source_rgb(cr, 0.80, 0.20, 0.20);
}

}  // namespace

void DrawAccuracyChart(cairo_t* cr, double width, double height, const std::vector<ChartPoint>& points,
                       const std::string& caption, const std::string& empty, long long chosen) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    Say(cr, caption, 8, 14, 13, true);

    // Both plot sizes are at least 1, so a tiny drawing area never gives negative sizes; yOf puts
    // 100 % at Top and 0 % at Top + plotH.
    const double plotW = std::max(1.0, width - Left - Right), plotH = std::max(1.0, height - Top - Bottom);
    const auto yOf = [&](double accuracy) { return Top + plotH * (1 - accuracy / 100); };
    cairo_set_line_width(cr, 1);
    // Five grid lines at 0, 25, 50, 75 and 100 %; the half-pixel shift puts each one-pixel line on
    // a pixel's centre so it is drawn sharp.
    for (int step = 0; step <= 4; ++step) {
        const double y = yOf(step * 25.0);
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.88);
        cairo_move_to(cr, Left, y + 0.5);
        cairo_line_to(cr, Left + plotW, y + 0.5);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.4, 0.4, 0.45);
        Say(cr, std::to_string(step * 25) + "%", Left - 6, y, 11, false, 1);
    }
    // With no point, the caption and grid are still drawn; restoring here keeps the save and
    // restore paired on the early return.
    if (points.empty()) {
        cairo_set_source_rgb(cr, 0.4, 0.4, 0.45);
        Say(cr, empty, Left + plotW / 2, Top + plotH / 2, 12, false, 0.5);
        cairo_restore(cr);
        return;
    }

    // Along the time the rounds began; rounds close together in time are spread evenly, so
    // that a morning's rounds do not fall on one spot.
    const long long first = points.front().Time, last = points.back().Time;
    // This takes the first and last points as the earliest and latest. Real time is used only when
    // the span averages an hour or more per point: 5 points over 4 hours give 14400 < 18000, so
    // they are placed by index.
    const bool byTime = points.size() > 1 && last - first >= 3600 * static_cast<long long>(points.size());
    const auto xOf = [&](std::size_t i) {
        if (points.size() == 1) return Left + plotW / 2;
        const double share =
            byTime ? double(points[i].Time - first) / double(last - first) : double(i) / double(points.size() - 1);
        // The 8-pixel inset on each side keeps the end dots whole inside the plot.
        return Left + 8 + (plotW - 16) * share;
    };
    cairo_set_source_rgb(cr, 0.20, 0.40, 0.65);
    cairo_set_line_width(cr, 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, xOf(i), yOf(points[i].Accuracy));
        else
            cairo_line_to(cr, xOf(i), yOf(points[i].Accuracy));
    }
    cairo_stroke(cr);
    const double radius = points.size() > 60 ? 2.0 : 4.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        GradeColour(cr, points[i].Accuracy);
        cairo_arc(cr, xOf(i), yOf(points[i].Accuracy), radius, 0, 2 * G_PI);
        cairo_fill(cr);
        // A round number widened to long long is never negative, so the default chosen of -1 rings
        // no point.
        if (static_cast<long long>(points[i].Round) != chosen) continue;
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
        cairo_set_line_width(cr, 2);
        cairo_arc(cr, xOf(i), yOf(points[i].Accuracy), radius + 4, 0, 2 * G_PI);
        cairo_stroke(cr);
    }
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.45);
    Say(cr, Day(first), Left, height - Bottom / 2, 11, false, 0);
    // The first date sits under the left edge and the last, right-aligned, under the right edge; a
    // single point gets only one.
    if (points.size() > 1) Say(cr, Day(last), Left + plotW, height - Bottom / 2, 11, false, 1);
    cairo_restore(cr);
}
