// SPDX-License-Identifier: GPL-3.0-or-later
// The test autopilot on game 2, through the fake mouse and the real pointer reading: in many
// freshly set-up skies it must shoot the gem of any colour without losing the rocket or
// touching another gem, and let a rock destroy the rocket when told to.
#include "rocket_test_support.h"

#include "app/random.h"
#include "rocket_autopilot.h"

namespace {

class RocketAutopilotRun : public RocketTest {
protected:
    void SetUp() override {
        RocketTest::SetUp();
        ResetRocketAutopilot();
    }

    void Scene(unsigned seed) {
        SeedRandom(seed);
        EnterGameWithoutTip(2);
        Lives = 3;
        FakeSetMouseButton(false);
        ReadPointer();
    }

    // Frames of play, the way the spine runs them, until the question closed; -1 if it stayed open.
    static int Play(RocketGoal goal, int choice, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            FeedPointer(RocketAutopilot(goal, choice));
            ReadPointer();
            UpdateGame();
            DrawScreen();
            if (QuestionOpen == 0) return frame;
        }
        return -1;
    }
};

TEST_F(RocketAutopilotRun, ShootsEveryColourInManySkiesWithoutLosingTheRocket) {
    int quick = 0, scenes = 0;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        for (int choice = 1; choice <= 4; ++choice) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", colour " << choice);
            Scene(seed * 4 + static_cast<unsigned>(choice));
            // A gem hidden behind another colour can keep it waiting for a minute of play.
            const int frames = Play(RocketGoal::Gem, choice, 20000);
            ASSERT_GT(frames, 0) << "the question stayed open";
            ASSERT_EQ(QuestionForfeited, 0) << "a rock destroyed the rocket";
            ASSERT_EQ(ChosenAnswer, choice);
            if (frames <= 1000) ++quick;
            ++scenes;
        }
    }
    EXPECT_GE(RocketShotsAtGem(), scenes);
    // Turning and the bolt's flight take well under a second; waiting for a clear line or
    // shooting rocks away first takes longer, but not usually.
    EXPECT_GT(quick, scenes * 3 / 4);
}

TEST_F(RocketAutopilotRun, HoldsFireUntilARockDestroysTheRocket) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Scene(seed);
        const int shots = RocketShotsAtGem() + RocketShotsAtRocks();
        const int frames = Play(RocketGoal::Rock, 0, 20000);
        ASSERT_GT(frames, 0) << "no rock reached the rocket";
        EXPECT_EQ(QuestionForfeited, 1);
        EXPECT_EQ(ChosenAnswer, 0);
        EXPECT_EQ(FlashActive, 1);
        EXPECT_EQ(ShotCount, 0) << "it never fired";
        EXPECT_EQ(RocketShotsAtGem() + RocketShotsAtRocks(), shots);
    }
}

}  // namespace
