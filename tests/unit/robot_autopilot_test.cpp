// SPDX-License-Identifier: GPL-3.0-or-later
// The test autopilot on game 3, through the fake mouse and the real pointer reading: it must
// bring the robot's head to the gem of any colour in freshly set-up scenes without touching
// the bomb or another gem, and fly into the bomb when told to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/frame.h"
#include "app/random.h"
#include "app/reset.h"
#include "games/robot.h"
#include "platform/fake/fake_platform.h"
#include "platform/input.h"
#include "quiz/judgement.h"
#include "quiz/screens.h"
#include "robot_autopilot.h"

namespace {

class RobotAutopilotRun : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
        ResetRobotAutopilot();
        ASSERT_TRUE(OpenGameWindow("robot", 1024, 768));
        ASSERT_TRUE(OpenDrawingSurface(true, 1024, 768, "robot"));
        CapturePointer();
        CurrentScreen = 3;
    }

    static void Scene(unsigned seed) {
        SeedRandom(seed);
        RobotEnter();
        QuestionOpen = 1;
        QuestionForfeited = 0;
        ChosenAnswer = 0;
        WrongCount = 0;
        FrameFactor = 1;
        FrameTicks = 1;
    }

    // Now and then a scene starts with the bomb or a gem hanging low right where the robot
    // stands, and the first frames decide whatever the player does. Such scenes prove nothing here.
    static bool ClawOverTheStart() {
        const float x = PlayerX, y = PlayerY, m = 9;   // about two steps away
        // The robot's feet within these heights put its body or head in the claw's box.
        const float low[5] = {228, 300, 300, 300, 300}, high[5] = {410, 410, 410, 410, 410};
        const float left[5] = {35, 27, 27, 27, 27}, right[5] = {99, 107, 107, 107, 107};
        for (int j = 0; j <= 4; ++j)
            if (ClawX[j] + left[j] - m < x && x < ClawX[j] + right[j] + m && ClawY[j] + low[j] - m < y &&
                y < ClawY[j] + high[j] + m)
                return true;
        return false;
    }

    // Frames until the question closed, or -1. Every `longEvery`-th frame lasts `longFrame`
    // ticks, the others one.
    static int Play(RobotGoal goal, int choice, int maxFrames = 6000, int longEvery = 0, float longFrame = 1) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            FeedPointer(RobotAutopilot(goal, choice));
            ReadPointer();
            FrameFactor = longEvery > 0 && frame % longEvery == 0 ? longFrame : 1.0f;
            FrameTicks = std::max(1, static_cast<int>(std::lround(FrameFactor)));
            UpdateGame();
            if (QuestionOpen == 0) return frame;
        }
        return -1;
    }
};

TEST_F(RobotAutopilotRun, ReachesEveryColourInManyScenesWithoutTouchingTheBomb) {
    int longest = 0, flown = 0, clawAtTheStart = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        for (int choice = 1; choice <= 4; ++choice) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", colour " << choice);
            Scene(seed);
            if (ClawOverTheStart()) {
                clawAtTheStart += choice == 1;
                continue;
            }
            const int frames = Play(RobotGoal::Gem, choice);
            ASSERT_GT(frames, 0) << "the question is still open";
            EXPECT_EQ(QuestionForfeited, 0) << "the bomb went off";
            EXPECT_EQ(ChosenAnswer, choice);
            if (PlayerY < RobotFloorY) ++flown;
            longest = std::max(longest, frames);
        }
    }
    EXPECT_LE(clawAtTheStart, 10) << "a rare scene, not a habit";
    EXPECT_GT(flown, 400) << "most gems hang out of reach of a robot on the floor";
    RecordProperty("LongestFrames", longest);
}

TEST_F(RobotAutopilotRun, FindsItsWayWhenFramesRunLong) {
    for (unsigned seed = 300; seed < 330; ++seed) {
        SCOPED_TRACE(seed);
        Scene(seed);
        if (ClawOverTheStart()) continue;
        const int choice = static_cast<int>(seed % 4) + 1;
        ASSERT_GT(Play(RobotGoal::Gem, choice, 6000, 7, 2.5f), 0);
        EXPECT_EQ(QuestionForfeited, 0);
        EXPECT_EQ(ChosenAnswer, choice);
    }
}

TEST_F(RobotAutopilotRun, FliesIntoTheBombOnPurpose) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Scene(seed);
        ASSERT_GT(Play(RobotGoal::Bomb, 0), 0);
        EXPECT_EQ(QuestionForfeited, 1);
        EXPECT_EQ(ChosenAnswer, 0) << "no gem on the way";
    }
}

}  // namespace
