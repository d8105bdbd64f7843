// SPDX-License-Identifier: GPL-3.0-or-later
// The frame plan: what later quads cover is left out, clear and white squares are skipped
// where they change nothing, solid squares are copied; pixel for pixel a planned frame ends
// as the frame drawn whole would (here on a model surface; tests/render checks the real one).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/common/frame_plan.h"
#include "platform/common/picture_cells.h"

namespace {

// One texel's four channels in the order the picture stores them, red first and alpha last.
struct Texel {
    unsigned char r, g, b, a;
};

// A picture of w x h texels from one texel kind per 16 x 16 square, given row by row:
// '.' clear, '#' solid red, 'w' solid white, '~' half-seen blue, 'm' mixed (one clear texel,
// the rest solid).
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Measured by MakePicture once every texel is written; AtOwnSize keeps only a pointer to it,
    // so a Picture must outlive the quads made from it.
    PictureCells cells;
};

// A width or height of 0 takes the full size of the square grid, while a smaller one cuts the last
// column or row short, as the 40 x 20 picture drawn from three by two squares does; each texel
// takes its kind from the square at x / CellSide across and y / CellSide down.
Picture MakePicture(const std::vector<std::string>& squares, int width = 0, int height = 0) {
    Picture p;
    p.width = width ? width : static_cast<int>(squares[0].size()) * CellSide;
    p.height = height ? height : static_cast<int>(squares.size()) * CellSide;
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            Texel t{0, 0, 0, 0};
            switch (squares[static_cast<std::size_t>(y / CellSide)][static_cast<std::size_t>(x / CellSide)]) {
                case '#': t = {200, 10, 10, 255}; break;
                case 'w': t = {255, 255, 255, 255}; break;
                case '~': t = {10, 10, 200, 128}; break;
                // Only the texel 3 across and 5 down in each 'm' square is clear, so the square is
                // neither all clear nor all solid.
                case 'm': t = (x % CellSide == 3 && y % CellSide == 5) ? Texel{0, 0, 0, 0} : Texel{30, 200, 30, 255}; break;
                default: break;
            }
            unsigned char* at = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
            at[0] = t.r;
            at[1] = t.g;
            at[2] = t.b;
            at[3] = t.a;
        }
    p.cells = MeasureCells(p.rgba.data(), p.width, p.height);
    return p;
}

// The quad of a picture drawn one texel to a pixel at (x, y).
PlanQuad AtOwnSize(const Picture& p, int x, int y, QuadMeeting meeting = QuadMeeting::Ordinary, int alpha = 255) {
    // The corners go round from top left, with texture coordinates spanning the whole picture, one
    // texel to a pixel, and nearest sampling: the case ExactPlacement accepts; tests change single
    // fields of the result to leave it.
    PlanQuad q;
    q.meeting = meeting;
    const float l = static_cast<float>(x), t = static_cast<float>(y);
    const float r = l + static_cast<float>(p.width), b = t + static_cast<float>(p.height);
    const float xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b}, us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        q.x[i] = xs[i];
        q.y[i] = ys[i];
        q.u[i] = us[i];
        q.v[i] = vs[i];
    }
    q.textureWidth = p.width;
    q.textureHeight = p.height;
    q.cells = &p.cells;
    q.alpha = alpha;
    q.nearest = true;
    return q;
}

// A clear quad carries no picture; both drawing models fill the whole surface with 1 when they
// meet one.
PlanQuad Cleared() {
    PlanQuad q;
    q.meeting = QuadMeeting::Clear;
    return q;
}

// A model surface: each pixel holds a number standing for everything drawn onto it so far.
// Replacing gives the texel's own number; blending mixes the pixel's number with the texel's,
// except where the blend leaves the pixel as it is: a clear texel blended ordinarily or as a
// glow, a white one multiplied.
struct Surface {
    int width, height;
    // Row by row, width * height numbers; both models start every pixel at 7, so an untouched
    // pixel differs from a cleared one.
    std::vector<std::uint64_t> pixels;
};

// Multiplies the pixel below by a large odd constant and then xors in the texel, so the result
// depends on order: A then B seldom equals B then A, and a blend skipped or done twice leaves a
// different number.
std::uint64_t Mix(std::uint64_t below, std::uint64_t texel) { return (below * 1099511628211ull) ^ (texel + 0x9e37ull); }

// The quad's index, shifted above the colour bits, keeps the same texel drawn by two quads apart,
// so a pixel taken from the wrong quad shows even where the two pictures match.
std::uint64_t TexelId(int quad, const Picture& p, int tx, int ty) {
    const unsigned char* t = &p.rgba[(static_cast<std::size_t>(ty) * p.width + tx) * 4];
    return (static_cast<std::uint64_t>(quad) << 40) ^ (static_cast<std::uint64_t>(t[0]) << 24) ^ (t[1] << 16) ^
           (t[2] << 8) ^ t[3];
}

// Pixels off the surface are dropped, so quads reaching past an edge need no clipping by the
// caller; a solid piece, a replacing quad, or an opaque texel of an ordinary quad at full alpha
// replaces the pixel, and anything else mixes in unless the blend would leave the pixel as it was.
void Touch(Surface& s, int px, int py, const PlanQuad& q, int quad, const Picture& p, int tx, int ty, bool solid) {
    if (px < 0 || py < 0 || px >= s.width || py >= s.height) return;
    const unsigned char* t = &p.rgba[(static_cast<std::size_t>(ty) * p.width + tx) * 4];
    std::uint64_t& at = s.pixels[static_cast<std::size_t>(py) * s.width + px];
    const std::uint64_t id = TexelId(quad, p, tx, ty);
    if (solid || q.meeting == QuadMeeting::Replace || (q.meeting == QuadMeeting::Ordinary && t[3] == 255 && q.alpha == 255)) {
        at = id;
        return;
    }
    const bool unchanged = ((q.meeting == QuadMeeting::Ordinary || q.meeting == QuadMeeting::Glow) && t[3] == 0) ||
                           (q.meeting == QuadMeeting::Multiply && q.untinted && t[0] == 255 && t[1] == 255 && t[2] == 255);
    if (!unchanged) at = Mix(at, id);
}

// The reference frame: every quad in order, placed at the whole-pixel part of its first corner,
// texel (tx, ty) landing on pixel (x0 + tx, y0 + ty); this holds only for quads at their own size
// on whole pixels, which is all this model draws.
Surface DrawWhole(const std::vector<PlanQuad>& quads, const std::vector<const Picture*>& pictures, int w, int h) {
    Surface s{w, h, std::vector<std::uint64_t>(static_cast<std::size_t>(w) * h, 7)};
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const PlanQuad& q = quads[i];
        if (q.meeting == QuadMeeting::Clear) {
            std::fill(s.pixels.begin(), s.pixels.end(), 1);
            continue;
        }
        const Picture& p = *pictures[i];
        const int x0 = static_cast<int>(q.x[0]), y0 = static_cast<int>(q.y[0]);
        for (int ty = 0; ty < p.height; ++ty)
            for (int tx = 0; tx < p.width; ++tx) Touch(s, x0 + tx, y0 + ty, q, static_cast<int>(i), p, tx, ty, false);
    }
    return s;
}

// Draws only the parts PlanFrame returns, each pixel of a piece taking the texel offset from
// texelLeft and texelTop by the same amount; a piece marked solid makes Touch replace instead of
// blend.
Surface DrawPlanned(const std::vector<PlanQuad>& quads, const std::vector<const Picture*>& pictures, int w, int h,
                    int barrier = 0) {
    Surface s{w, h, std::vector<std::uint64_t>(static_cast<std::size_t>(w) * h, 7)};
    for (const PlanPart& part : PlanFrame(quads, w, h, true, barrier)) {
        const PlanQuad& q = quads[static_cast<std::size_t>(part.quad)];
        if (q.meeting == QuadMeeting::Clear) {
            std::fill(s.pixels.begin(), s.pixels.end(), 1);
            continue;
        }
        EXPECT_EQ(part.kind, PlanPart::Piece) << "quads at their own size are drawn in pieces";
        const Picture& p = *pictures[static_cast<std::size_t>(part.quad)];
        for (int py = part.rect.top; py < part.rect.bottom; ++py)
            for (int px = part.rect.left; px < part.rect.right; ++px)
                Touch(s, px, py, q, part.quad, p, part.texelLeft + px - part.rect.left,
                      part.texelTop + py - part.rect.top, part.solid);
    }
    return s;
}

// Adds up the areas of the Piece parts whose solid flag matches, so a test can count copied and
// blended pixels apart.
long long PiecePixels(const std::vector<PlanPart>& parts, bool solid) {
    long long n = 0;
    for (const PlanPart& p : parts)
        if (p.kind == PlanPart::Piece && p.solid == solid) n += p.rect.Area();
    return n;
}

// At 40 x 20 the third column holds only 8 texels and the second row only 4, yet the cells still
// count three by two: a short square is judged on the texels it has.
TEST(PictureCells, EachSquareSaysWhetherItIsClearSolidOrWhite) {
    const Picture p = MakePicture({".mw", "~#."}, 40, 20);   // the last column and row are short
    ASSERT_EQ(p.cells.columns, 3);
    ASSERT_EQ(p.cells.rows, 2);
    EXPECT_EQ(CellAt(p.cells, 0, 0), CellClear);
    EXPECT_EQ(CellAt(p.cells, 20, 0), 0) << "one clear texel makes a square mixed";
    // The 'w' square is opaque and white, so both flags are set.
    EXPECT_EQ(CellAt(p.cells, 39, 15), CellSolid | CellWhite);
    EXPECT_EQ(CellAt(p.cells, 0, 19), 0) << "half-seen texels are neither clear nor solid";
    EXPECT_EQ(CellAt(p.cells, 16, 16), CellSolid);
    EXPECT_EQ(CellAt(p.cells, 32, 16), CellClear);
    // x 40 is just past the 40-texel width.
    EXPECT_EQ(CellAt(p.cells, 40, 0), 0) << "outside the picture";
    EXPECT_EQ(CellAt(SolidCells(50, 10), 49, 9), CellSolid);
}

// Each pixel of r is checked in turn: no pixel may lie in two pieces, and every pixel outside all
// the holes must lie in exactly one.
TEST(SubtractRects, WhatIsLeftHoldsEveryPixelOutsideTheHolesAndNoPixelTwice) {
    struct CaseRow {
        const char* what;
        PixelRect r;
        std::vector<PixelRect> holes;
        int limit;
        long long area;   // -1: more than exact is allowed (the limit was reached)
    };
    // A 3 x 3 hole leaves 100 - 9 = 91 pixels; two full-width holes leave only rows 4 and 5, 10 x
    // 2 = 20.
    const CaseRow cases[] = {
        {"apart", {0, 0, 10, 10}, {{20, 20, 30, 30}}, 32, 100},
        {"covered", {0, 0, 10, 10}, {{-5, -5, 15, 15}}, 32, 0},
        {"a hole in the middle", {0, 0, 10, 10}, {{3, 3, 6, 6}}, 32, 91},
        {"two holes", {0, 0, 10, 10}, {{0, 0, 10, 4}, {0, 6, 10, 10}}, 32, 20},
        {"more pieces than allowed", {0, 0, 100, 100}, {{10, 10, 20, 20}, {40, 40, 50, 50}, {70, 70, 80, 80}}, 5, -1},
    };
    for (const CaseRow& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PixelRect> left = SubtractRects(c.r, c.holes, c.limit);
        long long area = 0;
        for (const PixelRect& p : left) area += p.Area();
        // Once the limit is reached the pieces may cover some of a hole, so the area goes
        // unchecked and only the cover and no-overlap rules below apply.
        if (c.area >= 0) {
            EXPECT_EQ(area, c.area);
        }
        for (int y = c.r.top; y < c.r.bottom; ++y)
            for (int x = c.r.left; x < c.r.right; ++x) {
                int inHoles = 0, inLeft = 0;
                for (const PixelRect& h : c.holes) inHoles += x >= h.left && x < h.right && y >= h.top && y < h.bottom;
                for (const PixelRect& p : left) inLeft += x >= p.left && x < p.right && y >= p.top && y < p.bottom;
                ASSERT_LE(inLeft, 1) << x << ", " << y;
                // A pixel inside a hole may lie in one piece or in none.
                if (inHoles == 0) {
                    ASSERT_EQ(inLeft, 1) << x << ", " << y;
                }
            }
    }
}

TEST(ExactPlacement, OnlyAQuadOneTexelToAPixelOnWholePixels) {
    const Picture p = MakePicture({"##"});
    PixelRect at;
    int tx = 0, ty = 0;
    PlanQuad q = AtOwnSize(p, 5, 7);
    ASSERT_TRUE(ExactPlacement(q, at, tx, ty));
    EXPECT_EQ(at.left, 5);
    // The picture is one square tall, so it ends 16 pixels below y 7.
    EXPECT_EQ(at.bottom, 7 + 16);
    EXPECT_EQ(tx, 0);

    PlanQuad trimmed = q;   // a picture's right half, drawn where that half lies
    // x 21 is 5 + 16, where the right half of the 32-texel picture lies, so the placement starts
    // at texel 16.
    trimmed.u[0] = trimmed.u[3] = 0.5f;
    trimmed.x[0] = trimmed.x[3] = 21;
    ASSERT_TRUE(ExactPlacement(trimmed, at, tx, ty));
    EXPECT_EQ(tx, 16);

    // Each breaks one condition: linear filtering, 40 pixels for 32 texels, corners on half
    // pixels, u running backwards, or one corner moved so the quad is no longer an upright
    // rectangle.
    PlanQuad filtered = q, stretched = q, halfway = q, mirrored = q, turned = q;
    filtered.nearest = false;
    stretched.x[1] = stretched.x[2] = 5 + 40;
    halfway.x[0] = halfway.x[3] = 5.5f;
    halfway.x[1] = halfway.x[2] = 37.5f;
    std::swap(mirrored.u[0], mirrored.u[1]);
    std::swap(mirrored.u[2], mirrored.u[3]);
    turned.x[0] = 6;
    for (const PlanQuad& other : {filtered, stretched, halfway, mirrored, turned})
        EXPECT_FALSE(ExactPlacement(other, at, tx, ty));
}

// The replacing backdrop fills the whole 64 x 32 surface, so the clear and the first sprite are
// left out; the second sprite's solid square at 26..42 x 18..34 is cut at y 32, which leaves 16 x
// 14.
TEST(PlanFrame, ASolidBackdropHidesTheClearAndEverythingBeforeIt) {
    const Picture backdrop = MakePicture({"####", "####"}), sprite = MakePicture({".~", "m#"});
    const std::vector<PlanQuad> quads = {Cleared(), AtOwnSize(sprite, 3, 4), AtOwnSize(backdrop, 0, 0, QuadMeeting::Replace),
                                         AtOwnSize(sprite, 10, 2)};
    const std::vector<PlanPart> parts = PlanFrame(quads, 64, 32, true);
    for (const PlanPart& part : parts) EXPECT_GE(part.quad, 2) << "hidden under the backdrop";
    EXPECT_EQ(PiecePixels(parts, true), 64 * 32 + 16 * 14) << "the backdrop and the sprite's solid square, cut at the bottom";

    // Letterboxed, the clear also fills the bars the backdrop does not reach.
    const std::vector<PlanPart> boxed = PlanFrame(quads, 64, 32, false);
    ASSERT_FALSE(boxed.empty());
    // The clear comes first, before the backdrop it would otherwise hide.
    EXPECT_EQ(boxed.front().quad, 0);
}

TEST(PlanFrame, SquaresThatChangeNothingAreLeftOutAndSolidOnesCopied) {
    const Picture p = MakePicture({".#w~"});
    struct CaseRow {
        const char* what;
        QuadMeeting meeting;
        int alpha;
        bool untinted;
        long long solid, blended;   // pixels in pieces of each kind
    };
    // Each square has 256 pixels. Ordinary at full alpha skips the clear square, copies red and
    // white, and blends the half-seen one; fading turns every copy into a blend; glow also skips
    // the clear square; untinted multiply skips the white one instead; a tint or another meeting
    // leaves all four to blend.
    const CaseRow cases[] = {
        {"ordinary", QuadMeeting::Ordinary, 255, true, 2 * 256, 256},
        {"ordinary, faded", QuadMeeting::Ordinary, 128, true, 0, 3 * 256},
        {"glow", QuadMeeting::Glow, 255, true, 0, 3 * 256},
        {"multiply", QuadMeeting::Multiply, 255, true, 0, 3 * 256},
        {"multiply, tinted", QuadMeeting::Multiply, 255, false, 0, 4 * 256},
        {"other", QuadMeeting::Other, 255, true, 0, 4 * 256},
    };
    for (const CaseRow& c : cases) {
        SCOPED_TRACE(c.what);
        PlanQuad q = AtOwnSize(p, 0, 0, c.meeting, c.alpha);
        q.untinted = c.untinted;
        const std::vector<PlanPart> parts = PlanFrame({q}, 64, 16, true);
        EXPECT_EQ(PiecePixels(parts, true), c.solid);
        EXPECT_EQ(PiecePixels(parts, false), c.blended);
    }
}

// Eight quads of every meeting overlap one another, and a faded one reaches past the top and right
// edges; every barrier must end on the same surface as drawing all of them whole.
TEST(PlanFrame, APlannedFrameEndsAsTheWholeFrameWouldPixelForPixel) {
    const Picture wall = MakePicture({"######", "######", "##..##"});
    const Picture sprite = MakePicture({".#m", "~w.", "#.#"});
    const Picture shadow = MakePicture({"ww~", "w~w"});
    const Picture board = MakePicture({"#m#", "###"});
    std::vector<PlanQuad> quads = {Cleared(),
                                   AtOwnSize(wall, 0, 0, QuadMeeting::Ordinary),
                                   AtOwnSize(sprite, 5, 9),
                                   AtOwnSize(sprite, 40, 20, QuadMeeting::Glow),
                                   AtOwnSize(shadow, 20, 30, QuadMeeting::Multiply),
                                   AtOwnSize(board, 30, 10),
                                   AtOwnSize(sprite, 60, -7, QuadMeeting::Ordinary, 200),
                                   AtOwnSize(board, 10, 50)};
    // The clear has no picture; neither model reads one for it.
    const std::vector<const Picture*> pictures = {nullptr, &wall, &sprite, &sprite, &shadow, &board, &sprite, &board};
    const Surface whole = DrawWhole(quads, pictures, 96, 64);
    for (int barrier : {0, 3, 6}) {
        SCOPED_TRACE(barrier);
        const Surface planned = DrawPlanned(quads, pictures, 96, 64, barrier);
        EXPECT_EQ(planned.pixels, whole.pixels);
    }
}

// With the barrier at 2, the backdrop is kept though the cover replaces every pixel of it, and the
// clear at 0 is still left out, which leaves two parts.
TEST(PlanFrame, QuadsBeforeTheBarrierAreKeptWhole) {
    const Picture backdrop = MakePicture({"####"}), cover = MakePicture({"####"});
    const std::vector<PlanQuad> quads = {Cleared(), AtOwnSize(backdrop, 0, 0, QuadMeeting::Replace),
                                         AtOwnSize(cover, 0, 0, QuadMeeting::Replace)};
    const std::vector<PlanPart> kept = PlanFrame(quads, 64, 16, true, 2);
    ASSERT_EQ(kept.size(), 2u) << "the backdrop is drawn although the cover hides it";
    EXPECT_EQ(kept[0].quad, 1);
    EXPECT_EQ(kept[1].quad, 2);
    EXPECT_EQ(PlanFrame(quads, 64, 16, true).size(), 1u) << "without the barrier only the cover is drawn";
}

// The turned quad spans x 38..80 over a backdrop covering 0..64, so only the strip from 64 to 80
// can show; moved 38 to the left, it lies wholly over the backdrop.
TEST(PlanFrame, AFilteredQuadIsClippedToWhatShowsBesideASolidCover) {
    const Picture backdrop = MakePicture({"####"});
    PlanQuad turned;   // a sprite turned a little, over the backdrop's right edge
    const float xs[4] = {40, 80, 78, 38}, ys[4] = {2, 4, 14, 12};
    for (int i = 0; i < 4; ++i) {
        turned.x[i] = xs[i];
        turned.y[i] = ys[i];
    }
    // The right and bottom corners take texture coordinate 1, over a 16 x 16 texture.
    turned.v[2] = turned.v[3] = turned.u[1] = turned.u[2] = 1;
    turned.textureWidth = turned.textureHeight = 16;
    const std::vector<PlanQuad> quads = {turned, AtOwnSize(backdrop, 0, 0, QuadMeeting::Replace)};
    const std::vector<PlanPart> parts = PlanFrame(quads, 100, 16, true);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].kind, PlanPart::Clipped);
    EXPECT_EQ(parts[0].rect.left, 64) << "only right of the backdrop";
    EXPECT_EQ(parts[0].rect.right, 80);

    PlanQuad inside = turned;   // wholly over the backdrop: not drawn at all
    for (float& x : inside.x) x -= 38;
    EXPECT_EQ(PlanFrame({inside, quads[1]}, 100, 16, true).size(), 1u);
}

// Stretched by 1.5, the backdrop covers 96 x 48 pixels; a 16 x 16 square at 40, 16 lies inside it
// and is hidden, while one at the corner keeps 16 + 15 = 31 pixels, its top row and left column,
// where the filtered edge does not cover.
TEST(PlanFrame, AStretchedSolidPictureCoversItsInsideButNotItsFilteredEdge) {
    const Picture backdrop = MakePicture({"####", "####"});
    PlanQuad stretched = AtOwnSize(backdrop, 0, 0, QuadMeeting::Replace);
    stretched.nearest = false;
    for (float& x : stretched.x) x *= 1.5f;   // 96 x 48 output pixels from 64 x 32 texels
    for (float& y : stretched.y) y *= 1.5f;
    const Picture small = MakePicture({"#"});
    const PlanQuad inside = AtOwnSize(small, 40, 16), atTheEdge = AtOwnSize(small, 0, 0);
    EXPECT_EQ(PlanFrame({inside, stretched}, 200, 100, true).size(), 1u) << "hidden inside";
    long long edge = 0;
    for (const PlanPart& part : PlanFrame({atTheEdge, stretched}, 200, 100, true))
        if (part.quad == 0) edge += part.rect.Area();
    EXPECT_EQ(edge, 16 + 15) << "its top row and left column stay, where the filtering reaches the edge";
}

}  // namespace
