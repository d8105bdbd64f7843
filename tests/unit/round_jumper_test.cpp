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

    ASSERT_EQ(ReportGrade, 1) << "grade AA";
    EXPECT_EQ(CorrectCount, 20);
    EXPECT_EQ(WrongCount, 0);
    EXPECT_EQ(CurrentScreen, 1);
    EXPECT_NE(ReportText.find("Name: Ann"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Questions Complete: 20/20"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Accuracy: 100%"), std::string::npos) << ReportText;
    const std::vector<std::pair<int, int>> expectedPages = {{1, 2}, {2, 6}, {3, 10}, {4, 14}, {5, 18}};
    EXPECT_EQ(revisionPages, expectedPages);
    EXPECT_EQ(tipOpenings, 1) << "game 1's tip shows on its first entry only";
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

    ASSERT_EQ(ReportGrade, 5) << "grade F";
    EXPECT_EQ(CorrectCount, 2);
    EXPECT_EQ(WrongCount, 3);
    EXPECT_EQ(Lives, 0);
    ASSERT_EQ(endings.size(), 5u);
    for (std::size_t i = 2; i < endings.size(); ++i) {
        EXPECT_EQ(endings[i].forfeited, 1) << "question " << i + 1 << " lost to the zombie, not to a wrong gem";
        EXPECT_EQ(endings[i].chosen, 0);
    }
    EXPECT_NE(ReportText.find("Questions Complete: 02/20"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Correct: 02"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Incorrect: 03"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Accuracy: 33%"), std::string::npos) << ReportText;
    const std::vector<std::pair<int, int>> expectedPages = {{1, 2}};
    EXPECT_EQ(revisionPages, expectedPages);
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
    struct Case {
        const char* what;
        int framesOfPlay;       // after closing the tip; -1 keeps the tip up
        bool untilAnswered;     // play on until a right answer's countdown runs
    };
    const Case cases[] = {
        {"tip bubble up", -1, false},
        {"playing", 120, false},
        {"countdown running", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterGameOneAsAnn();
        if (c.framesOfPlay >= 0) {
            Click();
            ASSERT_EQ(TipShown, 0);
            for (int i = 0; i < c.framesOfPlay; ++i) StudentFrame(AutopilotGoal::Gem);
            ASSERT_EQ(QuestionOpen, 1);
        }
        for (int i = 0; c.untilAnswered && i < 3000 && QuestionOpen == 1; ++i) StudentFrame(AutopilotGoal::Gem);
        if (c.untilAnswered) {
            ASSERT_EQ(ChosenAnswer, CorrectAnswer);
            ASSERT_EQ(FeedbackActive, 1);
        }
        const int cursor = QuestionCursor;

        PressEscape();
        EXPECT_EQ(CurrentScreen, 0);
        EXPECT_EQ(TipShown, 0);
        EXPECT_EQ(FeedbackActive, 0);

        // An answer's countdown dropped by Escape has no outcome: no next question, no
        // revision page, no new scene.
        for (int i = 0; i < 700; ++i) Press({});
        EXPECT_EQ(CurrentScreen, 0);
        EXPECT_EQ(QuestionCursor, cursor);
        EXPECT_EQ(NotepadOpen, 0);
        EXPECT_EQ(CorrectCount, 0);
    }
}

}  // namespace
