// SPDX-License-Identifier: GPL-3.0-or-later
// Game 4's boat: steering like a car, the throttle and its engine volume, sailing, the
// water it may sail, and the water's scroll.
#include "boat_test_support.h"

namespace {

class BoatSailing : public BoatTest {
protected:
    void SetUp() override {
        BoatTest::SetUp();
        PlaceRings({});
    }
};

TEST_F(BoatSailing, SidewaysMovementTurnsTheBoatAndTheTurnDiesAway) {
    struct Case {
        const char* what;
        float factor, turnRate, dx;
        float expectTurn, expectHeading;
    };
    const Case cases[] = {
        {"a push right", 1, 0, 50, 1, 0.35f},
        {"a push left over a three-tick frame", 3, 0, -50, -3, -3 * 0.35f * 3},
        {"held at the limit", 1, 7.9f, 100, 8, 8 * 0.35f},
        {"held at the other limit", 2, -7.9f, -100, -8, -8 * 0.35f * 2},
        {"no movement: 3 % less a tick", 1, 4, 0, 4 * 0.97f, 4 * 0.97f * 0.35f},
        {"no movement over two ticks", 2, 4, 0, 4 * 0.97f * 0.97f, 4 * 0.97f * 0.97f * 0.35f * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFrame(c.factor);
        TurnRate = c.turnRate;
        Heading = 0;
        Sail(c.dx);
        EXPECT_FLOAT_EQ(TurnRate, c.expectTurn);
        EXPECT_FLOAT_EQ(Heading, c.expectHeading);
    }
}

TEST_F(BoatSailing, HeadingStaysWithinAFullTurnEitherWay) {
    struct Case {
        float heading, turnRate, expect;
    };
    const Case cases[] = {
        {359.9f, 8, 359.9f + 2.8f - 360},
        {-359.9f, -8, -359.9f - 2.8f + 360},
        {358, 2, 358.7f},
        {-100, 8, -97.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        Heading = c.heading;
        TurnRate = c.turnRate;
        Sail(0.0001f);   // a touch of movement, so the turn rate does not decay
        EXPECT_NEAR(Heading, c.expect, 1e-3);
    }
}

// The engine's target rises 8 every frame the button is held, however long the frame, and
// falls 1 % a tick once it is let go; the speed follows the frame's length both ways.
TEST_F(BoatSailing, TheThrottleStepsTheEngineVolumePerFrame) {
    struct Case {
        const char* what;
        float factor;
    };
    const Case cases[] = {{"one-tick frames", 1}, {"three-tick frames", 3}, {"half-tick frames", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFrame(c.factor);
        BoatVolume = 0;
        BoatSpeed = 0;
        const float expected[] = {8, 16, 24, 30, 30};
        for (float volume : expected) {
            BoatX = 512;
            BoatY = 320;
            Sail(0, 1);
            EXPECT_EQ(BoatVolume, volume);
        }
        EXPECT_FLOAT_EQ(BoatSpeed, 0.03f * c.factor * 5);

        Sail(0, 0);
        const float decay = std::pow(0.99f, static_cast<float>(FrameTicks));
        EXPECT_FLOAT_EQ(BoatVolume, 30 * decay);
        EXPECT_FLOAT_EQ(BoatSpeed, 0.03f * c.factor * 5 * decay);
    }
    SetFrame(1);
    BoatSpeed = 2.99f;
    Sail(0, 1);
    EXPECT_EQ(BoatSpeed, 3) << "full speed is 3 pixels a tick";
}

TEST_F(BoatSailing, TheBoatSailsWhereItsBowPoints) {
    struct Case {
        float heading, dx, dy;
    };
    const Case cases[] = {{0, 0, -2}, {90, 2, 0}, {180, 0, 2}, {-90, -2, 0}, {45, 1.41421f, -1.41421f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        SetFrame(2);
        Heading = c.heading;
        TurnRate = 0;
        BoatSpeed = 1 / 0.99f / 0.99f;   // two ticks of coasting leave 1
        BoatX = 512;
        BoatY = 320;
        Sail();
        EXPECT_NEAR(BoatX, 512 + c.dx, 1e-3);
        EXPECT_NEAR(BoatY, 320 + c.dy, 1e-3);
    }
}

// While the question is open the boat stays on the water above the panel; once it is
// answered the boat may coast off.
TEST_F(BoatSailing, TheBoatIsHeldOnTheWaterOnlyWhileTheQuestionIsOpen) {
    struct Case {
        float x, y, heading;
        int open;
        float expectX, expectY;
    };
    const Case cases[] = {
        {61, 300, -90, 1, 60, 300},   {963, 300, 90, 1, 964, 300}, {500, 61, 0, 1, 500, 60},
        {500, 527, 180, 1, 500, 528}, {61, 300, -90, 0, 58, 300},  {500, 527, 180, 0, 500, 530},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " open " << c.open);
        QuestionOpen = c.open;
        BoatX = c.x;
        BoatY = c.y;
        Heading = c.heading;
        TurnRate = 0;
        BoatSpeed = 3;
        Sail(0, 1);
        EXPECT_NEAR(BoatX, c.expectX, 1e-3);
        EXPECT_NEAR(BoatY, c.expectY, 1e-3);
    }
}

TEST_F(BoatSailing, TheWaterScrollsRoundItsTiles) {
    SetFrame(2);
    WaterX = 799.5f;
    WaterY = 100;
    Water2X = -899.6f;
    Water2Y = -10;
    Sail();
    EXPECT_NEAR(WaterX, 0.3f, 1e-3);
    EXPECT_NEAR(WaterY, 100.6f, 1e-3);
    EXPECT_NEAR(Water2X, -0.2f, 1e-3);
    EXPECT_NEAR(Water2Y, -10.3f, 1e-3);
}

}  // namespace
