// SPDX-License-Identifier: GPL-3.0-or-later
// A "Mix!" round through the real program: the sixth hub button starts a random game, every
// right answer moves on to the next game in turn (5 followed by 1), each game shows its tip
// when first reached, and each game is steered by its own autopilot.
#include "every_autopilot.h"
#include "round_support.h"

namespace {

class MixRound : public GameRound {
protected:
    struct Right {
        int game, count;   // the game a right answer was given in, and the right answers so far
    };
    std::vector<Right> rights;

    void SetUp() override {
        GameRound::SetUp();
        ResetEveryAutopilot();
    }

    void PlayRound(int maxFrames) {
        for (int i = 0; i < maxFrames && ReportGrade == 0 && !HasFatalFailure(); ++i) {
            const int game = CurrentScreen, before = CorrectCount;
            StudentFrame(SteerToTheRightAnswer);
            if (CorrectCount > before) rights.push_back({game, CorrectCount});
        }
    }
};

TEST_F(MixRound, TwentyRightAnswersPassThroughEveryGameInTurn) {
    StudentName = "Ann";
    ClickGameButton(6);
    ASSERT_EQ(RandomGameMode, 1);
    const int first = CurrentScreen;
    ASSERT_GE(first, 1);
    ASSERT_LE(first, 5);
    ASSERT_EQ(TipShown, 1);

    PlayRound(400000);

    ASSERT_EQ(ReportGrade, 1) << "grade AA";
    EXPECT_EQ(CorrectCount, 20);
    EXPECT_EQ(WrongCount, 0);
    ASSERT_EQ(rights.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rights[i].game, (first - 1 + i) % 5 + 1) << "right answer " << i + 1;
    EXPECT_EQ(tipOpenings, 5) << "each game's tip when it is first reached, and only then";
    // The four right answers that move on to a game not yet seen do not count towards a page.
    const std::vector<std::pair<int, int>> expectedPages = {{1, 6}, {2, 10}, {3, 14}, {4, 18}};
    EXPECT_EQ(revisionPages, expectedPages);
    EXPECT_NE(ReportText.find("Questions Complete: 20/20"), std::string::npos) << ReportText;

    Click();   // the report card leads back to the hub, out of random mode
    EXPECT_EQ(CurrentScreen, 0);
    EXPECT_EQ(RandomGameMode, 0);
}

}  // namespace
