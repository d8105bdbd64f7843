// SPDX-License-Identifier: GPL-3.0-or-later
// Whole rounds of game 1 through the real program on the fake platform: start-up from a
// small subject pack, the hub, the name entry, the tip bubble, twenty questions steered by
// the autopilot, revision pages, the report card, and Escape back to the hub.
#include "round_support.h"

namespace {

class JumperRound : public GameRound {
protected:
    void ClickGameOne() { ClickGameButton(1); }

    void StudentFrame(AutopilotGoal goal) {
        GameRound::StudentFrame([goal] { return JumperAutopilot(goal, CorrectAnswer); });
    }

    template <typename Goal>
    void PlayUntilReport(Goal goalNow, int maxFrames = 40000) {
        GameRound::PlayUntilReport([goalNow] { return JumperAutopilot(goalNow(), CorrectAnswer); }, maxFrames);
    }

    void EnterGameOneAsAnn() { EnterGameAsAnn(1); }
};

TEST_F(JumperRound, TwentyRightAnswersEarnTheTopGrade) {
    ClickGameOne();
    TypeNameAnn();
    ASSERT_EQ(CurrentScreen, 1);
    ASSERT_EQ(TipShown, 1);

    PlayUntilReport([] { return AutopilotGoal::Gem; });

    ExpectTopGrade(1);
    EXPECT_EQ(AutopilotFailedPlans(), 0);

    // The report card leads back to the hub, where the counters start again.
    Click();
    EXPECT_EQ(CurrentScreen, 0);
    EXPECT_EQ(CorrectCount, 0);
    EXPECT_EQ(Score, 0);
}

TEST_F(JumperRound, RunningIntoTheZombieLosesTheRound) {
    EnterGameOneAsAnn();
    // Two right answers first, so that the report has something to count.
    PlayUntilReport([] { return CorrectCount < 2 ? AutopilotGoal::Gem : AutopilotGoal::Zombie; });

    ExpectLostToTheHazard();
}

TEST_F(JumperRound, TipShowsOnlyOnTheFirstEntryAfterTheHub) {
    EnterGameOneAsAnn();
    EXPECT_EQ(tipOpenings, 1);
    // A lost question sets the game up again, a right answer brings the next question:
    // neither shows the tip.
    for (int i = 0; i < 3000 && WrongCount == 0; ++i) StudentFrame(AutopilotGoal::Zombie);
    ASSERT_EQ(WrongCount, 1);
    // Two right answers; the second brings the first revision page, closed like the tip.
    for (int i = 0; i < 5000 && !(CorrectCount == 2 && NotepadOpen == 0 && QuestionOpen == 1) && !HasFatalFailure();
         ++i)
        StudentFrame(AutopilotGoal::Gem);
    ASSERT_EQ(CorrectCount, 2);
    EXPECT_EQ(revisionPages.size(), 1u);
    EXPECT_EQ(tipOpenings, 1);

    // Back on the hub, game 1 shows its tip again.
    TapKey(KeyEscape);
    ASSERT_EQ(CurrentScreen, 0);
    ClickGameOne();
    EXPECT_EQ(CurrentScreen, 1);
    EXPECT_EQ(tipOpenings, 2);
}

TEST_F(JumperRound, EscapeReturnsToTheHubFromEveryState) {
    const auto walk = [] { return JumperAutopilot(AutopilotGoal::Gem, CorrectAnswer); };
    for (EscapeFrom state : EveryEscapeState) {
        SCOPED_TRACE(Describe(state));
        ReachState(1, state, walk, walk);
        const int cursor = QuestionCursor;

        PressEscape();
        ExpectHubWithoutOutcome(cursor);
    }
}

}  // namespace
