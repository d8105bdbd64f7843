// SPDX-License-Identifier: GPL-3.0-or-later
// Game 3's per-frame logic: the jet pack's lift-off, flight and wind-down, gravity, floor and
// ceiling, driving and the stop animation, the claws' glide, and what the robot's head meets.
// Each test sets the scene by hand and runs frames at FrameFactor 1 unless it says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/catalogue.h"
#include "app/frame.h"
#include "app/random.h"
#include "app/reset.h"
#include "app/sound_control.h"
#include "games/particles.h"
#include "games/robot.h"
#include "platform/fake/fake_platform.h"
#include "platform/sound.h"
#include "quiz/judgement.h"
#include "quiz/screens.h"

namespace {

class RobotFrame : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
        InitSound();
        ExplodeSound = 41;
        GoodSound = 42;
        WrongSound = 43;
        for (int& q : RoboIdleQuad) q = FakeCreateQuad(200, 200);
        for (int& q : RoboDriveQuad) q = FakeCreateQuad(200, 200);
        for (int& q : RoboBoredQuad) q = FakeCreateQuad(200, 200);
        for (int& q : RoboGoFlyQuad) q = FakeCreateQuad(200, 200);
        for (int i = 0; i < 3; ++i) RoboFlyQuad[i] = FakeCreateQuad(200, 200);
        RoboFlyQuad[3] = RoboFlyQuad[1];   // the flying cycle 0, 1, 2, 1
        SmallBoomQuad = FakeCreateQuad(16, 16);
        SparkleQuad = FakeCreateQuad(80, 80);

        CurrentScreen = 3;
        QuestionOpen = 1;
        QuestionForfeited = 0;
        ChosenAnswer = 0;
        CorrectAnswer = 2;
        Lives = 3;
        FrameFactor = 1;
        FrameTicks = 1;

        // Every claw parked far off the surface at its target, out of the robot's reach.
        for (int j = 0; j <= 4; ++j) ParkClaw(j);
        PlayerX = 512;
        PlayerY = RobotFloorY;
        PlayerVY = 0;
        PlayerSprite = RoboIdleQuad[0];
    }

    static void ParkClaw(int j) {
        ClawX[j] = ClawTargetX[j] = 5000.0f + 500.0f * static_cast<float>(j);
        ClawY[j] = ClawTargetY[j] = 0;
    }

    // A claw hanging at (x, y) for the next frame: no tick of glide moves the claws (the
    // frame loop never asks for fewer than one; tests may, to hold them still).
    static void PlaceClaw(int j, float x, float y) {
        ClawX[j] = ClawTargetX[j] = x;
        ClawY[j] = ClawTargetY[j] = y;
        FrameTicks = 0;
    }

    static void Frame(float dx = 0, int held = 0) {
        PointerDeltaX = dx;
        PointerHeld = held;
        RobotUpdate();
    }

    // The pictures shown over `frames` frames, as runs of (picture, frames shown).
    static std::vector<std::pair<int, int>> Runs(int frames, float dx, int held) {
        std::vector<std::pair<int, int>> runs;
        for (int i = 0; i < frames; ++i) {
            Frame(dx, held);
            if (runs.empty() || runs.back().first != PlayerSprite) runs.push_back({PlayerSprite, 0});
            ++runs.back().second;
        }
        return runs;
    }

    static int PlaysOf(int sound) {
        int n = 0;
        for (const RecordedSound& s : FakeSounds())
            if (s.kind == RecordedSound::Play && s.sound == sound) ++n;
        return n;
    }
};

TEST_F(RobotFrame, LiftOffShowsItsFourPicturesWithAGentlePushThenFlies) {
    const auto runs = Runs(36, 0, 1);
    const std::vector<std::pair<int, int>> expected = {{RoboGoFlyQuad[0], 11}, {RoboGoFlyQuad[1], 6},
                                                       {RoboGoFlyQuad[2], 6},  {RoboGoFlyQuad[3], 6},
                                                       {RoboFlyQuad[0], 6},    {RoboFlyQuad[1], 1}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(RobotFlight, 2);

    // 29 frames of lift-off at 0.025, then 0.05 a frame.
    SetUp();
    std::vector<float> speeds;
    for (int i = 0; i < 31; ++i) {
        Frame(0, 1);
        speeds.push_back(PlayerVY);
    }
    EXPECT_NEAR(speeds[0], -0.025f, 1e-5);
    EXPECT_NEAR(speeds[28], -0.025f * 29, 1e-4) << "still lifting off on the 29th frame";
    EXPECT_NEAR(speeds[29], -0.025f * 29 - 0.05f, 1e-4) << "flying from the 30th";
    EXPECT_NEAR(speeds[30], -0.025f * 29 - 0.1f, 1e-4);
    EXPECT_LT(PlayerY, RobotFloorY);
}

TEST_F(RobotFrame, FlyingCycleRunsZeroOneTwoOne) {
    RobotFlight = 2;
    PlayerFrame = 0;
    PlayerFrameTimer = 3;
    PlayerY = 300;
    const auto runs = Runs(32, 0, 1);
    const std::vector<std::pair<int, int>> expected = {{RoboFlyQuad[0], 3}, {RoboFlyQuad[1], 4},
                                                       {RoboFlyQuad[2], 4}, {RoboFlyQuad[3], 4},
                                                       {RoboFlyQuad[0], 4}, {RoboFlyQuad[1], 4},
                                                       {RoboFlyQuad[2], 4}, {RoboFlyQuad[3], 4},
                                                       {RoboFlyQuad[0], 1}};
    EXPECT_EQ(runs, expected);
}

TEST_F(RobotFrame, JetPackCatchesAFastFallAtHalfAPixelATick) {
    struct Case {
        float vy;
        int flight;
        float expectVY;
    };
    const Case cases[] = {
        {7, 0, 0.5f},         // falling fast: caught at once
        {0.6f, 0, 0.5f},
        {0.51f, 2, 0.46f},    // 0.51 - 0.05 is below the cap already
        {0.3f, 2, 0.25f},
        {-2, 2, -2.05f},      // rising: only pushed harder
        {-2, 0, -2.025f},     // the first frame lifts off gently
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vy " << c.vy << ", flight " << c.flight);
        PlayerY = 300;
        PlayerVY = c.vy;
        RobotFlight = c.flight;
        Frame(0, 1);
        EXPECT_NEAR(PlayerVY, c.expectVY, 1e-5);
        EXPECT_NEAR(PlayerY, 300 + c.expectVY, 1e-4);
    }
}

TEST_F(RobotFrame, CeilingStopsTheRobotAndClearsItsSpeed) {
    RobotFlight = 2;
    PlayerY = 42;
    PlayerVY = -3;
    Frame(0, 1);
    EXPECT_FLOAT_EQ(PlayerY, RobotCeilingY);
    EXPECT_FLOAT_EQ(PlayerVY, 0);
    // Held against the ceiling it stays there, starting from rest every frame.
    for (int i = 0; i < 20; ++i) Frame(0, 1);
    EXPECT_FLOAT_EQ(PlayerY, RobotCeilingY);
    EXPECT_FLOAT_EQ(PlayerVY, 0);
    // Let go, it falls under gravity from rest.
    Frame();
    EXPECT_NEAR(PlayerVY, 0.1f, 1e-6);
    EXPECT_NEAR(PlayerY, 40.1f, 1e-4);
}

TEST_F(RobotFrame, GravityPullsAReleasedRobotToTheFloor) {
    PlayerY = 500;
    PlayerVY = 0;
    int frames = 0;
    while (PlayerY < RobotFloorY && frames < 100) {
        Frame();
        ++frames;
    }
    // 0.1 more each tick: after n frames it has fallen 0.05 n (n + 1) pixels, 48 within 31.
    EXPECT_EQ(frames, 31);
    EXPECT_FLOAT_EQ(PlayerY, RobotFloorY);
    EXPECT_GT(PlayerVY, 3) << "the floor stops the robot but leaves its speed";
    // On the floor, gravity no longer acts; a press is caught at 0.5 and lifts off from there.
    Frame();
    EXPECT_FLOAT_EQ(PlayerY, RobotFloorY);
    Frame(0, 1);
    EXPECT_FLOAT_EQ(PlayerVY, 0.5f);
    EXPECT_FLOAT_EQ(PlayerY, RobotFloorY);
}

TEST_F(RobotFrame, SpeedAndPictureDependOnFloorAirAndButton) {
    struct Case {
        const char* what;
        float y;
        int held;
        float dx;
        float expectX;
        int expectFacing;
        bool drivingPicture;
    };
    const Case cases[] = {
        {"driving right on the floor", RobotFloorY, 0, 3, 516.4f, 0, true},
        {"driving left on the floor", RobotFloorY, 0, -0.5f, 507.6f, 1, true},
        {"button held on the floor", RobotFloorY, 1, 2, 516.25f, 0, false},
        {"button held on the floor, left", RobotFloorY, 1, -2, 507.75f, 1, false},
        {"falling", 300, 0, 1, 516.25f, 0, false},
        {"flying", 300, 1, -1, 507.75f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerX = 512;
        PlayerY = c.y;
        PlayerVY = 0;
        PlayerFacing = 1 - c.expectFacing;
        RobotFlight = 0;
        RobotDriving = 0;
        PlayerSprite = RoboIdleQuad[0];
        Frame(c.dx, c.held);
        EXPECT_NEAR(PlayerX, c.expectX, 1e-4);
        EXPECT_EQ(PlayerFacing, c.expectFacing);
        EXPECT_EQ(RobotDriving, c.drivingPicture ? 1 : 0);
        const bool drivePicture = PlayerSprite == RoboDriveQuad[0] || PlayerSprite == RoboDriveQuad[1];
        EXPECT_EQ(drivePicture, c.drivingPicture);
        if (c.held) {
            EXPECT_EQ(PlayerSprite, RoboGoFlyQuad[0]) << "the flight's picture";
        }
    }
}

TEST_F(RobotFrame, RobotKeepsFortyPixelsFromEitherEdge) {
    PlayerX = 43;
    Frame(-1);
    EXPECT_FLOAT_EQ(PlayerX, 40);
    PlayerX = 1024 - 42;
    Frame(1, 1);
    EXPECT_FLOAT_EQ(PlayerX, 1024 - 40);
}

TEST_F(RobotFrame, WindDownPlaysTheLiftOffBackwardsAndLandingEndsIt) {
    RobotFlight = 2;
    PlayerFrame = 1;
    PlayerFrameTimer = 2;
    PlayerY = 100;
    PlayerVY = 0;
    const auto runs = Runs(45, 0, 0);
    const std::vector<std::pair<int, int>> expected = {{RoboGoFlyQuad[3], 5},
                                                       {RoboGoFlyQuad[2], 11},
                                                       {RoboGoFlyQuad[1], 11},
                                                       {RoboGoFlyQuad[0], 11},
                                                       {RoboIdleQuad[0], 7}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(RobotFlight, 0);
    EXPECT_EQ(PlayerFrame, -1);
    ASSERT_LT(PlayerY, RobotFloorY) << "still in the air";

    // It stays at frame -1 while it falls; landing puts frame 0 back.
    while (PlayerY < RobotFloorY) {
        Frame();
        ASSERT_EQ(PlayerFrame, -1);
        ASSERT_EQ(PlayerSprite, RoboIdleQuad[0]);
    }
    Frame();
    EXPECT_EQ(PlayerFrame, 0);
    EXPECT_EQ(PlayerSprite, RoboIdleQuad[0]);
}

TEST_F(RobotFrame, StopPicturesPlayOnceAfterDrivingThenTheIdleCycle) {
    for (int i = 0; i < 20; ++i) Frame(1);
    ASSERT_EQ(RobotDriving, 1);
    const auto runs = Runs(100, 0, 0);
    const std::vector<std::pair<int, int>> expected = {
        {RoboBoredQuad[0], 10}, {RoboBoredQuad[1], 8}, {RoboBoredQuad[2], 8}, {RoboBoredQuad[3], 8},
        {RoboIdleQuad[0], 8},   {RoboIdleQuad[1], 15}, {RoboIdleQuad[0], 15}, {RoboIdleQuad[1], 15},
        {RoboIdleQuad[0], 13}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(RobotStopping, 0);

    // Moving again cuts a stop animation short; standing still without having driven plays none.
    for (int i = 0; i < 5; ++i) Frame(1);
    Frame();
    EXPECT_EQ(RobotStopping, 1);
    Frame(-1);
    EXPECT_EQ(RobotStopping, 0);
}

TEST_F(RobotFrame, DrivingCyclesItsTwoPictures) {
    const auto runs = Runs(24, 1, 0);
    ASSERT_GE(runs.size(), 3u);
    for (const auto& [picture, frames] : runs) EXPECT_TRUE(picture == RoboDriveQuad[0] || picture == RoboDriveQuad[1]);
    EXPECT_EQ(runs[1].second, 8) << "a full drive picture lasts 8 frames";
    EXPECT_NE(runs[0].first, runs[1].first);
}

TEST_F(RobotFrame, CopterVolumeFollowsTheButtonFrameByFrame) {
    std::vector<float> volumes;
    for (int i = 0; i < 22; ++i) {
        Frame(0, 1);
        volumes.push_back(CopterVolume);
    }
    EXPECT_FLOAT_EQ(volumes[0], 1.5f);
    EXPECT_FLOAT_EQ(volumes[19], 30);
    EXPECT_FLOAT_EQ(volumes[21], 30) << "never above 30";
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(CopterVolume, 25);

    // Per frame, whatever the frame's length.
    FrameFactor = 3;
    FrameTicks = 3;
    Frame(0, 1);
    EXPECT_FLOAT_EQ(CopterVolume, 26.5f);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FLOAT_EQ(CopterVolume, 0) << "never below 0";

    // Away from this game the loop is silenced.
    CopterVolume = 20;
    CurrentScreen = 0;
    UpdateGame();
    EXPECT_FLOAT_EQ(CopterVolume, 0);
}

TEST_F(RobotFrame, ClawsGlideAPercentPerTickAndPickANewTargetOnArrival) {
    ClawX[1] = 0;
    ClawY[1] = 0;
    ClawTargetX[1] = 100;
    ClawTargetY[1] = -100;
    Frame();
    EXPECT_NEAR(ClawX[1], 1, 1e-4);
    EXPECT_NEAR(ClawY[1], -1, 1e-4);
    FrameFactor = 3;
    FrameTicks = 3;
    Frame();
    // Three ticks of 1 %: 1 + 99 x (1 - 0.99^3).
    EXPECT_NEAR(ClawX[1], 1 + 99 * (1 - std::pow(0.99, 3)), 1e-3);
    FrameFactor = 1;
    FrameTicks = 1;

    struct Case {
        float offX, offY;   // distance from the target before the frame's glide
        bool newTarget;
    };
    const Case cases[] = {
        {0, 0, true},      {1.9f, -1.9f, true}, {-1.9f, 1.9f, true},
        {2.1f, 0, false},  {0, -2.1f, false},   {3, 3, false},
    };
    SeedRandom(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offX << ", " << c.offY);
        ClawTargetX[2] = 400;
        ClawTargetY[2] = 20;
        ClawX[2] = 400 + c.offX;
        ClawY[2] = 20 + c.offY;
        Frame();
        const bool changed = ClawTargetX[2] != 400 || ClawTargetY[2] != 20;
        EXPECT_EQ(changed, c.newTarget);
    }

    // New targets lie where claws belong: x 0 .. 944, y -180 .. 140.
    float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        ClawX[3] = ClawTargetX[3];
        ClawY[3] = ClawTargetY[3];
        Frame();
        lowX = std::min(lowX, ClawTargetX[3]);
        highX = std::max(highX, ClawTargetX[3]);
        lowY = std::min(lowY, ClawTargetY[3]);
        highY = std::max(highY, ClawTargetY[3]);
    }
    EXPECT_EQ(lowX, 0);
    EXPECT_EQ(highX, 944);
    EXPECT_EQ(lowY, -180);
    EXPECT_EQ(highY, 140);
}

TEST_F(RobotFrame, BombAndGemsMeetTheRobotOnlyInsideTheirBoxes) {
    // Claw at (300, 0); the robot's feet at (x, y). Claw 0 is the bomb.
    struct Case {
        const char* what;
        int claw;
        float x, y;
        bool hit;
    };
    const Case cases[] = {
        {"bomb against the body", 0, 367, 300, true},
        {"bomb against the head", 0, 367, 400, true},
        {"bomb: body band's top edge is open", 0, 367, 228, false},
        {"bomb: just inside the body band", 0, 367, 228.5f, true},
        {"bomb: head band's bottom edge is open", 0, 367, 410, false},
        {"bomb: left edge is open", 0, 335, 300, false},
        {"bomb: just inside the left edge", 0, 335.5f, 300, true},
        {"bomb: right edge is open", 0, 399, 300, false},
        {"gem against the head", 2, 367, 350, true},
        {"gem: top edge is open", 2, 367, 300, false},
        {"gem: just inside the top", 2, 367, 300.5f, true},
        {"gem: head band reaches 10 pixels lower", 2, 367, 409.5f, true},
        {"gem: bottom edge is open", 2, 367, 410, false},
        {"gem: left edge is open", 2, 327, 350, false},
        {"gem: right edge is open", 2, 407, 350, false},
        {"gem: just inside the right edge", 2, 406.5f, 350, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        PlaceClaw(c.claw, 300, 0);
        PlayerX = c.x;
        PlayerY = c.y;
        RobotFlight = 2;
        Frame(0, 1);
        if (c.claw == 0) {
            EXPECT_EQ(QuestionForfeited, c.hit ? 1 : 0);
        } else {
            EXPECT_EQ(ChosenAnswer, c.hit ? c.claw : 0);
        }
        EXPECT_EQ(QuestionOpen, c.hit ? 0 : 1);
    }
}

TEST_F(RobotFrame, BombExplodesWithFlashAndDebrisAndLosesTheQuestion) {
    PlaceClaw(0, 300, 0);
    PlayerX = 367;
    PlayerY = 300;
    Frame();
    EXPECT_EQ(QuestionForfeited, 1);
    EXPECT_EQ(ChosenAnswer, 0);
    EXPECT_EQ(Lives, 2);
    int explosions = 0;
    for (const RecordedSound& s : FakeSounds())
        if (s.kind == RecordedSound::Play && s.sound == ExplodeSound) {
            ++explosions;
            EXPECT_EQ(s.volume, 30);
        }
    EXPECT_EQ(explosions, 1);
    EXPECT_EQ(FlashActive, 1);
    EXPECT_FLOAT_EQ(FlashX, 367);
    EXPECT_FLOAT_EQ(FlashY, 150);
    ASSERT_EQ(ParticleCount, 6);
    for (int i = 1; i <= ParticleCount; ++i) {
        EXPECT_EQ(Particles[i].Quad, SmallBoomQuad);
        EXPECT_EQ(Particles[i].Blend, 0);
        EXPECT_FLOAT_EQ(Particles[i].Fade, 4.5f);
        EXPECT_EQ(Particles[i].Gravity, 1);
    }

    // The robot is gone: nothing else goes off, nothing is answered, in later frames.
    PlaceClaw(2, 300, 0);
    Frame();
    EXPECT_EQ(PlaysOf(ExplodeSound), 1);
    EXPECT_EQ(ChosenAnswer, 0);
}

TEST_F(RobotFrame, OneAnswerAFrameAndTheBombComesFirst) {
    // Gems 2 and 3 hang at the same place: gem 2 is taken, gem 3 is not even tried.
    PlaceClaw(2, 300, 0);
    PlaceClaw(3, 300, 0);
    PlayerX = 367;
    PlayerY = 350;
    Frame();
    EXPECT_EQ(ChosenAnswer, 2);
    EXPECT_EQ(CorrectCount, 1);
    EXPECT_EQ(WrongCount, 0);
    ASSERT_EQ(ParticleCount, 20);
    EXPECT_EQ(Particles[1].Quad, SparkleQuad);
    EXPECT_EQ(Particles[1].Blend, 3);
    EXPECT_LE(std::abs(Particles[1].X - 399), 8);
    EXPECT_LE(std::abs(Particles[1].Y - 212), 8);

    // The bomb where a gem also hangs: the question is lost, the gem is not taken.
    SetUp();
    ResetParticles();
    PlaceClaw(0, 300, 0);
    PlaceClaw(1, 300, 0);
    PlayerX = 367;
    PlayerY = 350;
    Frame();
    EXPECT_EQ(QuestionForfeited, 1);
    EXPECT_EQ(ChosenAnswer, 0);
    EXPECT_EQ(ParticleCount, 6) << "debris only, no sparkles";
}

TEST_F(RobotFrame, AfterAnAnswerTheJetPackStopsAndTheRobotFalls) {
    RobotFlight = 2;
    PlayerY = 200;
    CopterVolume = 30;
    PlaceClaw(2, 300, -150);
    PlayerX = 367;
    // Steering and the button are taken away by the screen's own frame once the question closes.
    PointerHeld = 1;
    UpdateGame();
    ASSERT_EQ(QuestionOpen, 0);
    FrameTicks = 1;
    for (int i = 0; i < 200; ++i) {
        PointerHeld = 1;
        PointerDeltaX = 1;
        UpdateGame();
    }
    EXPECT_FLOAT_EQ(PlayerY, RobotFloorY);
    EXPECT_FLOAT_EQ(PlayerX, 367) << "no driving during the countdown";
    EXPECT_EQ(RobotFlight, 0) << "the jet pack wound down in the air";
    EXPECT_FLOAT_EQ(CopterVolume, 0);
    EXPECT_TRUE(ClawX[2] != 300 || ClawY[2] != -150) << "the claws keep gliding";
}

}  // namespace
