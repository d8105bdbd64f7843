// SPDX-License-Identifier: GPL-3.0-or-later
// A picture drawn turned or stretched and filtered (game 4's ripples), blended on the processor
// with the very steps Mesa's software renderer (llvmpipe) takes for the two triangles of a quad:
// its corners carried through the vertex program and viewport in single floats, the pixels
// covered found in 1/256-pixel integers, each texture coordinate worked from the triangle's
// planes with fused multiply-adds, and four texels filtered with 8-bit weights. Those steps
// are this renderer's and this processor's (the renderer fuses a multiply and an add only
// where the processor can): they are used only once the renderer has been seen to give the
// same bytes (processor_probe.h), and the tests compare them with it.
#pragma once
#include <cstdint>

#include "platform/common/processor_blend.h"

// Where the renderer draws: the whole of a surface `width` x `height` pixels, either the
// window's back buffer (drawn upside down by OpenGL and turned over, which also turns over the
// rule for pixels whose centre lies exactly on an edge) or a picture drawn into.
struct DrawingSpace {
    int width = 0, height = 0;
    bool window = true;
};

// One of a quad's two triangles as the renderer sets it up.
struct TurnedTriangle {
    long long x[3] = {}, y[3] = {};  // corners in 1/256 pixels, less half a pixel
    bool takesEdge[3] = {};          // whether the edge from corner i owns the pixel centres on it
    float s0 = 0, sx = 0, sy = 0;    // the texture's x coordinate at pixel (0, 0) and its steps
    float t0 = 0, tx = 0, ty = 0;    // the same for its y coordinate
    bool empty = true;
};

// A quad's two triangles, (0, 1, 2) and (0, 2, 3), each cut by the renderer at the surface's
// edges into a fan of up to five, and the rows they reach.
constexpr int MaxTurnedTriangles = 10;
struct TurnedQuad {
    TurnedTriangle triangles[MaxTurnedTriangles];
    int count = 0;
    int top = 0, bottom = 0;
};

// Whether this processor can take the renderer's steps: it fuses multiply-adds and gathers
// texels eight at a time (AVX2 with FMA).
bool ProcessorCanTurnPictures();

// Whether this processor also has 512-bit registers with 16-bit lanes (AVX-512 BW), in which
// the same steps take half the instructions; and, for the tests, whether they may be used
// (they are unless told otherwise): the bytes are the same either way.
bool ProcessorHasWideLanes();
void TurnPicturesInWideLanes(bool may);

// Sets up the quad with corners x, y (surface pixels, clockwise from the texture's top-left)
// and texture coordinates u, v. A triangle reaching off the surface is cut at its edges as the
// renderer cuts it, each new corner and its texture coordinates worked the renderer's way, and
// the polygon left is drawn as the renderer's fan of triangles. False where the processor would
// not give the renderer's pixels: a mirrored quad, a coordinate that is not finite, or a
// processor without the steps.
bool SetUpTurnedQuad(const DrawingSpace& space, const float x[4], const float y[4], const float u[4], const float v[4],
                     TurnedQuad& quad);

// Blends the quad's pixels inside columns left..right-1 and rows top..bottom-1 of the surface
// (blue, green, red, alpha rows, `surfaceWidth` pixels long), sampling the picture `texels`
// (texelsWide x texelsHigh, the same order) with clamped, filtered texture coordinates.
void MixTurnedQuad(std::uint8_t* surface, int surfaceWidth, const TurnedQuad& quad, const std::uint8_t* texels,
                   int texelsWide, int texelsHigh, PixelMix mix, PixelTint tint, int left, int top, int right,
                   int bottom);
