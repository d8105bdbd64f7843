// SPDX-License-Identifier: GPL-3.0-or-later
// Game 1's per-frame logic: landing, collecting, hazards, jumping, walking and the edges.
// Each test sets the scene by hand and runs frames at FrameFactor 1.
#include <gtest/gtest.h>

#include <cmath>

#include "app/catalogue.h"
#include "app/frame.h"
#include "app/reset.h"
#include "app/sound_control.h"
#include "games/jumper.h"
#include "games/particles.h"
#include "platform/fake/fake_platform.h"
#include "platform/sound.h"
#include "quiz/judgement.h"
#include "quiz/screens.h"

namespace {

// Each test begins with an empty scene: all platform cells are gaps, every gem has been collected,
// the kid stands on the ground at x 512 and the creatures are far off. The question is open with
// answer 1, and frames run at factor 1 so that one frame is one step.
class JumperFrame : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
        ResetJumper();
        ResetParticles();
        InitSound();
        // Fixed sound numbers let PlaysOf pick the hup and hurt sounds out of the recorded plays.
        HupSound = 31;
        Hurt1Sound = 32;
        Hurt2Sound = 33;
        // The quad sizes matter in the turning test, which expects mirrored corners at x 0 or at
        // the full width: 80 for the bat and 110 for the zombie.
        for (int i = 1; i <= 4; ++i) BatQuad[i] = FakeCreateQuad(80, 80);
        for (int i = 1; i <= 9; ++i) ZombieQuad[i] = FakeCreateQuad(110, 110);
        for (int i = 0; i <= 2; ++i) IdleQuad[i] = FakeCreateQuad(160, 160);
        for (int i = 0; i <= 7; ++i) WalkQuad[i] = FakeCreateQuad(160, 160);
        JumpQuad = FakeCreateQuad(160, 160);
        FallQuad = FakeCreateQuad(160, 160);

        CurrentScreen = 1;
        QuestionOpen = 1;
        QuestionForfeited = 0;
        ChosenAnswer = 0;
        CorrectAnswer = 1;
        WrongCount = 0;
        Lives = 3;
        FrameFactor = 1;
        FrameTicks = 1;

        // Every cell a gap, every gem collected, the creatures parked far beyond the right edge.
        for (int row = 1; row <= 2; ++row)
            for (int m = 1; m <= 6; ++m) PlatformLayout[row][m] = 1;
        // Position -80 marks a gem as taken; collecting a gem moves it there.
        for (int k = 1; k <= 4; ++k) GemX[k] = GemY[k] = -80;
        PlayerX = 512;
        PlayerY = GroundFeetY;
        PlayerVY = 0;
        // At 5000 neither creature can reach the kid unless a test moves it closer.
        ZombieX = BatX = 5000;
    }

    // Writes the pointer delta and click straight into the values JumperUpdate reads and runs one
    // update. Only the sign of dx counts for walking.
    static void Frame(float dx = 0, int click = 0) {
        PointerDeltaX = dx;
        PointerClicked = click;
        JumperUpdate();
    }

    // Counts Play records of one sound over the whole test, since the fake sound log is cleared
    // only by SetUp.
    static int PlaysOf(int sound) {
        int n = 0;
        for (const RecordedSound& s : FakeSounds())
            if (s.kind == RecordedSound::Play && s.sound == sound) ++n;
        return n;
    }
};

// One frame from a hand-made state: does the kid come to rest on a platform?
TEST_F(JumperFrame, PlatformsCatchAFallingKidOnlyInsideTheLandingBand) {
    // middle and top are the PlatformLayout cells of rows 1 and 2 in column 3, where 0 is a
    // platform and 1 a gap.
    struct Case {
        const char* what;
        int middle, top;   // column 3 (x 300..500): 0 = platform
        float x, y, vy;
        float expectY, expectVY;
    };
    // Each frame adds 0.2 gravity to vy and then moves y by the new vy, so the case at 470 with vy
    // 5 ends with vy 5.2 and y 475.2. A kid in the middle band who is falling or still snaps to
    // 378 with vy 0; over the top row the kid snaps to 208. x 300 does not count as inside the
    // column, while 499.9 does.
    const Case cases[] = {
        {"feet at the middle row, falling", 0, 1, 400, 378, 0.5f, 378, 0},
        {"deepest point of the middle band", 0, 1, 400, 469.9f, 5, 378, 0},
        {"just below the middle band", 0, 1, 400, 470, 5, 475.2f, 5.2f},
        {"just above the middle row", 0, 1, 400, 377, 0.5f, 377.7f, 0.7f},
        {"rising through the middle band", 0, 1, 400, 400, -0.5f, 399.7f, -0.3f},
        {"standing still in the band counts as falling", 0, 1, 400, 420, 0, 378, 0},
        {"on the column's left edge", 0, 1, 300, 400, 1, 401.2f, 1.2f},
        {"just inside the column's right edge", 0, 1, 499.9f, 400, 1, 378, 0},
        {"top row band over a top platform", 1, 0, 400, 250, 2, 208, 0},
        {"top row band where only the middle row stands", 0, 1, 400, 250, 2, 252.2f, 2.2f},
        {"middle band where only the top row stands", 1, 0, 400, 400, 2, 402.2f, 2.2f},
    };
    // No SetUp is needed between cases: each case sets both cells of column 3 and the whole kid,
    // and every other column stays a gap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlatformLayout[1][3] = c.middle;
        PlatformLayout[2][3] = c.top;
        PlayerX = c.x;
        PlayerY = c.y;
        PlayerVY = c.vy;
        Frame();
        EXPECT_NEAR(PlayerY, c.expectY, 1e-3);
        EXPECT_NEAR(PlayerVY, c.expectVY, 1e-3);
    }
}

TEST_F(JumperFrame, KidJumpsUpThroughAPlatformAndLandsOnItOnTheWayDown) {
    PlatformLayout[1][3] = 0;
    PlayerX = 400;
    Frame(0, 1);
    EXPECT_EQ(PlaysOf(HupSound), 1);
    float highest = PlayerY;
    int frames = 0;
    // The loop ends once vy is back at 0, which means landing. A landing while vy was still
    // negative would mean the platform caught the kid on the way up.
    while (PlayerVY != 0 && frames < 200) {
        const float before = PlayerVY;
        Frame();
        highest = std::min(highest, PlayerY);
        ++frames;
        if (PlayerVY == 0) {
            EXPECT_GE(before, 0) << "caught while still rising";
        }
    }
    EXPECT_LT(highest, MiddleFeetY) << "the kid must have risen through the platform";
    EXPECT_NEAR(highest, 350, 1) << "a jump from the ground rises 198 pixels";
    EXPECT_EQ(PlayerY, MiddleFeetY);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(PlayerY, MiddleFeetY) << "the kid stays on the platform";

    // From the platform the kid can jump again; stepping off it, the kid falls to the ground.
    Frame(0, 1);
    EXPECT_LT(PlayerVY, 0);
    // Standing on the platform again, the kid walks right at dx 1 for up to 40 frames. The kid
    // starts to fall only after passing the platform's right end at x 500.
    PlayerY = MiddleFeetY;
    PlayerVY = 0;
    for (int i = 0; i < 40 && PlayerY < GroundFeetY; ++i) Frame(1);
    for (int i = 0; i < 60 && PlayerY < GroundFeetY; ++i) Frame();
    Frame();   // the frame after passing the ground line puts the feet on it
    EXPECT_EQ(PlayerY, GroundFeetY);
    EXPECT_GE(PlayerX, 500) << "only off the platform's span does the kid fall";
}

TEST_F(JumperFrame, ClickStartsAJumpOnlyWhenStanding) {
    Frame(0, 1);
    // Take-off sets vy to -9, and gravity in the same frame makes it -8.8. One more frame gives
    // -8.6, and the click in the air adds only gravity, giving -8.4. The hup plays once, at volume
    // 8.
    ASSERT_FLOAT_EQ(PlayerVY, -8.8f);   // -9, then this frame's gravity
    Frame();
    Frame(0, 1);   // in the air: no second jump
    EXPECT_FLOAT_EQ(PlayerVY, -8.4f);
    EXPECT_EQ(PlaysOf(HupSound), 1);
    const RecordedSound* hup = nullptr;
    for (const RecordedSound& s : FakeSounds())
        if (s.sound == HupSound) hup = &s;
    ASSERT_NE(hup, nullptr);
    EXPECT_EQ(hup->volume, 8);
}

TEST_F(JumperFrame, GemIsNotTakenWhileRisingThroughItButWhenFallingOntoIt) {
    // The yellow gem sits on a middle platform right above the kid.
    PlatformLayout[1][3] = 0;
    GemX[2] = 368;
    GemY[2] = 285;
    PlayerX = 400;
    Frame(0, 1);
    bool passedThroughRising = false;
    while (PlayerVY < 0) {
        // The kid's middle, 80 pixels above the feet, lies inside the gem's rows 285 to 349 here,
        // which shows the kid rose through the gem without taking it.
        if (PlayerY - 80 > 285 && PlayerY - 80 < 349) passedThroughRising = true;
        Frame();
        EXPECT_EQ(GemX[2], 368) << "taken while rising at y " << PlayerY;
    }
    EXPECT_TRUE(passedThroughRising);
    EXPECT_EQ(ChosenAnswer, 0);
    const int particlesBefore = ParticleCount;
    while (QuestionOpen == 1 && PlayerY < GroundFeetY) Frame();
    EXPECT_EQ(ChosenAnswer, 2);
    EXPECT_GT(PlayerVY, 0) << "taken on the way down, just above the platform";
    EXPECT_EQ(GemX[2], -80);
    EXPECT_EQ(GemY[2], -80);
    // Taking the gem adds exactly 20 particles, all starting near the gem's centre.
    ASSERT_EQ(ParticleCount, particlesBefore + 20);
    for (int i = 1; i <= ParticleCount; ++i) {
        EXPECT_EQ(Particles[i].Blend, 3);
        EXPECT_EQ(Particles[i].Gravity, 1);
        EXPECT_FLOAT_EQ(Particles[i].Fade, 4.0f);
        // Spread 8 around the gem's centre (400, 317), before this frame's motion.
        EXPECT_LE(std::abs(Particles[i].X - 400), 8);
        EXPECT_LE(std::abs(Particles[i].Y - 317), 8);
    }
    // Taking the gem does not stop the landing: the kid still comes to rest on the platform.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(PlayerY, MiddleFeetY);
}

TEST_F(JumperFrame, GemIsTakenByFallingThroughItOrWalkingIntoIt) {
    // Over a gap the falling kid takes a middle-row gem without landing.
    GemX[3] = 568;
    GemY[3] = 285;
    PlayerX = 600;
    PlayerY = 340;
    PlayerVY = 1;
    for (int i = 0; i < 30 && QuestionOpen == 1; ++i) Frame();
    EXPECT_EQ(ChosenAnswer, 3);
    EXPECT_GT(PlayerVY, 0);

    // Calling SetUp again gives a fresh scene for the second half. Walking left at 3.6 a frame
    // from 280, the kid reaches 262.0 on the fifth frame, inside the window the test allows.
    SetUp();
    GemX[4] = 200;
    GemY[4] = 455;
    PlayerX = 280;
    for (int i = 0; i < 10 && QuestionOpen == 1; ++i) Frame(-1);
    EXPECT_EQ(ChosenAnswer, 4);
    EXPECT_LT(PlayerX, 264);
    EXPECT_GT(PlayerX, 256);
}

TEST_F(JumperFrame, AfterAnAnswerOtherGemsAndTheCreaturesAreHarmless) {
    GemX[1] = 500;
    GemY[1] = 455;
    GemX[2] = 620;
    GemY[2] = 455;
    // The kid standing on gem 1 answers it in one frame and closes the question. After that,
    // touching gem 2, the zombie or the bat changes nothing.
    PlayerX = 520;
    Frame();
    ASSERT_EQ(ChosenAnswer, 1);
    ASSERT_EQ(QuestionOpen, 0);
    const int wrongBefore = WrongCount;

    // The kid is put onto the second gem, the zombie onto the kid, then the bat.
    PlayerX = 640;
    ZombieX = 640;
    Frame();
    EXPECT_EQ(ChosenAnswer, 1);
    EXPECT_EQ(GemX[2], 620);
    ZombieX = 5000;
    BatX = 640;
    // The kid is put on the middle row because the bat case below shows a bat hurting a kid who
    // stands there.
    PlayerY = MiddleFeetY;
    Frame();
    EXPECT_EQ(QuestionForfeited, 0);
    EXPECT_EQ(WrongCount, wrongBefore);
    EXPECT_EQ(PlaysOf(Hurt1Sound) + PlaysOf(Hurt2Sound), 0);
}

TEST_F(JumperFrame, ZombieAndBatHurtOnlyInsideTheirBands) {
    struct Case {
        const char* what;
        float zombieX, batX;   // positions before this frame's patrol step (both walk left)
        float kidY;
        bool hurt;
    };
    // The kid stands at x 512. The zombie walks 0.5 and the bat flies 1.2 to the left first.
    const Case cases[] = {
        {"zombie just inside on the right", 512 + 64 + 0.4f, 5000, GroundFeetY, true},
        {"zombie just outside on the right", 512 + 64 + 0.5f, 5000, GroundFeetY, false},
        {"zombie just inside on the left", 512 - 64 + 0.6f, 5000, GroundFeetY, true},
        {"zombie just outside on the left", 512 - 64 + 0.5f, 5000, GroundFeetY, false},
        {"kid hopping just above the zombie's reach", 512, 5000, 512, false},
        {"kid a little lower", 512, 5000, 512.5f, true},
        {"bat on the kid standing on the middle row", 5000, 512, MiddleFeetY, true},
        {"bat just beside the kid", 5000, 546, MiddleFeetY, false},
        {"bat just reaching the kid", 5000, 545, MiddleFeetY, true},
        {"kid on the top row under the bat", 5000, 512, TopFeetY, false},
        {"kid's feet at the bat band's lower end", 5000, 512, 399, false},
        {"kid's feet just inside it", 5000, 512, 398.5f, true},
        {"kid's feet at the bat band's upper end", 5000, 512, 271, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A hurt closes the question and raises WrongCount, so every case starts again from SetUp.
        SetUp();
        ZombieX = c.zombieX;
        BatX = c.batX;
        PlayerY = c.kidY;
        PlayerVY = 0;
        Frame();
        EXPECT_EQ(QuestionForfeited, c.hurt ? 1 : 0);
        EXPECT_EQ(QuestionOpen, c.hurt ? 0 : 1);
        EXPECT_EQ(WrongCount, c.hurt ? 1 : 0);
        int hurtSounds = 0;
        for (const RecordedSound& s : FakeSounds())
            if (s.kind == RecordedSound::Play && (s.sound == Hurt1Sound || s.sound == Hurt2Sound)) {
                ++hurtSounds;
                // Each hurt plays exactly one of the two hurt sounds, at volume 20.
                EXPECT_EQ(s.volume, 20);
            }
        EXPECT_EQ(hurtSounds, c.hurt ? 1 : 0);
    }
}

TEST_F(JumperFrame, FallenKidFloatsUpThroughEverything) {
    PlatformLayout[1][3] = 0;
    PlatformLayout[2][3] = 0;
    PlayerX = 400;
    // The zombie steps 0.5 left onto the kid at x 400. The forfeited kid then floats up at a
    // steady -1.25 a frame, starting in that same frame, so after 401 frames the kid has passed
    // both platforms in column 3 without stopping.
    ZombieX = 400.5f;
    Frame();
    ASSERT_EQ(QuestionForfeited, 1);
    EXPECT_FLOAT_EQ(PlayerY, GroundFeetY - 1.25f);
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_FLOAT_EQ(PlayerVY, -1.25f);
    EXPECT_NEAR(PlayerY, GroundFeetY - 1.25f * 401, 0.05) << "neither platform caught the floating kid";
}

TEST_F(JumperFrame, NoHorizontalMomentumInTheAir) {
    // A click with dx 5 leaves the ground, and the take-off frame moves the kid at the air speed
    // of 3.5 rather than 3.6. Ten frames at dx 1 add 35 more, and with no pointer movement x does
    // not change.
    Frame(5, 1);
    const float afterTakeOff = PlayerX;
    EXPECT_FLOAT_EQ(afterTakeOff, 512 + 3.5f) << "the take-off frame already counts as in the air";
    for (int i = 0; i < 10; ++i) Frame(1);
    EXPECT_FLOAT_EQ(PlayerX, afterTakeOff + 35);
    const float steered = PlayerX;
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(PlayerX, steered);
    EXPECT_LT(PlayerY, GroundFeetY);
}

TEST_F(JumperFrame, WalkingSpeedAndFacing) {
    struct Case {
        float y;
        float dx;
        float expectX;
        int facing;
    };
    // On the ground the kid moves 3.6 a frame and in the air 3.5, whatever the size of dx. Facing
    // 0 is right and 1 is left.
    const Case cases[] = {
        {GroundFeetY, 0.01f, 515.6f, 0},   // the amount of movement does not matter
        {GroundFeetY, -40, 508.4f, 1},
        {300, 3, 515.5f, 0},               // in the air
        {300, -3, 508.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        SetUp();
        PlayerY = c.y;
        Frame(c.dx);
        EXPECT_FLOAT_EQ(PlayerX, c.expectX);
        EXPECT_EQ(PlayerFacing, c.facing);
    }
    // Standing still keeps the facing of the last step.
    Frame();
    // The last case stepped left, so facing stays 1.
    EXPECT_EQ(PlayerFacing, 1);
}

TEST_F(JumperFrame, KidStopsFortyPixelsFromEitherEdge) {
    // The kid is held between 40 and 984, on the ground and in the air alike.
    const float limits[2] = {40, 1024 - 40};
    PlayerX = 45;
    for (int i = 0; i < 5; ++i) Frame(-1);
    EXPECT_FLOAT_EQ(PlayerX, limits[0]);
    PlayerX = 980;
    PlayerY = 300;   // in the air as well
    for (int i = 0; i < 5; ++i) Frame(1);
    EXPECT_FLOAT_EQ(PlayerX, limits[1]);
}

TEST_F(JumperFrame, CreaturesTurnOnlyBeyondTheEdges) {
    struct Case {
        const char* what;
        bool bat;
        float x;
        int goingRight;
        int expectGoingRight;
    };
    // Each creature turns only once its step takes it off the surface: bat 1.3 - 1.2 = 0.1 keeps
    // going, 1.1 - 1.2 = -0.1 turns, and 1022.9 + 1.2 = 1024.1 turns. For the zombie, 0.5 - 0.5 =
    // 0 and 1023.5 + 0.5 = 1024 keep going.
    const Case cases[] = {
        {"bat still on the surface", true, 1.3f, 0, 0},
        {"bat past the left edge", true, 1.1f, 0, 1},
        {"bat still on the surface", true, 1022.7f, 1, 1},
        {"bat past the right edge", true, 1022.9f, 1, 0},
        {"zombie still on the surface", false, 0.5f, 0, 0},
        {"zombie past the left edge", false, 0.4f, 0, 1},
        {"zombie still on the surface", false, 1023.5f, 1, 1},
        {"zombie past the right edge", false, 1023.6f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // With the question closed, creature contact does nothing, as shown in the test after an
        // answer.
        QuestionOpen = 0;   // the kid is not the subject here
        (c.bat ? BatX : ZombieX) = c.x;
        (c.bat ? BatGoingRight : ZombieGoingRight) = c.goingRight;
        const int quads = c.bat ? 4 : 9;
        const int* pictures = c.bat ? BatQuad : ZombieQuad;
        Frame();
        EXPECT_EQ(c.bat ? BatGoingRight : ZombieGoingRight, c.expectGoingRight);
        const bool turned = c.goingRight != c.expectGoingRight;
        for (int i = 1; i <= quads; ++i) {
            // A creature's pictures are reshaped only in the frame it turns, and every one of them
            // is reshaped.
            EXPECT_EQ(FakeQuadShaped(pictures[i]), turned) << "picture " << i;
            if (!turned) continue;
            QuadCorner corners[4];
            FakeQuadCorners(pictures[i], corners);
            const float size = c.bat ? 80 : 110;
            // Facing right means mirrored: the texture's top-left corner lies on the right.
            EXPECT_FLOAT_EQ(corners[0].x, c.expectGoingRight ? size : 0);
            EXPECT_FLOAT_EQ(corners[1].x, c.expectGoingRight ? 0 : size);
        }
    }
}

TEST_F(JumperFrame, WingsAndStepsCycleThroughTheirPictures) {
    QuestionOpen = 0;
    // A timer of 0.5 drops below zero in one frame. The picture wraps from the last back to 1 and
    // the timer reloads to 5 for the bat and 8 for the zombie. The bat's timer reaches 0 after
    // five more frames and changes on the sixth; the zombie's changes on the ninth.
    BatFrameTimer = 0.5f;
    ZombieFrameTimer = 0.5f;
    BatFrame = 4;
    ZombieFrame = 9;
    Frame();
    EXPECT_EQ(BatFrame, 1);
    EXPECT_EQ(ZombieFrame, 1);
    EXPECT_FLOAT_EQ(BatFrameTimer, 5);
    EXPECT_FLOAT_EQ(ZombieFrameTimer, 8);
    // The next change comes when the timer drops below zero: 6 frames for the bat, 9 for the zombie.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(BatFrame, 1);
    Frame();
    EXPECT_EQ(BatFrame, 2);
    Frame();
    Frame();
    EXPECT_EQ(ZombieFrame, 1);
    Frame();
    EXPECT_EQ(ZombieFrame, 2);
}

TEST_F(JumperFrame, KidsPictureFollowsWhatTheKidDoes) {
    // Walking runs through the eight walk pictures, seven ticks each.
    PlayerFrame = 0;
    // A timer of 0.5 runs out in one walking frame, so the walk picture moves from 0 to 1, and
    // from 7 it wraps to 0.
    PlayerFrameTimer = 0.5f;
    Frame(1);
    EXPECT_EQ(PlayerFrame, 1);
    EXPECT_EQ(PlayerSprite, WalkQuad[1]);
    PlayerFrame = 7;
    PlayerFrameTimer = 0.5f;
    Frame(1);
    EXPECT_EQ(PlayerSprite, WalkQuad[0]);
    // Stopping on walk picture 5 falls back to the first idle picture at once.
    PlayerFrame = 5;
    // Stopping resets to idle picture 0 at once, even with plenty of timer left. The idle timer
    // then reloads to 18 when it runs out.
    PlayerFrameTimer = 10;
    Frame();
    EXPECT_EQ(PlayerFrame, 0);
    EXPECT_EQ(PlayerSprite, IdleQuad[0]);
    PlayerFrameTimer = 0.5f;
    Frame();
    EXPECT_EQ(PlayerSprite, IdleQuad[1]);
    EXPECT_FLOAT_EQ(PlayerFrameTimer, 18);
    // In the air: the jump picture on the way up, the fall picture on the way down, walking or not.
    Frame(0, 1);
    EXPECT_EQ(PlayerSprite, JumpQuad);
    Frame(1);
    EXPECT_EQ(PlayerSprite, JumpQuad);
    while (PlayerVY <= 0) Frame();
    EXPECT_EQ(PlayerSprite, FallQuad);
    Frame(-1);
    EXPECT_EQ(PlayerSprite, FallQuad);
}

TEST_F(JumperFrame, LongFrameScalesMotionAndTimers) {
    // Motion and timers are multiplied by the frame factor: walking 3.6 × 2.5 = 9, timer 3 - 2.5 =
    // 0.5. The jump's vy is -9 + 0.2 × 2.5 = -8.5, and y moves by -8.5 × 2.5 = -21.25.
    FrameFactor = 2.5f;
    PlayerFrameTimer = 3;
    Frame(1);
    EXPECT_FLOAT_EQ(PlayerX, 512 + 3.6f * 2.5f);
    EXPECT_FLOAT_EQ(PlayerFrameTimer, 0.5f);
    Frame(0, 1);
    EXPECT_FLOAT_EQ(PlayerVY, -9 + 0.2f * 2.5f);
    EXPECT_FLOAT_EQ(PlayerY, GroundFeetY + (-9 + 0.5f) * 2.5f);
}

}  // namespace
