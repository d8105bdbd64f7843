// SPDX-License-Identifier: GPL-3.0-or-later
// The results book through the real program on the fake platform: every answer (right,
// wrong, lost to a hazard, skipped with F5) and every round (to its report card, or left by
// Escape, by closing the window or by a stop signal) becomes one line, as it happens.
#include "results/results_book.h"

#include <csignal>

#include "coffins_autopilot.h"
#include "every_autopilot.h"
#include "platform/stop_signals.h"
#include "results/record_time.h"
#include "results/record_writer.h"
#include "results/results_columns.h"
#include "results/results_places.h"
#include "results_test_support.h"
#include "round_support.h"

namespace {

constexpr int KeyF5 = 63;

class ResultsBookRound : public GameRound {
protected:
    ScopedEnvironment environment;
    TempFolder settings;

    void SetUp() override {
        // No settings file of the machine plays a part; the files themselves live in the fake.
        environment.Set("XDG_CONFIG_HOME", settings.Path("user"));
        environment.Set("XDG_CONFIG_DIRS", settings.Path("system"));
        environment.Set("XDG_DATA_HOME", "/book-test/data");
        GameRound::SetUp();
        ResetEveryAutopilot();
    }

    static std::string BookFile(const std::string& kind) {
        return LocalResultsFolder() + "testhost-tester-" + kind + ".csv";
    }

    // What the book holds once the writer has caught up.
    CsvRows Rounds() {
        EXPECT_TRUE(RecordsSettled(5000));
        return RowsOf(FakeRecordFile(BookFile("rounds")), RoundsHeader);
    }
    CsvRows Answers() {
        EXPECT_TRUE(RecordsSettled(5000));
        return RowsOf(FakeRecordFile(BookFile("answers")), AnswersHeader);
    }

    // Plays game 5 until the question is answered, rightly or not, and its countdown runs.
    void Pick(CoffinGoal goal) {
        for (int i = 0; i < 5000 && (QuestionOpen == 1 || TipShown == 1) && !HasFatalFailure(); ++i)
            StudentFrame([goal] { return CoffinsAutopilot(goal, CorrectAnswer); });
        ASSERT_EQ(QuestionOpen, 0);
    }

    // ... and waits for the countdown's outcome: an open question again.
    void AwaitNextQuestion() {
        for (int i = 0; i < 2000 && (QuestionOpen == 0 || TipShown == 1 || NotepadOpen == 1) && !HasFatalFailure(); ++i)
            StudentFrame([] { return AutopilotInput{}; });
        ASSERT_EQ(QuestionOpen, 1);
    }

    static std::string QuestionOnShow() { return QuestionBank[QuestionCursor].Text; }

    // An answer row as the book must hold it.
    static void ExpectAnswer(const std::vector<std::string>& row, const std::string& round, const std::string& question,
                             const std::string& answer, const std::string& right, const std::string& result,
                             const std::string& game = "5") {
        ASSERT_EQ(row.size(), static_cast<std::size_t>(AnswerColumns));
        EXPECT_EQ(row[AnswerRoundColumn], round);
        WallClockTime time;
        EXPECT_TRUE(ParseRecordTime(row[AnswerTimeColumn], time)) << row[AnswerTimeColumn];
        EXPECT_EQ(row[AnswerStudentColumn], "Ann");
        EXPECT_EQ(row[AnswerSubjectColumn], "Number Bonds");
        EXPECT_EQ(row[AnswerGameColumn], game);
        EXPECT_EQ(row[AnswerQuestionColumn], question);
        EXPECT_EQ(row[AnswerTextColumn], answer);
        EXPECT_EQ(row[AnswerRightColumn], right);
        EXPECT_EQ(row[AnswerResultColumn], result);
    }

    // A rounds row: the outcome, the grade and the four counts.
    static void ExpectRound(const std::vector<std::string>& row, const std::string& outcome, const std::string& grade,
                            int right, int wrong, int lost, int skipped, const std::string& game = "5") {
        ASSERT_EQ(row.size(), static_cast<std::size_t>(RoundColumns));
        EXPECT_EQ(row[RoundStudentColumn], "Ann");
        EXPECT_EQ(row[RoundSubjectColumn], "Number Bonds");
        EXPECT_EQ(row[RoundGameColumn], game);
        EXPECT_EQ(row[RoundOutcomeColumn], outcome);
        EXPECT_EQ(row[RoundGradeColumn], grade);
        EXPECT_EQ(row[RoundRightColumn], std::to_string(right));
        EXPECT_EQ(row[RoundWrongColumn], std::to_string(wrong));
        EXPECT_EQ(row[RoundLostColumn], std::to_string(lost));
        EXPECT_EQ(row[RoundSkippedColumn], std::to_string(skipped));
        WallClockTime started, finished;
        ASSERT_TRUE(ParseRecordTime(row[RoundStartedColumn], started)) << row[RoundStartedColumn];
        ASSERT_TRUE(ParseRecordTime(row[RoundFinishedColumn], finished)) << row[RoundFinishedColumn];
        EXPECT_EQ(started.OffsetSeconds, 7200) << "the machine's offset from UTC";
        // The fake calendar runs with the game's clock: the seconds agree with the two times.
        EXPECT_NEAR(std::stoll(row[RoundSecondsColumn]), finished.Seconds - started.Seconds, 1);
    }

    // Into game 5 as Ann, with one wrong answer given: a round that something then leaves.
    void WrongAnswerInGameFive() {
        EnterGameAsAnn(5);
        Pick(CoffinGoal::WrongColour);
        ASSERT_EQ(Answers().size(), 1u);
        EXPECT_TRUE(Rounds().empty()) << "a round's line comes when it ends";
    }

    void ExpectLeftAfterOneWrongAnswer() {
        const CsvRows rounds = Rounds();
        ASSERT_EQ(rounds.size(), 1u);
        ExpectRound(rounds[0], "left", "", 0, 1, 0, 0);
        EXPECT_EQ(rounds[0][RoundIdColumn], Answers()[0][AnswerRoundColumn]);
    }
};

TEST_F(ResultsBookRound, RightAndWrongAnswersAreRecordedAsTheyHappenWithTheirTexts) {
    EnterGameAsAnn(5);
    const BankQuestion question = QuestionBank[QuestionCursor];
    Pick(CoffinGoal::WrongColour);
    const int wrong = ChosenAnswer;
    // The line is there while the feedback still runs, before anything else happens.
    CsvRows answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    const std::string round = RoundId;
    ExpectAnswer(answers[0], round, question.Text, question.ChoiceTexts[wrong],
                 question.ChoiceTexts[question.RightChoice], "wrong");

    AwaitNextQuestion();
    EXPECT_EQ(QuestionOnShow(), question.Text) << "a wrong answer asks the same question again";
    Pick(CoffinGoal::Colour);
    answers = Answers();
    ASSERT_EQ(answers.size(), 2u);
    ExpectAnswer(answers[1], round, question.Text, question.ChoiceTexts[question.RightChoice],
                 question.ChoiceTexts[question.RightChoice], "right");
    EXPECT_LE(answers[0][AnswerTimeColumn], answers[1][AnswerTimeColumn]);
    EXPECT_TRUE(Rounds().empty());
}

TEST_F(ResultsBookRound, QuestionsLostToTheZombieAreRecordedLostAndTheRoundEndsWithItsGrade) {
    EnterGameAsAnn(1);
    PlayUntilReport(
        [] { return JumperAutopilot(CorrectCount < 2 ? AutopilotGoal::Gem : AutopilotGoal::Zombie, CorrectAnswer); });
    ExpectLostToTheHazard();

    const CsvRows answers = Answers();
    ASSERT_EQ(answers.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(answers[i][AnswerResultColumn], i < 2 ? "right" : "lost");
        if (i >= 2) {
            EXPECT_EQ(answers[i][AnswerTextColumn], "") << "no choice was made";
        }
        EXPECT_NE(answers[i][AnswerRightColumn], "");
        EXPECT_EQ(answers[i][AnswerGameColumn], "1");
    }
    const CsvRows rounds = Rounds();
    ASSERT_EQ(rounds.size(), 1u);
    ExpectRound(rounds[0], "report", "F", 2, 0, 3, 0, "1");
}

TEST_F(ResultsBookRound, F5SkipsTheQuestionOnShowButNotOneAnsweredRightNorOnTheHub) {
    TapKey(KeyF5);  // on the hub: no round, no question on show
    EnterGameAsAnn(5);
    Click();
    const BankQuestion skipped = QuestionBank[QuestionCursor];
    TapKey(KeyF5);
    EXPECT_NE(QuestionOnShow(), skipped.Text);
    CsvRows answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    ExpectAnswer(answers[0], RoundId, skipped.Text, "", skipped.ChoiceTexts[skipped.RightChoice], "skipped");

    // F5 during the countdown of a right answer passes over nothing: the question was answered.
    Pick(CoffinGoal::Colour);
    TapKey(KeyF5);
    answers = Answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1][AnswerResultColumn], "right");

    // After a wrong answer, F5 passes over the question that would have come again.
    Pick(CoffinGoal::WrongColour);
    TapKey(KeyF5);
    answers = Answers();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[2][AnswerResultColumn], "wrong");
    EXPECT_EQ(answers[3][AnswerResultColumn], "skipped");
    EXPECT_EQ(answers[3][AnswerQuestionColumn], answers[2][AnswerQuestionColumn]);

    PressEscape();
    const CsvRows rounds = Rounds();
    ASSERT_EQ(rounds.size(), 1u);
    ExpectRound(rounds[0], "left", "", 1, 1, 0, 2);
}

TEST_F(ResultsBookRound, AWholeRoundToTheReportCardIsOneRoundOfTwentyRightAnswers) {
    EnterGameAsAnn(5);
    PlayUntilReport([] { return CoffinsAutopilot(CoffinGoal::Colour, CorrectAnswer); });
    ASSERT_EQ(ReportGrade, 1);
    const std::string round = RoundId;
    EXPECT_EQ(round.rfind("testhost-tester-20240611T", 0), 0u) << round;

    CsvRows rounds = Rounds();
    ASSERT_EQ(rounds.size(), 1u);
    ExpectRound(rounds[0], "report", "AA", 20, 0, 0, 0);
    EXPECT_EQ(rounds[0][RoundIdColumn], round);
    const CsvRows answers = Answers();
    ASSERT_EQ(answers.size(), 20u);
    for (const auto& row : answers) {
        EXPECT_EQ(row[AnswerRoundColumn], round);
        EXPECT_EQ(row[AnswerResultColumn], "right");
        EXPECT_EQ(row[AnswerTextColumn], row[AnswerRightColumn]);
    }

    // F5 on the report card, the card dismissed, the hub: still the one round.
    TapKey(KeyF5);
    Click();
    ASSERT_EQ(CurrentScreen, 0);
    EXPECT_EQ(Rounds().size(), 1u);
    EXPECT_EQ(Answers().size(), 20u);

    // The next round has an id of its own.
    ClickGameButton(5);
    Pick(CoffinGoal::Colour);
    EXPECT_NE(RoundId, round);
    PressEscape();
    rounds = Rounds();
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[1][RoundOutcomeColumn], "left");
    EXPECT_EQ(rounds[1][RoundIdColumn], RoundId);
}

TEST_F(ResultsBookRound, EscapeMidRoundLeavesTheRound) {
    WrongAnswerInGameFive();
    PressEscape();
    ASSERT_EQ(CurrentScreen, 0);
    ExpectLeftAfterOneWrongAnswer();
    // Nothing more comes of it on the hub.
    for (int i = 0; i < 700; ++i) Press({});
    EXPECT_EQ(Rounds().size(), 1u);
}

TEST_F(ResultsBookRound, ClosingTheWindowMidRoundLeavesTheRound) {
    WrongAnswerInGameFive();
    FakeRequestClose();
    ASSERT_FALSE(RunFrame());
    ShutDownGame();
    ExpectLeftAfterOneWrongAnswer();
}

TEST_F(ResultsBookRound, AStopSignalMidRoundLeavesTheRound) {
    CatchStopSignals();
    WrongAnswerInGameFive();
    std::raise(SIGTERM);
    ASSERT_FALSE(RunFrame());
    ShutDownGame();
    ExpectLeftAfterOneWrongAnswer();
}

TEST_F(ResultsBookRound, AMixRoundIsRecordedAsMixWithTheGameOfEachAnswer) {
    StudentName = "Ann";
    ClickGameButton(6);
    const int first = CurrentScreen;
    for (int i = 0; i < 40000 && CorrectCount < 2 && !HasFatalFailure(); ++i) StudentFrame(SteerToTheRightAnswer);
    ASSERT_EQ(CorrectCount, 2);
    PressEscape();
    const CsvRows answers = Answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0][AnswerGameColumn], std::to_string(first));
    EXPECT_EQ(answers[1][AnswerGameColumn], std::to_string(first % 5 + 1));
    const CsvRows rounds = Rounds();
    ASSERT_EQ(rounds.size(), 1u);
    ExpectRound(rounds[0], "left", "", 2, 0, 0, 0, "mix");
}

TEST_F(ResultsBookRound, TextsAreWrittenAsTheChildReadThemInUtf8) {
    // A name in Windows-1252 bytes (as older preferences files kept it), a question whose ";"
    // breaks its line on the blackboard.
    StudentName = "Zo\xEB";
    ClickGameButton(5);
    Click();
    QuestionBank[QuestionCursor].Text = "What is;2, \"plus\" 3?";
    TapKey(KeyF5);
    ASSERT_EQ(Answers().size(), 1u);
    const std::string text = FakeRecordFile(BookFile("answers"));
    EXPECT_NE(text.find(",Zo\xC3\xAB,"), std::string::npos) << text;
    EXPECT_NE(text.find(",\"What is 2, \"\"plus\"\" 3?\","), std::string::npos) << text;
}

}  // namespace

namespace {

// The class's shared folder named in the user's settings, and failing in every way a folder can.
class SharedFolderRound : public ResultsBookRound {
protected:
    const std::string share = "/mnt/school/4b";
    void SetUp() override {
        settings.Write("user/quillbrook/settings.ini", "results_folder=" + share + "\n");
        ResultsBookRound::SetUp();
    }
    std::string WaitingFile(const std::string& kind) const {
        return WaitingResultsFolder() + "testhost-tester-" + kind + ".csv";
    }
    std::string SharedFile(const std::string& kind) const { return share + "/testhost-tester-" + kind + ".csv"; }
};

TEST_F(SharedFolderRound, AFailingFolderKeepsTheGameGoingAndItsRecordsWaitUntilItWorks) {
    const struct {
        const char* what;
        FakeRecordFault fault;
        bool present;
    } folders[] = {
        {"read-only", FakeRecordFault::ReadOnly, true},
        {"full", FakeRecordFault::Full, true},
        {"vanished", FakeRecordFault::None, false},
    };
    for (const auto& folder : folders) {
        SCOPED_TRACE(folder.what);
        FakeSetRecordFolder(share, folder.present);
        FakeSetRecordFault(share, folder.fault, 0);
        EnterGameAsAnn(5);
        Pick(CoffinGoal::WrongColour);
        AwaitNextQuestion();
        Pick(CoffinGoal::Colour);
        PressEscape();
        ASSERT_EQ(CurrentScreen, 0) << "the game went on";
        ASSERT_TRUE(RecordsSettled(5000));
        EXPECT_EQ(RowsOf(FakeRecordFile(WaitingFile("answers")), AnswersHeader).size(), 2u);
        EXPECT_EQ(RowsOf(FakeRecordFile(WaitingFile("rounds")), RoundsHeader).size(), 1u);

        // The folder works again: the next game takes the waiting records there first, in their order.
        ShutDownGame();
        FakeSetRecordFolder(share, true);
        FakeSetRecordFault(share, FakeRecordFault::None);
        ResetGameState();
        FakeClickControl(StartButton);
        ASSERT_TRUE(StartProgram());
        EnterGameAsAnn(5);
        Pick(CoffinGoal::Colour);
        PressEscape();
        ASSERT_TRUE(RecordsSettled(5000));
        EXPECT_FALSE(FakeRecordFileExists(WaitingFile("answers")));
        const CsvRows answers = RowsOf(FakeRecordFile(SharedFile("answers")), AnswersHeader);
        ASSERT_EQ(answers.size(), 3u);
        EXPECT_EQ(answers[0][AnswerResultColumn], "wrong");
        EXPECT_EQ(answers[2][AnswerRoundColumn], RoundId);
        EXPECT_EQ(RowsOf(FakeRecordFile(SharedFile("rounds")), RoundsHeader).size(), 2u);
        FakeSetRecordFolder(share, false);   // the next folder starts empty
    }
}

}  // namespace
