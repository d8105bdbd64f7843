// SPDX-License-Identifier: GPL-3.0-or-later
// Recording the rounds and answers of the game as CSV lines for the writer thread.
#include "results/results_book.h"

#include <random>

#include "app/screen.h"
#include "content/question_bank.h"
#include "platform/clock.h"
#include "platform/record_files.h"
#include "quiz/judgement.h"
#include "quiz/notepad.h"
#include "quiz/rounds.h"
#include "quiz/screens.h"
#include "results/csv_line.h"
#include "results/record_time.h"
#include "results/record_writer.h"
#include "results/results_columns.h"
#include "results/results_places.h"

int RoundRecording = 0;
std::string RoundId;
int RoundRight = 0, RoundWrong = 0, RoundLost = 0, RoundSkipped = 0;

namespace {

std::string Stem;  // "<host>-<user>" of this game's files
std::string RoundStudent, RoundSubject, RoundGame;
WallClockTime RoundStarted;
std::uint64_t RoundStartedTicks = 0;

// Its own generator: the game's seeded one must give tests the same scenes as ever.
std::string RandomPart() {
    static std::mt19937_64 generator{std::random_device{}()};
    char text[17];
    std::snprintf(text, sizeof text, "%08llx", static_cast<unsigned long long>(generator() & 0xFFFFFFFFu));
    return text;
}

// The subject's name as the window caption shows it after "Quillbrook Rizizer - ".
std::string SubjectName() {
    const std::string prefix = "Quillbrook Rizizer - ";
    return WindowTitle.compare(0, prefix.size(), prefix) == 0 ? WindowTitle.substr(prefix.size()) : WindowTitle;
}

// The question as the child read it: ";" breaks its lines on the blackboard.
std::string QuestionAsRead() {
    const bool inBank = QuestionCursor >= 1 && QuestionCursor < static_cast<int>(QuestionBank.size());
    std::string text = inBank ? QuestionBank[QuestionCursor].Text : QuestionText;
    std::string out;
    for (char c : text) {
        if (c == ';') c = ' ';
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string ChoiceAnswer(int choice) { return choice >= 1 && choice <= 4 ? ChoiceText[choice - 1] : std::string(); }

void QueueAnswer(const std::string& answer, const char* result) {
    if (RoundRecording != 1) return;
    QueueRecord(AnswersFile, CsvLine({RoundId, FormatRecordTime(WallClockNow()), RoundStudent, RoundSubject,
                                      std::to_string(CurrentScreen), QuestionAsRead(), answer,
                                      ChoiceAnswer(CorrectAnswer), result}));
}

void QueueRound(const char* outcome, int grade) {
    const WallClockTime finished = WallClockNow();
    // Seconds by the game's own clock: the calendar may be set while a round runs.
    const std::uint64_t ticks = TickCount() - RoundStartedTicks;
    QueueRecord(RoundsFile,
                CsvLine({RoundId, FormatRecordTime(RoundStarted), FormatRecordTime(finished), RoundStudent,
                         RoundSubject, RoundGame, outcome, GradeLetters[grade >= 1 && grade <= 5 ? grade : 0],
                         std::to_string(RoundRight), std::to_string(RoundWrong), std::to_string(RoundLost),
                         std::to_string(RoundSkipped), std::to_string((ticks + 500) / 1000)}));
}

}  // namespace

void OpenResultsBook() {
    const ResultsFolderSetting setting = ReadResultsFolderSetting();
    const std::string local = LocalResultsFolder();
    if (setting.Folder.empty()) return;  // no home folder: nowhere to keep a book
    Stem = RecordFileStem(MachineName(), AccountName());
    RecordWriterPlaces places;
    places.ResultsFolder = setting.Folder;
    places.Stem = Stem;
    places.MakeResultsFolder = setting.Folder == local;
    if (setting.Folder != local) places.WaitingFolder = WaitingResultsFolder();
    StartRecordWriter(places);
}

void RecordRoundBegins() {
    if (RoundRecording != 0) return;
    RoundRecording = 1;
    RoundStarted = WallClockNow();
    RoundStartedTicks = TickCount();
    RoundId = Stem + "-" + CompactRecordTime(RoundStarted) + "-" + RandomPart();
    RoundStudent = StudentName;
    RoundSubject = SubjectName();
    RoundGame = RandomGameMode == 1 ? "mix" : std::to_string(CurrentScreen);
    RoundRight = RoundWrong = RoundLost = RoundSkipped = 0;
}

void RecordAnswer(int choice) {
    if (RoundRecording != 1) return;
    const bool right = choice == CorrectAnswer;
    ++(right ? RoundRight : RoundWrong);
    QueueAnswer(ChoiceAnswer(choice), right ? "right" : "wrong");
}

void RecordLostQuestion() {
    if (RoundRecording != 1) return;
    ++RoundLost;
    QueueAnswer(std::string(), "lost");
}

void RecordSkippedQuestion() {
    // Only a question on a game's screen counts: on the hub no question is shown.
    if (RoundRecording != 1 || CurrentScreen < 1 || QuestionNumber < 1 || QuestionNumber > 20) return;
    if (QuestionOpen == 0 && QuestionForfeited == 0 && ChosenAnswer == CorrectAnswer) return;  // answered right
    ++RoundSkipped;
    QueueAnswer(std::string(), "skipped");
}

void RecordRoundReport(int grade) {
    if (RoundRecording != 1) return;
    QueueRound("report", grade);
    RoundRecording = 2;
}

void RecordRoundLeft() {
    if (RoundRecording == 1) QueueRound("left", 0);
    RoundRecording = 0;
}

void CloseResultsBook() {
    RecordRoundLeft();
    StopRecordWriter(ClosingWaitMs);
}

void ResetResultsBook() {
    if (RecordWriterRunning()) StopRecordWriter(ClosingWaitMs);
    RoundRecording = 0;
    RoundId.clear();
    RoundRight = RoundWrong = RoundLost = RoundSkipped = 0;
    Stem.clear();
    RoundStudent.clear();
    RoundSubject.clear();
    RoundGame.clear();
    RoundStarted = WallClockTime{};
    RoundStartedTicks = 0;
}
