// SPDX-License-Identifier: GPL-3.0-or-later
// The subject's title picture on the hub: a round, brightly shaded badge with the
// subject's motif and a ribbon carrying its name. Dark lines are near-black, the
// background transparent (the picture is loaded with its own alpha).
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "pack_pictures.h"

namespace {

// A colour as red, green and blue in cairo's 0 to 1 range; opacity is passed to Set separately.
struct Colour {
    double r, g, b;
};
// The near-black used for outlines, the dark edges of bold strokes and text, and the badge's
// shadow.
constexpr Colour Outline = {0.078, 0.078, 0.118};   // #14141e
constexpr Colour White = {1, 1, 1};

// Makes c the solid source; alpha defaults to opaque, and lower values give the shadow, the inner
// ring, the glass shine and the liquid's bubbles.
void Set(cairo_t* cr, Colour c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Moves each channel toward white by the fraction t: t 0 keeps c and t 1 gives white, e.g. a
// channel of 0.5 with t 0.45 becomes 0.5 + 0.5 × 0.45 = 0.725.
Colour Lighter(Colour c, double t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t}; }
// Scales each channel toward black by the fraction t, e.g. a channel of 0.9 with t 0.3 becomes
// 0.63.
Colour Darker(Colour c, double t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t)}; }

// Fills the current path with a soft top-left light, then outlines it.
void ShadeAndOutline(cairo_t* cr, Colour base, double cx, double cy, double radius, double line = 5.0) {
    // The gradient's inner circle sits up and left of (cx, cy) by 0.35 and 0.4 of radius, so the
    // lightest spot is there; the darkest stop lies on a circle of 1.15 radius about the centre.
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.1, cx, cy, radius * 1.15);
    cairo_pattern_add_color_stop_rgb(shade, 0, Lighter(base, 0.45).r, Lighter(base, 0.45).g, Lighter(base, 0.45).b);
    cairo_pattern_add_color_stop_rgb(shade, 0.6, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, Darker(base, 0.3).r, Darker(base, 0.3).g, Darker(base, 0.3).b);
    cairo_set_source(cr, shade);
    // The path is kept so the same shape is outlined next; the pattern can be released after the
    // fill because cairo holds its own reference while it is the source.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    // The caller must have built the path beforehand; the final stroke clears it.
    Set(cr, Outline);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Adds a closed sub-path of four corner arcs of radius r, starting at the top right; the new
// sub-path keeps the first arc from being joined by a line to any current point.
void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A thick white stroke with a dark edge: the operator signs and the flask's bubbles.
void BoldStroke(cairo_t* cr, double width) {
    Set(cr, Outline);
    cairo_set_line_width(cr, width + 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is preserved so the white stroke follows exactly the same line.
    cairo_stroke_preserve(cr);
    Set(cr, White);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Text with a dark outline, centred on (cx, cy), in bold at the given pixel size.
void OutlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Colour fill) {
    // The glyphs become a cairo path that is stroked dark and then filled over the stroke, so only
    // the outer half of the outline's width stays visible.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans Bold");
    // The size is an absolute pixel height, scaled into Pango units.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // Centring uses the ink extents, the visible glyphs only, so letters sit on (cx, cy) whatever
    // the font's line spacing; ink.x and ink.y are the ink's offset from the layout origin.
    cairo_move_to(cr, cx - ink.x - ink.width / 2.0, cy - ink.y - ink.height / 2.0);
    pango_cairo_layout_path(cr, layout);
    Set(cr, Outline);
    // The outline is 14% of the text size but at least 3 px: 46 px text gets 6.44, 16 px text gets
    // 3.
    cairo_set_line_width(cr, std::max(3.0, size * 0.14));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    Set(cr, fill);
    cairo_fill(cr);
    g_object_unref(layout);
}

// Measures with the same font and absolute size as OutlinedText, so widths compared with
// RibbonRoom match what is drawn; returns the ink width in whole pixels.
double TextInkWidth(cairo_t* cr, const std::string& text, double size) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans Bold");
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    g_object_unref(layout);
    return ink.width;
}

// Maths: four sign tiles, one in each answer colour, and digits above them.
void DrawMathsMotif(cairo_t* cr) {
    const Colour tiles[4] = {{0.16, 0.42, 0.93}, {0.98, 0.78, 0.12}, {0.90, 0.20, 0.20}, {0.22, 0.72, 0.30}};
    // left centres the 2×2 grid on x 190: 190 − 64 − 4.5 = 121.5, and the grid is 64 + 9 + 64 =
    // 137 wide, so its middle is 121.5 + 68.5 = 190.
    const double size = 64, gap = 9, left = 190 - size - gap / 2, top = 112;
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so tiles 0 and 1 form the top row and 2 and 3
        // the bottom one.
        double x = left + (i % 2) * (size + gap), y = top + (i / 2) * (size + gap);
        RoundedRectangle(cr, x, y, size, size, 14);
        // The shading radius, 0.7 of the tile size, is larger than the tile's half-width, so the
        // light falls across the whole tile.
        ShadeAndOutline(cr, tiles[i], x + size / 2, y + size / 2, size * 0.7);
        // arm is half a sign's length: 0.26 × 64 ≈ 16.6 px.
        double cx = x + size / 2, cy = y + size / 2, arm = size * 0.26;
        switch (i) {
        case 0:   // plus
            cairo_move_to(cr, cx - arm, cy);
            cairo_line_to(cr, cx + arm, cy);
            cairo_move_to(cr, cx, cy - arm);
            cairo_line_to(cr, cx, cy + arm);
            BoldStroke(cr, 9);
            break;
        case 1:   // minus
            cairo_move_to(cr, cx - arm, cy);
            cairo_line_to(cr, cx + arm, cy);
            BoldStroke(cr, 9);
            break;
        case 2:   // times
            // The diagonals use 0.8 of arm on each axis, so each half is 0.8 × √2 ≈ 1.13 arm long,
            // close to the plus sign's arm.
            cairo_move_to(cr, cx - arm * 0.8, cy - arm * 0.8);
            cairo_line_to(cr, cx + arm * 0.8, cy + arm * 0.8);
            cairo_move_to(cr, cx + arm * 0.8, cy - arm * 0.8);
            cairo_line_to(cr, cx - arm * 0.8, cy + arm * 0.8);
            BoldStroke(cr, 9);
            break;
        default:   // divide
            cairo_move_to(cr, cx - arm, cy);
            cairo_line_to(cr, cx + arm, cy);
            BoldStroke(cr, 8);
            // Two dots, 0.75 arm above and below the bar, each filled white with a 3 px dark ring.
            for (double dy : {-arm * 0.75, arm * 0.75}) {
                cairo_arc(cr, cx, cy + dy, 6, 0, 2 * M_PI);
                Set(cr, White);
                cairo_fill_preserve(cr);
                Set(cr, Outline);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
        }
    }
    const char* digits[3] = {"1", "2", "3"};
    const Colour colours[3] = {{1.0, 0.55, 0.15}, {0.65, 0.35, 0.95}, {0.15, 0.75, 0.85}};
    // The digits are centred at x 140, 190 and 240, with the middle one raised 8 px to y 66.
    for (int i = 0; i < 3; ++i) OutlinedText(cr, digits[i], 140 + i * 50, 74 - (i == 1 ? 8 : 0), 40, colours[i]);
}

// Science: a round-bottomed flask of bubbling green liquid in front of an atom.
void DrawScienceMotif(cairo_t* cr) {
    const double cx = 190, cy = 148;
    // The atom: three orbits and a nucleus, behind the flask.
    cairo_save(cr);
    // After the translation the orbits and electrons are drawn about the origin.
    cairo_translate(cr, cx, cy);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Each orbit is turned a further 60°: 0°, 60° and 120°.
        cairo_rotate(cr, i * M_PI / 3);
        // The squash applies only while the arc is added, between save and restore; this gives a
        // 118 × 42.5 ellipse path, while the strokes, made after the restore, keep an even width.
        cairo_scale(cr, 1.0, 0.36);
        cairo_arc(cr, 0, 0, 118, 0, 2 * M_PI);
        cairo_restore(cr);
        Set(cr, Outline);
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        Set(cr, {0.45, 0.80, 1.0});
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 3; ++i) {
        // Electron i sits on orbit i: a is that orbit's rotation and t its place along the ellipse
        // (0.9, 2.6 and 4.3 radians).
        double a = i * M_PI / 3, t = 0.9 + i * 1.7;
        // A point on the unrotated ellipse at parameter t, with the same 0.36 squash as the orbit.
        double ex = 118 * std::cos(t), ey = 118 * 0.36 * std::sin(t);
        // The point is rotated by a, so the electron lands on the stroked orbit.
        double x = ex * std::cos(a) - ey * std::sin(a), y = ex * std::sin(a) + ey * std::cos(a);
        cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
        ShadeAndOutline(cr, {1.0, 0.55, 0.15}, x, y, 10, 3.5);
    }
    cairo_restore(cr);

    // The flask: neck, round bulb and the liquid in its lower part.
    const double bulbY = 176, bulbR = 60, neckW = 30, neckTop = 80;
    // The same outline is needed for the glass fill, the clip and the final stroke, and each of
    // these consumes the path, so a lambda rebuilds it.
    auto flaskPath = [&]() {
        // join is the angle at the bulb's centre between straight up and the point where a neck
        // side meets the circle: asin(15 / 60) ≈ 0.253 rad, about 14.5°.
        double join = std::asin(neckW / 2 / bulbR);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - neckW / 2, neckTop);
        // Going from just left of the top round the bottom to just right of the top, the bulb
        // stays open only where the neck joins it.
        cairo_arc_negative(cr, cx, bulbY, bulbR, -M_PI / 2 - join, -M_PI / 2 + join);
        cairo_line_to(cr, cx + neckW / 2, neckTop);
        cairo_close_path(cr);
    };
    flaskPath();
    // The pale glass is filled first, under the liquid.
    Set(cr, {0.86, 0.95, 1.0});
    cairo_fill(cr);
    cairo_save(cr);
    flaskPath();
    // The clip keeps the liquid rectangle and its bubbles inside the flask; the restore removes it
    // before the outline.
    cairo_clip(cr);
    // The liquid runs from 14 px above the bulb's centre (y 162) to 20 px below its bottom, and
    // the clip trims it to the bulb.
    cairo_rectangle(cr, cx - bulbR, bulbY - 14, 2 * bulbR, bulbR + 20);
    // A vertical gradient over the same span: light green at the surface, darker at the bottom.
    cairo_pattern_t* liquid = cairo_pattern_create_linear(0, bulbY - 14, 0, bulbY + bulbR);
    cairo_pattern_add_color_stop_rgb(liquid, 0, 0.55, 0.95, 0.35);
    cairo_pattern_add_color_stop_rgb(liquid, 1, 0.12, 0.62, 0.22);
    cairo_set_source(cr, liquid);
    cairo_fill(cr);
    cairo_pattern_destroy(liquid);
    // Offsets are taken from (cx, bulbY); the white is 80% opaque and clipped with the liquid.
    for (auto [bx, by, br] : {std::tuple{-22.0, 10.0, 7.0}, {14.0, 26.0, 9.0}, {-4.0, 40.0, 5.0}, {28.0, 2.0, 5.0}}) {
        cairo_arc(cr, cx + bx, bulbY + by, br, 0, 2 * M_PI);
        Set(cr, White, 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The outline is stroked after the clip is gone, so all 6 px of its width show instead of only
    // the inner half.
    flaskPath();
    Set(cr, Outline);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The neck's rim and a shine on the glass.
    RoundedRectangle(cr, cx - neckW / 2 - 7, neckTop - 10, neckW + 14, 14, 5);
    ShadeAndOutline(cr, {0.75, 0.88, 1.0}, cx, neckTop - 3, 20, 4.5);
    // In cairo's y-down angles, 1.1π to 1.4π spans the upper left of a circle 14 px inside the
    // bulb, on the same side as the shading's light.
    cairo_arc(cr, cx, bulbY, bulbR - 14, M_PI * 1.1, M_PI * 1.4);
    Set(cr, White, 0.9);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Bubbles rising from the neck.
    for (auto [bx, by, br] : {std::tuple{6.0, 54.0, 8.0}, {-10.0, 38.0, 6.0}, {8.0, 24.0, 5.0}}) {
        cairo_arc(cr, cx + bx, by, br, 0, 2 * M_PI);
        Set(cr, {0.70, 1.0, 0.55});
        cairo_fill_preserve(cr);
        Set(cr, Outline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Geography: a globe of blue sea and green land on a stand.
void DrawGeographyMotif(cairo_t* cr) {
    const double cx = 190, cy = 146, r = 92;
    // The stand behind and below the globe.
    cairo_arc(cr, cx, cy, r + 14, M_PI * 0.25, M_PI * 0.75);
    Set(cr, Outline);
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    Set(cr, {0.95, 0.70, 0.20});
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The post starts 6 px below the globe and the base 28 px below it, each shaded in the stand's
    // gold.
    RoundedRectangle(cr, cx - 9, cy + r + 6, 18, 26, 4);
    ShadeAndOutline(cr, {0.95, 0.70, 0.20}, cx, cy + r + 18, 16, 4);
    RoundedRectangle(cr, cx - 52, cy + r + 28, 104, 18, 9);
    ShadeAndOutline(cr, {0.95, 0.70, 0.20}, cx, cy + r + 36, 50, 4.5);

    cairo_save(cr);
    // The sea circle is filled and then becomes the clip, so the land, the grid lines and the
    // light stay inside the globe.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Set(cr, {0.20, 0.55, 0.95});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Land: a few rounded blobs, drawn as closed curves through their points.
    const double lands[3][6][2] = {
        {{-70, -50}, {-20, -70}, {10, -40}, {-10, -5}, {-45, 10}, {-75, -15}},
        {{5, 5}, {45, -10}, {70, 20}, {55, 60}, {25, 75}, {10, 40}},
        {{30, -75}, {65, -65}, {85, -35}, {60, -30}, {40, -45}, {25, -55}},
    };
    // Each blob is a closed curve through the midpoints of successive points; each point serves as
    // both control points, so the outline bends toward the points without passing through them.
    for (const auto& land : lands) {
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) {
            const double* p0 = land[i];
            const double* p1 = land[(i + 1) % 6];
            double mx = (p0[0] + p1[0]) / 2, my = (p0[1] + p1[1]) / 2;
            // The curve starts at the midpoint of the last and first points, where the sixth
            // segment ends, so the loop closes without a corner.
            if (i == 0) cairo_move_to(cr, cx + (land[5][0] + p0[0]) / 2, cy + (land[5][1] + p0[1]) / 2);
            cairo_curve_to(cr, cx + p0[0], cy + p0[1], cx + p0[0], cy + p0[1], cx + mx, cy + my);
        }
        cairo_close_path(cr);
        Set(cr, {0.30, 0.78, 0.30});
        cairo_fill_preserve(cr);
        Set(cr, Outline);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    // Lines of latitude and longitude, faint.
    Set(cr, White, 0.35);
    cairo_set_line_width(cr, 2);
    // Each latitude ellipse is moved lat × r from the centre and given √(1 − lat²) of the globe's
    // width, the circle's chord at that height: lat 0.5 gives 0.866 × 92 ≈ 79.7 px; the 0.18
    // squash flattens it.
    for (double lat : {-0.5, 0.0, 0.5}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + lat * r);
        cairo_scale(cr, std::sqrt(1 - lat * lat), 0.18);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    // Longitudes are full-height ellipses 0.35 and 0.75 of the globe's width; as with latitude,
    // the squash is undone before stroking so the 2 px line stays even.
    for (double lon : {0.35, 0.75}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, lon, 1.0);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    // Soft light from the top left, shade at the bottom right.
    cairo_pattern_t* light = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.05, cx, cy, r * 1.1);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0.2, 0.35);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    // The restore drops the clip, so the globe's 6 px outline is drawn at its full width.
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Set(cr, Outline);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

// A teacher's own pack: a star with the subject's first letter.
void DrawBadgeMotif(cairo_t* cr, const std::string& name) {
    const double cx = 190, cy = 145;
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36° apart from straight up, alternating radius 105 and 50, make a
        // five-pointed star.
        double a = -M_PI / 2 + i * M_PI / 5, radius = (i % 2 == 0) ? 105 : 50;
        double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    ShadeAndOutline(cr, {1.0, 0.80, 0.15}, cx, cy, 105, 6);
    // With an empty name the initial stays empty and the star is drawn without a letter.
    std::string initial;
    if (!name.empty()) {
        // The first character, whole (a UTF-8 character may take several bytes).
        std::size_t length = 1;
        // A lead byte from 0xF0 starts a 4-byte UTF-8 sequence, from 0xE0 a 3-byte one and from
        // 0xC0 a 2-byte one; any other byte is taken alone, and substr stops at the name's end.
        unsigned char lead = static_cast<unsigned char>(name[0]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        initial = name.substr(0, length);
    }
    OutlinedText(cr, initial, cx, cy + 6, 76, {0.95, 0.30, 0.30});
}

// The ribbon under the motif with the subject's name. On the hub the picture is centred high
// on the right, its top rows above the screen and game button 1 over its lower rows, so the
// ribbon sits in the band that stays in view (rows 100 to about 280).
constexpr double RibbonTop = 214, RibbonHeight = 62, RibbonLeft = 22, RibbonRight = 358;
// The text's room: the 336 px between RibbonLeft and RibbonRight, less the 36 px the band is inset
// and 24 px of margin, which leaves 276 px.
constexpr double RibbonRoom = RibbonRight - RibbonLeft - 36 - 24;

// The result of fitting: the pixel size, the one or two lines, and whether the widest line is
// within RibbonRoom at that size, which is false when even the smallest size is too wide.
struct RibbonText {
    double Size = 0;
    std::string First, Second;   // Second is empty on one line
    bool Fits = true;
};

// The name as large as fits: one line from 46 px down to 16 px; a long name with a space
// reads better on two lines (30 px down to 14 px) than squeezed onto one.
RibbonText FitRibbonText(cairo_t* cr, const std::string& name) {
    RibbonText text;
    double size = 46;
    while (size > 16 && TextInkWidth(cr, name, size) > RibbonRoom) size -= 1;
    // split becomes the space nearest the middle byte, the earlier one on a tie: in "Art and
    // Design" (middle 7) the spaces at 3 and 7 give "Art and" and "Design".
    std::size_t middle = name.size() / 2, split = std::string::npos;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] == ' ' && (split == std::string::npos || (i > middle ? i - middle : middle - i) <
                                                                  (split > middle ? split - middle : middle - split)))
            split = i;
    // Two lines are tried only when a single line had to go below 26 px and the name has a space.
    if (size < 26 && split != std::string::npos) {
        std::string first = name.substr(0, split), second = name.substr(split + 1);
        double twoLines = 30, widest = 0;
        // Both lines shrink together until the wider fits or they reach 14 px.
        for (;;) {
            widest = std::max(TextInkWidth(cr, first, twoLines), TextInkWidth(cr, second, twoLines));
            if (twoLines <= 14 || widest <= RibbonRoom) break;
            twoLines -= 1;
        }
        // Two lines win only when they allow a larger size than one line, e.g. 24 px against 20;
        // otherwise the single line is kept.
        if (twoLines > size) {
            text.Size = twoLines;
            text.First = first;
            text.Second = second;
            text.Fits = widest <= RibbonRoom;
            return text;
        }
    }
    text.Size = size;
    text.First = name;
    // Fits is measured again at the final size, since the loop may have stopped at 16 px with the
    // name still too wide.
    text.Fits = TextInkWidth(cr, name, size) <= RibbonRoom;
    return text;
}

void DrawNameRibbon(cairo_t* cr, const std::string& name, Colour colour) {
    const double top = RibbonTop, height = RibbonHeight, left = RibbonLeft, right = RibbonRight;
    // Folded ends first, darker, behind the band.
    for (int side = 0; side < 2; ++side) {
        // x0 lies 8 px beyond the ribbon's edge and dir points inward; each end is 44 px wide,
        // starts 18 px below the band's top and has a notch 16 px deep at its middle.
        double x0 = side == 0 ? left - 8 : right + 8, dir = side == 0 ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, top + 18);
        cairo_line_to(cr, x0 + dir * 44, top + 18);
        cairo_line_to(cr, x0 + dir * 44, top + height + 14);
        cairo_line_to(cr, x0, top + height + 14);
        cairo_line_to(cr, x0 + dir * 16, top + height / 2 + 16);
        cairo_close_path(cr);
        ShadeAndOutline(cr, Darker(colour, 0.35), x0 + dir * 22, top + height / 2 + 16, 40, 5);
    }
    // The band is inset 18 px from each edge, spanning x 40 to 340.
    RoundedRectangle(cr, left + 18, top, right - left - 36, height, 10);
    // A radius of 170 spreads the shading across the band's whole 300 px width.
    ShadeAndOutline(cr, colour, 190, top + height / 2, 170, 5.5);

    // FitNameOnRibbon calls the same function, so the size and line count it reports are the ones
    // drawn here.
    RibbonText text = FitRibbonText(cr, name);
    if (!text.Second.empty()) {
        // The two lines are centred 0.58 of the size above and below the band's middle: at 24 px
        // that is 13.92 px either side of y 245.
        OutlinedText(cr, text.First, 190, top + height / 2 - text.Size * 0.58, text.Size, White);
        OutlinedText(cr, text.Second, 190, top + height / 2 + text.Size * 0.58, text.Size, White);
        return;
    }
    // With one line, text.First holds the whole name, so drawing name gives the same text.
    OutlinedText(cr, name, 190, top + height / 2, text.Size, White);
}

// A scratch surface for measuring text with Pango.
template <typename Measure>
auto WithScratchContext(Measure measure) {
    // Only measuring is done here, so a 4×4 surface is enough to give Pango a cairo context.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(surface);
    auto result = measure(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return result;
}

}  // namespace

// Runs the ribbon's fitting on a scratch context and reports its size, its line count (1 or 2) and
// whether the text fits.
NameRibbonFit FitNameOnRibbon(const std::string& name) {
    return WithScratchContext([&](cairo_t* cr) {
        RibbonText text = FitRibbonText(cr, name);
        return NameRibbonFit{text.Size, text.Second.empty() ? 1 : 2, text.Fits};
    });
}

// Returns the logical width, which includes the font's spacing and not only the ink, at
// CaptionTextSize in the same bold font.
double CaptionTextWidth(const std::string& caption) {
    return WithScratchContext([&](cairo_t* cr) {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_from_string("Liberation Sans Bold");
        pango_font_description_set_absolute_size(font, CaptionTextSize * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_text(layout, caption.c_str(), -1);
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        return static_cast<double>(logical.width);
    });
}

// Draws the badge, the motif and the ribbon on a transparent square surface and writes it to
// pngPath; true only when the PNG was written.
bool DrawSubjectPicture(const std::string& name, const std::string& motif, const std::string& pngPath) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SubjectPictureSize, SubjectPictureSize);
    cairo_t* cr = cairo_create(surface);

    // These colours hold for any motif other than the three named ones, and such a motif gets the
    // star badge.
    Colour disc = {0.55, 0.35, 0.90}, ribbon = {0.90, 0.22, 0.30};
    if (motif == "maths") disc = {1.0, 0.62, 0.20}, ribbon = {0.16, 0.42, 0.93};
    if (motif == "science") disc = {0.25, 0.75, 0.65}, ribbon = {0.90, 0.22, 0.30};
    if (motif == "geography") disc = {0.45, 0.80, 1.0}, ribbon = {0.22, 0.62, 0.28};

    // A soft shadow under the badge, then the badge with a light inner ring.
    cairo_save(cr);
    // The shadow sits 6 px right and 7 px down from the badge, 1 px larger and 25% dark; the arc's
    // coordinates are fixed once added, so the fill after the restore still uses them.
    cairo_translate(cr, 196, 159);
    cairo_arc(cr, 0, 0, 143, 0, 2 * M_PI);
    cairo_restore(cr);
    Set(cr, Outline, 0.25);
    cairo_fill(cr);
    cairo_arc(cr, 190, 152, 142, 0, 2 * M_PI);
    ShadeAndOutline(cr, disc, 190, 152, 142, 7);
    // A faint white ring 15 px inside the badge's edge.
    cairo_arc(cr, 190, 152, 127, 0, 2 * M_PI);
    Set(cr, White, 0.45);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);

    // The motif keeps clear of the ribbon: a little smaller, drawn about the disc's upper part.
    cairo_save(cr);
    // The motifs are drawn about (190, 152) and these steps put that point at (190, 120) at 0.78
    // scale: a motif point at y 248 lands at 120 + 96 × 0.78 ≈ 194.9, above the ribbon's top at
    // 214.
    cairo_translate(cr, 190, 120);
    cairo_scale(cr, 0.78, 0.78);
    cairo_translate(cr, -190, -152);
    if (motif == "maths")
        DrawMathsMotif(cr);
    else if (motif == "science")
        DrawScienceMotif(cr);
    else if (motif == "geography")
        DrawGeographyMotif(cr);
    else
        DrawBadgeMotif(cr, name);
    cairo_restore(cr);
    // The ribbon is drawn last, unscaled and over the motif.
    DrawNameRibbon(cr, name, ribbon);

    // Flushing makes all drawing reach the image data before it is written.
    cairo_surface_flush(surface);
    bool ok = cairo_surface_write_to_png(surface, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
    // The context and surface are released whether or not the write succeeded.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return ok;
}
