// SPDX-License-Identifier: GPL-3.0-or-later
// Game 3's set-up (where the claws start, what the robot keeps from the last question) and
// its drawing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/catalogue.h"
#include "app/random.h"
#include "app/reset.h"
#include "app/sound_control.h"
#include "games/game_scene.h"
#include "games/robot.h"
#include "draw_order_support.h"
#include "platform/fake/fake_platform.h"
#include "quiz/judgement.h"
#include "render/blend.h"

namespace {

// Every picture table gets its own fake quads, so the draw records and sprite checks can tell
// pictures apart; the robot's 200-pixel size is what the mirrored-corner check in the drawing test
// reads back.
class RobotSetUp : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
        Bg3Quad = FakeCreateQuad(1024, 768);
        Plat2Quad = FakeCreateQuad(200, 200);
        Fg3Quad = FakeCreateQuad(400, 400);
        GrabberQuad = FakeCreateQuad(220, 220);
        Grabber2Quad = FakeCreateQuad(220, 220);
        GemQuad[0] = FakeCreateQuad(86, 86);
        // Slot 0 is the bomb's picture, larger than the four gem pictures in slots 1 to 4.
        for (int k = 1; k <= 4; ++k) GemQuad[k] = FakeCreateQuad(64, 64);
        for (int& q : RoboIdleQuad) q = FakeCreateQuad(200, 200);
        for (int& q : RoboDriveQuad) q = FakeCreateQuad(200, 200);
        for (int& q : RoboBoredQuad) q = FakeCreateQuad(200, 200);
        for (int& q : RoboGoFlyQuad) q = FakeCreateQuad(200, 200);
        for (int& q : RoboFlyQuad) q = FakeCreateQuad(200, 200);
    }
};

TEST_F(RobotSetUp, GameThreeIsInTheProgram) {
    // Game 3 must map to this scene table, whose enter, update and draw slots must hold the
    // robot's own functions.
    ASSERT_EQ(GameSceneFor(3), &RobotScene);
    EXPECT_EQ(RobotScene.Enter, &RobotEnter);
    EXPECT_EQ(RobotScene.Update, &RobotUpdate);
    EXPECT_EQ(RobotScene.Draw, &RobotDraw);
}

TEST_F(RobotSetUp, ClawsStartAtRandomPlacesOnTheirOwnTargets) {
    float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        RobotEnter();
        // x then y, claw by claw.
        SeedRandom(seed);
        for (int j = 0; j <= 4; ++j) {
            const float x = static_cast<float>(Random(1024));
            // Subtracting 180 shifts the range down, so a draw of 0 puts a claw at y -180, above
            // the top of the window.
            const float y = static_cast<float>(Random(320) - 180);
            ASSERT_EQ(ClawX[j], x) << "claw " << j;
            ASSERT_EQ(ClawY[j], y) << "claw " << j;
            ASSERT_EQ(ClawTargetX[j], x);
            ASSERT_EQ(ClawTargetY[j], y);
            lowX = std::min(lowX, x);
            highX = std::max(highX, x);
            lowY = std::min(lowY, y);
            highY = std::max(highY, y);
        }
    }
    // Loose bounds: 2000 draws over 400 seeds only have to come near each end of the range, not
    // hit it.
    EXPECT_LT(lowX, 20);
    EXPECT_GT(highX, 1000);
    EXPECT_LT(lowY, -170);
    EXPECT_GT(highY, 130);
}

TEST_F(RobotSetUp, RobotStartsOnTheFloorAndKeepsHowItWasFlying) {
    PlayerX = 100;
    PlayerY = 90;
    PlayerVY = -3;
    PlayerFacing = 1;
    PlayerSprite = RoboFlyQuad[2];
    PlayerFrame = 2;
    PlayerFrameTimer = 1.5f;
    RobotFlight = 2;
    RobotDriving = 1;
    RobotStopping = 1;
    CopterVolume = 21;

    RobotEnter();

    // Position, speed, facing and picture are reset: x 512 is the middle of the 1024-wide window,
    // y 548 is standing height, at rest, facing right, idle picture.
    EXPECT_FLOAT_EQ(PlayerX, 512);
    EXPECT_FLOAT_EQ(PlayerY, 548);
    EXPECT_FLOAT_EQ(PlayerVY, 0);
    EXPECT_EQ(PlayerFacing, 0);
    EXPECT_EQ(PlayerSprite, RoboIdleQuad[0]);
    // Kept from the last question.
    EXPECT_EQ(PlayerFrame, 2);
    EXPECT_FLOAT_EQ(PlayerFrameTimer, 1.5f);
    EXPECT_EQ(RobotFlight, 2);
    EXPECT_EQ(RobotDriving, 1);
    EXPECT_EQ(RobotStopping, 1);
    EXPECT_FLOAT_EQ(CopterVolume, 21);
}

// The animation state is shared with another game's character: only the robot's own frames
// carry over; anything else starts at frame 0, so no picture table is read out of its range.
TEST_F(RobotSetUp, OnlyTheRobotsOwnAnimationFrameCarriesOver) {
    const int otherCharacter = FakeCreateQuad(160, 160);
    struct Case {
        const char* what;
        int sprite, frame;
        int expectFrame;
    };
    // Frame -1 is legal only with RoboIdleQuad[0], after a wind-down; -2, a frame 7 with a
    // lift-off picture, or a picture from outside the robot's tables all fall back to frame 0.
    const Case cases[] = {
        {"the robot flying", RoboFlyQuad[3], 3, 3},
        {"the robot's wind-down run out", RoboIdleQuad[0], -1, -1},
        {"the robot driving", RoboDriveQuad[1], 1, 1},
        {"the robot stopping", RoboBoredQuad[2], 2, 2},
        {"another character walking", otherCharacter, 7, 0},
        {"another character standing", otherCharacter, 1, 0},
        {"nothing drawn yet", 0, 0, 0},
        {"a robot picture with a frame it does not have", RoboGoFlyQuad[0], 7, 0},
        {"a robot picture below frame -1", RoboIdleQuad[0], -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerSprite = c.sprite;
        PlayerFrame = c.frame;
        // A timer of 4 shows that the frame's clock is kept even when the frame number is reset.
        PlayerFrameTimer = 4;
        RobotEnter();
        EXPECT_EQ(PlayerSprite, RoboIdleQuad[0]);
        EXPECT_EQ(PlayerFrame, c.expectFrame);
        EXPECT_FLOAT_EQ(PlayerFrameTimer, 4);
    }
}

TEST_F(RobotSetUp, SceneIsDrawnBackToFront) {
    const float clawX[5] = {100.5f, 300, 500.25f, 700, 20};
    const float clawY[5] = {0, -100, 40.5f, 0.5f, -180};
    for (int j = 0; j <= 4; ++j) {
        ClawX[j] = clawX[j];
        ClawY[j] = clawY[j];
    }
    PlayerX = 300.5f;
    PlayerY = 400.5f;
    PlayerFacing = 1;
    PlayerSprite = RoboDriveQuad[1];
    QuestionOpen = 1;
    QuestionForfeited = 0;
    ChosenAnswer = 0;
    SetBlend(3);   // whatever the screen before left behind
    // Cleared here, so only RobotDraw's own draws are compared.
    FakeDraws().clear();

    RobotDraw();

    // For each claw, its gem is drawn before its grabber: gems at x +78 and y +180 from the claw
    // (the bomb at +67.5), the robot at x -75 and y -198, and an arm 218 above only for the claws
    // at y 0.5 and 40.5 here.
    ExpectDrawnInOrder({
        {Bg3Quad, 0, 0},
        {Plat2Quad, -100, 540}, {Plat2Quad, 100, 540}, {Plat2Quad, 300, 540},
        {Plat2Quad, 500, 540},  {Plat2Quad, 700, 540}, {Plat2Quad, 900, 540},
        {GemQuad[0], 168, 180},  {GrabberQuad, 100, 0},          // 167.5 and 100.5 round to even
        {GemQuad[1], 378, 80},   {GrabberQuad, 300, -100},       // no arm above a claw out of the top
        {GemQuad[2], 578, 220},  {GrabberQuad, 500, 40}, {Grabber2Quad, 500, -178},   // 220.5 -> 220
        {GemQuad[3], 778, 180},  {GrabberQuad, 700, 0}, {Grabber2Quad, 700, -218},    // 180.5 -> 180
        {GemQuad[4], 98, 0},     {GrabberQuad, 20, -180},
        {RoboDriveQuad[1], 226, 202},                            // 225.5 and 202.5 round to even
        {Fg3Quad, -8, 0},
    });
    // Facing left: the robot's picture is mirrored at 200 pixels.
    QuadCorner c[4];
    // With PlayerFacing 1, corner 0 sits at x 200 and corner 1 at x 0, the reverse of an
    // unmirrored quad.
    FakeQuadCorners(RoboDriveQuad[1], c);
    EXPECT_FLOAT_EQ(c[0].x, 200);
    EXPECT_FLOAT_EQ(c[1].x, 0);
    EXPECT_FLOAT_EQ(c[2].y, 200);
}

TEST_F(RobotSetUp, TakenGemAndSpentBombAndRobotAreNotDrawn) {
    for (int j = 0; j <= 4; ++j) {
        ClawX[j] = 200.0f * static_cast<float>(j);
        ClawY[j] = -50;
    }
    PlayerSprite = RoboIdleQuad[0];
    // Counts how many draws in the last record used the given quad.
    auto drawn = [](int quad) {
        int n = 0;
        for (const RecordedDraw& d : FakeQuadDraws()) n += d.quad == quad;
        return n;
    };
    struct Case {
        const char* what;
        int open, forfeited, chosen;
        bool bomb, robot;
        int gemGone;
    };
    const Case cases[] = {
        {"question open", 1, 0, 0, true, true, 0},
        {"gem 3 taken", 0, 0, 3, true, true, 3},
        {"bomb gone off", 0, 1, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestionOpen = c.open;
        QuestionForfeited = c.forfeited;
        ChosenAnswer = c.chosen;
        FakeDraws().clear();
        RobotDraw();
        // Once the bomb has gone off, both the bomb and the robot vanish; a taken gem vanishes
        // alone, and the robot stays.
        EXPECT_EQ(drawn(GemQuad[0]), c.bomb ? 1 : 0);
        EXPECT_EQ(drawn(RoboIdleQuad[0]), c.robot ? 1 : 0);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(drawn(GemQuad[k]), k == c.gemGone ? 0 : 1) << "gem " << k;
        // The grabbers are drawn for all five claws whatever the question's state.
        EXPECT_EQ(drawn(GrabberQuad), 5) << "the claws stay";
        // The foreground is still drawn last when some pictures are skipped.
        EXPECT_EQ(FakeQuadDraws().back().quad, Fg3Quad);
    }
}

}  // namespace
