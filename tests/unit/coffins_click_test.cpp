// SPDX-License-Identifier: GPL-3.0-or-later
// Game 5's drawing and its click test: where a click opens a coffin, what an opened coffin
// shows, and that one answer is all a scene takes.
#include "coffins_test_support.h"
#include "render/pointer.h"

namespace {

using CoffinsClick = CoffinsTest;

// The click area of a coffin is fixed: 10 pixels in from its left edge to 10 short of its
// right, 20 above its resting top to 280 below, however it bobs. Clicks are aimed at the
// coffin in position 1 (left edge 262); the bob is set to both ends of its range.
TEST_F(CoffinsClick, ClickAreaIsFixedWhateverTheBob) {
    struct Case {
        const char* what;
        int dx, dy;   // from (left edge, resting top)
        int opened;   // position opened, -1 for none
    };
    const Case cases[] = {
        {"middle", 130, 130, 1},
        {"on the left edge", 0, 130, -1},
        {"10 right of the left edge", 10, 130, -1},
        {"11 right of the left edge", 11, 130, 1},
        {"10 short of the right edge", 249, 130, 1},
        {"at the right end of the area", 250, 130, -1},
        {"between two areas", 255, 130, -1},
        {"next coffin's edge", 260, 130, -1},
        {"next coffin's area", 261, 130, 2},
        {"20 above the resting top", 130, -20, 1},
        {"21 above the resting top", 130, -21, -1},
        {"279 below the resting top", 130, 279, 1},
        {"280 below the resting top", 130, 280, -1},
    };
    for (float bob : {-70.0f, 0.0f, 70.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", bob " << bob);
            StillScene(0, 1);
            for (float& b : CoffinBob) b = bob;
            DrawWithClickAt(Left[1] + c.dx, RestTop + c.dy);
            for (int v = 0; v < 4; ++v) EXPECT_EQ(CoffinOpened[v], v == c.opened ? 1 : 0) << "position " << v;
            EXPECT_EQ(QuestionOpen, c.opened < 0 ? 1 : 0);
        }
    }
}

// Order 0 reads blue, yellow, red, green from left to right, each coffin drawn at its left
// edge, bobbed and leaning; the third one answers red.
TEST_F(CoffinsClick, OrderZeroReadsBlueYellowRedGreenAndTheThirdAnswersRed) {
    StillScene(0, 3);
    const float bob[4] = {-40.5f, 12.25f, 0, 69.5f};
    const float tilt[4] = {-30, 8, 20, -2};
    for (int v = 0; v < 4; ++v) {
        CoffinBob[v] = bob[v];
        CoffinTilt[v] = tilt[v];
    }
    FakeDraws().clear();
    CoffinsDraw();
    const std::vector<RecordedDraw> draws = FakeQuadDraws();
    ASSERT_GE(draws.size(), 5u);
    EXPECT_EQ(draws[0].quad, Bg5Quad);
    EXPECT_EQ(draws[0].x, 0);
    EXPECT_EQ(draws[0].y, 0);
    const int expectedY[4] = {154, 206, 194, 264};   // 194 + bob, halves to even
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        const RecordedDraw& d = draws[1 + v];
        EXPECT_EQ(d.quad, CoffinQuad[v]) << "colour order blue, yellow, red, green";
        EXPECT_EQ(d.x, Left[v]);
        EXPECT_EQ(d.y, expectedY[v]);
        EXPECT_EQ(d.alpha, 255);
        EXPECT_FLOAT_EQ(d.angle, tilt[v] * 0.25f);
        EXPECT_EQ(d.width, 260);
    }

    DrawWithClickAt(Left[2] + 130, RestTop + 130);
    EXPECT_EQ(ChosenAnswer, 3);
    EXPECT_EQ(CorrectCount, 1);
    EXPECT_EQ(CoffinOpened[2], 1);
}

// Every order of the table: a click on each position answers that coffin's colour.
TEST_F(CoffinsClick, EachPositionAnswersItsOwnColourInEveryOrder) {
    for (int order = 0; order < 7; ++order) {
        for (int v = 0; v < 4; ++v) {
            SCOPED_TRACE(testing::Message() << "order " << order << ", position " << v);
            StillScene(order, 1);
            DrawWithClickAt(Left[v] + 130, RestTop + 130);
            EXPECT_EQ(ChosenAnswer, CoffinOrders[order][v] + 1);
        }
    }
}

TEST_F(CoffinsClick, BreakingACoffinSplintersItAndPlaysTheWoodSound) {
    StillScene(0, 1);
    CoffinBob[3] = 30;
    FakeSounds().clear();
    DrawWithClickAt(Left[3] + 100, RestTop + 100);
    ASSERT_EQ(CoffinOpened[3], 1);
    ASSERT_EQ(PlaysOf(WoodbreakSound).size(), 1u);
    EXPECT_EQ(PlaysOf(WoodbreakSound)[0].volume, 20);
    ASSERT_EQ(ParticleCount, 20);
    // Around (left + 90, resting top + bob + 70), within 100 pixels, never fading, falling.
    for (int i = 1; i <= ParticleCount; ++i) {
        const Particle& p = Particles[i];
        EXPECT_EQ(p.Quad, WoodShardQuad);
        EXPECT_EQ(p.Blend, 0);
        EXPECT_GE(p.X, Left[3] + 90 - 100);
        EXPECT_LE(p.X, Left[3] + 90 + 100);
        EXPECT_GE(p.Y, RestTop + 30 + 70 - 100);
        EXPECT_LE(p.Y, RestTop + 30 + 70 + 100);
        EXPECT_EQ(p.Fade, 0);
        EXPECT_EQ(p.Gravity, 1);
        EXPECT_LT(p.VY, 0) << "splinters fly up first";
    }
    // They leave by falling off the bottom, not by fading.
    for (int frame = 0; frame < 400 && ParticleCount > 0; ++frame) {
        UpdateParticles();
        for (int i = 1; i <= ParticleCount; ++i) EXPECT_EQ(Particles[i].Alpha, 255);
    }
    EXPECT_EQ(ParticleCount, 0);
}

// A wrong coffin shows the zombie in its place at the current picture; the right coffin
// stays closed. A right coffin, opened, leaves an empty place.
TEST_F(CoffinsClick, AWrongCoffinShowsTheZombieAndTheRightOneStaysEmpty) {
    StillScene(0, 4);   // green, the rightmost coffin, is right
    DrawWithClickAt(Left[1] + 130, RestTop + 130);
    ASSERT_EQ(ChosenAnswer, 2);
    ZombieFrame = 6;
    FakeDraws().clear();
    CoffinsDraw();
    const std::vector<RecordedDraw> zombie = DrawsOf(ZombieQuad[6]);
    ASSERT_EQ(zombie.size(), 1u);
    EXPECT_EQ(zombie[0].x, Left[1] + 50);
    EXPECT_EQ(zombie[0].y, RestTop + 30);
    EXPECT_EQ(zombie[0].alpha, 255);
    EXPECT_TRUE(DrawsOf(CoffinQuad[1]).empty()) << "the broken coffin is gone";
    ASSERT_EQ(DrawsOf(CoffinQuad[3]).size(), 1u) << "the right coffin stays closed";
    EXPECT_EQ(DrawsOf(CoffinQuad[0]).size(), 1u);
    EXPECT_EQ(DrawsOf(CoffinQuad[2]).size(), 1u);

    StillScene(0, 4);
    DrawWithClickAt(Left[3] + 130, RestTop + 130);
    ASSERT_EQ(ChosenAnswer, 4);
    FakeDraws().clear();
    CoffinsDraw();
    EXPECT_TRUE(DrawsOf(CoffinQuad[3]).empty());
    for (int i = 1; i <= 9; ++i) EXPECT_TRUE(DrawsOf(ZombieQuad[i]).empty()) << "no zombie in the right coffin";
}

// Through whole frames: the tip bubble's closing click opens nothing, nor does a click while
// the bubble is drawn; after the answer later clicks open no second coffin.
TEST_F(CoffinsClick, OnlyOneClickInPlayOpensACoffin) {
    EnterScreen(5);
    ASSERT_EQ(TipShown, 1);
    for (int v = 0; v < 4; ++v) CoffinOpened[v] = 0;
    Frames(5);
    PointAt(Left[0] + 130, RestTop + 130);
    ClickFrame();
    EXPECT_EQ(TipShown, 0);
    EXPECT_EQ(OpenedCount(), 0) << "the click closed the tip and reached nothing else";
    EXPECT_EQ(CurrentPointer.PointerQuad, WandQuad);

    // The bubble left up by hand: the scene is drawn but clicks go nowhere.
    TipShown = 1;
    DrawWithClickAt(Left[0] + 130, RestTop + 130);
    EXPECT_EQ(OpenedCount(), 0);
    EXPECT_EQ(QuestionOpen, 1);
    TipShown = 0;

    PointAt(Left[0] + 130, RestTop + 130);
    ClickFrame();
    ASSERT_EQ(OpenedCount(), 1);
    ASSERT_EQ(QuestionOpen, 0);
    for (int v = 1; v < 4; ++v) {
        PointAt(Left[v] + 130, RestTop + 130);
        ClickFrame();
    }
    EXPECT_EQ(OpenedCount(), 1);
    EXPECT_EQ(ChosenAnswer, CoffinChoice[0] + 1) << "the first coffin's answer stands";
}

}  // namespace
