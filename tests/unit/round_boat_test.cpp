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

    ASSERT_EQ(ReportGrade, 1) << "grade AA";
    EXPECT_EQ(CorrectCount, 20);
    EXPECT_EQ(WrongCount, 0);
    EXPECT_EQ(CurrentScreen, 4);
    EXPECT_NE(ReportText.find("Name: Ann"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Questions Complete: 20/20"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Accuracy: 100%"), std::string::npos) << ReportText;
    const std::vector<std::pair<int, int>> expectedPages = {{1, 2}, {2, 6}, {3, 10}, {4, 14}, {5, 18}};
    EXPECT_EQ(revisionPages, expectedPages);
    EXPECT_EQ(tipOpenings, 1) << "game 4's tip shows on its first entry only";

    Click();
    EXPECT_EQ(CurrentScreen, 0);
    EXPECT_EQ(CorrectCount, 0);
}

TEST_F(BoatRound, SailingIntoTheBombLosesTheRound) {
    EnterGameAsAnn(4);
    // Two right answers first, so that the report has something to count.
    PlayUntilReport([] { return CorrectCount < 2 ? BoatGoal::Gem : BoatGoal::Bomb; });

    ASSERT_EQ(ReportGrade, 5) << "grade F";
    EXPECT_EQ(CorrectCount, 2);
    EXPECT_EQ(WrongCount, 3);
    EXPECT_EQ(Lives, 0);
    EXPECT_EQ(ChosenAnswer, 0) << "lost to the bomb, not to a wrong gem";
    EXPECT_NE(ReportText.find("Questions Complete: 02/20"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Correct: 02"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Incorrect: 03"), std::string::npos) << ReportText;
    const std::vector<std::pair<int, int>> expectedPages = {{1, 2}};
    EXPECT_EQ(revisionPages, expectedPages);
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
    struct Case {
        const char* what;
        int framesOfPlay;    // after closing the tip; -1 keeps the tip up
        bool untilAnswered;  // sail on until a right answer's countdown runs
    };
    const Case cases[] = {
        {"tip bubble up", -1, false},
        {"sailing", 120, false},
        {"countdown running", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterGameAsAnn(4);
        if (c.framesOfPlay >= 0) {
            Click();
            ASSERT_EQ(TipShown, 0);
            for (int i = 0; i < c.framesOfPlay; ++i) StudentFrame(BoatGoal::Gem);
            ASSERT_EQ(QuestionOpen, 1);
            if (c.framesOfPlay > 0) {
                EXPECT_GT(BoatVolume, 0.0f) << "the engine is heard while sailing";
            }
        }
        for (int i = 0; c.untilAnswered && i < 20000 && QuestionOpen == 1; ++i) StudentFrame(BoatGoal::Gem);
        if (c.untilAnswered) {
            ASSERT_EQ(ChosenAnswer, CorrectAnswer);
            ASSERT_EQ(FeedbackActive, 1);
        }
        const int cursor = QuestionCursor;

        PressEscape();
        EXPECT_EQ(CurrentScreen, 0);
        EXPECT_EQ(TipShown, 0);
        EXPECT_EQ(FeedbackActive, 0);
        // On the hub the engine is silent, whatever it was on the water.
        Press({});
        EXPECT_EQ(BoatVolume, 0.0f);

        for (int i = 0; i < 700; ++i) Press({});
        EXPECT_EQ(CurrentScreen, 0);
        EXPECT_EQ(QuestionCursor, cursor);
        EXPECT_EQ(NotepadOpen, 0);
        EXPECT_EQ(CorrectCount, 0);
    }
}

}  // namespace
