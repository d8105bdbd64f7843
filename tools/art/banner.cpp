// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner.h"

#include <cmath>

#include "canvas.h"
#include "emblem.h"
#include "lettering.h"
#include "style.h"

Pixels DrawBanner() {
  // As wide as the options window, which is wide enough for its whole caption in a title bar.
  constexpr int W = 520, H = 78;
  constexpr double k = W / 418.0;   // the hills and stars were laid out on 418 pixels
  Canvas c = NewCanvas(W, H);
  cairo_t* cr = c.cr;

  // Sky ground with a soft sun glow behind the emblem.
  cairo_rectangle(cr, 0, 0, W, H);
  FillVertical(cr, 0, H, Hex(0x5cc2f5), Hex(0x2b78d6));
  cairo_new_path(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(40, 38, 4, 40, 38, 70);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.85, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.85, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);

  // Two rolling hills along the bottom.
  cairo_move_to(cr, 0, 66);
  cairo_curve_to(cr, 90 * k, 52, 180 * k, 78, 260 * k, 66);
  cairo_curve_to(cr, 320 * k, 58, 380 * k, 60, W, 64);
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  FillVertical(cr, 56, H, Hex(0x8fdc5a), Hex(0x45a83a));
  cairo_new_path(cr);
  cairo_move_to(cr, 150 * k, 78);
  cairo_curve_to(cr, 230 * k, 64, 330 * k, 66, W, 72);
  cairo_line_to(cr, W, H);
  cairo_close_path(cr);
  SetCol(cr, Hex(0x3a9432));
  cairo_fill(cr);

  // Little coloured stars in the four answer colours.
  const double stars[4][3] = {{W - 26.0, 14, 6}, {W - 14.0, 38, 4.5}, {96, 12, 4}, {84, 56, 3.5}};
  for (int i = 0; i < 4; ++i) {
    StarPath(cr, stars[i][0], stars[i][1], stars[i][2], stars[i][2] * 0.45, 5, 8 * i);
    SetCol(cr, Lighter(kAnswer[i], 0.15));
    cairo_fill_preserve(cr);
    Outline(cr, 1.2);
  }

  DrawEmblem(cr, 40, 38, 31);

  // The game's name, fitted between the emblem and the right edge.
  LetterStyle name;
  name.face = Face::SansBold;
  name.size = 36;
  cairo_save(cr);
  UseFont(cr, name.face, name.size);
  const double fit = (W - 118.0) / TextWidth(cr, "Quillbrook Rizizer");
  cairo_restore(cr);
  if (fit < 1) name.size *= fit;
  name.top = Hex(0xfff27a);
  name.bottom = Hex(0xffa91f);
  name.outline = 4;
  name.shadow = 2;
  name.highlight = 0.5;
  const double middle = 80 + (W - 80) / 2.0;   // between the emblem and the right edge
  Letter(cr, "Quillbrook Rizizer", middle, 28, name);

  LetterStyle pub;
  pub.face = Face::SansBoldItalic;
  pub.size = 14;
  pub.top = kWhite;
  pub.bottom = Hex(0xe8f4ff);
  pub.outline = 3;
  pub.ink = Hex(0x1d3f7a);
  Letter(cr, "Quillbrook Learning", middle, 56, pub);

  // A thin dark frame so the picture sits cleanly in the window.
  cairo_rectangle(cr, 0.5, 0.5, W - 1, H - 1);
  Outline(cr, 1, Hex(0x1d3f7a));

  Pixels out = FinishCanvas(c, Finish::Opaque24);
  FreeCanvas(c);
  return out;
}
