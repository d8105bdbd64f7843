// SPDX-License-Identifier: GPL-3.0-or-later
// Game 5's per-frame logic: each coffin bobs on a spring and rocks from side to side, and the
// zombie's walk cycle runs inside the per-coffin loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/frame.h"
#include "app/reset.h"
#include "games/coffins.h"
#include "platform/fake/fake_platform.h"

namespace {

// Each test starts from a fresh fake platform and game state at one tick per frame, so one
// CoffinsUpdate moves every value a single step unless a case sets FrameFactor.
class CoffinsFrame : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
        FrameFactor = 1;
        FrameTicks = 1;
        // Four ticks leave this timer each frame, so the walk cycle stays on one picture for the
        // short tests.
        ZombieFrameTimer = 1000;   // kept out of the way unless a test wants it
    }
};

// One coffin, one frame. The speed turns towards rest according to the offset before the move.
TEST_F(CoffinsFrame, BobIsASpringAroundTheRestingHeight) {
    struct Case {
        const char* what;
        float bob, speed, factor;
        float expectBob, expectSpeed;
    };
    // Traced from the cases: the speed moves 0.1 × FrameFactor towards rest by the sign of the old
    // offset and is held within -6..6, then the bob moves speed × FrameFactor and is held within
    // -70..70; from 69 at speed 6 the speed becomes 5.9 and 74.9 is held at 70.
    const Case cases[] = {
        {"above rest, pulled down", 10, 0, 1, 9.9f, -0.1f},
        {"below rest, pulled up", -10, 0, 1, -9.9f, 0.1f},
        {"at rest, no pull", 0, 2, 1, 2, 2},
        {"pull judged before the move", 0.05f, -1, 1, -1.05f, -1.1f},
        {"speed held at -6", 5, -6, 1, -1, -6},
        {"speed held at 6", -5, 6, 1, 1, 6},
        {"kept at 70", 69, 6, 1, 70, 5.9f},
        {"kept at -70", -69, -6, 1, -70, -5.9f},
        {"a three-tick frame", 10, 0, 3, 9.1f, -0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int v = 0; v < 4; ++v) {
            CoffinBob[v] = c.bob;
            CoffinBobSpeed[v] = c.speed;
        }
        FrameFactor = c.factor;
        CoffinsUpdate();
        for (int v = 0; v < 4; ++v) {
            EXPECT_NEAR(CoffinBob[v], c.expectBob, 1e-4f) << v;
            EXPECT_NEAR(CoffinBobSpeed[v], c.expectSpeed, 1e-4f) << v;
        }
    }
}

TEST_F(CoffinsFrame, RockingSwingsTowardsOneSideUntilPastTwentyThenTurns) {
    struct Case {
        const char* what;
        int dir;
        float tilt, speed, factor;
        int expectDir;
        float expectTilt, expectSpeed;
    };
    // Direction 0 adds 0.1 × FrameFactor to the speed and 1 subtracts it; the speed is held within
    // -3..3 and the tilt moves speed × FrameFactor. Only a swing towards its own side is stopped:
    // 19 + 2.1 = 21.1 is held at 20 and the direction flips, while a tilt past 20 under direction
    // 1 goes on to 22 with no snap back.
    const Case cases[] = {
        {"swinging right speeds up", 0, 0, 0, 1, 0, 0.1f, 0.1f},
        {"swinging left speeds up", 1, 0, 0, 1, 1, -0.1f, -0.1f},
        {"speed held at 3", 0, -10, 3, 1, 0, -7, 3},
        {"speed held at -3", 1, 10, -3, 1, 1, 7, -3},
        {"past 20: held there and turned", 0, 19, 2, 1, 1, 20, 2.1f},
        {"past -20: held there and turned", 1, -19, -2, 1, 0, -20, -2.1f},
        {"still moving outwards after the turn", 1, 20, 2.1f, 1, 1, 22, 2},
        {"a start beyond 20 swings back without a jump", 1, 30, 0, 1, 1, 29.9f, -0.1f},
        {"a three-tick frame", 0, 0, 1, 3, 0, 3.9f, 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int v = 0; v < 4; ++v) {
            CoffinTiltDir[v] = c.dir;
            CoffinTilt[v] = c.tilt;
            CoffinTiltSpeed[v] = c.speed;
        }
        FrameFactor = c.factor;
        CoffinsUpdate();
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(CoffinTiltDir[v], c.expectDir) << v;
            EXPECT_NEAR(CoffinTilt[v], c.expectTilt, 1e-4f) << v;
            EXPECT_NEAR(CoffinTiltSpeed[v], c.expectSpeed, 1e-4f) << v;
        }
    }
}

// Left alone, a coffin keeps rocking to both sides and bobbing about its rest for good.
TEST_F(CoffinsFrame, CoffinsKeepMovingWithinTheirLimits) {
    for (int v = 0; v < 4; ++v) {
        CoffinBob[v] = 40.0f - 20 * v;
        CoffinBobSpeed[v] = v - 1.5f;
        CoffinTilt[v] = -30.0f + 20 * v;
        CoffinTiltDir[v] = v % 2;
        CoffinTiltSpeed[v] = 0;
    }
    // The extremes start at zero, so the checks below need each coffin's tilt to pass both -20 and
    // 20 and its bob to go both sides of rest.
    float lowTilt[4] = {}, highTilt[4] = {}, lowBob[4] = {}, highBob[4] = {};
    for (int frame = 0; frame < 3000; ++frame) {
        CoffinsUpdate();
        for (int v = 0; v < 4; ++v) {
            lowTilt[v] = std::min(lowTilt[v], CoffinTilt[v]);
            highTilt[v] = std::max(highTilt[v], CoffinTilt[v]);
            lowBob[v] = std::min(lowBob[v], CoffinBob[v]);
            highBob[v] = std::max(highBob[v], CoffinBob[v]);
            ASSERT_GE(CoffinBob[v], -70);
            ASSERT_LE(CoffinBob[v], 70);
            ASSERT_GE(CoffinBobSpeed[v], -6);
            ASSERT_LE(CoffinBobSpeed[v], 6);
            ASSERT_GE(CoffinTiltSpeed[v], -3);
            ASSERT_LE(CoffinTiltSpeed[v], 3);
        }
    }
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        EXPECT_LT(lowTilt[v], -20);
        EXPECT_GT(highTilt[v], 20);
        EXPECT_LT(lowBob[v], 0);
        EXPECT_GT(highBob[v], 0);
    }
}

// The timer is set to 60 and loses a tick per coffin, four a frame: a new picture every 15
// or 16 frames (61 ticks over four coffins), 9 wrapping to 1.
TEST_F(CoffinsFrame, ZombieChangesPictureAboutEveryFifteenTicks) {
    // The first coffin's tick takes 0.5 past zero, so the picture wraps from 9 to 1 and the timer
    // restarts at 60; the other three coffins then leave 57.
    ZombieFrame = 9;
    ZombieFrameTimer = 0.5f;
    CoffinsUpdate();
    EXPECT_EQ(ZombieFrame, 1);
    EXPECT_FLOAT_EQ(ZombieFrameTimer, 57);

    std::vector<int> gaps;
    int last = 0, changes = 0;
    for (int frame = 1; frame <= 610; ++frame) {
        const int before = ZombieFrame;
        CoffinsUpdate();
        ASSERT_GE(ZombieFrame, 1);
        ASSERT_LE(ZombieFrame, 9);
        if (ZombieFrame != before) {
            EXPECT_EQ(ZombieFrame, before == 9 ? 1 : before + 1);
            if (changes > 0) gaps.push_back(frame - last);
            last = frame;
            ++changes;
        }
    }
    // 610 frames are 2440 ticks, exactly forty periods of 61 ticks; the first change only opens
    // the gap count, so 39 gaps are checked.
    EXPECT_EQ(changes, 40);
    for (int gap : gaps) {
        EXPECT_GE(gap, 15);
        EXPECT_LE(gap, 16);
    }
}

}  // namespace
