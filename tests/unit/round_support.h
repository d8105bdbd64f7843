// SPDX-License-Identifier: GPL-3.0-or-later
// Whole rounds through the real program on the fake platform: start-up from a small subject
// pack, the hub, the name entry, tip bubbles, questions steered by a game's autopilot,
// revision pages and the report card. Each game's round tests derive from this fixture.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/keys.h"
#include "app/random.h"
#include "app/reset.h"
#include "app/rounding.h"
#include "autopilot.h"
#include "content/question_bank.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "quiz/hub.h"
#include "quiz/judgement.h"
#include "quiz/notepad.h"
#include "quiz/rounds.h"
#include "quiz/screens.h"
#include "quiz/tip.h"
#include "temp_folder.h"

class GameRound : public ::testing::Test {
protected:
    static constexpr int StartButton = 10;   // "Start >>" in the options window
    static constexpr int KeyA = 30, KeyN = 49;

    TempFolder folder;
    TempFolder profile;
    bool buttonDown = false;
    int tipOpenings = 0;
    bool tipWasUp = false;
    std::vector<std::pair<int, int>> revisionPages;   // page, right answers when it opened
    struct Ending {
        int chosen, right, forfeited;
    };
    std::vector<Ending> endings;   // how each question ended, in order, seen as it happened
    int questionWasOpen = 0;

    void SetUp() override {
        const std::string pack = std::string(QB_FIXTURES) + "/e2e_pack";
        const std::string font = std::string(QB_GAME_DIR) + "/Helv20.tf";
        if (!std::filesystem::exists(font)) GTEST_SKIP() << "the font forge has not written " << font;
        FakePlatformReset();
        ResetGameState();
        ResetAutopilot();
        SeedRandom(20240611);
        // The pack's pictures are left out: their handles stay 0 and draw nothing.
        folder.Copy(pack + "/subject/QBA.ini", "subject/QBA.ini");
        folder.Copy(pack + "/subject/q.dat", "subject/q.dat");
        folder.Copy(font, "Helv20.tf");
        SetWorkingFolder(folder.path.string());
        FakeSetProfileFolder(profile.path.string());
        FakeClickControl(StartButton);
        ASSERT_TRUE(StartProgram());
        ASSERT_EQ(CurrentScreen, 0);
    }

    void TearDown() override {
        ShutDownGame();
        SetWorkingFolder("");
    }

    // One pass of the program's loop, watching what a student would notice.
    void Frame() {
        ASSERT_TRUE(RunFrame());
        if (questionWasOpen == 1 && QuestionOpen == 0 && CurrentScreen > 0)
            endings.push_back({ChosenAnswer, CorrectAnswer, QuestionForfeited});
        questionWasOpen = QuestionOpen;
        if (TipShown == 1 && !tipWasUp) ++tipOpenings;
        tipWasUp = TipShown == 1;
        if (NotepadOpen == 1 && NameEntryOpen == 0 && ReportGrade == 0 && RevisionPage > 0 &&
            (revisionPages.empty() || revisionPages.back().first != RevisionPage))
            revisionPages.push_back({RevisionPage, CorrectCount});
    }

    void Press(const AutopilotInput& input) {
        FeedPointer(input);
        buttonDown = input.click;
        Frame();
    }

    void Click() {
        Press({0, true});
        Press({});
    }

    void TapKey(int key) {
        FakeSetKey(key, true);
        Frame();
        FakeSetKey(key, false);
        Frame();
    }

    void PointAt(int x, int y) {
        FakeMoveMouse(static_cast<float>(x - FakePointerX()), static_cast<float>(y - FakePointerY()));
        Press({});
    }

    // Waits for the hub's buttons to reach the arc, then clicks the middle of button n.
    void ClickGameButton(int n) {
        for (int i = 0; i < 400 && std::abs(ButtonX[n] - ButtonTargetX[n]) > 0.5f; ++i) Press({});
        PointAt(Round(ButtonTargetX[n]), Round(ButtonTargetY[n]));
        Click();
    }

    void TypeNameAnn() {
        ASSERT_EQ(NameEntryOpen, 1) << "no name yet: the name entry comes first";
        TapKey(KeyA);
        TapKey(KeyN);
        TapKey(KeyN);
        TapKey(KeyEnter);
        Press({});
        ASSERT_EQ(StudentName, "Ann");
    }

    void EnterGameAsAnn(int n) {
        StudentName = "Ann";
        ClickGameButton(n);
        ASSERT_EQ(CurrentScreen, n);
        ASSERT_EQ(TipShown, 1);
    }

    // A student's frame: an overlay is closed with a click; an open question in a game is
    // steered by `steer` (this frame's autopilot input); during the countdown the pointer rests.
    template <typename Steer>
    void StudentFrame(Steer steer) {
        AutopilotInput input;
        if (TipShown == 1 || NotepadOpen == 1) {
            input.click = !buttonDown;
        } else if (CurrentScreen > 0 && QuestionOpen == 1) {
            input = steer();
        }
        Press(input);
    }

    // Plays until the report card is up.
    template <typename Steer>
    void PlayUntilReport(Steer steer, int maxFrames = 40000) {
        for (int i = 0; i < maxFrames && ReportGrade == 0 && !HasFatalFailure(); ++i) StudentFrame(steer);
    }

    // Escape held for one frame, as the spine reads it.
    void PressEscape() {
        FakeSetKey(KeyEscape, true);
        Frame();
        FakeSetKey(KeyEscape, false);
    }

    // The report card after twenty right answers in game n: grade AA, every revision page on
    // its schedule, the tip shown on the game's first entry only.
    void ExpectTopGrade(int n) {
        ASSERT_EQ(ReportGrade, 1) << "grade AA";
        EXPECT_EQ(CorrectCount, 20);
        EXPECT_EQ(WrongCount, 0);
        EXPECT_EQ(CurrentScreen, n);
        EXPECT_NE(ReportText.find("Name: Ann"), std::string::npos) << ReportText;
        EXPECT_NE(ReportText.find("Questions Complete: 20/20"), std::string::npos) << ReportText;
        EXPECT_NE(ReportText.find("Accuracy: 100%"), std::string::npos) << ReportText;
        const std::vector<std::pair<int, int>> expectedPages = {{1, 2}, {2, 6}, {3, 10}, {4, 14}, {5, 18}};
        EXPECT_EQ(revisionPages, expectedPages);
        EXPECT_EQ(tipOpenings, 1) << "game " << n << "'s tip shows on its first entry only";
    }

    // The report card of a round with two right answers and then three questions lost to the
    // game's hazard: grade F, each loss a forfeit and not a wrong pick.
    void ExpectLostToTheHazard() {
        ASSERT_EQ(ReportGrade, 5) << "grade F";
        EXPECT_EQ(CorrectCount, 2);
        EXPECT_EQ(WrongCount, 3);
        EXPECT_EQ(Lives, 0);
        ASSERT_EQ(endings.size(), 5u);
        for (std::size_t i = 2; i < endings.size(); ++i) {
            EXPECT_EQ(endings[i].forfeited, 1) << "question " << i + 1 << " lost to the hazard, not to a wrong pick";
            EXPECT_EQ(endings[i].chosen, 0);
        }
        EXPECT_NE(ReportText.find("Questions Complete: 02/20"), std::string::npos) << ReportText;
        EXPECT_NE(ReportText.find("Correct: 02"), std::string::npos) << ReportText;
        EXPECT_NE(ReportText.find("Incorrect: 03"), std::string::npos) << ReportText;
        EXPECT_NE(ReportText.find("Accuracy: 33%"), std::string::npos) << ReportText;
        const std::vector<std::pair<int, int>> expectedPages = {{1, 2}};
        EXPECT_EQ(revisionPages, expectedPages);
    }

    // The states of a game that Escape leaves for the hub.
    enum class EscapeFrom { Tip, Play, Countdown };
    static constexpr EscapeFrom EveryEscapeState[] = {EscapeFrom::Tip, EscapeFrom::Play, EscapeFrom::Countdown};
    static const char* Describe(EscapeFrom state) {
        return state == EscapeFrom::Tip ? "tip bubble up" : state == EscapeFrom::Play ? "playing" : "countdown running";
    }

    // Enters game n and brings it to `state`: the tip left up; 60 frames of play steered by
    // `play` without answering; or a right answer reached with `answer`, its countdown running.
    template <typename Play, typename Answer>
    void ReachState(int n, EscapeFrom state, Play play, Answer answer) {
        EnterGameAsAnn(n);
        if (state == EscapeFrom::Tip) return;
        Click();
        ASSERT_EQ(TipShown, 0);
        if (state == EscapeFrom::Play) {
            for (int i = 0; i < 60; ++i) StudentFrame(play);
            ASSERT_EQ(QuestionOpen, 1);
            return;
        }
        for (int i = 0; i < 20000 && QuestionOpen == 1; ++i) StudentFrame(answer);
        ASSERT_EQ(ChosenAnswer, CorrectAnswer);
        ASSERT_EQ(FeedbackActive, 1);
    }

    // Just after Escape: the hub, and a dropped countdown has no outcome (no next question,
    // no revision page, no new scene) however long the student waits.
    void ExpectHubWithoutOutcome(int cursorBeforeEscape) {
        EXPECT_EQ(CurrentScreen, 0);
        EXPECT_EQ(TipShown, 0);
        EXPECT_EQ(FeedbackActive, 0);
        for (int i = 0; i < 700; ++i) Press({});
        EXPECT_EQ(CurrentScreen, 0);
        EXPECT_EQ(QuestionCursor, cursorBeforeEscape);
        EXPECT_EQ(NotepadOpen, 0);
        EXPECT_EQ(CorrectCount, 0);
    }
};
