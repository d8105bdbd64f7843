// SPDX-License-Identifier: GPL-3.0-or-later
// The answer marks: the number of an answer on a round knob, the same knob and number as on
// that answer's button, small enough to sit on a gem. The games draw a mark upright over each
// answer object, so a child who cannot tell the colours apart still matches object to button.
#include <cmath>

#include "art.h"
#include "lettering.h"
#include "paint.h"
#include "style.h"

Pixels DrawMark(int choice) {
  const Col c = kAnswer[choice - 1];
  constexpr int kSide = 36;
  return Paint(kSide, kSide, Finish::Alpha, [&](cairo_t* cr) {
    const double centre = kSide / 2.0, radius = 16;
    // The button's knob, scaled down: a shaded ball in the answer's colour with a gloss, then
    // the white number in its dark outline. A slightly heavier outline than the button's keeps
    // the knob apart from the gem of the same colour beneath it.
    cairo_arc(cr, centre, centre, radius, 0, 2 * M_PI);
    ShapeBall(cr, centre, centre, radius, Lighter(c, 0.45), Darker(c, 0.1), 2.6);
    Gloss(cr, centre - 1, centre - 8, 9, 4.5, 0.55);
    const char digits[4][2] = {"1", "2", "3", "4"};
    LetterStyle s;
    s.size = 23;
    s.top = kWhite;
    s.bottom = Hex(0xe8eefc);
    s.outline = 3.4;
    Letter(cr, digits[choice - 1], centre, centre + 0.5, s);
  });
}
