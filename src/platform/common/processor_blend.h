// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's pixels blended into the surface on the processor, with the very arithmetic of
// Mesa's software renderer (llvmpipe) on an 8-bit surface: the picture's texel times the quad's
// tint, rounded to the nearest byte; then every product of two bytes rounded as the renderer
// rounds it, and the sum saturated. Pictures laid one texel to a pixel are composed
// here for a fraction of what the renderer's general pixel program costs, and give the bytes it
// would give. Pixels are rows of blue, green, red and alpha bytes, the window's order.
#pragma once
#include <cstdint>
#include <vector>

// How a picture's pixels meet the surface's; the colour factors of each blend mode the game uses.
// The surface's alpha stays as it is (the game's blend modes keep it full), except where a
// picture replaces the pixel.
enum class PixelMix {
    Replace,              // blending off
    Ordinary,             // source x alpha + destination x (1 - alpha)
    Multiply,             // destination x source colour
    Glow,                 // source x alpha + destination x destination alpha
    SourcePlusDestSquared // source + destination x destination (the lake's deep water)
};

// The quad's tint and alpha, as the vertex colour that multiplies every texel.
struct PixelTint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Blends `count` pixels of `source` into `dest`, both blue, green, red, alpha rows.
void MixPixels(PixelMix mix, std::uint8_t* dest, const std::uint8_t* source, int count, PixelTint tint);

// The renderer's product of two bytes taken as fractions of 255: (ab + (ab >> 8) + 128) >> 8.
inline unsigned MulNorm8(unsigned a, unsigned b) {
    const unsigned ab = a * b;
    return (ab + (ab >> 8) + 128) >> 8;
}

struct TurnedQuad;

// A picture blended into the surface one texel to a pixel: its texels from (texelLeft,
// texelTop) onto the surface's pixels left..right-1, top..bottom-1. Both are rows of blue,
// green, red, alpha bytes, `surfaceWidth` and `texelsWide` pixels long; the caller keeps every
// pixel and texel inside its rows. A turned or stretched picture (`turned`, its texels
// texelsWide x texelsHigh) is blended inside left..right-1, top..bottom-1 where its quad covers.
struct PixelRun {
    PixelMix mix = PixelMix::Ordinary;
    PixelTint tint;
    int left = 0, top = 0, right = 0, bottom = 0;
    const std::uint8_t* texels = nullptr;
    int texelsWide = 0, texelLeft = 0, texelTop = 0;
    const TurnedQuad* turned = nullptr;
    int texelsHigh = 0;
};
void MixRun(std::uint8_t* surface, int surfaceWidth, const PixelRun& run);

// Every run blended in order, as MixRun would blend them one after another.
void MixRuns(std::uint8_t* surface, int surfaceWidth, const std::vector<PixelRun>& runs);
