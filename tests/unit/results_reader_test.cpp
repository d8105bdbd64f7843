// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the results book back: torn and damaged lines, copies, rounds known only from their
// answers, and folders read together.
#include "results/results_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "results/csv_line.h"
#include "results/results_columns.h"
#include "temp_folder.h"

namespace {

// A rounds record in column order: id, started, finished, student, subject, game 5, outcome,
// grade, right 20, wrong 1, two zeros, and 300 seconds. With the default start, finished (12:20)
// is 300 s after started (12:15).
std::string RoundLine(const std::string& id, const std::string& student, const std::string& outcome = "report",
                      const std::string& grade = "A", const std::string& started = "2024-06-11T12:15:00+02:00") {
    return CsvLine({id, started, "2024-06-11T12:20:00+02:00", student, "Number Bonds", "5", outcome, grade, "20", "1",
                    "0", "0", "300"});
}

// `time` supplies the minutes and seconds after 12 o'clock. The fixed "5" is the right answer,
// which the reader keeps as RightAnswer.
std::string AnswerLine(const std::string& id, const std::string& time, const std::string& question,
                       const std::string& answer, const std::string& result) {
    return CsvLine({id, "2024-06-11T12:" + time + "+02:00", "Ann", "Number Bonds", "5", question, answer, "5", result});
}

// Rounds and answers keep their texts as numbers into data.Texts. at() makes a bad number fail the
// test instead of reading past the end.
const std::string& Text(const ResultsData& data, std::uint32_t number) { return data.Texts.at(number); }

// The answers are written out of order (16:30, 16:10, 17:00) and are read back sorted by time. A
// quoted question with a comma and doubled quotes comes back intact.
TEST(ResultsReader, ReadsRoundsAndTheirAnswersInTimeOrder) {
    ResultsData data;
    ReadResultsTexts(
        {{"pc1-ann-rounds.csv", RoundsHeader + RoundLine("r1", "Ann")},
         {"pc1-ann-answers.csv", AnswersHeader + AnswerLine("r1", "16:30", "What is 2 + 3?", "5", "right") +
                                     AnswerLine("r1", "16:10", "What is 2 + 3?", "4", "wrong") +
                                     AnswerLine("r1", "17:00", "What, \"now\"?", "", "lost")}},
        data);
    ASSERT_EQ(data.Rounds.size(), 1u);
    const BookRound& round = data.Rounds[0];
    EXPECT_EQ(Text(data, round.Id), "r1");
    EXPECT_EQ(Text(data, round.Student), "Ann");
    EXPECT_EQ(Text(data, round.Subject), "Number Bonds");
    EXPECT_EQ(round.Started, 1718100900);
    EXPECT_EQ(round.Offset, 7200);
    EXPECT_EQ(round.Finished - round.Started, 300);
    EXPECT_EQ(round.Game, 5);
    EXPECT_EQ(round.Outcome, RoundOutcome::Report);
    EXPECT_EQ(round.Grade, 2);
    EXPECT_EQ(round.Right, 20);
    EXPECT_EQ(round.Wrong, 1);
    EXPECT_EQ(round.Seconds, 300);
    ASSERT_EQ(round.AnswerCount, 3u);
    // A round's answers lie side by side in data.Answers, starting at FirstAnswer and running
    // AnswerCount entries.
    const BookAnswer* answers = &data.Answers[round.FirstAnswer];
    EXPECT_EQ(answers[0].Result, AnswerResult::Wrong);
    EXPECT_EQ(Text(data, answers[0].Answer), "4");
    EXPECT_EQ(answers[1].Result, AnswerResult::Right);
    EXPECT_EQ(Text(data, answers[2].Question), "What, \"now\"?");
    EXPECT_EQ(answers[2].Result, AnswerResult::Lost);
    EXPECT_EQ(Text(data, answers[2].RightAnswer), "5");
    EXPECT_EQ(answers[0].Question, answers[1].Question) << "one text, stored once";
    // Both files are counted, and their header rows are not counted as skipped lines.
    EXPECT_EQ(data.Files, 2);
    EXPECT_EQ(data.LinesSkipped, 0);
}

// Every line between r2 and r5 is damaged in its own way. Each is left out without disturbing the
// lines that follow, and r5's empty grade is read as 0. The unterminated last line is left over as
// a torn tail.
TEST(ResultsReader, LeavesOutTornAndDamagedLinesAndSpoilsNothingAfterThem) {
    const std::string good = RoundLine("r1", "Ann");
    ResultsData data;
    ReadResultsTexts({{"a-rounds.csv", RoundsHeader + good.substr(0, 20) + "\r\n" +  // torn, closed off by the next
                                           RoundLine("r2", "Bo") + "r3,\"open quote\r\n" +  // torn inside a quote
                                           RoundLine("r4", "Cy", "won") +                   // not an outcome
                                           "just,three,fields\r\n" + RoundsHeader +         // a second header row
                                           RoundLine("r5", "Di", "left", "") + good.substr(0, 40)}},  // torn last line
                     data);
    ASSERT_EQ(data.Rounds.size(), 2u);
    EXPECT_EQ(Text(data, data.Rounds[0].Student), "Bo");
    EXPECT_EQ(Text(data, data.Rounds[1].Student), "Di");
    EXPECT_EQ(data.Rounds[1].Outcome, RoundOutcome::Left);
    EXPECT_EQ(data.Rounds[1].Grade, 0);
    EXPECT_EQ(data.LinesSkipped, 5);
}

TEST(ResultsReader, ATornRoundClosedOffIsNeverTakenForTheWholeOneWrittenAgainAfterIt) {
    // Cut short in its last number ("30" of "300") by a full disk, closed off by the writer,
    // then written whole.
    const std::string whole = RoundLine("r1", "Ann");
    ResultsData data;
    // whole ends in "300\r\n", so cutting 3 bytes leaves ",30". The appended ",#torn" adds a
    // field, so the line does not pass as a round; it counts as skipped and not as a copy.
    ReadResultsTexts({{"pc-ann-rounds.csv", whole.substr(0, whole.size() - 3) + ",#torn\r\n" + whole}}, data);
    ASSERT_EQ(data.Rounds.size(), 1u);
    EXPECT_EQ(data.Rounds[0].Seconds, 300);
    EXPECT_EQ(data.LinesSkipped, 1);
    EXPECT_EQ(data.Copies, 0);
}

TEST(ResultsReader, KeepsARecordFoundTwiceOnce) {
    // A move of waiting records cut short writes some of them a second time.
    const std::string answers =
        AnswerLine("r1", "16:10", "Q", "4", "wrong") + AnswerLine("r1", "16:30", "Q", "5", "right");
    ResultsData data;
    // The repeated round is 1 copy, the doubled answers are 2, and the waiting file's answer is 1
    // more, for 4 copies.
    ReadResultsTexts({{"pc-ann-rounds.csv", RoundLine("r1", "Ann") + RoundLine("r1", "Ann")},
                      {"pc-ann-answers.csv", answers + answers},
                      {"waiting/pc-ann-answers.csv", AnswerLine("r1", "16:30", "Q", "5", "right")}},
                     data);
    ASSERT_EQ(data.Rounds.size(), 1u);
    EXPECT_EQ(data.Rounds[0].AnswerCount, 2u);
    EXPECT_EQ(data.Copies, 4);
}

TEST(ResultsReader, AnswersWithoutTheirRoundMakeAnUnfinishedRound) {
    // A game killed before its round ended, or still running on another computer.
    ResultsData data;
    // The round is built from its answers alone. The times 12:10:00 to 12:12:00 give 120 seconds,
    // the student comes from the answer lines, and with no rounds line the grade is 0.
    ReadResultsTexts({{"pc-ann-answers.csv", AnswerLine("lone", "10:00", "Q", "4", "wrong") +
                                                 AnswerLine("lone", "11:30", "Q", "5", "right") +
                                                 AnswerLine("lone", "12:00", "R", "", "skipped")}},
                     data);
    ASSERT_EQ(data.Rounds.size(), 1u);
    const BookRound& round = data.Rounds[0];
    EXPECT_EQ(round.Outcome, RoundOutcome::Unfinished);
    EXPECT_EQ(Text(data, round.Student), "Ann");
    EXPECT_EQ(round.Right, 1);
    EXPECT_EQ(round.Wrong, 1);
    EXPECT_EQ(round.Skipped, 1);
    EXPECT_EQ(round.Seconds, 120);
    EXPECT_EQ(round.Grade, 0);
}

TEST(ResultsReader, ReadsEveryBookFileOfTheFoldersOnceAndSaysWhatItCouldNotRead) {
    TempFolder folder;
    folder.Write("share/pc1-ann-rounds.csv", RoundsHeader + RoundLine("r1", "Ann"));
    folder.Write("share/pc2-bo-rounds.csv", RoundsHeader + RoundLine("r2", "Bo"));
    folder.Write("share/pc2-bo-answers.csv", AnswersHeader + AnswerLine("r2", "16:10", "Q", "5", "right"));
    folder.Write("share/notes.txt", "not a book file");
    // This file has no header row, nor does the waiting file below; files are read without one.
    folder.Write("share/.pc3-cy-rounds.csv", RoundLine("r3", "Cy"));  // hidden: a copy in the making
    folder.Write("local/waiting/pc1-ann-rounds.csv", RoundLine("r4", "Ann"));
    mkdir(folder.Path("share/pc9-x-rounds.csv.d").c_str(), 0755);
    mkdir(folder.Path("share/pc8-x-rounds.csv").c_str(), 0755);  // a folder by a book file's name

    ResultsData data;
    // share is given twice, once with a trailing slash, yet it is read once. The missing folder is
    // passed over silently.
    ReadResultsFolders(
        {folder.Path("share"), folder.Path("share") + "/", folder.Path("local/waiting"), folder.Path("missing")}, data);
    // The three rounds are r1, r2 and the waiting r4. The hidden .pc3 file, notes.txt and the
    // .csv.d folder are not read, so Files is 4.
    EXPECT_EQ(data.Rounds.size(), 3u);
    EXPECT_EQ(data.Answers.size(), 1u);
    EXPECT_EQ(data.Files, 4);
    ASSERT_EQ(data.Problems.size(), 1u) << "a missing folder is no problem; a folder named like a file is";
    EXPECT_NE(data.Problems[0].find("pc8-x-rounds.csv"), std::string::npos) << data.Problems[0];
}

}  // namespace
