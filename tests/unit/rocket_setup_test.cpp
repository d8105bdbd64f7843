// SPDX-License-Identifier: GPL-3.0-or-later
// Game 2's set-up (eleven tokens clear of the rocket, over many seeds), its place in the game
// table, and its drawing order.
#include "draw_order_support.h"
#include "rocket_test_support.h"

#include <vector>

#include "app/random.h"
#include "render/blend.h"

namespace {

using RocketSetUp = RocketTest;

// Inside the cross round the rocket where nothing may start.
bool InKeepOut(float x, float y) { return (312 < x && x < 712) || (250 < y && y < 490); }

TEST_F(RocketSetUp, ElevenTokensStartClearOfTheRocketOverManySeeds) {
    int gemsLeft = 0, gemsRight = 0, rocksBelow = 0, rocksBeyondAnEdge = 0;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        Heading = 123;
        TurnRate = -4;
        EnterScreen(2);
        EXPECT_EQ(Heading, 0);
        EXPECT_EQ(TurnRate, 0);
        EXPECT_EQ(ShotCount, 0);
        ASSERT_EQ(TokenCount, 11);
        for (int i = 1; i <= 11; ++i) {
            SCOPED_TRACE(i);
            const Token& t = Tokens[i];
            const int kind = i >= 2 && i <= 5 ? i - 1 : 0;   // a rock, the gems in choice order, six rocks
            ASSERT_EQ(t.Kind, kind);
            ASSERT_FALSE(InKeepOut(t.X, t.Y)) << t.X << ", " << t.Y;
            // Every token heads for the centre of the surface.
            EXPECT_EQ(t.VX > 0, t.X <= 512);
            EXPECT_EQ(t.VY > 0, t.Y <= 384);
            if (kind == 0) {
                EXPECT_EQ(t.Sprite, RockQuad);
                EXPECT_GE(t.Size, 88);
                EXPECT_LE(t.Size, 136);
                EXPECT_GE(t.X, -80);
                EXPECT_LE(t.X, 1104);
                EXPECT_GE(t.Y, -80);
                EXPECT_LE(t.Y, 820);
                if (t.Y >= 490) ++rocksBelow;
                if (t.X < 0 || t.X > 1024 || t.Y < 0 || t.Y > 768) ++rocksBeyondAnEdge;
            } else {
                // Gems start on the surface in its upper corners, above the rocket's row.
                EXPECT_EQ(t.Sprite, GemQuad[kind]);
                EXPECT_EQ(t.Size, 64);
                EXPECT_GE(t.X, 0);
                EXPECT_LE(t.X, 1024);
                EXPECT_GE(t.Y, 0);
                EXPECT_LE(t.Y, 250);
                (t.X <= 312 ? gemsLeft : gemsRight)++;
            }
        }
    }
    // Both corners get gems, and rocks start in all four corners, some beyond the edges.
    EXPECT_GT(gemsLeft, 1000);
    EXPECT_GT(gemsRight, 1000);
    EXPECT_GT(rocksBelow, 1000);
    EXPECT_GT(rocksBeyondAnEdge, 1000);
}

TEST_F(RocketSetUp, BlastButtonHasAScene) {
    EXPECT_EQ(GameSceneFor(2), &RocketScene);
}

TEST_F(RocketSetUp, SceneIsDrawnBackToFront) {
    ClearSky();
    Put(0, 101, 100.5f, 200.5f).Angle = 30;
    Put(3, 0, 700.5f, 150.5f).Angle = 45;
    Put(0, 50.4f, 900, 600).Angle = 60;
    AddShot(512, 320, 90);
    Heading = -30;
    SetBlend(3);   // whatever the screen before left behind
    FakeDraws().clear();

    RocketDraw();

    struct Expected {
        int quad, x, y, size;
        float angle;
    };
    const std::vector<Expected> expected = {
        {Bg2Quad, 0, -60, 1024, 0},
        {RockQuad, 50, 150, 101, 30},      // 50 and 150: halves round to even
        {GemQuad[3], 668, 118, 64, 45},    // 668.5 and 118.5
        {RockQuad, 875, 575, 50, 60},      // 874.8 and 574.8; the rock is sized 50
        {LaserQuad, 488, 288, 64, 90},     // the bolt has flown 8 pixels to the right
        {RocketQuad, 462, 270, 100, -30},
    };
    std::vector<PlacedDraw> placed;
    for (const Expected& e : expected) placed.push_back({e.quad, e.x, e.y});
    ExpectDrawnInOrder(placed);
    const std::vector<RecordedDraw> draws = FakeQuadDraws();
    for (size_t i = 0; i < expected.size() && i < draws.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draws[i].width, expected[i].size);
        EXPECT_EQ(draws[i].height, expected[i].size);
        EXPECT_FLOAT_EQ(draws[i].angle, expected[i].angle);
    }
}

TEST_F(RocketSetUp, DestroyedRocketIsNoLongerDrawn) {
    ClearSky();
    ForfeitQuestion();
    FakeDraws().clear();
    RocketDraw();
    for (const RecordedDraw& d : FakeQuadDraws()) EXPECT_NE(d.quad, RocketQuad);
    EXPECT_FALSE(FakeQuadDraws().empty()) << "the sky is still drawn";
}

}  // namespace
