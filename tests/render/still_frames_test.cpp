// SPDX-License-Identifier: GPL-3.0-or-later
// A frame drawn exactly like the one last presented is neither drawn nor presented, on the
// real renderer; every change, and every window event that may have spoiled the window's
// picture, brings a present. What the window shows is the same as when every frame is drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "platform/pictures.h"
#include "platform/sdl/sdl_video.h"
#include "platform/video.h"

namespace {

int SolidQuad(int r, int g, int b, int a, int size = 8) {
    Image picture;
    picture.width = picture.height = size;
    picture.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = static_cast<unsigned char>(r);
        picture.rgba[i + 1] = static_cast<unsigned char>(g);
        picture.rgba[i + 2] = static_cast<unsigned char>(b);
        picture.rgba[i + 3] = static_cast<unsigned char>(a);
    }
    return CreateQuad(picture);
}

// Black and white texels in a one-pixel checkerboard: any filtering shows as greys between.
int CheckerQuad(int size) {
    Image picture;
    picture.width = picture.height = size;
    picture.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            unsigned char* p = &picture.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = p[1] = p[2] = ((x + y) % 2) ? 255 : 0;
            p[3] = 255;
        }
    return CreateQuad(picture);
}

void OrdinaryBlend() { SetBlendFactors(BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha); }

class StillFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_TRUE(InitSprites());
        ASSERT_TRUE(InitQuadDrawing());
        ASSERT_TRUE(OpenGameWindow("still frames", 64, 64));
        ASSERT_TRUE(OpenDrawingSurface(true, 64, 64, "still frames"));
        Red = SolidQuad(250, 20, 20, 255);
        Glass = SolidQuad(20, 200, 60, 128);
        RedAgain = SolidQuad(250, 20, 20, 255);
        ASSERT_GT(Red, 0);
        ASSERT_GT(Glass, 0);
        ASSERT_GT(RedAgain, 0);
    }
    static void TearDownTestSuite() { CloseVideo(); }
    void SetUp() override {
        SkipUnchangedFrames(true);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Start from a presented frame that no case draws.
        BeginQuads();
        ClearFrame(0x123456);
        EndQuads();
        PresentFrame();
    }
    void TearDown() override { SkipUnchangedFrames(true); }

    // The frame every case starts from: a clear, an opaque quad, a see-through one drawn as a
    // tinted region, a glow.
    struct Scene {
        unsigned clear = 0x202020;
        int first = 0, second = 0;   // 0 means Red and Glass
        int x = 10;
        int alpha = 255;
        unsigned tint = 0xFFFFFF;
        float u0 = 0;
        int size = 20;
        float turn = 0;
        bool glowLast = true;
        bool swapped = false;
        bool extra = false;
        bool clearFirst = true;
    };

    static void DrawScene(const Scene& s) {
        ASSERT_TRUE(BeginQuads());
        OrdinaryBlend();
        if (s.clearFirst) ClearFrame(s.clear);
        const int first = s.first ? s.first : Red, second = s.second ? s.second : Glass;
        auto drawFirst = [&] {
            SizeQuad(first, s.size, s.size);
            TurnQuad(first, s.turn, 0);
            DrawQuad(first, s.x, 12, s.alpha);
        };
        auto drawSecond = [&] {
            const QuadCorner points[4] = {{20, 30}, {50, 30}, {20, 50}, {50, 50}};
            DrawQuadRegion(second, points, s.u0, 0, 1, 1, s.tint, 255);
        };
        if (s.swapped) {
            drawSecond();
            drawFirst();
        } else {
            drawFirst();
            drawSecond();
        }
        if (s.glowLast) {
            SetBlendFactors(BlendFactor::SourceAlpha, BlendFactor::DestAlpha);
            SizeQuad(Glass, 10, 10);
            DrawQuad(Glass, 40, 5, 200);
            OrdinaryBlend();
        }
        if (s.extra) DrawQuad(Red, 2, 50, 255);
        EndQuads();
    }

    // Presents the scene and says whether the window was given a new picture.
    static bool PresentScene(const Scene& s) {
        const int before = PresentedFrames();
        DrawScene(s);
        PresentFrame();
        return PresentedFrames() > before;
    }

    static std::vector<unsigned char> Shown() {
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(ReadShownPixels(pixels, w, h));
        return pixels;
    }

    static int Red, Glass, RedAgain;
};
int StillFrames::Red = 0, StillFrames::Glass = 0, StillFrames::RedAgain = 0;

TEST_F(StillFrames, AnIdenticalFrameIsNotPresentedAndTheWindowShowsTheSame) {
    Scene moved;
    moved.x = 14;
    const Scene sequence[] = {Scene{}, Scene{}, Scene{}, moved, moved, Scene{}, Scene{}};
    const bool presented[] = {true, false, false, true, false, true, false};

    std::vector<std::vector<unsigned char>> drawnEveryFrame, skipped;
    SkipUnchangedFrames(false);
    for (const Scene& s : sequence) {
        EXPECT_TRUE(PresentScene(s)) << "with the shortcut off every frame is presented";
        drawnEveryFrame.push_back(Shown());
    }
    SkipUnchangedFrames(true);
    PresentScene(Scene{.clear = 0x654321});   // the window shows something else again
    for (std::size_t i = 0; i < std::size(sequence); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(PresentScene(sequence[i]), presented[i]);
        skipped.push_back(Shown());
        EXPECT_TRUE(skipped.back() == drawnEveryFrame[i]) << "the window shows other pixels";
    }
    EXPECT_FALSE(skipped[0] == skipped[3]) << "the moved quad shows";
}

TEST_F(StillFrames, EveryChangeToTheDrawingIsPresented) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"clear colour", [](Scene& s) { s.clear = 0x202021; }},
        {"position by one pixel", [](Scene& s) { s.x = 11; }},
        {"alpha", [](Scene& s) { s.alpha = 254; }},
        {"tint", [](Scene& s) { s.tint = 0xFFFFFE; }},
        {"texture region", [](Scene& s) { s.u0 = 0.25f; }},
        {"another picture with the same pixels", [](Scene& s) { s.first = RedAgain; }},
        {"size", [](Scene& s) { s.size = 21; }},
        {"turned", [](Scene& s) { s.turn = 1; }},
        {"blend mode", [](Scene& s) { s.glowLast = false; }},
        {"order of two draws", [](Scene& s) { s.swapped = true; }},
        {"one draw more", [](Scene& s) { s.extra = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene changed;
        c.change(changed);
        PresentScene(Scene{});
        EXPECT_FALSE(PresentScene(Scene{}));
        EXPECT_TRUE(PresentScene(changed));
        EXPECT_FALSE(PresentScene(changed));
        EXPECT_TRUE(PresentScene(Scene{})) << "and back";
    }
}

TEST_F(StillFrames, AFrameThatDoesNotClearFirstIsAlwaysPresented) {
    // Such a frame draws over whatever the back buffer holds, so its steps do not describe it.
    Scene noClear;
    noClear.clearFirst = false;
    PresentScene(noClear);
    EXPECT_TRUE(PresentScene(noClear));
}

TEST_F(StillFrames, WindowEventsAndScreenshotsForceAPresent) {
    const std::string shot = "/tmp/still_frames_test_shot.png";
    struct Case {
        const char* name;
        std::function<void()> happen;
    };
    auto windowEvent = [](Uint8 what) {
        return [what] {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = what;
            e.window.windowID = SDL_GetWindowID(GameSdlWindow());
            SDL_PushEvent(&e);
        };
    };
    auto plainEvent = [](Uint32 type) {
        return [type] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        };
    };
    const Case cases[] = {
        {"exposed", windowEvent(SDL_WINDOWEVENT_EXPOSED)},
        {"moved", windowEvent(SDL_WINDOWEVENT_MOVED)},
        {"resized", windowEvent(SDL_WINDOWEVENT_RESIZED)},
        {"size changed", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)},
        {"restored from minimised", windowEvent(SDL_WINDOWEVENT_RESTORED)},
        {"shown", windowEvent(SDL_WINDOWEVENT_SHOWN)},
        {"focus back (full screen re-entered)", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
        {"render targets lost", plainEvent(SDL_RENDER_TARGETS_RESET)},
        {"display lost and back", plainEvent(SDL_RENDER_DEVICE_RESET)},
        {"hidden and shown again", [] {
             SDL_HideWindow(GameSdlWindow());
             SDL_ShowWindow(GameSdlWindow());
         }},
        {"screenshot", [&shot] { CaptureNextFrame(shot); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresentScene(Scene{});
        EXPECT_FALSE(PresentScene(Scene{}));
        c.happen();
        SDL_PumpEvents();
        EXPECT_TRUE(PresentScene(Scene{}));
        EXPECT_FALSE(PresentScene(Scene{})) << "once only";
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The screenshot holds the frame's picture.
    Image written;
    ASSERT_TRUE(DecodePngFile(shot, 12, written));
    const std::vector<unsigned char> shown = Shown();
    ASSERT_EQ(written.rgba.size(), shown.size());
    EXPECT_TRUE(written.rgba == shown);
    std::remove(shot.c_str());
}

TEST_F(StillFrames, TheSurfaceStretchedOtherwiseIsPresented) {
    // The same steps land elsewhere on the output when the letterboxing changes.
    PresentScene(Scene{});
    EXPECT_FALSE(PresentScene(Scene{}));
    ASSERT_EQ(SDL_RenderSetLogicalSize(GameSdlRenderer(), 64, 32), 0);
    EXPECT_TRUE(PresentScene(Scene{}));
    EXPECT_FALSE(PresentScene(Scene{}));
    ASSERT_EQ(SDL_RenderSetLogicalSize(GameSdlRenderer(), 0, 0), 0);
    SDL_RenderSetViewport(GameSdlRenderer(), nullptr);
    EXPECT_TRUE(PresentScene(Scene{}));
}

TEST_F(StillFrames, APictureFreedBeforeThePresentStillShowsWhereItWasDrawn) {
    const int doomed = SolidQuad(0, 0, 250, 255);
    ASSERT_TRUE(BeginQuads());
    OrdinaryBlend();
    ClearFrame(0);
    SizeQuad(doomed, 32, 32);
    DrawQuad(doomed, 16, 16, 255);
    FreeQuad(doomed);
    EndQuads();
    PresentFrame();
    const std::vector<unsigned char> shown = Shown();
    const std::size_t at = (32 * 64 + 32) * 4;
    EXPECT_GT(shown[at + 2], 240);
    EXPECT_EQ(shown[at], 0);
}

TEST_F(StillFrames, APictureWithClearMarginsGivesTheSamePixelsAsItsWholeQuad) {
    // At its own size only the picture's inked rectangle is drawn; drawn through corners of its
    // own (the whole quad, filtered) it must come out the same, over a busy background.
    Image busy, sprite, clear;
    busy.width = busy.height = 64;
    busy.rgba.resize(64 * 64 * 4);
    for (std::size_t i = 0; i < busy.rgba.size(); i += 4) {
        busy.rgba[i] = static_cast<unsigned char>(i * 7);
        busy.rgba[i + 1] = static_cast<unsigned char>(i / 3);
        busy.rgba[i + 2] = static_cast<unsigned char>(255 - i % 251);
        busy.rgba[i + 3] = 255;
    }
    sprite.width = 24;
    sprite.height = 20;
    sprite.rgba.assign(24 * 20 * 4, 0);
    for (int y = 6; y < 15; ++y)
        for (int x = 5; x < 17; ++x) {
            unsigned char* p = &sprite.rgba[(static_cast<std::size_t>(y) * 24 + x) * 4];
            p[0] = static_cast<unsigned char>(x * 15);
            p[1] = static_cast<unsigned char>(y * 12);
            p[2] = 90;
            p[3] = static_cast<unsigned char>((x == 5 || y == 14) ? 60 : 255);   // soft left and bottom edges
        }
    clear.width = clear.height = 16;
    clear.rgba.assign(16 * 16 * 4, 0);
    for (std::size_t i = 0; i < clear.rgba.size(); i += 4) clear.rgba[i] = 200;   // colour, but no alpha
    const int background = CreateQuad(busy), inked = CreateQuad(sprite), nothing = CreateQuad(clear);

    auto frame = [&](bool wholeQuad, int alpha) {
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(BeginQuads());
        OrdinaryBlend();
        ClearFrame(0);
        DrawQuad(background, 0, 0, 255);
        if (wholeQuad) {
            const QuadCorner own[4] = {{0, 0}, {24, 0}, {24, 20}, {0, 20}};
            ShapeQuad(inked, own);
            const QuadCorner square[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
            ShapeQuad(nothing, square);
        } else {
            SizeQuad(inked, 24, 20);
            SizeQuad(nothing, 16, 16);
        }
        DrawQuad(inked, 13, 21, alpha);
        DrawQuad(nothing, 40, 40, alpha);
        EndQuads();
        EXPECT_TRUE(ReadFramePixels(pixels, w, h));
        PresentFrame();
        return pixels;
    };
    for (int alpha : {255, 150}) {
        SCOPED_TRACE(alpha);
        const std::vector<unsigned char> trimmed = frame(false, alpha), whole = frame(true, alpha);
        EXPECT_TRUE(trimmed == whole);
    }
}

TEST_F(StillFrames, APictureAtItsOwnSizeStaysSharpOnAnUnscaledOutput) {
    const int checker = CheckerQuad(16);
    ASSERT_TRUE(BeginQuads());
    OrdinaryBlend();
    ClearFrame(0x808080);
    DrawQuad(checker, 20, 20, 255);
    EndQuads();
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadFramePixels(pixels, w, h));
    PresentFrame();
    std::set<int> levels;
    for (int y = 20; y < 36; ++y)
        for (int x = 20; x < 36; ++x) levels.insert(pixels[(static_cast<std::size_t>(y) * w + x) * 4]);
    EXPECT_EQ(levels, (std::set<int>{0, 255}));
}

// Full screen on a 1920 x 1080 monitor: the 1024 x 768 surface stretched by 1.40625,
// letterboxed, as the full-screen surface sets it up.
class ScaledOutput : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_TRUE(InitSprites());
        ASSERT_TRUE(InitQuadDrawing());
        ASSERT_TRUE(OpenGameWindow("scaled output", 1920, 1080));
        ASSERT_TRUE(OpenDrawingSurface(true, 1024, 768, "scaled output"));
        ASSERT_EQ(SDL_RenderSetLogicalSize(GameSdlRenderer(), 1024, 768), 0);
    }
    static void TearDownTestSuite() { CloseVideo(); }
};

TEST_F(ScaledOutput, APictureAtItsOwnSizeIsFilteredNotBlocky) {
    int ow = 0, oh = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(GameSdlRenderer(), &ow, &oh), 0);
    ASSERT_EQ(ow, 1920);
    ASSERT_EQ(oh, 1080);
    const int checker = CheckerQuad(64);
    ASSERT_TRUE(BeginQuads());
    OrdinaryBlend();
    ClearFrame(0);
    DrawQuad(checker, 100, 100, 255);
    EndQuads();
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadFramePixels(pixels, w, h));
    PresentFrame();
    ASSERT_EQ(w, 1920);
    // The picture covers output pixels 240 + 100 * 1.40625 = 380.6 ... 470.6 across and
    // 140.6 ... 230.6 down; look well inside it.
    std::set<int> levels;
    int between = 0;
    for (int y = 150; y < 220; ++y)
        for (int x = 390; x < 460; ++x) {
            const int v = pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            levels.insert(v);
            if (v > 40 && v < 215) ++between;
        }
    EXPECT_GE(levels.size(), 5u) << "filtering blends neighbouring texels into many greys";
    EXPECT_GT(between, 70 * 70 / 4) << "most pixels lie between black and white";
}

}  // namespace
