// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_art.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "emblem.h"
#include "paint.h"
#include "style.h"

namespace {
bool MakeDir(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

// A small cut gem in an answer colour, centred at (cx, cy).
void IconGem(cairo_t* cr, double cx, double cy, double r, Col c, double outline) {
  cairo_move_to(cr, cx - r * 0.55, cy - r * 0.7);
  cairo_line_to(cr, cx + r * 0.55, cy - r * 0.7);
  cairo_line_to(cr, cx + r, cy - r * 0.15);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx - r, cy - r * 0.15);
  cairo_close_path(cr);
  FillVertical(cr, cy - r, cy + r, Lighter(c, 0.35), Darker(c, 0.15));
  Outline(cr, outline);
  cairo_move_to(cr, cx - r * 0.45, cy - r * 0.35);
  cairo_line_to(cr, cx - r * 0.1, cy - r * 0.55);
  SetCol(cr, kWhite, 0.8);
  cairo_set_line_width(cr, r * 0.18);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}
// A sky tile with rounded corners and a green hill, as on the options window's banner: the
// ground both programs' icons share.
void IconTile(cairo_t* cr, double line) {
  RoundRectPath(cr, 10, 10, 236, 236, 44);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  FillVertical(cr, 10, 246, Hex(0x5cc2f5), Hex(0x2b78d6));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 206);
  cairo_curve_to(cr, 70, 180, 170, 224, 256, 196);
  cairo_line_to(cr, 256, 256);
  cairo_line_to(cr, 0, 256);
  cairo_close_path(cr);
  FillVertical(cr, 186, 246, Hex(0x8fdc5a), Hex(0x45a83a));
  cairo_new_path(cr);
  cairo_restore(cr);
  RoundRectPath(cr, 10, 10, 236, 236, 44);
  Outline(cr, line);
}

// A chalk stroke: soft white, round ends.
void Chalk(cairo_t* cr, double width, double alpha) {
  SetCol(cr, kWhite, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}
}  // namespace

Pixels DrawAppIcon(int size) {
  return Paint(size, size, Finish::Alpha, [size](cairo_t* cr) {
    // Drawn on a 256-unit square; outlines get thicker in units as the icon gets smaller,
    // so they stay about 1.5 pixels wide at 48.
    const double k = size / 256.0;
    cairo_scale(cr, k, k);
    const double line = std::max(5.0, 1.6 / k);
    IconTile(cr, line);

    // The four answer colours along an arc over the book, like the hub's buttons.
    for (int i = 0; i < 4; ++i) {
      const double a = M_PI * (1.18 + 0.213 * i);
      IconGem(cr, 128 + 98 * std::cos(a) * 0.95, 150 + 98 * std::sin(a), 21, kAnswer[i], line * 0.8);
    }
    DrawEmblem(cr, 128, 150, 74);
  });
}

Pixels DrawTeacherIcon(int size) {
  return Paint(size, size, Finish::Alpha, [size](cairo_t* cr) {
    const double k = size / 256.0;
    cairo_scale(cr, k, k);
    const double line = std::max(5.0, 1.6 / k);
    IconTile(cr, line);

    // The four answer colours in a row above the board.
    for (int i = 0; i < 4; ++i) IconGem(cr, 62 + 44 * i, 44, 17, kAnswer[i], line * 0.8);

    // A school blackboard in a wooden frame, standing on the hill.
    RoundRectPath(cr, 30, 70, 196, 142, 14);
    FillVertical(cr, 70, 212, Hex(0xc98a4b), Hex(0x8a5526));
    Outline(cr, line);
    RoundRectPath(cr, 44, 84, 168, 114, 6);
    FillVertical(cr, 84, 198, Hex(0x3c8a62), Hex(0x22573d));
    Outline(cr, line * 0.7);

    // In chalk: the rows of a list of questions, and a tick beside them.
    for (int row = 0; row < 3; ++row) {
      const double y = 108 + row * 30;
      cairo_move_to(cr, 62, y);
      cairo_line_to(cr, row == 2 ? 118 : 138, y);
      Chalk(cr, 9, 0.85);
    }
    cairo_move_to(cr, 150, 140);
    cairo_line_to(cr, 166, 158);
    cairo_line_to(cr, 196, 104);
    SetCol(cr, Hex(0xffe066), 1.0);
    cairo_set_line_width(cr, 14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  });
}

bool WriteAppIcons(const std::string& dir) {
  bool ok = MakeDir(dir);
  for (int size : {48, 64, 128, 256}) {
    const std::string folder = dir + "/" + std::to_string(size) + "x" + std::to_string(size);
    ok = MakeDir(folder) && MakeDir(folder + "/apps") && ok;
    ok = WritePng(folder + "/apps/quillbrook.png", DrawAppIcon(size), true) && ok;
    ok = WritePng(folder + "/apps/quillbrook-teacher.png", DrawTeacherIcon(size), true) && ok;
  }
  if (!ok) std::fprintf(stderr, "forge_art: cannot write the icons into %s\n", dir.c_str());
  return ok;
}
