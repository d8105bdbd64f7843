// SPDX-License-Identifier: GPL-3.0-or-later
// The still backdrops the screens mark as their layer: right after the frame's clear, holding
// what stands still (the hub once its buttons have flown in, game 1's sky, platforms and gems,
// game 3's workshop and floor) and nothing that moves, the same from frame to frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/game.h"
#include "app/random.h"
#include "app/reset.h"
#include "games/jumper.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "quiz/notepad.h"
#include "quiz/screens.h"
#include "quiz/tip.h"
#include "temp_folder.h"

namespace {

// One frame's drawing, cut at its layer's marks.
struct LayeredFrame {
    std::vector<RecordedDraw> beforeLayer;   // everything but blend changes, after the frame's Begin
    std::vector<RecordedDraw> layer;         // the pictures inside the layer
    std::vector<RecordedDraw> afterLayer;    // the pictures after it
    int layers = 0;                          // how many layers the frame opened
};

LayeredFrame CutLastFrame() {
    const std::vector<RecordedDraw>& draws = FakeDraws();
    std::size_t begin = draws.size();
    while (begin > 0 && draws[begin - 1].kind != RecordedDraw::Begin) --begin;
    LayeredFrame f;
    int part = 0;   // 0 before, 1 inside, 2 after
    for (std::size_t i = begin; i < draws.size(); ++i) {
        const RecordedDraw& d = draws[i];
        // A second LayerBegin counts again and puts the walk back inside, so layers tells a test
        // whether the frame opened more than one layer.
        if (d.kind == RecordedDraw::LayerBegin) {
            ++f.layers;
            part = 1;
            continue;
        }
        if (d.kind == RecordedDraw::LayerEnd) {
            part = 2;
            continue;
        }
        // Inside and after the layer only quads and regions are kept, so other records there never
        // affect the comparisons. Before the layer every kind but Blend is kept, so any stray draw
        // between the clear and the layer shows up.
        const bool picture = d.kind == RecordedDraw::Quad || d.kind == RecordedDraw::Region;
        if (part == 0 && d.kind != RecordedDraw::Blend) f.beforeLayer.push_back(d);
        if (part == 1 && picture) f.layer.push_back(d);
        if (part == 2 && picture) f.afterLayer.push_back(d);
    }
    return f;
}

// Four corner points and every picture field must match under ==, so a sprite moved or faded by
// any amount makes the two draws differ.
bool SameDraw(const RecordedDraw& a, const RecordedDraw& b) {
    for (int i = 0; i < 4; ++i)
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
    return a.quad == b.quad && a.alpha == b.alpha && a.tint == b.tint && a.source == b.source && a.dest == b.dest &&
           a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1;
}

// Order counts: the same pictures drawn in another order are not the same draws.
bool SameDraws(const std::vector<RecordedDraw>& a, const std::vector<RecordedDraw>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameDraw(a[i], b[i])) return false;
    return true;
}

// True when any draw in the list uses that quad handle; an empty list holds nothing.
bool Holds(const std::vector<RecordedDraw>& draws, int quad) {
    for (const RecordedDraw& d : draws)
        if (d.quad == quad) return true;
    return false;
}

class SceneLayers : public ::testing::Test {
protected:
    TempFolder profile;

    // The game's own folder is the working folder, so the real pictures load; the test is skipped
    // when they have not been drawn. The seed 5 makes the scenes repeat from run to run. The name
    // is set so a screen is entered as a student who has already given one.
    void SetUp() override {
        if (!std::filesystem::exists(std::string(QB_GAME_DIR) + "/graph/BG1.png"))
            GTEST_SKIP() << "the forge has not drawn the game's pictures";
        FakePlatformReset();
        ResetGameState();
        SeedRandom(5);
        SetWorkingFolder(QB_GAME_DIR);
        FakeSetProfileFolder(profile.path.string());
        FakeClickControl(10);   // "Start >>"
        ASSERT_TRUE(StartProgram());
        StudentName = "Ann";
    }
    void TearDown() override {
        ShutDownGame();
        SetWorkingFolder("");
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(RunFrame());
    }
    // The tip bubble is closed, so its drawing is not part of the frames cut.
    void Enter(int screen) {
        EnterScreen(screen);
        if (TipShown) CloseTip();
    }
};

TEST_F(SceneLayers, EveryLayerOpensRightAfterTheClear) {
    // Screens 0 through 5; a screen that opens no layer is skipped, and one that does may have
    // only the Clear before it.
    for (int screen = 0; screen <= 5; ++screen) {
        SCOPED_TRACE(screen);
        Enter(screen);
        Frames(3);
        const LayeredFrame f = CutLastFrame();
        EXPECT_LE(f.layers, 1);
        if (f.layers == 0) continue;
        ASSERT_EQ(f.beforeLayer.size(), 1u);
        EXPECT_EQ(f.beforeLayer[0].kind, RecordedDraw::Clear);
    }
}

TEST_F(SceneLayers, TheHubIsOneLayerOnceItsButtonsHaveFlownIn) {
    Enter(0);
    // After two frames the buttons are still in flight, so two frames in a row give different
    // layers.
    Frames(2);
    const LayeredFrame flying = CutLastFrame();
    Frames(1);
    EXPECT_FALSE(SameDraws(flying.layer, CutLastFrame().layer)) << "while the buttons fly in the layer changes";

    // 300 more frames give the buttons time to reach their places; after that the layer must
    // repeat exactly.
    Frames(300);
    const LayeredFrame settled = CutLastFrame();
    ASSERT_EQ(settled.layers, 1);
    ASSERT_FALSE(settled.layer.empty());
    EXPECT_EQ(settled.layer.front().quad, TitleQuad);
    for (int b = 0; b <= 6; ++b) EXPECT_TRUE(Holds(settled.layer, GameButtonQuad[b])) << b;
    EXPECT_TRUE(Holds(settled.afterLayer, GloveQuad)) << "the pointer moves over the layer";
    EXPECT_FALSE(Holds(settled.layer, GloveQuad));
    Frames(1);
    EXPECT_TRUE(SameDraws(settled.layer, CutLastFrame().layer));
}

TEST_F(SceneLayers, GameOnesLayerHoldsTheSkyPlatformsAndGemsAndNothingThatMoves) {
    Enter(1);
    Frames(2);
    const LayeredFrame one = CutLastFrame();
    // Read after the cut frame, so these are the animation frames that frame drew; they must lie
    // after the layer, never inside it.
    const int movers[3] = {ZombieQuad[ZombieFrame], BatQuad[BatFrame], PlayerSprite};
    Frames(5);
    const LayeredFrame later = CutLastFrame();
    ASSERT_EQ(one.layers, 1);
    EXPECT_EQ(one.layer.front().quad, Bg1Quad);
    EXPECT_TRUE(Holds(one.layer, PlatQuad));
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Holds(one.layer, GemQuad[k])) << k;
    for (int quad : movers) {
        EXPECT_FALSE(Holds(one.layer, quad)) << quad;
        EXPECT_TRUE(Holds(one.afterLayer, quad)) << quad;
    }
    EXPECT_TRUE(SameDraws(one.layer, later.layer)) << "the bat and the zombie moved, the layer did not";
    EXPECT_FALSE(SameDraws(one.afterLayer, later.afterLayer));
}

TEST_F(SceneLayers, GameThreesLayerIsTheWorkshopAndItsFloorWithTheForegroundInFront) {
    Enter(3);
    Frames(2);
    const LayeredFrame f = CutLastFrame();
    ASSERT_EQ(f.layers, 1);
    ASSERT_FALSE(f.layer.empty());
    EXPECT_EQ(f.layer.front().quad, Bg3Quad);
    // Past the backdrop, every picture in the layer is the floor piece.
    for (std::size_t i = 1; i < f.layer.size(); ++i) EXPECT_EQ(f.layer[i].quad, Plat2Quad);
    EXPECT_TRUE(Holds(f.afterLayer, GrabberQuad));
    EXPECT_TRUE(Holds(f.afterLayer, Fg3Quad)) << "the foreground lies over the claws and the robot";
}

}  // namespace
