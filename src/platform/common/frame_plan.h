// SPDX-License-Identifier: GPL-3.0-or-later
// Which part of each of a frame's quads can still change a pixel of the finished frame, and how
// that part is drawn, for exactly the pixels the whole quads would give:
// - what a later quad covers for certain (its solid texels, replacing the pixels below) is not
//   drawn at all, or only the part of it that shows;
// - a quad drawn one texel to a pixel leaves out the squares of its picture that would change
//   nothing (clear squares blended or glowing, white squares multiplied) and copies its solid
//   squares with blending off.
// The real renderer draws the parts; nothing here knows how.
#pragma once
#include <vector>

#include "platform/common/picture_cells.h"

// Output pixels left..right-1 and top..bottom-1, counted from the surface's top-left corner.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(right - left) * (bottom - top); }
};

// The pixels in both a and b (empty when they do not meet).
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

// How a quad's texels meet the pixels below them.
enum class QuadMeeting {
    Replace,    // blending off: the texel replaces the pixel
    Ordinary,   // alpha blending
    Multiply,   // the pixel times the texel's colour
    Glow,       // the texel times its alpha added to the pixel (whose alpha is always full)
    Other,      // any other blending: every texel counts
    Clear,      // the frame's clear, which fills the whole output
};

struct PlanQuad {
    QuadMeeting meeting = QuadMeeting::Ordinary;
    // Corners in output pixels from the surface's top-left, clockwise from the texture's
    // top-left, and their texture coordinates (0..1).
    float x[4] = {}, y[4] = {};
    float u[4] = {}, v[4] = {};
    int textureWidth = 0, textureHeight = 0;
    const PictureCells* cells = nullptr;   // none: every square counts as mixed
    int alpha = 255;                       // the quad's own alpha
    bool untinted = true;                  // drawn in the picture's own colours
    bool nearest = false;                  // sampled plainly rather than filtered
};

struct PlanPart {
    enum Kind {
        Whole,     // the quad as it was asked for
        Clipped,   // the quad as asked for, with only the pixels inside `rect` drawn
        Piece,     // only `rect`, one texel to a pixel from (texelLeft, texelTop)
    };
    int quad = 0;   // index into the frame's quads
    Kind kind = Whole;
    PixelRect rect;
    int texelLeft = 0, texelTop = 0;
    bool solid = false;   // a piece drawn with blending off
};

// The surface: width x height output pixels; `fillsOutput` when it is the whole output (no
// letterbox bars), so that covering it also hides the frame's clear. Quads before `barrier`
// are planned as if nothing came after them (a picture kept of the frame up to there must be
// whole). Parts come in drawing order.
std::vector<PlanPart> PlanFrame(const std::vector<PlanQuad>& quads, int width, int height, bool fillsOutput,
                                int barrier = 0);

// A quad drawn one texel to a pixel on whole pixels, unturned and unmirrored: where its pixels
// lie, and the texel under their top-left one. False for any other quad.
bool ExactPlacement(const PlanQuad& quad, PixelRect& pixels, int& texelLeft, int& texelTop);

// r with the rectangles of `holes` taken out, as at most about `limit` rectangles; where more
// would be needed, less is taken out (what is returned always holds every pixel of r outside
// the holes).
std::vector<PixelRect> SubtractRects(const PixelRect& r, const std::vector<PixelRect>& holes, int limit = 32);
