// SPDX-License-Identifier: GPL-3.0-or-later
// Turned and stretched pictures blended on the processor give the renderer's bytes: each quad
// drawn by the real renderer on a 1024 x 768 window over a plain clear, against the same quad
// set up and blended by processor_turned.h. Right angles put corners on half pixels, so pixel
// centres fall exactly on edges and on the diagonal the two triangles share.
#include "platform/common/processor_turned.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/common/quad_geometry.h"
#include "platform/pictures.h"
#include "platform/sdl/pixel_copies.h"
#include "platform/sdl/sdl_video.h"
#include "platform/video.h"
#include "render/blend.h"

namespace {

constexpr int Wide = 1024, High = 768;
constexpr int PictureSide = 64;

class ProcessorTurned : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_TRUE(InitSprites());
        ASSERT_TRUE(InitQuadDrawing());
        ASSERT_TRUE(OpenGameWindow("processor turned test", Wide, High));
        ASSERT_TRUE(OpenDrawingSurface(true, Wide, High, "processor turned test"));
        DrawPlainly(true);  // the renderer's own drawing, every quad whole
    }
    static void TearDownTestSuite() {
        DrawPlainly(false);
        CloseVideo();
    }
};

TEST_F(ProcessorTurned, TurnedAndStretchedPicturesBlendAsTheRendererDrawsThem) {
    if (!ProcessorBlendMatchesRenderer() || !ProcessorCanTurnPictures())
        GTEST_SKIP() << "not the software renderer and processor whose steps are copied";
    // Blue, green, red, alpha rows: every channel varies texel to texel, so a weight or a texel
    // taken one off shows.
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(PictureSide) * PictureSide * 4);
    for (int y = 0; y < PictureSide; ++y)
        for (int x = 0; x < PictureSide; ++x) {
            std::uint8_t* p = &bgra[(static_cast<std::size_t>(y) * PictureSide + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 4 + y * 7);
            p[1] = static_cast<std::uint8_t>(y * 4 + (x ^ y) * 3);
            p[2] = static_cast<std::uint8_t>(x * 37 + y * 101);
            p[3] = static_cast<std::uint8_t>(x * 13 + y * 29 + (x * y >> 2));
        }
    Image picture;
    picture.width = picture.height = PictureSide;
    picture.rgba = bgra;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) std::swap(picture.rgba[i], picture.rgba[i + 2]);
    const int quad = CreateQuad(picture);
    ASSERT_NE(quad, 0);

    struct Case {
        const char* name;
        int mode;  // SetBlend's number
        PixelMix mix;
        int x, y, width, height, alpha;
        float angle;
    };
    const Case cases[] = {
        {"glow, unturned and magnified", 3, PixelMix::Glow, 100, 100, 150, 97, 255, 0.0f},
        {"glow, a quarter turn, odd sides", 3, PixelMix::Glow, 300, 200, 101, 156, 255, 90.0f},
        {"glow, square at half a turn", 3, PixelMix::Glow, 500, 300, 120, 120, 255, 180.0f},
        {"glow, square at three quarters", 3, PixelMix::Glow, 700, 400, 77, 77, 255, 270.0f},
        {"glow, turned and faded", 3, PixelMix::Glow, 600, 380, 181, 240, 61, 33.7f},
        {"glow, minified", 3, PixelMix::Glow, 850, 600, 40, 23, 200, 200.25f},
        {"glow, stretched along its course", 3, PixelMix::Glow, 150, 520, 65, 98, 220, 271.5f},
        {"ordinary, turned and faded", 0, PixelMix::Ordinary, 420, 180, 230, 170, 100, 147.0f},
        // Cut by the renderer where they leave the surface.
        {"ordinary, turned across the left edge", 0, PixelMix::Ordinary, -40, 300, 120, 131, 255, 21.3f},
        {"glow, turned across the top edge", 3, PixelMix::Glow, 400, -55, 136, 136, 255, 312.9f},
        {"ordinary, unturned across the right edge", 0, PixelMix::Ordinary, 960, 500, 101, 88, 255, 0.0f},
        {"glow, stretched across the bottom edge", 3, PixelMix::Glow, 700, 700, 97, 150, 180, 163.0f},
        {"ordinary, turned over the top-right corner", 0, PixelMix::Ordinary, 975, -30, 110, 100, 230, 77.7f},
        {"ordinary, over the bottom-left corner", 0, PixelMix::Ordinary, -50, 690, 140, 130, 255, 205.0f},
        {"glow, wider than the surface", 3, PixelMix::Glow, -200, 200, 1400, 300, 255, 3.5f},
    };
    const DrawingSpace window{Wide, High, true};
    const unsigned clearColour = 0x00785028;  // red 0x28, green 0x50, blue 0x78
    const std::uint8_t under[4] = {0x78, 0x50, 0x28, 0xFF};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(BeginQuads());
        CurrentBlend = -1;
        SetBlend(0);
        ClearFrame(clearColour);
        SetBlend(c.mode);
        SizeQuad(quad, c.width, c.height);
        TurnQuad(quad, c.angle, 0);
        DrawQuad(quad, c.x, c.y, c.alpha);
        SetBlend(0);
        EndQuads();
        std::vector<unsigned char> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(ReadFramePixels(rgba, w, h));
        ASSERT_EQ(w, Wide);
        ASSERT_EQ(h, High);

        const PlacedPicture p = PlacePicture(c.x, c.y, c.width, c.height, c.angle);
        TurnedQuad turned;
        ASSERT_TRUE(SetUpTurnedQuad(window, p.x, p.y, p.u, p.v, turned));
        std::vector<std::uint8_t> expected(static_cast<std::size_t>(Wide) * High * 4);
        for (std::size_t i = 0; i < expected.size(); i += 4) std::memcpy(&expected[i], under, 4);
        MixTurnedQuad(expected.data(), Wide, turned, bgra.data(), PictureSide, PictureSide, c.mix,
                      {255, 255, 255, static_cast<std::uint8_t>(c.alpha)}, 0, 0, Wide, High);
        if (ProcessorHasWideLanes()) {
            // The 256-bit steps, which processors without 512-bit registers take, give them too.
            std::vector<std::uint8_t> narrow(expected.size());
            for (std::size_t i = 0; i < narrow.size(); i += 4) std::memcpy(&narrow[i], under, 4);
            TurnPicturesInWideLanes(false);
            MixTurnedQuad(narrow.data(), Wide, turned, bgra.data(), PictureSide, PictureSide, c.mix,
                          {255, 255, 255, static_cast<std::uint8_t>(c.alpha)}, 0, 0, Wide, High);
            TurnPicturesInWideLanes(true);
            EXPECT_TRUE(narrow == expected) << "256-bit lanes differ from 512-bit ones";
        }

        int differing = 0, drawn = 0;
        std::string first;
        for (int i = 0; i < Wide * High; ++i) {
            const std::uint8_t* e = &expected[static_cast<std::size_t>(i) * 4];
            const unsigned char* g = &rgba[static_cast<std::size_t>(i) * 4];
            if (g[0] != under[2] || g[1] != under[1] || g[2] != under[0]) ++drawn;
            if (g[0] == e[2] && g[1] == e[1] && g[2] == e[0]) continue;
            if (differing++ == 0)
                first = "at (" + std::to_string(i % Wide) + ", " + std::to_string(i / Wide) + "): renderer " +
                        std::to_string(g[0]) + " " + std::to_string(g[1]) + " " + std::to_string(g[2]) +
                        ", processor " + std::to_string(e[2]) + " " + std::to_string(e[1]) + " " + std::to_string(e[0]);
        }
        EXPECT_GT(drawn, c.width * c.height / 4) << "the quad was not drawn";
        EXPECT_EQ(differing, 0) << "first " << first;
    }
}

// The probe in the window's back buffer, with quads cut at each of its edges, finds the
// renderer's bytes here, so the game's turned pictures do go to the processor.
TEST_F(ProcessorTurned, TheWindowsProbeFindsTheSameBytes) {
    if (!ProcessorBlendMatchesRenderer() || !ProcessorCanTurnPictures())
        GTEST_SKIP() << "not the software renderer and processor whose steps are copied";
    EXPECT_FALSE(TurnedPicturesSeenToMatchRenderer(Wide, High, false)) << "answered before it was drawn";
    EXPECT_TRUE(TurnedPicturesSeenToMatchRenderer(Wide, High, true));
}

// Every blend mode gives the same bytes in 512-bit and 256-bit lanes, over a surface whose
// alpha is partly below full (the glow's own share of it) and with every channel tinted.
TEST(ProcessorTurnedLanes, WideAndNarrowLanesBlendAlike) {
    if (!ProcessorHasWideLanes()) GTEST_SKIP() << "the processor has no 512-bit registers";
    constexpr int Side = 37;  // rows end partway through eight pixels
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(Side) * Side * 4);
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::uint8_t>(i * 7919 >> 3);
    std::vector<std::uint8_t> surface(static_cast<std::size_t>(Wide) * High * 4);
    for (std::size_t i = 0; i < surface.size(); ++i)
        surface[i] = i % 4 == 3 && (i / 4) % 3 != 0 ? 255 : static_cast<std::uint8_t>(i * 2654435761u >> 24);
    const PlacedPicture p = PlacePicture(300, 200, 211, 97, 31.0f);
    TurnedQuad quad;
    ASSERT_TRUE(SetUpTurnedQuad({Wide, High, true}, p.x, p.y, p.u, p.v, quad));
    const PixelTint tint{200, 150, 99, 180};
    for (PixelMix mix :
         {PixelMix::Replace, PixelMix::Ordinary, PixelMix::Multiply, PixelMix::Glow, PixelMix::SourcePlusDestSquared}) {
        SCOPED_TRACE(static_cast<int>(mix));
        std::vector<std::uint8_t> wide = surface, narrow = surface;
        MixTurnedQuad(wide.data(), Wide, quad, texels.data(), Side, Side, mix, tint, 0, 0, Wide, High);
        TurnPicturesInWideLanes(false);
        MixTurnedQuad(narrow.data(), Wide, quad, texels.data(), Side, Side, mix, tint, 0, 0, Wide, High);
        TurnPicturesInWideLanes(true);
        EXPECT_FALSE(wide == surface) << "nothing was blended";
        EXPECT_TRUE(wide == narrow);
    }
}

TEST(ProcessorTurnedSetUp, RefusesWhatItCannotDrawAsTheRenderer) {
    if (!ProcessorCanTurnPictures()) GTEST_SKIP() << "the processor cannot take the renderer's steps";
    const DrawingSpace window{Wide, High, true};
    const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    struct Case {
        const char* name;
        float x[4], y[4];
        bool taken;
    };
    const Case cases[] = {
        {"inside, touching the edges", {0, 1024, 1024, 0}, {0, 0, 768, 768}, true},
        {"a corner left of the surface", {-3.8f, 40, 40, -3.8f}, {10, 10, 50, 50}, true},
        {"a corner below the surface", {10, 50, 50, 10}, {700, 700, 768.5f, 768.5f}, true},
        {"mirrored", {50, 10, 10, 50}, {10, 10, 50, 50}, false},
        {"not a number", {10, 50, 50, NAN}, {10, 10, 50, 50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnedQuad quad;
        EXPECT_EQ(SetUpTurnedQuad(window, c.x, c.y, u, v, quad), c.taken);
    }
}

}  // namespace
