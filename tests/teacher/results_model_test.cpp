// SPDX-License-Identifier: GPL-3.0-or-later
// What the teacher's Results page works out from the results book.
#include "teacher/results_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/files.h"
#include "results/csv_line.h"
#include "results/results_columns.h"
#include "results/results_places.h"
#include "results_test_support.h"
#include "teacher/results_chart.h"
#include "teacher/results_settings.h"
#include "temp_folder.h"

namespace {

// Builds one rounds line whose start and end are both at `minute`. The minute picks the day and
// the time after 09:00, so 10 gives 2024-06-10T09:10 and 60 gives 2024-06-11T09:00. The last
// field, 270, shows up in the export as 4.5 minutes.
std::string Round(const std::string& id, const std::string& student, const std::string& subject, int minute, int right,
                  int wrong, int lost, const std::string& outcome = "report", const std::string& grade = "B") {
    const std::string at = "2024-06-1" + std::to_string(minute / 60) + "T09:" + (minute % 60 < 10 ? "0" : "") +
                           std::to_string(minute % 60) + ":00+02:00";
    return CsvLine({id, at, at, student, subject, "3", outcome, grade, std::to_string(right), std::to_string(wrong),
                    std::to_string(lost), "0", "270"});
}

// Every answer line is dated 2024-06-10 09:00 plus `second`, padded to two digits, and names Ann
// and Maths. The tests below therefore rely on the round id, not these fields, to tie an answer to
// its round.
std::string Answer(const std::string& id, int second, const std::string& question, const std::string& answer,
                   const std::string& right, const std::string& result) {
    return CsvLine({id, "2024-06-10T09:00:" + std::string(second < 10 ? "0" : "") + std::to_string(second) + "+02:00",
                    "Ann", "Maths", "3", question, answer, right, result});
}

// Feeds the two texts to ReadResultsTexts as one computer's rounds and answers files. The answers
// default to empty, for tests that only need rounds.
ResultsModel ModelOf(const std::string& rounds, const std::string& answers = std::string()) {
    ResultsData data;
    ReadResultsTexts({{"pc-x-rounds.csv", rounds}, {"pc-x-answers.csv", answers}}, data);
    ResultsModel model;
    model.Load(std::move(data));
    return model;
}

// Gives -1 when the name is not in the list, the same value RoundsShown takes for no filter.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// StudentKey must ignore case, leading, trailing and repeated whitespace, and whether a letter is
// precomposed or built from a combining mark.
TEST(StudentNames, TypedDifferentlyAreOneStudent) {
    const char* same[] = {"Ann", "ann ", "ANN", "  Ann",
                          "a\xCC\x8A"
                          "nn"};  // the last one: "å" in two code points
    EXPECT_EQ(StudentKey(same[0]), StudentKey(same[1]));
    EXPECT_EQ(StudentKey(same[0]), StudentKey(same[2]));
    EXPECT_EQ(StudentKey(same[0]), StudentKey(same[3]));
    EXPECT_EQ(StudentKey("\xC3\xA5nn"), StudentKey("\xC3\x85NN"));  // "ånn", "ÅNN"
    EXPECT_EQ(StudentKey("\xC3\xA5nn"), StudentKey(same[4]));
    EXPECT_EQ(StudentKey("Stra\xC3\x9F"
                         "e"),
              StudentKey("STRASSE"));  // ß folds to ss
    EXPECT_EQ(StudentKey("Ann  Lee"), StudentKey("ann\tlee"));
    EXPECT_EQ(StudentKey("\xD0\x90\xD0\xBD\xD1\x8F"), StudentKey("\xD0\xB0\xD0\xBD\xD1\x8F"));  // "Аня", "аня"
    EXPECT_NE(StudentKey("Ann"), StudentKey("Anna"));
    // Folding keeps accents, so a name with a ringed first letter stays apart from the plain one.
    EXPECT_NE(StudentKey("Ann"), StudentKey("\xC3\x85nn"));
}

// A blank name becomes "(no name)" and sorts first. "Ann" is the spelling in two rounds, while
// "ann " and "ANN" have one each. Ann's rounds come newest first by minute (50, 30, 20, 10), and
// the Maths filter drops r3, her Science round.
TEST(ResultsModelTest, GroupsStudentsShowsTheirBestSpellingAndFiltersRoundsNewestFirst) {
    const ResultsModel model =
        ModelOf(Round("r1", "ann ", "Maths", 10, 5, 1, 0) + Round("r2", "Ann", "Maths", 30, 9, 0, 0) +
                Round("r3", "ANN", "Science", 20, 2, 2, 0) + Round("r4", "Bo", "Maths", 40, 1, 0, 0) +
                Round("r5", "Ann", "Maths", 50, 3, 0, 0) + Round("r6", " ", "Maths", 60, 3, 0, 0));
    EXPECT_EQ(model.Students(), (std::vector<std::string>{"(no name)", "Ann", "Bo"}));
    EXPECT_EQ(model.Subjects(), (std::vector<std::string>{"Maths", "Science"}));
    const int ann = IndexOf(model.Students(), "Ann"), maths = IndexOf(model.Subjects(), "Maths");
    std::vector<std::string> ids;
    for (std::uint32_t r : model.RoundsShown(ann, -1)) ids.push_back(model.Text(model.Data().Rounds[r].Id));
    EXPECT_EQ(ids, (std::vector<std::string>{"r5", "r2", "r3", "r1"}));
    ids.clear();
    for (std::uint32_t r : model.RoundsShown(ann, maths)) ids.push_back(model.Text(model.Data().Rounds[r].Id));
    EXPECT_EQ(ids, (std::vector<std::string>{"r5", "r2", "r1"}));
    EXPECT_EQ(model.RoundsShown(-1, -1).size(), 6u);
}

// Accuracy is right over right + wrong + lost, so r1 gives 3/4 = 75 and r3 gives 2/4 = 50. r2 has
// no answer at all and gets no point. Points come out in time order even though the rounds text
// lists r1 before the earlier r2. Index 0 is Ann, the only student.
TEST(ResultsModelTest, AccuracyOverTimeLeavesOutRoundsWithoutAnAnswer) {
    const ResultsModel model =
        ModelOf(Round("r1", "Ann", "Maths", 10, 3, 1, 0) + Round("r2", "Ann", "Maths", 5, 0, 0, 0) +
                Round("r3", "Ann", "Maths", 30, 2, 1, 1));
    const std::vector<ChartPoint> points = model.AccuracyOverTime(0, -1);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].Accuracy, 75);
    EXPECT_DOUBLE_EQ(points[1].Accuracy, 50);
    EXPECT_LT(points[0].Time, points[1].Time);
}

// The rounds lines carry zero counts, so the misses come from the answer lines alone. q1 is asked
// 5 times, with 3 wrong and 1 lost, so 4 are missed. Its wrong answers are 54 twice and 48 once;
// the lost answer's empty text is not among them. q2 is missed 1 time in 2. q3 is only right or
// skipped, so skipping does not count as a miss.
TEST(ResultsModelTest, QuestionsMostOftenMissedWithTheWrongAnswersMostChosen) {
    const std::string q1 = "What is 7 x 8?", q2 = "What is 6 x 7?", q3 = "What is 2 + 2?";
    const ResultsModel model =
        ModelOf(Round("r1", "Ann", "Maths", 10, 0, 0, 0) + Round("r2", "Bo", "Maths", 20, 0, 0, 0),
                Answer("r1", 1, q1, "54", "56", "wrong") + Answer("r1", 2, q1, "54", "56", "wrong") +
                    Answer("r1", 3, q1, "48", "56", "wrong") + Answer("r1", 4, q1, "", "56", "lost") +
                    Answer("r1", 5, q1, "56", "56", "right") + Answer("r2", 1, q2, "48", "42", "wrong") +
                    Answer("r2", 2, q2, "42", "42", "right") + Answer("r2", 3, q3, "4", "4", "right") +
                    Answer("r2", 4, q3, "", "4", "skipped"));
    const std::vector<MissedQuestion> missed = model.MostMissed(model.RoundsShown(-1, -1), 10);
    ASSERT_EQ(missed.size(), 2u) << "a question never missed is not listed";
    EXPECT_EQ(missed[0].Question, q1);
    EXPECT_EQ(missed[0].Subject, "Maths");
    EXPECT_EQ(missed[0].Asked, 5);
    EXPECT_EQ(missed[0].Missed, 4) << "lost to the game counts as missed";
    ASSERT_EQ(missed[0].WrongAnswers.size(), 2u);
    EXPECT_EQ(missed[0].WrongAnswers[0], (std::pair<std::string, int>{"54", 2}));
    EXPECT_EQ(missed[0].WrongAnswers[1], (std::pair<std::string, int>{"48", 1}));
    EXPECT_EQ(missed[1].Question, q2);
    EXPECT_EQ(missed[1].Asked, 2);

    // Only Bo's rounds, and a limit.
    const int bo = IndexOf(model.Students(), "Bo");
    // The answers all say Ann, yet Bo's filter still finds q2, because answers follow their
    // round's id.
    EXPECT_EQ(model.MostMissed(model.RoundsShown(bo, -1), 10).size(), 1u);
    EXPECT_EQ(model.MostMissed(model.RoundsShown(-1, -1), 1).size(), 1u);
}

// The student name holds a comma, quotes and a two-byte letter, so reading the export back checks
// its CSV quoting. Rows follow the shown order, newest first, so Bo at minute 20 comes before Zoë
// at minute 10.
TEST(ResultsModelTest, AnExportIsTheTableAsShownAndReadsBack) {
    const ResultsModel model = ModelOf(Round("r1", "Zo\xC3\xAB, the \"first\"", "Maths", 10, 17, 2, 1) +
                                       Round("r2", "Bo", "Maths", 20, 3, 0, 0, "left", ""));
    const std::string text = ExportRounds(model, model.RoundsShown(-1, -1));
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u) << "a byte-order mark for spreadsheets that need one";
    std::vector<std::vector<std::string>> rows;
    EXPECT_EQ(ForEachCompleteLine(text,
                                  [&](std::string_view line) {
                                      std::vector<std::string_view> fields;
                                      std::string scratch;
                                      ASSERT_TRUE(SplitCsvLine(line, fields, scratch)) << line;
                                      rows.emplace_back(fields.begin(), fields.end());
                                  }),
              0u);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Student", "Subject", "Game", "Date", "Grade", "Right", "Wrong",
                                                 "Lost", "Minutes"}));
    // Bo's round has an empty grade and the outcome "left", and the Grade column shows "left". The
    // date drops the seconds and the offset.
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{"Bo", "Maths", "Fly!", "2024-06-10 09:20", "left", "3", "0", "0", "4.5"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"Zo\xC3\xAB, the \"first\"", "Maths", "Fly!", "2024-06-10 09:10", "B",
                                                 "17", "2", "1", "4.5"}));
}

// XDG variables point at the temporary folder, so saving touches only a settings.ini made here,
// with lines of its own.
TEST(ResultsFolderSettingTest, IsSavedInTheUsersSettingsKeepingTheirOtherLines) {
    TempFolder folder;
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", folder.Path("config"));
    environment.Set("XDG_CONFIG_DIRS", folder.Path("system"));
    environment.Set("XDG_DATA_HOME", folder.Path("data"));
    folder.Write("config/quillbrook/settings.ini", "# the class's settings\nvolume=3\n");

    // An empty string means success. The saved folder gets a trailing slash, and reading then
    // covers that folder, the local one and the waiting one, in that order.
    EXPECT_EQ(SaveResultsFolder("/mnt/school/4b"), "");
    EXPECT_EQ(ReadResultsFolderSetting().Folder, "/mnt/school/4b/");
    EXPECT_EQ(FoldersToRead(),
              (std::vector<std::string>{"/mnt/school/4b/", LocalResultsFolder(), WaitingResultsFolder()}));
    // Clearing the setting falls back to the local folder, which becomes the only one read.
    // Afterwards the file is exactly its first two lines again.
    EXPECT_EQ(SaveResultsFolder(""), "");
    EXPECT_EQ(ReadResultsFolderSetting().Folder, LocalResultsFolder());
    EXPECT_EQ(FoldersToRead(), std::vector<std::string>{LocalResultsFolder()});
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(ReadWholeFile(folder.Path("config/quillbrook/settings.ini"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "# the class's settings\nvolume=3\n");

    // The config home now lies under a plain file, so the settings folder cannot be made and the
    // save returns an error text.
    environment.Set("XDG_CONFIG_HOME", folder.Path("settings.ini/cannot"));
    folder.Write("settings.ini", "a file where a folder must be");
    EXPECT_NE(SaveResultsFolder("/x"), "");
}

TEST(WaitingRecordsTest, AreCountedWithTheirNote) {
    TempFolder folder;
    ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", folder.Path("data"));
    // A missing waiting folder counts as zero records.
    EXPECT_EQ(ReadWaitingRecords().Records, 0);
    folder.Write("data/quillbrook/results/waiting/pc1-ann-rounds.csv",
                 RoundsHeader + Round("r1", "Ann", "Maths", 1, 1, 0, 0));
    folder.Write("data/quillbrook/results/waiting/pc1-ann-answers.csv",
                 AnswersHeader + Answer("r1", 1, "Q", "1", "1", "right") + Answer("r1", 2, "Q", "1", "1", "right"));
    folder.Write("data/quillbrook/results/waiting/pc1-ann-status.txt",
                 "2024-06-11T12:15:00+02:00 /mnt/school/4b/: Read-only file system\n");
    const WaitingRecords waiting = ReadWaitingRecords();
    // Header lines are not counted: one round and two answers make 3. The status line's time is
    // shown without seconds or offset.
    EXPECT_EQ(waiting.Records, 3);
    EXPECT_EQ(waiting.Notes, std::vector<std::string>{"2024-06-11 12:15 /mnt/school/4b/: Read-only file system"});
}

TEST(AccuracyChart, PutsEachRoundAtItsTimeAndAccuracy) {
    // RGB24 keeps each pixel in 32 bits. On a little-endian machine the bytes are blue, green,
    // red, so the lambda reads p[2] as red.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 240);
    cairo_t* cr = cairo_create(surface);
    const long long day = 86400;
    DrawAccuracyChart(cr, 400, 240, {{0, 0}, {3 * day, 100}}, "Ann", "none");
    cairo_surface_flush(surface);
    const auto pixel = [&](int x, int y) {
        const unsigned char* p =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4;
        return std::array<int, 3>{p[2], p[1], p[0]};
    };
    // A poor round (red) at the bottom left of the plot, a perfect one (green) at the top right.
    const auto first = pixel(48 + 8, 240 - 30), last = pixel(400 - 18 - 8, 34);
    EXPECT_GT(first[0], 150);
    EXPECT_LT(first[1], 100);
    EXPECT_GT(last[1], 120);
    EXPECT_LT(last[0], 100);
    // Nothing to show: nothing but the empty message, and no crash with one point either.
    DrawAccuracyChart(cr, 400, 240, {}, "Ann", "No answered round yet.");
    // A single point spans no time, and the 10 x 10 surface leaves no room for the plot. Both must
    // still draw without failing.
    DrawAccuracyChart(cr, 400, 240, {{0, 50}}, "Ann", "");
    DrawAccuracyChart(cr, 10, 10, {{0, 50}, {1, 60}}, "Ann", "");
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace
