// SPDX-License-Identifier: GPL-3.0-or-later
// The test autopilot on game 5, through the fake mouse and the real pointer reading: from
// wherever the wand starts it opens the coffin of the colour asked for, or one of another
// colour when told to, in every order the scene can draw.
#include "app/random.h"
#include "coffins_autopilot.h"
#include "coffins_test_support.h"

namespace {

class CoffinsAutopilotRun : public CoffinsTest {
protected:
    // Frames until a coffin opened, or -1.
    static int Play(CoffinGoal goal, int choice) {
        for (int frame = 1; frame <= 200; ++frame) {
            FeedPointer(CoffinsAutopilot(goal, choice));
            Frames(1);
            if (QuestionOpen == 0) return frame;
        }
        return -1;
    }
};

TEST_F(CoffinsAutopilotRun, OpensTheCoffinAskedForFromAnyStart) {
    const int starts[][2] = {{0, 0}, {1023, 767}, {512, 384}, {10, 700}, {1000, 20}};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        for (int choice = 1; choice <= 4; ++choice) {
            for (CoffinGoal goal : {CoffinGoal::Colour, CoffinGoal::WrongColour}) {
                const auto& start = starts[(seed + choice) % 5];
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", colour " << choice << ", wrong "
                                                << (goal == CoffinGoal::WrongColour));
                SeedRandom(seed);
                EnterGameWithoutTip(5);
                CorrectAnswer = choice;
                PlacePointer(start[0], start[1]);
                const int frames = Play(goal, choice);
                ASSERT_GT(frames, 0) << "no coffin opened";
                // The wand moves at most a step a frame along each axis, like a hand on a mouse.
                EXPECT_GE(frames, 2);
                if (goal == CoffinGoal::Colour)
                    EXPECT_EQ(ChosenAnswer, choice);
                else
                    EXPECT_NE(ChosenAnswer, choice);
                EXPECT_EQ(OpenedCount(), 1);
            }
        }
    }
}

TEST_F(CoffinsAutopilotRun, StaysStillWhenNoCoffinFits) {
    EnterGameWithoutTip(5);
    for (int v = 0; v < 4; ++v) CoffinOpened[v] = 1;
    const AutopilotInput input = CoffinsAutopilot(CoffinGoal::Colour, 1);
    EXPECT_EQ(input.dx, 0);
    EXPECT_EQ(input.dy, 0);
    EXPECT_FALSE(input.click);
    EXPECT_EQ(CoffinsAutopilotTarget(CoffinGoal::Colour, 9), -1) << "no coffin has colour 9";
}

}  // namespace
