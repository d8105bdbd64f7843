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

    ASSERT_EQ(ReportGrade, 1) << "grade AA";
    EXPECT_EQ(CorrectCount, 20);
    EXPECT_EQ(WrongCount, 0);
    EXPECT_EQ(CurrentScreen, 2);
    EXPECT_NE(ReportText.find("Name: Ann"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Questions Complete: 20/20"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Accuracy: 100%"), std::string::npos) << ReportText;
    const std::vector<std::pair<int, int>> expectedPages = {{1, 2}, {2, 6}, {3, 10}, {4, 14}, {5, 18}};
    EXPECT_EQ(revisionPages, expectedPages);
    EXPECT_EQ(tipOpenings, 1) << "game 2's tip shows on its first entry only";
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

    ASSERT_EQ(ReportGrade, 5) << "grade F";
    EXPECT_EQ(CorrectCount, 2);
    EXPECT_EQ(WrongCount, 3);
    EXPECT_EQ(Lives, 0);
    EXPECT_EQ(explosions, 3);
    EXPECT_EQ(ChosenAnswer, 0) << "lost to rocks, not to a wrong gem";
    EXPECT_NE(ReportText.find("Questions Complete: 02/20"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Incorrect: 03"), std::string::npos) << ReportText;
    const std::vector<std::pair<int, int>> expectedPages = {{1, 2}};
    EXPECT_EQ(revisionPages, expectedPages);
}

TEST_F(RocketRound, EscapeReturnsToTheHubFromEveryState) {
    struct Case {
        const char* what;
        int framesOfPlay;     // after closing the tip; -1 keeps the tip up
        bool untilAnswered;   // play on until a right answer's countdown runs
    };
    const Case cases[] = {
        {"tip bubble up", -1, false},
        {"playing", 60, false},
        {"countdown running", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterGameAsAnn(2);
        if (c.framesOfPlay >= 0) {
            Click();
            ASSERT_EQ(TipShown, 0);
            for (int i = 0; i < c.framesOfPlay; ++i) StudentFrame(RocketGoal::Rock);
            ASSERT_EQ(QuestionOpen, 1);
        }
        for (int i = 0; i < 20000 && c.untilAnswered && QuestionOpen == 1; ++i) StudentFrame(RocketGoal::Gem);
        if (c.untilAnswered) {
            ASSERT_EQ(ChosenAnswer, CorrectAnswer);
            ASSERT_EQ(FeedbackActive, 1);
        }
        const int cursor = QuestionCursor;

        PressEscape();
        EXPECT_EQ(CurrentScreen, 0);
        EXPECT_EQ(TipShown, 0);
        EXPECT_EQ(FeedbackActive, 0);
        EXPECT_EQ(TokenCount, 0) << "the sky is cleared";
        EXPECT_EQ(ShotCount, 0);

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
