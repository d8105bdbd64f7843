// SPDX-License-Identifier: GPL-3.0-or-later
// Whole rounds of game 2 through the real program on the fake platform: start-up from a
// small subject pack, the hub's "Blast!" button, the name entry, the tip bubble, twenty
// questions answered by shooting gems, revision pages, the report card, a round lost to
// rocks, and Escape back to the hub.
#include "games/particles.h"
#include "games/rocket.h"
#include "games/shots.h"
#include "games/tokens.h"
#include "rocket_autopilot.h"
#include "round_support.h"

namespace {

class RocketRound : public GameRound {
protected:
    void SetUp() override {
        GameRound::SetUp();
        ResetRocketAutopilot();
    }

    void StudentFrame(RocketGoal goal) {
        GameRound::StudentFrame([goal] { return RocketAutopilot(goal, CorrectAnswer); });
    }

    template <typename Goal>
    void PlayUntilReport(Goal goalNow, int maxFrames = 40000) {
        GameRound::PlayUntilReport([goalNow] { return RocketAutopilot(goalNow(), CorrectAnswer); }, maxFrames);
    }
};

TEST_F(RocketRound, TwentyRightAnswersEarnTheTopGrade) {
    ClickGameButton(2);
    TypeNameAnn();
    ASSERT_EQ(CurrentScreen, 2);
    ASSERT_EQ(TipShown, 1);

    PlayUntilReport([] { return RocketGoal::Gem; });

    ExpectTopGrade(2);
    EXPECT_GE(RocketShotsAtGem(), 20);
    // Each right answer is 100 points; every rock broken on the way adds one.
    EXPECT_GE(Score, 2000);

    // The report card leads back to the hub, where the counters start again.
    Click();
    EXPECT_EQ(CurrentScreen, 0);
    EXPECT_EQ(CorrectCount, 0);
    EXPECT_EQ(Score, 0);
}

TEST_F(RocketRound, RocksDestroyingTheRocketLoseTheRound) {
    EnterGameAsAnn(2);
    // Two right answers first, so that the report has something to count; then the rocket
    // holds its fire until a rock reaches it, three times.
    int explosions = 0;
    for (int i = 0; i < 40000 && ReportGrade == 0 && !HasFatalFailure(); ++i) {
        const int forfeited = QuestionForfeited;
        StudentFrame(CorrectCount < 2 ? RocketGoal::Gem : RocketGoal::Rock);
        if (QuestionForfeited == 1 && forfeited == 0) {
            ++explosions;
            EXPECT_EQ(FlashActive, 1) << "the rocket explodes";
            EXPECT_EQ(FlashX, 512);
            EXPECT_EQ(FlashY, 320);
        }
    }

    ExpectLostToTheHazard();
    EXPECT_EQ(explosions, 3);
}

TEST_F(RocketRound, EscapeReturnsToTheHubFromEveryState) {
    for (EscapeFrom state : EveryEscapeState) {
        SCOPED_TRACE(Describe(state));
        ReachState(2, state, [] { return RocketAutopilot(RocketGoal::Rock, CorrectAnswer); },
                   [] { return RocketAutopilot(RocketGoal::Gem, CorrectAnswer); });
        const int cursor = QuestionCursor;

        PressEscape();
        EXPECT_EQ(TokenCount, 0) << "the sky is cleared";
        EXPECT_EQ(ShotCount, 0);
        ExpectHubWithoutOutcome(cursor);
    }
}

}  // namespace
