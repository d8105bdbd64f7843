// SPDX-License-Identifier: GPL-3.0-or-later
// The zombie (nine shambling frames, 150 x 150, feet on the bottom edge) and the bat (four
// wing beats, 80 x 80). Both face left as drawn: the games start them walking and flying
// leftwards with the picture as it is, and mirror it when they turn round.
#include <cmath>

#include "art.h"
#include "figure.h"
#include "paint.h"
#include "style.h"

namespace {
// These are the zombie's skin, shirt and trousers colours, shared by its limb and body helpers.
constexpr Col kZombieSkin = Hex(0x9ad46a), kZombieShirt = Hex(0x8a5ac8), kZombieTrousers = Hex(0x6a5a48);

// Turns the canvas so that what is drawn facing right comes out facing left.
void FaceLeft(cairo_t* cr, double width) {
  // This mirrors the canvas about x = width / 2, so a drawn x lands at width - x. It must come
  // before any drawing, because it only affects what follows.
  cairo_translate(cr, width, 0);
  cairo_scale(cr, -1, 1);
}

// The shoe box spans ankle.x - 8 to ankle.x + 16 and ankle.y - 4 to ankle.y + 7. Its bottom at
// ankle.y + 7 is what DrawZombie's ground line accounts for.
void ZombieShoe(cairo_t* cr, Pt ankle) {
  RoundRectPath(cr, ankle.x - 8, ankle.y - 4, 24, 11, 5);
  Shape(cr, ankle.y - 4, ankle.y + 7, Hex(0x7a6a5a), Hex(0x4a3a2e), 2.6);
}

// Thigh and shin are both 22 long; the shin's angle is the hip angle less the knee bend. Skin goes
// down first and the trousers cover the thigh and the first 9 units of shin, so bare skin shows
// only above the shoe. The shoe is drawn last, on top of both.
void ZombieLeg(cairo_t* cr, Pt hip, double hipDeg, double kneeDeg) {
  const Pt knee = Swing(hip, 22, hipDeg);
  const Pt ankle = Swing(knee, 22, hipDeg - kneeDeg);
  const Pt skin[2] = {knee, ankle};
  Limb(cr, skin, 2, 10, kZombieSkin, 2.6);
  const Pt trousers[3] = {hip, knee, Swing(knee, 9, hipDeg - kneeDeg)};
  Limb(cr, trousers, 3, 15, kZombieTrousers, 2.6);
  ZombieShoe(cr, ankle);
}

// An arm drawn with `front` false gets Darker(..., 0.12) colours, which sets it apart from the
// near arm. The sleeve is drawn after the arm so it covers the first 11 units from the shoulder.
void ZombieArm(cairo_t* cr, Pt shoulder, double deg, double elbow, bool front) {
  const Pt e = Swing(shoulder, 20, deg);
  const Pt h = Swing(e, 20, deg + elbow);
  const Pt j[3] = {shoulder, e, h};
  Limb(cr, j, 3, 9, front ? kZombieSkin : Darker(kZombieSkin, 0.12), 2.6);
  const Pt sleeve[2] = {shoulder, Swing(shoulder, 11, deg)};
  Limb(cr, sleeve, 2, 14, front ? kZombieShirt : Darker(kZombieShirt, 0.12), 2.6);
  // Three dangling fingers.
  for (int i = -1; i <= 1; ++i) {
    // The fingers fan out at -20, 0 and +20 degrees around the forearm's direction.
    const Pt f[2] = {h, Swing(h, 7, deg + elbow + 20 * i)};
    Limb(cr, f, 2, 3.5, front ? kZombieSkin : Darker(kZombieSkin, 0.12), 1.8);
  }
}

// This gives the ankle's y offset from the hip for a pose, using the same two 22-long segments as
// ZombieLeg. DrawZombie uses it to lift the figure so the lower foot touches the ground.
double LegReach(double hipDeg, double kneeDeg) {
  const Pt knee = Swing({0, 0}, 22, hipDeg);
  return Swing(knee, 22, hipDeg - kneeDeg).y;
}
}  // namespace

Pixels DrawZombie(int frame) {
  // One shambling stride over the nine frames (frame 1..9).
  const double phase = 2 * M_PI * (frame - 1) / 9.0;
  const double swing = std::sin(phase);
  // The hips swing in opposite directions. Each knee bends 8 at rest, plus up to 14 when its half
  // of the sine is positive. At swing = 1 the back leg is at hip -24 with knee 22, and the front
  // leg at hip 24 with knee 8.
  const double backHip = -24 * swing, frontHip = 24 * swing;
  const double backKnee = 8 + 14 * std::max(0.0, swing), frontKnee = 8 + 14 * std::max(0.0, -swing);
  return Paint(150, 150, Finish::Holes, [&](cairo_t* cr) {
    FaceLeft(cr, 150);
    const double reach = std::max(LegReach(backHip, backKnee), LegReach(frontHip, frontKnee));
    // The deeper ankle's shoe bottom (ankle + 7) is set on y = 148, 2 pixels above the picture's
    // edge. For a reach of 40 this gives hipY = 101.
    const double hipY = 148 - 7 - reach;
    // The body is drawn with its hips at y = 100, so this shift moves the whole figure to hipY.
    cairo_translate(cr, 0, hipY - 100);
    // The cosine of twice the phase makes the body bob twice per stride, once per step.
    const double sway = 2 * std::cos(phase * 2);
    // The drawing order sets the layering: far arm, legs, torso, head, then the near arm last so
    // it lies on top.
    ZombieArm(cr, {76, 62 + sway * 0.3}, 86 + 6 * std::cos(phase), -8, false);
    ZombieLeg(cr, {66, 100}, backHip, backKnee);
    ZombieLeg(cr, {78, 100}, frontHip, frontKnee);
    // Torso in a torn shirt.
    cairo_move_to(cr, 52, 58);
    cairo_curve_to(cr, 62, 52, 84, 52, 92, 58);
    cairo_line_to(cr, 94, 96);
    cairo_line_to(cr, 86, 104);
    cairo_line_to(cr, 80, 97);
    cairo_line_to(cr, 72, 105);
    cairo_line_to(cr, 64, 97);
    cairo_line_to(cr, 56, 104);
    cairo_line_to(cr, 50, 96);
    cairo_close_path(cr);
    // The zigzag between y = 96 and 105 gives the torn hem. The gradient's span of 52..104 covers
    // the torso's height.
    Shape(cr, 52, 104, Lighter(kZombieShirt, 0.2), Darker(kZombieShirt, 0.2), 2.8);
    // A patch on the shirt.
    RoundRectPath(cr, 58, 70, 12, 11, 2);
    Shape(cr, 70, 81, Hex(0xffc84a), Hex(0xe0a020), 1.8);
    cairo_move_to(cr, 60, 72);
    cairo_line_to(cr, 68, 79);
    SetCol(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Head, tilted forward, with a tuft of hair and mismatched eyes.
    cairo_save(cr);
    // The save/restore keeps the head's move and tilt off the rest of the figure. The tilt is 0.12
    // rad plus a ±0.04 nod over the stride.
    cairo_translate(cr, 78, 34 + sway * 0.5);
    cairo_rotate(cr, 0.12 + 0.04 * std::sin(phase));
    EllipsePath(cr, 0, 0, 25, 23);
    ShapeBall(cr, 0, 0, 25, Lighter(kZombieSkin, 0.3), Darker(kZombieSkin, 0.15), 3);
    cairo_move_to(cr, -14, -18);
    cairo_curve_to(cr, -10, -32, -2, -26, 0, -22);
    cairo_curve_to(cr, 2, -32, 10, -30, 8, -20);
    SetCol(cr, Hex(0x3a4a2a));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The eyes are unequal: radius 8.5 at (9, -4) and 5.5 at (21, -2). Each has a pupil set
    // slightly off its centre.
    cairo_arc(cr, 9, -4, 8.5, 0, 2 * M_PI);
    SetCol(cr, Hex(0xfffbe8));
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    cairo_arc(cr, 11, -3, 3, 0, 2 * M_PI);
    SetCol(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, 21, -2, 5.5, 0, 2 * M_PI);
    SetCol(cr, Hex(0xfffbe8));
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    cairo_arc(cr, 22.5, -1, 2.2, 0, 2 * M_PI);
    SetCol(cr, kInk);
    cairo_fill(cr);
    // Droopy lids.
    cairo_arc(cr, 9, -4, 8.5, 1.1 * M_PI, 1.9 * M_PI);
    cairo_close_path(cr);
    SetCol(cr, Darker(kZombieSkin, 0.1));
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    // Open mouth with one tooth, and a stitched scar.
    EllipsePath(cr, 14, 12, 7, 4.5);
    SetCol(cr, Hex(0x4a1a2a));
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    cairo_rectangle(cr, 12, 7.5, 3.5, 3.5);
    SetCol(cr, kWhite);
    cairo_fill(cr);
    cairo_move_to(cr, -16, 2);
    cairo_line_to(cr, -6, 10);
    // Three short slanted strokes, 3.5 apart, cross the scar line as stitches. All are stroked
    // together in one pass.
    for (int i = 0; i < 3; ++i) {
      const double x = -14 + i * 3.5, y = 3.5 + i * 2.8;
      cairo_move_to(cr, x - 2, y + 2.5);
      cairo_line_to(cr, x + 2, y - 2.5);
    }
    SetCol(cr, Hex(0x3a4a2a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    ZombieArm(cr, {84, 64 + sway * 0.3}, 84 - 6 * std::cos(phase), -6, true);
  });
}

Pixels DrawBat(int frame) {
  // Wings up, level, down, level again (frame 1..4).
  const double wing[5] = {0, -55, -10, 35, 0};
  // `frame` indexes the five-entry table directly, so it must be 0..4. Entry 0 is the same level
  // pose as frame 4.
  const double a = wing[frame] * M_PI / 180;
  return Paint(80, 80, Finish::Holes, [&](cairo_t* cr) {
    FaceLeft(cr, 80);
    const Col fur = Hex(0x7a4ab8), membrane = Hex(0xa87ae0);
    // One wing path serves both sides. For side -1 the scale mirrors x, and because the rotation
    // comes after the mirror, that wing turns the opposite way, so both wings rise and fall
    // together.
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_translate(cr, 40, 40);
      cairo_scale(cr, side, 1);
      cairo_rotate(cr, a);
      // A scalloped wing reaching out from the shoulder.
      cairo_move_to(cr, 4, -4);
      cairo_curve_to(cr, 14, -16, 28, -18, 37, -10);
      cairo_curve_to(cr, 33, -3, 34, 2, 36, 8);
      cairo_curve_to(cr, 30, 4, 26, 6, 24, 12);
      cairo_curve_to(cr, 20, 6, 14, 6, 11, 11);
      cairo_curve_to(cr, 9, 5, 6, 4, 4, 6);
      cairo_close_path(cr);
      Shape(cr, -18, 12, Lighter(membrane, 0.2), fur, 2.4);
      cairo_move_to(cr, 6, -3);
      cairo_line_to(cr, 24, 11);
      cairo_move_to(cr, 8, -4);
      cairo_line_to(cr, 35, 7);
      // The two wing bones are stroked at 70% opacity over the membrane.
      SetCol(cr, Darker(fur, 0.3), 0.7);
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    // Ears, body and face.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, 40 + side * 5, 30);
      cairo_line_to(cr, 40 + side * 11, 20);
      cairo_line_to(cr, 40 + side * 12, 33);
      cairo_close_path(cr);
      Shape(cr, 20, 33, Lighter(fur, 0.2), fur, 2.2);
    }
    EllipsePath(cr, 40, 42, 13, 14);
    ShapeBall(cr, 40, 42, 14, Lighter(fur, 0.35), Darker(fur, 0.25), 2.6);
    for (int side = -1; side <= 1; side += 2) {
      // The eyes sit at x = 38 and 48, centred on 43 rather than the body's 40. That turns the
      // face toward drawing-right, which ends up on the left after FaceLeft.
      cairo_arc(cr, 43 + side * 5, 38, 4.2, 0, 2 * M_PI);
      SetCol(cr, Hex(0xfff27a));
      cairo_fill_preserve(cr);
      Outline(cr, 1.5);
      cairo_arc(cr, 44.2 + side * 5, 38.4, 1.8, 0, 2 * M_PI);
      SetCol(cr, kInk);
      cairo_fill(cr);
    }
    cairo_arc(cr, 44, 46, 4, 0.1 * M_PI, 0.9 * M_PI);
    SetCol(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The two white fangs hang under the smile at x = 44 ± 2.5.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, 44 + side * 2.5 - 1.2, 49.3);
      cairo_line_to(cr, 44 + side * 2.5, 52.5);
      cairo_line_to(cr, 44 + side * 2.5 + 1.2, 49.3);
      cairo_close_path(cr);
      SetCol(cr, kWhite);
      cairo_fill(cr);
    }
  });
}
