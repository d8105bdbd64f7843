// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up, its frame loop and its ways out, on the fake platform.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <utility>

#include "app/catalogue.h"
#include "app/frame.h"
#include "app/game.h"
#include "app/keys.h"
#include "app/random.h"
#include "app/reset.h"
#include "app/screen.h"
#include "app/sound_control.h"
#include "content/question_bank.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "platform/stop_signals.h"
#include "quiz/judgement.h"
#include "quiz/notepad.h"
#include "quiz/rounds.h"
#include "quiz/screens.h"
#include "temp_folder.h"

namespace {

const char* Descriptor =
    "Subject=Fractions and Decimals\r\nVersion=1\r\nLives=3\r\nTip1=Jump!\r\nTip2=Fire!\r\nTip3=Fly!\r\n"
    "Tip4=Sail!\r\nTip5=Open!\r\n";

std::string Questions(int count, const std::string& word = "Question") {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i) + "\r\n" + word + " " + std::to_string(i) + "?\r\n2\r\nA\r\nB\r\nC\r\nD\r\n\r\n";
    return text;
}

class Startup : public ::testing::Test {
protected:
    TempFolder folder;
    TempFolder profile;

    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
        folder.Write("subject/QBA.ini", Descriptor);
        folder.Write("subject/q.dat", Questions(5));
        folder.Copy(std::string(QB_GAME_DIR) + "/Helv20.tf", "Helv20.tf");
        SetWorkingFolder(folder.path.string());
        FakeSetProfileFolder(profile.path.string());
    }
    void TearDown() override {
        ShutDownGame();
        SetWorkingFolder("");
    }
    static bool Start() {
        FakeClickControl(10);   // "Start >>"
        return StartProgram();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(RunFrame());
    }
    static void TapKey(int key) {
        FakeSetKey(key, true);
        ASSERT_TRUE(RunFrame());
        FakeSetKey(key, false);
        ASSERT_TRUE(RunFrame());
    }
};

TEST_F(Startup, MissingDescriptorShowsOnlyItsMessage) {
    std::filesystem::remove(folder.path / "subject/QBA.ini");
    EXPECT_FALSE(Start());
    ASSERT_EQ(FakeMessages().size(), 1u);
    EXPECT_EQ(FakeMessages()[0].title, "Error");
    EXPECT_EQ(FakeMessages()[0].text, "Failed to read QBA.ini");
    EXPECT_FALSE(FakeNativeWindowShown());
    EXPECT_FALSE(FakeSurfaceOpen());
}

TEST_F(Startup, LeavingTheOptionsWindowEndsWithoutASurface) {
    for (bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "Quit" : "close box");
        FakePlatformReset();
        ResetGameState();
        FakeSetProfileFolder(profile.path.string());
        if (quit) FakeClickControl(12);
        else FakeUseCloseBox();
        EXPECT_FALSE(StartProgram());
        EXPECT_TRUE(FakeNativeWindowShown());
        EXPECT_FALSE(FakeSurfaceOpen());
        EXPECT_GE(FakeSleptMs(), 2000u);
        EXPECT_TRUE(FakeMessages().empty());
    }
}

TEST_F(Startup, EachDrawingFailureHasItsMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {"sprites", "Sprite system can't be initialized"},
        {"quads", "Sprite3D system can't be initialized correctly"},
        {"window", "Cannot open application window"},
        {"surface", "Failed to start DirectX9 application"},
    };
    for (const auto& [step, message] : cases) {
        SCOPED_TRACE(step);
        FakePlatformReset();
        ResetGameState();
        FakeSetProfileFolder(profile.path.string());
        FakeFailVideoStep(step);
        EXPECT_FALSE(Start());
        ASSERT_EQ(FakeMessages().size(), 1u);
        EXPECT_EQ(FakeMessages()[0].text, message);
        EXPECT_FALSE(FakeSurfaceOpen());
    }
}

TEST_F(Startup, MissingOrEmptyQuestionFileStopsWithItsMessage) {
    std::filesystem::remove(folder.path / "subject/q.dat");
    EXPECT_FALSE(Start());
    ASSERT_EQ(FakeMessages().size(), 1u);
    EXPECT_EQ(FakeMessages()[0].text, "Could not read question file.. subject\\q.dat");

    FakePlatformReset();
    ResetGameState();
    FakeSetProfileFolder(profile.path.string());
    folder.Write("subject/q.dat", "\r\n\r\n");
    EXPECT_FALSE(Start());
    ASSERT_EQ(FakeMessages().size(), 1u);
    EXPECT_EQ(FakeMessages()[0].text, "The question file holds no questions: subject\\q.dat");
}

TEST_F(Startup, MissingFontStopsWithAMessage) {
    std::filesystem::remove(folder.path / "Helv20.tf");
    EXPECT_FALSE(Start());
    ASSERT_EQ(FakeMessages().size(), 1u);
    EXPECT_NE(FakeMessages()[0].text.find("Helv20.tf"), std::string::npos);
}

TEST_F(Startup, OpensTheCaptionedWindowOnTheHubWithTheGlovePointer) {
    folder.WritePicture("graph/glove.png", 80, 80);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(FakeSurfaceOpen());
    EXPECT_TRUE(FakeSurfaceWindowed());
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Fractions and Decimals");
    EXPECT_EQ(FakeFrameCap(), 100);
    EXPECT_EQ(CurrentScreen, 0);
    EXPECT_EQ(QuestionNumber, 1) << "the first question is prepared on the hub";
    FakeDraws().clear();
    Frames(1);
    bool glove = false;
    for (const RecordedDraw& d : FakeQuadDraws())
        if (d.quad == GloveQuad) glove = d.x == 512 - 28 && d.y == 384 - 16;
    EXPECT_TRUE(glove) << "the glove is drawn last, at the surface centre";
    EXPECT_EQ(FakeQuadDraws().back().quad, GloveQuad);
}

TEST_F(Startup, EmptyPictureAndSoundFoldersStillRun) {
    ASSERT_TRUE(Start());
    Frames(200);
    EXPECT_EQ(TitleQuad, 0);
    EXPECT_EQ(GoodSound, 0);
}

TEST_F(Startup, EachPassSleepsTenMillisecondsAndPresentsOnce) {
    ASSERT_TRUE(Start());
    const auto slept = FakeSleptMs();
    FakeDraws().clear();
    Frames(5);
    EXPECT_EQ(FakeSleptMs() - slept, 50u);
    int presents = 0;
    for (const RecordedDraw& d : FakeDraws()) presents += d.kind == RecordedDraw::Present;
    EXPECT_EQ(presents, 5);
    EXPECT_FLOAT_EQ(FrameFactor, 1.0f);
}

TEST_F(Startup, LostDisplayDrawsNothingButTheGameGoesOn) {
    ASSERT_TRUE(Start());
    FakeSetBeginQuadsFails(true);
    FakeDraws().clear();
    Frames(3);
    EXPECT_TRUE(FakeQuadDraws().empty());
}

TEST_F(Startup, FiveSkipsAndSixReloadsTheQuestion) {
    ASSERT_TRUE(Start());
    const int number = QuestionNumber, cursor = QuestionCursor;
    TapKey(KeyF5);
    EXPECT_EQ(QuestionNumber, number + 1);
    EXPECT_EQ(QuestionCursor, cursor % 5 + 1);

    // F6 shows the question at the same index again, read afresh from the file.
    folder.Write("subject/q.dat", Questions(8, "Edited"));
    const int shown = QuestionCursor;
    TapKey(KeyF6);
    EXPECT_EQ(QuestionCursor, shown);
    EXPECT_EQ(QuestionText, "Edited " + std::to_string(shown) + "?");
    EXPECT_EQ(QuestionNumber, number + 2);
}

TEST_F(Startup, ReloadOfAShorterFileShowsItsFirstQuestion) {
    folder.Write("subject/q.dat", Questions(8));
    ASSERT_TRUE(Start());
    while (QuestionCursor != 7) TapKey(KeyF5);
    folder.Write("subject/q.dat", Questions(5, "Short"));
    TapKey(KeyF6);
    EXPECT_EQ(QuestionCursor, 1);
    EXPECT_EQ(QuestionText, "Short 1?");
}

// F6 on the report card presents no question; a file shorter than the place the round ended
// at leaves the cursor in its bank, and the next round begins with its first question.
TEST_F(Startup, ReloadOfAShorterFileAfterTheRoundKeepsTheCursorInTheBank) {
    folder.Write("subject/q.dat", Questions(8));
    ASSERT_TRUE(Start());
    while (QuestionNumber <= 20) TapKey(KeyF5);
    ASSERT_GT(ReportGrade, 0) << "the round has ended";
    folder.Write("subject/q.dat", Questions(1, "Short"));
    TapKey(KeyF6);
    EXPECT_EQ(QuestionCount, 1);
    EXPECT_EQ(QuestionCursor, 1);

    EnterScreen(0);
    EnterScreen(1);   // the next round's first question
    EXPECT_EQ(QuestionText, "Short 1?");
}

// While a round's report card is up the round is over: F5 has nothing left to skip, and F6
// reads the file again for the next round without grading the finished one again. Both ways a
// round ends: twenty questions, and the lives lost on the twentieth.
TEST_F(Startup, FiveAndSixOnTheReportCardLeaveTheFinishedRoundAsItWas) {
    for (const bool livesLost : {false, true}) {
        SCOPED_TRACE(livesLost ? "lives lost on question 20" : "twenty questions");
        folder.Write("subject/q.dat", Questions(5));
        FakePlatformReset();
        ResetGameState();
        SetWorkingFolder(folder.path.string());
        FakeSetProfileFolder(profile.path.string());
        ASSERT_TRUE(Start());
        if (livesLost) {
            while (QuestionNumber < 20) TapKey(KeyF5);
            CorrectCount = 17;
            WrongCount = 3;
            Lives = 0;
            ShowReport(4);   // as the outcome of the last life lost on question 20
        } else {
            while (QuestionNumber <= 20) TapKey(KeyF5);
        }
        ASSERT_GT(ReportGrade, 0);
        Frames(1);
        const std::string card = ReportText;
        const int grade = ReportGrade, number = QuestionNumber, cursor = QuestionCursor;
        const int correct = CorrectCount, wrong = WrongCount;

        TapKey(KeyF5);
        folder.Write("subject/q.dat", Questions(5, "Edited"));
        TapKey(KeyF6);
        EXPECT_EQ(ReportText, card);
        EXPECT_EQ(ReportGrade, grade);
        EXPECT_EQ(QuestionNumber, number);
        EXPECT_EQ(CorrectCount, correct);
        EXPECT_EQ(WrongCount, wrong);
        EXPECT_EQ(NotepadOpen, 1);
        EXPECT_EQ(QuestionCursor, cursor) << "the next round goes on where this one stopped";
        EXPECT_EQ(QuestionBank[cursor].Text, "Edited " + std::to_string(cursor) + "?") << "the file was read again";

        TapKey(KeyEnter);
        Frames(1);          // the release closes the card: the hub
        ASSERT_EQ(NotepadOpen, 0);
        EnterScreen(1);     // the next round's first question, with the file's new text
        EXPECT_EQ(QuestionText, "Edited " + std::to_string(cursor % 5 + 1) + "?");
        ShutDownGame();
    }
}

// F6 at the moment an author's editor is rewriting the file: the game shows why nothing
// changed and goes on with the question and the bank it had.
TEST_F(Startup, ReloadOfAnUnreadableOrEmptyFileKeepsTheGameAndItsQuestion) {
    ASSERT_TRUE(Start());
    EnterScreen(1);
    TapKey(KeyF5);
    const std::string text = QuestionText;
    const int cursor = QuestionCursor, number = QuestionNumber, correct = CorrectAnswer;
    struct Case {
        const char* name;
        bool write;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"vanished", false, "", "Could not read question file.. subject\\q.dat"},
        {"emptied", true, "", "The question file holds no questions: subject\\q.dat"},
        {"blank lines only", true, "\r\n\r\n  \r\n", "The question file holds no questions: subject\\q.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder.path / "subject/q.dat");
        if (c.write) folder.Write("subject/q.dat", c.bytes);
        FakeMessages().clear();
        TapKey(KeyF6);   // both frames of the tap must go on
        ASSERT_EQ(FakeMessages().size(), 1u);
        EXPECT_EQ(FakeMessages()[0].text, c.message);
        EXPECT_EQ(QuestionText, text);
        EXPECT_EQ(QuestionCursor, cursor);
        EXPECT_EQ(QuestionNumber, number) << "no new question was presented";
        EXPECT_EQ(CorrectAnswer, correct);
        EXPECT_EQ(QuestionCount, 5);
        EXPECT_EQ(CurrentScreen, 1);
    }

    // The bank kept is the one in use: F5 goes on to its next question.
    TapKey(KeyF5);
    EXPECT_EQ(QuestionText, "Question " + std::to_string(cursor % 5 + 1) + "?");
    // Once the file is whole again, F6 reads it.
    folder.Write("subject/q.dat", Questions(5, "Saved"));
    TapKey(KeyF6);
    EXPECT_EQ(QuestionText, "Saved " + std::to_string(cursor % 5 + 1) + "?");
}

TEST_F(Startup, KeysAreIgnoredWhileTheWindowIsInactive) {
    ASSERT_TRUE(Start());
    const int number = QuestionNumber;
    FakeSetSurfaceActive(false);
    TapKey(KeyF5);
    EXPECT_EQ(QuestionNumber, number);
}

TEST_F(Startup, EscapeReturnsFromAGameButDoesNothingOnTheHub) {
    ASSERT_TRUE(Start());
    FakeSetKey(KeyEscape, true);
    Frames(2);
    EXPECT_EQ(CurrentScreen, 0);
    FakeSetKey(KeyEscape, false);
    EnterScreen(1);
    Frames(1);
    FakeSetKey(KeyEscape, true);
    Frames(1);
    EXPECT_EQ(CurrentScreen, 0);
}

TEST_F(Startup, ClosingTheWindowEndsTheProgramButFullScreenIgnoresIt) {
    ASSERT_TRUE(Start());
    FakeRequestClose();
    EXPECT_FALSE(RunFrame());

    FakePlatformReset();
    ResetGameState();
    FakeSetProfileFolder(profile.path.string());
    FakeClickControl(3);    // "Full-Screen"
    FakeClickControl(10);   // "Start >>"
    ASSERT_TRUE(StartProgram());
    EXPECT_FALSE(FakeSurfaceWindowed());
    FakeRequestClose();
    EXPECT_TRUE(RunFrame());
}

// A desktop logging out, `kill` or Ctrl+C ends the game through its own shutdown, in a window
// and in full screen alike (where the close box is ignored).
TEST_F(Startup, StopSignalsEndTheLoopInAWindowAndInFullScreen) {
    const std::pair<const char*, int> signals[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
    for (bool windowed : {true, false}) {
        for (const auto& [name, number] : signals) {
            SCOPED_TRACE(std::string(name) + (windowed ? " in a window" : " in full screen"));
            ShutDownGame();
            FakePlatformReset();
            ResetGameState();
            FakeSetProfileFolder(profile.path.string());
            if (!windowed) FakeClickControl(3);   // "Full-Screen"
            ASSERT_TRUE(Start());
            ASSERT_EQ(FakeSurfaceWindowed(), windowed);
            CatchStopSignals();
            Frames(3);
            EnterScreen(1);
            Frames(3);
            std::raise(number);   // caught: the test process lives on
            EXPECT_TRUE(StopRequested());
            EXPECT_FALSE(RunFrame());
            EXPECT_TRUE(FakeMessages().empty());
            ReleaseStopSignals();
        }
    }
}

TEST_F(Startup, StopSignalDuringTheOptionsWindowOpensNoSurface) {
    CatchStopSignals();
    std::raise(SIGTERM);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(FakeSurfaceOpen());
    EXPECT_TRUE(FakeMessages().empty());
    ReleaseStopSignals();
}

// Every run of the real program starts where the one before it did not: the generator is
// seeded from the system. Each run here starts from the generator's state at process start,
// as a freshly started program would.
TEST_F(Startup, EachRunOfTheProgramStartsOnItsOwnQuestion) {
    folder.Write("subject/q.dat", Questions(1000));
    std::pair<std::string, int> runs[2];
    for (auto& run : runs) {
        FakePlatformReset();
        FakeSetProfileFolder(profile.path.string());
        FakeClickControl(10);   // "Start >>"
        SeedRandom(12345);      // the state every new process starts in
        SetWorkingFolder(folder.path.string());
        ASSERT_TRUE(BeginGame({}));
        ASSERT_FALSE(QuestionText.empty()) << "the program did not reach its first question";
        run = {QuestionText, Random(1000000000)};
        ShutDownGame();
    }
    SeedRandom(12345);
    ReleaseStopSignals();
    EXPECT_FALSE(runs[0].first.empty());
    EXPECT_NE(runs[0], runs[1]) << "two runs began on " << runs[0].first << " and drew the same number";
}

}  // namespace
