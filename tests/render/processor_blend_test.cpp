// SPDX-License-Identifier: GPL-3.0-or-later
// The processor's blending gives the renderer's bytes: a picture drawn whole by the real
// renderer over another, one texel to a pixel, against the same two pictures blended by
// MixPixels, for every pair of source and destination bytes, in every blend mode the game uses,
// at several alphas and tints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/common/processor_blend.h"
#include "platform/pictures.h"
#include "platform/sdl/pixel_copies.h"
#include "platform/sdl/sdl_video.h"
#include "platform/video.h"
#include "render/blend.h"

namespace {

constexpr int Side = 256;

// Rows of blue, green, red, alpha bytes; `texel(x, y)` gives them.
template <typename F>
std::vector<std::uint8_t> Pixels(F texel) {
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(Side) * Side * 4);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) texel(x, y, &bgra[(static_cast<std::size_t>(y) * Side + x) * 4]);
    return bgra;
}

int QuadOf(const std::vector<std::uint8_t>& bgra) {
    Image picture;
    picture.width = picture.height = Side;
    picture.rgba = bgra;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) std::swap(picture.rgba[i], picture.rgba[i + 2]);
    return CreateQuad(picture);
}

// How many pixels of the renderer's frame (red, green, blue, alpha rows) differ from the
// processor's (blue, green, red, alpha rows), and the first of them told in full.
int Differing(const std::vector<unsigned char>& rgba, const std::vector<std::uint8_t>& expected,
              const std::vector<std::uint8_t>& over, const std::vector<std::uint8_t>& under, std::string& first) {
    int differing = 0;
    for (int i = 0; i < Side * Side; ++i) {
        const std::uint8_t* e = &expected[static_cast<std::size_t>(i) * 4];
        const unsigned char* g = &rgba[static_cast<std::size_t>(i) * 4];
        if (g[0] == e[2] && g[1] == e[1] && g[2] == e[0] && g[3] == e[3]) continue;
        if (differing++ == 0) {
            const std::uint8_t* s = &over[static_cast<std::size_t>(i) * 4];
            const std::uint8_t* u = &under[static_cast<std::size_t>(i) * 4];
            first = "at (" + std::to_string(i % Side) + ", " + std::to_string(i / Side) + "): source bgra " +
                    std::to_string(s[0]) + " " + std::to_string(s[1]) + " " + std::to_string(s[2]) + " " +
                    std::to_string(s[3]) + " over " + std::to_string(u[0]) + " " + std::to_string(u[1]) + " " +
                    std::to_string(u[2]) + ": renderer " + std::to_string(g[2]) + " " + std::to_string(g[1]) + " " +
                    std::to_string(g[0]) + " " + std::to_string(g[3]) + ", processor " + std::to_string(e[0]) +
                    " " + std::to_string(e[1]) + " " + std::to_string(e[2]) + " " + std::to_string(e[3]);
        }
    }
    return differing;
}

// The renderer's frame, Side x Side.
std::vector<unsigned char> RenderedFrame() {
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(ReadFramePixels(rgba, w, h));
    EXPECT_EQ(w, Side);
    EXPECT_EQ(h, Side);
    rgba.resize(static_cast<std::size_t>(Side) * Side * 4);
    return rgba;
}

// A frame begun with `underQuad` drawn plainly, the blend mode `mode` set for what goes over it.
bool BeginOver(int underQuad, int mode) {
    if (!BeginQuads()) return false;
    CurrentBlend = -1;
    SetBlend(0);
    ClearFrame(0);
    DrawQuad(underQuad, 0, 0, 255);
    SetBlend(mode);
    return true;
}

class ProcessorBlend : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_TRUE(InitSprites());
        ASSERT_TRUE(InitQuadDrawing());
        ASSERT_TRUE(OpenGameWindow("processor blend test", Side, Side));
        ASSERT_TRUE(OpenDrawingSurface(true, Side, Side, "processor blend test"));
        DrawPlainly(true);   // the renderer's own blending, every quad whole
    }
    static void TearDownTestSuite() {
        DrawPlainly(false);
        CloseVideo();
    }
};

TEST_F(ProcessorBlend, EveryPairOfBytesBlendsAsTheRendererBlendsIt) {
    if (!ProcessorBlendMatchesRenderer())
        GTEST_SKIP() << "the renderer is not the software renderer whose arithmetic is copied";
    // Under: blue runs along x and green along y, so every (source, destination) pair meets in
    // those two channels; red and the source's alpha are spread over the square.
    const std::vector<std::uint8_t> under = Pixels([](int x, int y, std::uint8_t* p) {
        p[0] = static_cast<std::uint8_t>(x);
        p[1] = static_cast<std::uint8_t>(y);
        p[2] = static_cast<std::uint8_t>(x ^ y);
        p[3] = 255;
    });
    const std::vector<std::uint8_t> over = Pixels([](int x, int y, std::uint8_t* p) {
        p[0] = static_cast<std::uint8_t>(y);
        p[1] = static_cast<std::uint8_t>(x);
        p[2] = static_cast<std::uint8_t>(x * 37 + y * 101);
        p[3] = static_cast<std::uint8_t>(x * 13 + y * 7 + (x * y >> 5));
    });
    const int underQuad = QuadOf(under), overQuad = QuadOf(over);
    ASSERT_NE(underQuad, 0);
    ASSERT_NE(overQuad, 0);

    struct Case {
        const char* name;
        int mode;   // SetBlend's number
        PixelMix mix;
        unsigned tint;   // 0xRRGGBB
        int alpha;
    };
    const Case cases[] = {
        {"ordinary", 0, PixelMix::Ordinary, 0xFFFFFF, 255},
        {"ordinary, faded", 0, PixelMix::Ordinary, 0xFFFFFF, 100},
        {"ordinary, tinted and faded", 0, PixelMix::Ordinary, 0x40C0FF, 37},
        {"multiply", 1, PixelMix::Multiply, 0xFFFFFF, 255},
        {"multiply, tinted", 1, PixelMix::Multiply, 0x80FF20, 200},
        {"source plus destination squared", 2, PixelMix::SourcePlusDestSquared, 0xFFFFFF, 128},
        {"source plus destination squared, tinted", 2, PixelMix::SourcePlusDestSquared, 0xC08040, 255},
        {"glow", 3, PixelMix::Glow, 0xFFFFFF, 255},
        {"glow, faded", 3, PixelMix::Glow, 0xFFFFFF, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(BeginOver(underQuad, c.mode));
        const QuadCorner corners[4] = {{0, 0}, {Side, 0}, {0, Side}, {Side, Side}};
        DrawQuadRegion(overQuad, corners, 0, 0, 1, 1, c.tint, c.alpha);
        SetBlend(0);
        EndQuads();
        const std::vector<unsigned char> rgba = RenderedFrame();

        std::vector<std::uint8_t> expected = under;
        const PixelTint tint{static_cast<std::uint8_t>(c.tint >> 16), static_cast<std::uint8_t>(c.tint >> 8),
                             static_cast<std::uint8_t>(c.tint), static_cast<std::uint8_t>(c.alpha)};
        // Each row in two runs, 3 pixels and 253, so that pixels blended one by one and four
        // at a time are both checked.
        for (int y = 0; y < Side; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * Side * 4;
            MixPixels(c.mix, &expected[row], &over[row], 3, tint);
            MixPixels(c.mix, &expected[row + 12], &over[row + 12], Side - 3, tint);
        }
        std::string first;
        const int differing = Differing(rgba, expected, over, under, first);
        EXPECT_EQ(differing, 0) << "first " << first;
    }
}

// Every texel byte under every tint byte: each row of a picture holding 0..255 along x drawn
// with its own tint, the row's number. Multiplied into white, the tinted colour bytes come out
// as they are; glowing onto black, a white texel gives its tinted alpha.
TEST_F(ProcessorBlend, EveryTexelByteIsTintedAsTheRendererTintsIt) {
    if (!ProcessorBlendMatchesRenderer())
        GTEST_SKIP() << "the renderer is not the software renderer whose arithmetic is copied";
    struct Case {
        const char* name;
        int mode;
        PixelMix mix;
        std::uint8_t under;    // every byte of the picture under
        bool tintsColour;      // the row's number tints the colour (else the alpha)
    };
    const Case cases[] = {
        {"colour, multiplied into white", 1, PixelMix::Multiply, 255, true},
        {"alpha, glowing onto black", 3, PixelMix::Glow, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> under = Pixels([&c](int, int, std::uint8_t* p) {
            p[0] = p[1] = p[2] = c.under;
            p[3] = 255;
        });
        const std::vector<std::uint8_t> over = Pixels([&c](int x, int, std::uint8_t* p) {
            p[0] = p[1] = p[2] = c.tintsColour ? static_cast<std::uint8_t>(x) : 255;
            p[3] = c.tintsColour ? 255 : static_cast<std::uint8_t>(x);
        });
        const int underQuad = QuadOf(under), overQuad = QuadOf(over);
        ASSERT_NE(underQuad, 0);
        ASSERT_NE(overQuad, 0);
        ASSERT_TRUE(BeginOver(underQuad, c.mode));
        std::vector<std::uint8_t> expected = under;
        for (int y = 0; y < Side; ++y) {
            const unsigned grey = static_cast<unsigned>(y) * 0x010101u;
            const unsigned tint = c.tintsColour ? grey : 0xFFFFFFu;
            const int alpha = c.tintsColour ? 255 : y;
            const float top = static_cast<float>(y), v0 = top / Side, v1 = (top + 1) / Side;
            const QuadCorner corners[4] = {{0, top}, {Side, top}, {0, top + 1}, {Side, top + 1}};
            DrawQuadRegion(overQuad, corners, 0, v0, 1, v1, tint, alpha);
            const std::uint8_t t = static_cast<std::uint8_t>(tint);
            const PixelTint pixelTint{t, t, t, static_cast<std::uint8_t>(alpha)};
            const std::size_t row = static_cast<std::size_t>(y) * Side * 4;
            MixPixels(c.mix, &expected[row], &over[row], 3, pixelTint);
            MixPixels(c.mix, &expected[row + 12], &over[row + 12], Side - 3, pixelTint);
        }
        SetBlend(0);
        EndQuads();
        std::string first;
        EXPECT_EQ(Differing(RenderedFrame(), expected, over, under, first), 0) << "first " << first;
    }
}

// The probe the drawing asks before it blends on the processor agrees on this renderer, or the
// lake would silently be left to the renderer.
TEST_F(ProcessorBlend, TheDrawingsProbeFindsTheSameBytes) {
    if (!ProcessorBlendMatchesRenderer())
        GTEST_SKIP() << "the renderer is not the software renderer whose arithmetic is copied";
    EXPECT_TRUE(ProcessorBlendSeenToMatchRenderer());
}

}  // namespace
