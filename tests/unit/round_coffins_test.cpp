// SPDX-License-Identifier: GPL-3.0-or-later
// Whole rounds of game 5 through the real program on the fake platform: start-up from a
// small subject pack, the hub's "Spook!" button, the name entry, the tip bubble, questions
// answered by opening coffins with the autopilot, revision pages, the report card, and
// Escape back to the hub.
#include "app/catalogue.h"
#include "coffins_autopilot.h"
#include "games/coffins.h"
#include "render/pointer.h"
#include "round_support.h"

namespace {

class CoffinsRound : public GameRound {
protected:
    int wandMissing = 0;   // frames of open play in which the pointer was not the wand
    void SetUp() override {
        GameRound::SetUp();
        // The round's working folder has no artwork; the pointers get pictures of their own so
        // that the wand can be told from the glove.
        WandQuad = FakeCreateQuad(128, 128);
        WandShadowQuad = FakeCreateQuad(128, 128);
        GloveQuad = FakeCreateQuad(80, 80);
        GloveShadowQuad = FakeCreateQuad(80, 80);
    }

    void StudentFrame(CoffinGoal goal) {
        GameRound::StudentFrame([goal] { return CoffinsAutopilot(goal, CorrectAnswer); });
        NoteThePointer();
    }

    template <typename Goal>
    void PlayUntilReport(Goal goalNow, int maxFrames = 40000) {
        for (int i = 0; i < maxFrames && ReportGrade == 0 && !HasFatalFailure(); ++i) StudentFrame(goalNow());
    }

    // Whenever the student can open a coffin, the pointer is the wand.
    void NoteThePointer() {
        if (CurrentScreen == 5 && TipShown == 0 && NotepadOpen == 0 && QuestionOpen == 1 &&
            CurrentPointer.PointerQuad != WandQuad)
            ++wandMissing;
    }
};

TEST_F(CoffinsRound, TwentyRightAnswersEarnTheTopGrade) {
    ClickGameButton(5);
    TypeNameAnn();
    ASSERT_EQ(CurrentScreen, 5);
    ASSERT_EQ(TipShown, 1);
    EXPECT_EQ(CurrentPointer.PointerQuad, GloveQuad) << "the tip bubble takes the pointer";

    PlayUntilReport([] { return CoffinGoal::Colour; });

    ExpectTopGrade(5);
    EXPECT_EQ(endings.size(), 20u);
    EXPECT_EQ(wandMissing, 0) << "the wand comes back after the tip and every revision page";
    EXPECT_EQ(CurrentPointer.PointerQuad, GloveQuad) << "the report card takes the pointer";

    // The report card leads back to the hub and its glove.
    Click();
    EXPECT_EQ(CurrentScreen, 0);
    EXPECT_EQ(CorrectCount, 0);
    EXPECT_EQ(CurrentPointer.PointerQuad, GloveQuad);
}

TEST_F(CoffinsRound, WrongCoffinsLoseTheRound) {
    EnterGameAsAnn(5);
    // Two right answers first, so that the report has something to count.
    PlayUntilReport([this] { return CorrectCount < 2 ? CoffinGoal::Colour : CoffinGoal::WrongColour; });

    ASSERT_EQ(ReportGrade, 5) << "grade F";
    EXPECT_EQ(CorrectCount, 2);
    EXPECT_EQ(WrongCount, 3);
    EXPECT_EQ(Lives, 0);
    ASSERT_EQ(endings.size(), 5u);
    for (size_t i = 0; i < endings.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(endings[i].chosen, 1) << "every question ended with a coffin opened";
        EXPECT_LE(endings[i].chosen, 4);
        EXPECT_EQ(endings[i].chosen == endings[i].right, i < 2);
    }
    EXPECT_NE(ReportText.find("Questions Complete: 02/20"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Correct: 02"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Incorrect: 03"), std::string::npos) << ReportText;
    EXPECT_NE(ReportText.find("Accuracy: 33%"), std::string::npos) << ReportText;
    const std::vector<std::pair<int, int>> expectedPages = {{1, 2}};
    EXPECT_EQ(revisionPages, expectedPages);
    EXPECT_EQ(wandMissing, 0);
}

// After a wrong pick the same question comes back in a fresh scene: four closed coffins.
TEST_F(CoffinsRound, AWrongPickAsksTheSameQuestionAgainOverFourClosedCoffins) {
    EnterGameAsAnn(5);
    Click();
    ASSERT_EQ(TipShown, 0);
    const int cursor = QuestionCursor;
    for (int i = 0; i < 3000 && QuestionOpen == 1; ++i) StudentFrame(CoffinGoal::WrongColour);
    ASSERT_EQ(WrongCount, 1);
    int opened = 0;
    for (int v = 0; v < 4; ++v) opened += CoffinOpened[v];
    EXPECT_EQ(opened, 1) << "one click opens one coffin";

    for (int i = 0; i < 700 && QuestionOpen == 0; ++i) StudentFrame(CoffinGoal::Colour);
    ASSERT_EQ(QuestionOpen, 1);
    EXPECT_EQ(QuestionCursor, cursor) << "the same question";
    for (int v = 0; v < 4; ++v) EXPECT_EQ(CoffinOpened[v], 0) << v;
    EXPECT_EQ(tipOpenings, 1);
    EXPECT_EQ(wandMissing, 0);
}

TEST_F(CoffinsRound, EscapeReturnsToTheHubFromEveryState) {
    for (EscapeFrom state : EveryEscapeState) {
        SCOPED_TRACE(Describe(state));
        // In play the wand drifts without clicking, so the question stays open.
        ReachState(5, state, [] { return AutopilotInput{1, false, 1}; },
                   [] { return CoffinsAutopilot(CoffinGoal::Colour, CorrectAnswer); });
        const int cursor = QuestionCursor;

        PressEscape();
        EXPECT_EQ(CurrentPointer.PointerQuad, GloveQuad) << "the hub's glove, not the wand";
        ExpectHubWithoutOutcome(cursor);
    }
}

}  // namespace
