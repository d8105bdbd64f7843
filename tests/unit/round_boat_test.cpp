// SPDX-License-Identifier: GPL-3.0-or-later
// Whole rounds of game 4 through the real program on the fake platform: start-up from a
// small subject pack, the hub, the tip bubble, twenty questions sailed by the autopilot,
// revision pages, the report card, the bomb, and Escape back to the hub.
#include <algorithm>

#include "app/sound_control.h"
#include "games/particles.h"
#include "boat_autopilot.h"
#include "games/boat.h"
#include "games/tokens.h"
#include "round_support.h"

namespace {

class BoatRound : public GameRound {
protected:
    void SetUp() override {
        GameRound::SetUp();
        ResetBoatAutopilot();
    }

    void StudentFrame(BoatGoal goal) {
        GameRound::StudentFrame([goal] { return BoatAutopilot(goal, CorrectAnswer); });
    }

    template <typename Goal>
    void PlayUntilReport(Goal goalNow, int maxFrames = 80000) {
        GameRound::PlayUntilReport([goalNow] { return BoatAutopilot(goalNow(), CorrectAnswer); }, maxFrames);
    }
};

TEST_F(BoatRound, TwentyRightAnswersEarnTheTopGrade) {
    ClickGameButton(4);
    TypeNameAnn();
    ASSERT_EQ(CurrentScreen, 4);
    ASSERT_EQ(TipShown, 1);

    PlayUntilReport([] { return BoatGoal::Gem; });

    ExpectTopGrade(4);

    Click();
    EXPECT_EQ(CurrentScreen, 0);
    EXPECT_EQ(CorrectCount, 0);
}

TEST_F(BoatRound, SailingIntoTheBombLosesTheRound) {
    EnterGameAsAnn(4);
    // Two right answers first, so that the report has something to count.
    PlayUntilReport([] { return CorrectCount < 2 ? BoatGoal::Gem : BoatGoal::Bomb; });

    ExpectLostToTheHazard();
}

// The bomb goes off once: the boat is gone, the ring floats on empty, and the engine dies away.
TEST_F(BoatRound, TheBombTakesTheBoatAndItsEngine) {
    EnterGameAsAnn(4);
    Click();
    ASSERT_EQ(TipShown, 0);
    float loudest = 0;
    for (int i = 0; i < 20000 && QuestionOpen == 1 && !HasFatalFailure(); ++i) {
        StudentFrame(BoatGoal::Bomb);
        loudest = std::max(loudest, BoatVolume);
    }
    ASSERT_EQ(QuestionForfeited, 1);
    EXPECT_EQ(loudest, 30.0f) << "the throttle was open on the way";
    EXPECT_EQ(FlashActive, 1);
    EXPECT_EQ(Tokens[1].Kind, -1) << "the bomb's ring is spent";
    const float volumeAtBang = BoatVolume;
    for (int i = 0; i < 100; ++i) Press({0, true});   // the held button no longer reaches the boat
    EXPECT_LT(BoatVolume, volumeAtBang * 0.4f);
    EXPECT_EQ(WrongCount, 1);
    EXPECT_EQ(CurrentScreen, 4);
}

TEST_F(BoatRound, EscapeReturnsToTheHubFromEveryState) {
    const auto sail = [] { return BoatAutopilot(BoatGoal::Gem, CorrectAnswer); };
    for (EscapeFrom state : EveryEscapeState) {
        SCOPED_TRACE(Describe(state));
        ReachState(4, state, sail, sail);
        if (state == EscapeFrom::Play) {
            EXPECT_GT(BoatVolume, 0.0f) << "the engine is heard while sailing";
        }
        const int cursor = QuestionCursor;

        PressEscape();
        // On the hub the engine is silent, whatever it was on the water.
        Press({});
        EXPECT_EQ(BoatVolume, 0.0f);
        ExpectHubWithoutOutcome(cursor);
    }
}

}  // namespace
