// SPDX-License-Identifier: GPL-3.0-or-later
// Game 2's per-frame logic: drifting and wrapping, the rocket's contact with rocks and gems,
// turning and firing. Each test sets a sky by hand and runs the logic at FrameFactor 1.
#include "rocket_test_support.h"

#include <cmath>

namespace {

using RocketFrame = RocketTest;

// Each case places a rock of size 100 and runs one frame at FrameFactor 1, so it moves a tenth of
// its speed: vx 2 gives 100.2. The left and right edges wrap 80 pixels beyond the 1024-wide
// surface (-80 and 1104). The top wraps to exactly 768, with no margin, and past 768 wraps to -80.
// The rotation check runs in every case, so spin is applied whatever the position.
TEST_F(RocketFrame, TokensDriftSpinAndWrapAtTheEdges) {
    struct Case {
        const char* what;
        float x, y, vx, vy;
        float wantX, wantY;
    };
    const Case cases[] = {
        {"a tenth of its speed a tick", 100, 100, 2, -1, 100.2f, 99.9f},
        {"off the left edge", -79.95f, 100, -1, 0, 1104, 100},
        {"not yet off the left edge", -79.85f, 100, -1, 0, -79.95f, 100},
        {"off the right edge", 1103.95f, 100, 1, 0, -80, 100},
        {"off the top: in at the bottom edge", 100, -79.95f, 0, -1, 100, 768},
        {"off the bottom: no margin there", 100, 767.95f, 0, 1, 100, -80},
        {"not yet off the bottom", 100, 767.8f, 0, 1, 100, 767.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSky();
        Token& t = Put(0, 100, c.x, c.y, c.vx, c.vy);
        t.Angle = 10;
        t.Spin = -5;
        Logic();
        EXPECT_NEAR(Tokens[1].X, c.wantX, 1e-3);
        EXPECT_NEAR(Tokens[1].Y, c.wantY, 1e-3);
        EXPECT_FLOAT_EQ(Tokens[1].Angle, 9);
    }

    // Linear motion follows the frame's length.
    ClearSky();
    // A gem far from the rocket drifts like a rock. Traced: x = 100 + 2 * 0.1 * 2.5 = 100.5 and y
    // = 100 + 1 * 0.1 * 2.5 = 100.25.
    Put(2, 64, 100, 100, 2, 1);
    FrameFactor = 2.5f;
    Logic();
    EXPECT_FLOAT_EQ(Tokens[1].X, 100.5f);
    EXPECT_FLOAT_EQ(Tokens[1].Y, 100.25f);
}

TEST_F(RocketFrame, RockTouchingTheRocketDestroysIt) {
    // A rock of size 100 reaches 40 pixels past the rocket's 100 x 100 picture: 422 .. 602 by 230 .. 410.
    struct Case {
        float x, y;
        bool hit;
    };
    // The bounds are strict, so 422.5 and 601.5 touch while 421.9 and 602.1 do not. The last case
    // sits just inside a corner.
    const Case cases[] = {
        {512, 320, true},   {422.5f, 320, true}, {421.9f, 320, false}, {601.5f, 320, true},
        {602.1f, 320, false}, {512, 230.5f, true}, {512, 229.9f, false}, {512, 409.5f, true},
        {512, 410.1f, false}, {423, 231, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EnterGameWithoutTip(2);
        ClearSky();
        FakeSounds().clear();
        Put(0, 100, c.x, c.y);   // at rest, so it stays where it is put
        Lives = 3;
        Logic();
        EXPECT_EQ(QuestionForfeited, c.hit ? 1 : 0);
        EXPECT_EQ(Lives, c.hit ? 2 : 3);
        EXPECT_EQ(FlashActive, c.hit ? 1 : 0);
        // A single hit gives one flash at the rocket's centre (512, 320), one explosion sound and
        // six small-boom particles, and costs a life.
        EXPECT_EQ(ParticlesOf(SmallBoomQuad), c.hit ? 6 : 0);
        EXPECT_EQ(PlaysOf(ExplodeSound).size(), c.hit ? 1u : 0u);
        if (c.hit) {
            EXPECT_EQ(FlashX, 512);
            EXPECT_EQ(FlashY, 320);
            EXPECT_EQ(PlaysOf(ExplodeSound)[0].volume, 30);
            EXPECT_EQ(ChosenAnswer, 0) << "lost, not answered";
        }
    }

    // A bigger rock reaches further: size 136 touches from 58 pixels beyond the picture.
    EnterGameWithoutTip(2);
    ClearSky();
    // For size 136 the reach is 136 / 2 - 10 = 58, so the top limit is 270 - 58 = 212 and 212.5
    // lies just inside.
    Put(0, 136, 512, 212.5f);
    Logic();
    EXPECT_EQ(QuestionForfeited, 1);
}

// Once the question is closed either way, contact is no longer checked. Two rocks overlapping the
// rocket for five frames change nothing.
TEST_F(RocketFrame, RockTouchingTheRocketAfterAnAnswerOrAForfeitDoesNothing) {
    struct Case {
        const char* what;
        int answered, forfeited;
    };
    const Case cases[] = {{"after an answer", 1, 0}, {"after a forfeit", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterGameWithoutTip(2);
        ClearSky();
        if (c.answered) SubmitAnswer(2);
        if (c.forfeited) ForfeitQuestion();
        FakeSounds().clear();
        FlashActive = 0;
        const int lives = Lives, wrong = WrongCount, score = Score;
        Put(0, 120, 512, 320, 1, 1);
        Put(0, 120, 500, 300, -1, 1);
        for (int i = 0; i < 5; ++i) Logic();
        EXPECT_EQ(Lives, lives);
        EXPECT_EQ(WrongCount, wrong);
        EXPECT_EQ(Score, score);
        EXPECT_EQ(FlashActive, 0);
        EXPECT_TRUE(PlaysOf(ExplodeSound).empty());
        EXPECT_EQ(QuestionForfeited, c.forfeited);
        // The first rock, moving at vx 1 for five frames, ends at 512 + 5 * 0.1 = 512.5, so
        // drifting goes on while contact is ignored.
        EXPECT_NEAR(Tokens[1].X, 512.5f, 1e-3) << "the rock drifts on through the rocket's place";
    }
}

// Both rocks overlap the rocket in the same frame, yet only one life, one wrong count and one
// sound are taken.
TEST_F(RocketFrame, OnlyTheFirstRockOfAFrameCountsWhileTheQuestionIsOpen) {
    ClearSky();
    Put(0, 100, 512, 320);
    Put(0, 100, 520, 330);
    const int lives = Lives;
    Logic();
    EXPECT_EQ(Lives, lives - 1);
    EXPECT_EQ(WrongCount, 1);
    EXPECT_EQ(PlaysOf(ExplodeSound).size(), 1u);
}

// A gem inside the contact box flips a velocity component only when that component points towards
// the rocket's centre (512, 320). At (450, 300), vx 2 and vy 1 both point inwards, so both flip.
// At (560, 340), vx 1 points away and stays, while vy -2 points inwards and becomes 2. For size 64
// the box is 440..584 by 248..392, so (420, 200) is outside and nothing flips.
TEST_F(RocketFrame, GemsBounceOffTheRocketOnlyWhenHeadingInwards) {
    struct Case {
        const char* what;
        float x, y, vx, vy;
        float wantVX, wantVY;
    };
    const Case cases[] = {
        {"left of the centre, heading right and down", 450, 300, 2, 1, -2, -1},
        {"left and above, heading away on both axes", 450, 300, -2, -1, -2, -1},
        {"right and below, heading in on both axes", 560, 340, -1, -2, 1, 2},
        {"right and below, heading away on x only", 560, 340, 1, -2, 1, 2},
        {"left and below, heading right and up", 500, 380, 0.5f, -1, -0.5f, 1},
        {"outside the box", 420, 200, 2, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSky();
        // Placed so that after this frame's drift the gem stands at (x, y).
        Put(3, 64, c.x - c.vx * 0.1f, c.y - c.vy * 0.1f, c.vx, c.vy);
        Logic();
        EXPECT_FLOAT_EQ(Tokens[1].VX, c.wantVX);
        EXPECT_FLOAT_EQ(Tokens[1].VY, c.wantVY);
        EXPECT_EQ(QuestionOpen, 1) << "a gem never harms the rocket";
        EXPECT_EQ(QuestionForfeited, 0);
    }
}

// Movement adds dx * 0.03 * FrameFactor to the rate, for example 1 + 10 * 0.03 = 1.3. Without
// movement the rate is multiplied by 0.96 once per tick, so two ticks give 2 * 0.96 * 0.96 =
// 1.8432. The result is clamped to ±8.
TEST_F(RocketFrame, TurningSpeedsUpDiesAwayAndIsClamped) {
    struct Case {
        const char* what;
        float rate, dx, frameFactor;
        int ticks;
        float wantRate;
    };
    const Case cases[] = {
        {"movement speeds the turn up", 1, 10, 1, 1, 1.3f},
        {"the other way", 1, -100, 1, 1, -2},
        {"in a longer frame, more", 0, 10, 2, 2, 0.6f},
        {"no movement: it dies away", 2, 0, 1, 1, 1.92f},
        {"once per tick", 2, 0, 2, 2, 1.8432f},
        {"clamped at 8", 7, 100, 1, 1, 8},
        {"clamped at -8", -7, -100, 1, 1, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSky();
        Heading = 0;
        TurnRate = c.rate;
        FrameFactor = c.frameFactor;
        FrameTicks = c.ticks;
        Logic(c.dx);
        EXPECT_NEAR(TurnRate, c.wantRate, 1e-4);
        // Heading starts at 0, so after one frame it equals the rate times the frame factor.
        EXPECT_NEAR(Heading, c.wantRate * c.frameFactor, 1e-4);
    }
}

TEST_F(RocketFrame, HeadingStaysWithinAFullTurnEitherWay) {
    // The smallest movement, the way the rocket already turns: the rate stays clamped at 8.
    struct Case {
        float heading, rate, want;
    };
    const Case cases[] = {
        {362, 8, 10},     // 370 becomes 10
        {-362, -8, -10},  // -370 becomes -10
        {352, 8, 360},    // exactly 360 stays
        {-352, -8, -360},
        {200, 8, 208},    // headings beyond a half turn are kept as they are
        {-200, -8, -208},
    };
    ClearSky();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Heading = c.heading;
        TurnRate = c.rate;
        Logic(c.rate > 0 ? 1.0f : -1.0f);
        EXPECT_FLOAT_EQ(Heading, c.want);
    }
}

TEST_F(RocketFrame, ClickFiresOneBoltAlongTheTurnedNose) {
    ClearSky();
    Heading = 40;
    TurnRate = 0;
    // A movement of 100 raises the rate from 0 to 3, so the nose turns to 43 before the bolt
    // leaves from the rocket's centre (512, 320).
    Logic(100, 1);
    ASSERT_EQ(ShotCount, 1);
    EXPECT_EQ(Shots[1].X, 512);
    EXPECT_EQ(Shots[1].Y, 320);
    EXPECT_FLOAT_EQ(Shots[1].Angle, 43) << "fired after this frame's turn";
    EXPECT_EQ(PlaysOf(LaserSound).size(), 1u);
    EXPECT_EQ(PlaysOf(LaserSound)[0].volume, 10);

    // No limit: every click is a bolt, and no click none.
    Logic(0, 0);
    Logic(0, 1);
    Logic(0, 1);
    EXPECT_EQ(ShotCount, 3);
}

}  // namespace
