// SPDX-License-Identifier: GPL-3.0-or-later
// A spreadsheet becomes a complete pack: questions with their colours chosen, the title,
// revision pages from the notes or the questions, the game's tips, and every problem told
// at its sheet, row and column.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/question_bank.h"
#include "content/subject_content.h"
#include "pack_check.h"
#include "pack_fixture.h"
#include "spreadsheet_pack.h"

namespace {

namespace fs = std::filesystem;

// Every spreadsheet read from disk below comes from this fixture folder, which the build defines
// as QB_FIXTURES.
const fs::path Sheets = fs::path(QB_FIXTURES) / "spreadsheets";

// Builds a one-sheet workbook from CSV text in memory, so a case needs no file. Passing 0 as the
// separator lets the reader pick it from the text.
Workbook FromText(const std::string& csv) {
    Workbook book;
    ReadDelimitedText(std::vector<unsigned char>(csv.begin(), csv.end()), 0, book);
    return book;
}

// A question file's questions, as the game reads them.
void LoadBank(const PackSource& source) {
    // Clears what the previous load left, so QuestionCount and QuestionBank hold only this pack's
    // questions.
    ResetSubjectContent();
    ParseQuestions(source.Questions.data(), source.Questions.size(), nullptr);
}

// Puts every finding on its own line under the file name "file", so a failing assertion prints
// them all at once.
std::string Joined(const std::vector<SpreadsheetDiagnostic>& found) {
    std::string all;
    for (const SpreadsheetDiagnostic& d : found) all += FormatSpreadsheetDiagnostic("file", d) + "\n";
    return all;
}

TEST(SpreadsheetPack, LibreOfficeFileBecomesAPackWithEveryPart) {
    Workbook book;
    std::string problem;
    // The .ods fixture has a title in B1, a header row at row 3, blank rows 2, 6 and 7, and
    // questions on the other rows up to 13.
    ASSERT_TRUE(ReadSpreadsheet((Sheets / "capitals.ods").string(), book, problem)) << problem;
    SpreadsheetPack pack;
    std::vector<SpreadsheetDiagnostic> found;
    ASSERT_TRUE(MakeSpreadsheetPack(book, "capitals.ods", "", pack, found)) << Joined(found);
    EXPECT_TRUE(found.empty()) << Joined(found);

    // The title cell names the subject; the tips are the game's own.
    EXPECT_EQ(pack.Source.Name, "Capitals of Europe");
    // TitlePlace is zero-based like the cell indexes, so Row 1, Column 1 is cell B1 of the sheet.
    EXPECT_EQ(pack.TitlePlace.Row, 1);
    EXPECT_EQ(pack.TitlePlace.Column, 1);
    // Tips, Pages and QuestionBank are read from index 1 in these tests, not from 0.
    EXPECT_NE(pack.Source.Tips[1].find("Click to jump"), std::string::npos);
    EXPECT_NE(pack.Source.Tips[5].find("coffin"), std::string::npos);
    EXPECT_EQ(pack.Source.Lives, 3);

    // The header row is not a question; each question's right answer is column B's, on the
    // colour the tool chose, and the wrong ones keep their columns' order on the others.
    LoadBank(pack.Source);
    // Ten rows are kept, but row 1 is the title and row 3 is the header, which leaves eight
    // questions.
    ASSERT_EQ(QuestionCount, 8);
    ASSERT_EQ(pack.Questions.size(), 8u);
    // The spreadsheet row numbers of the questions skip the title, the header and blank rows 6 and
    // 7.
    const int rows[] = {4, 5, 8, 9, 10, 11, 12, 13};
    const char* right[] = {"Paris", "Bern", "Reykjav\xC3\xAD" "k", "Lisboa", "3", "Madrid", "Rome", "The  Danube"};
    for (int q = 1; q <= 8; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(pack.Questions[q - 1].Row, rows[q - 1]);
        const BankQuestion& question = QuestionBank[q];
        ASSERT_GE(question.RightChoice, 1);
        ASSERT_LE(question.RightChoice, 4);
        EXPECT_EQ(question.ChoiceTexts[question.RightChoice], right[q - 1]);
        // ChoiceColumn holds zero-based sheet columns. 1 is column B, where the right answer
        // always sits. The wrong answers fill the other colours in C, D, E order: if RightChoice
        // is 2, choices 1, 3 and 4 must map to columns 2, 3 and 4.
        EXPECT_EQ(pack.Questions[q - 1].ChoiceColumn[question.RightChoice], 1);
        int column = 2;
        for (int choice = 1; choice <= 4; ++choice) {
            if (choice == question.RightChoice) continue;
            EXPECT_EQ(pack.Questions[q - 1].ChoiceColumn[choice], column++);
        }
    }
    // A line break in a cell is a line break on the blackboard.
    EXPECT_EQ(QuestionBank[6].Text, "What is the capital of Spain?;Think of the middle of the country.");

    // Two pages from the Notes sheet (its "#" row left out), three from the questions: a
    // third of them each, with a question's note where it has one.
    EXPECT_EQ(pack.Source.Pages[1].Heading, "Western Europe");
    // Page 1 has a plain bullet and an important item, so the Notes sheet can mark how each line
    // is shown.
    ASSERT_EQ(pack.Source.Pages[1].Items.size(), 2u);
    EXPECT_EQ(pack.Source.Pages[1].Items[0].Kind, RevisionItemKind::Bullet);
    EXPECT_EQ(pack.Source.Pages[1].Items[1].Kind, RevisionItemKind::Important);
    EXPECT_EQ(pack.Source.Pages[2].Heading, "Capitals and rivers");
    ASSERT_EQ(pack.Source.Pages[2].Items.size(), 1u);
    // The City/River rows become one table item of three rows: sheet rows 7 to 9, header included.
    EXPECT_EQ(pack.Source.Pages[2].Items[0].Kind, RevisionItemKind::Table);
    EXPECT_EQ(pack.Source.Pages[2].Items[0].Rows.size(), 3u);
    // Sheet row 5 of Notes is blank, so the second heading is the first row kept after it, row 6.
    EXPECT_EQ(pack.PagePlace[2].Row, 6);
    std::size_t facts = 0;
    // Pages 3 to 5 come from the questions and take the subject's title as their heading. Together
    // they must hold each of the eight questions exactly once.
    for (int n = 3; n <= 5; ++n) {
        EXPECT_EQ(pack.Source.Pages[n].Heading, "Capitals of Europe");
        facts += pack.Source.Pages[n].Items.size();
    }
    EXPECT_EQ(facts, 8u);
    // The first question has a note, and the note is used as it stands.
    EXPECT_EQ(pack.Source.Pages[3].Items[0].Text, "Paris is the capital of France.");
    // The second question has no note, so its item is the question, an arrow between non-breaking
    // spaces, and the right answer.
    EXPECT_EQ(pack.Source.Pages[3].Items[1].Text, "What is the capital of Switzerland?\u00A0→\u00A0Bern");
}

// Each question's colour must depend only on the spreadsheet's content. The format it was saved in
// must not matter, and neither must how many times it is converted.
TEST(SpreadsheetPack, TheSameSpreadsheetAlwaysGetsTheSameColours) {
    std::vector<int> first;
    // capitals.ods comes again at the end, so a second run in the same process must also match the
    // first.
    for (const char* file : {"capitals.ods", "capitals.xlsx", "capitals_1252.csv", "capitals.ods"}) {
        SCOPED_TRACE(file);
        Workbook book;
        std::string problem;
        ASSERT_TRUE(ReadSpreadsheet((Sheets / file).string(), book, problem)) << problem;
        SpreadsheetPack pack;
        std::vector<SpreadsheetDiagnostic> found;
        ASSERT_TRUE(MakeSpreadsheetPack(book, file, "", pack, found)) << Joined(found);
        LoadBank(pack.Source);
        std::vector<int> colours;
        for (int q = 1; q <= QuestionCount; ++q) colours.push_back(QuestionBank[q].RightChoice);
        // The same questions in any of the three formats: the same colours.
        if (first.empty()) first = colours;
        EXPECT_EQ(colours, first);
    }
}

TEST(SpreadsheetPack, TheTitleComesFromTheToolThenTheCellThenTheFileName) {
    // Two question rows with no header. Each case must still find exactly two questions, so the
    // title row is never taken for a question.
    const std::string rows = "What?,a,b,c,d\nWho?,e,f,g,h\n";
    struct Case {
        std::string Csv, FileName, Given, Title;
    };
    // The cases, in order: no title row falls back to the file name, with underscores made spaces
    // and the extension dropped; "Title:" with a colon is recognised; "TITLE" in any case is
    // recognised, with the title after an empty cell; a title from the tool wins over the cell.
    const Case cases[] = {
        {rows, "Animal_sounds.csv", "", "Animal sounds"},
        {"Title:,Farm animals\n" + rows, "Animal_sounds.csv", "", "Farm animals"},
        {"TITLE,,Farm animals\n" + rows, "x.csv", "", "Farm animals"},
        {"Title,Farm animals\n" + rows, "x.csv", "On the farm", "On the farm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Csv);
        SpreadsheetPack pack;
        std::vector<SpreadsheetDiagnostic> found;
        ASSERT_TRUE(MakeSpreadsheetPack(FromText(c.Csv), c.FileName, c.Given, pack, found)) << Joined(found);
        EXPECT_EQ(pack.Source.Name, c.Title);
        EXPECT_EQ(pack.Questions.size(), 2u);
    }
}

TEST(SpreadsheetPack, HeaderRowsAreRecognisedInTheSchoolsLanguagesAndQuestionsAreNot) {
    struct Case {
        const char* Csv;
        std::size_t Questions;
    };
    // Each header names its columns in a different language; German and Polish also use
    // semicolons. A recognised header leaves one question, and an unrecognised first row counts as
    // a second question.
    const Case cases[] = {
        {"Question,Right answer,Wrong answer,Wrong answer,Wrong answer,Notes\nQ,a,b,c,d\n", 1},
        {"Frage;Richtige Antwort;Falsche Antwort 1;Falsche Antwort 2;Falsche Antwort 3\nQ;a;b;c;d\n", 1},
        {"Вопрос,Правильный ответ,Неверный ответ,Неверный ответ,Неверный ответ\nQ,a,b,c,d\n", 1},
        {"Pytanie;Poprawna odpowiedź;Zła odpowiedź;Zła;Zła\nQ;a;b;c;d\n", 1},
        // A first question that speaks of answers is still a question.
        {"Which answer is correct?,The right one,A wrong one,Another,None\nQ,a,b,c,d\n", 2},
        // Only the first row can be a header.
        {"Q,a,b,c,d\nQuestion,Right answer,Wrong answer,Wrong answer,Wrong answer\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Csv);
        SpreadsheetPack pack;
        std::vector<SpreadsheetDiagnostic> found;
        ASSERT_TRUE(MakeSpreadsheetPack(FromText(c.Csv), "x.csv", "", pack, found)) << Joined(found);
        EXPECT_EQ(pack.Questions.size(), c.Questions);
    }
}

TEST(SpreadsheetPack, ShortRowsAndMissingQuestionsAreErrorsAtTheirRow) {
    Workbook book;
    std::string problem;
    // short_row.ods has a sheet named "Sums" with one row short of an answer and one row missing
    // its question.
    ASSERT_TRUE(ReadSpreadsheet((Sheets / "short_row.ods").string(), book, problem)) << problem;
    SpreadsheetPack pack;
    std::vector<SpreadsheetDiagnostic> found;
    // Any error makes MakeSpreadsheetPack return false. The two findings must come in row order.
    EXPECT_FALSE(MakeSpreadsheetPack(book, "short_row.ods", "", pack, found));
    ASSERT_EQ(found.size(), 2u) << Joined(found);
    // A finding about a whole row carries no column. Its message names the empty columns in
    // letters, here E.
    EXPECT_EQ(FormatSpreadsheetDiagnostic("short_row.ods", found[0]),
              "short_row.ods: sheet \"Sums\", row 3: error: this question has 3 of its 4 answers (empty: E): write the "
              "right answer in column B and three wrong answers in columns C, D and E");
    // A missing question is placed at column A, where the teacher must write.
    EXPECT_EQ(FormatSpreadsheetDiagnostic("short_row.ods", found[1]),
              "short_row.ods: sheet \"Sums\", row 5, column A: error: this row has answers but no question: write the "
              "question in column A");

    struct Case {
        const char* Csv;
        const char* Message;
    };
    // Errors and warnings are mixed here, so the return value is not checked. Each case only needs
    // its message somewhere among the findings, and pack is reused from case to case.
    const Case cases[] = {
        {"Q1,a,,c,d\n", "row 1: error: this question has 3 of its 4 answers (empty: C)"},
        {"Q1,a\n", "row 1: error: this question has 1 of its 4 answers (empty: C, D, E)"},
        {"Question,Right answer,Wrong answer,Wrong answer,Wrong answer\n\n\n",
         "error: there are no questions: write one question a row"},
        {"Title\nQ,a,b,c,d\n", "row 1: warning: this Title row gives no title"},
        {"Language,French\nQ,a,b,c,d\n", "row 1, column B: warning: the language must be a code such as en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Csv);
        found.clear();
        // found is cleared before each call, so each case's findings are kept apart.
        MakeSpreadsheetPack(FromText(c.Csv), "x.csv", "", pack, found);
        EXPECT_NE(Joined(found).find(c.Message), std::string::npos) << Joined(found);
    }
}

TEST(SpreadsheetPack, NotesSheetGivesAtMostFivePages) {
    Workbook book = FromText("Q,a,b,c,d\n");
    book.Sheets[0].Name = "Questions";
    Sheet notes;
    notes.Name = "Notes";
    // Each heading row starts a page: rows 1, 4, 7, 10, 13 and 16, from page * 3 + 1. The sixth
    // heading, at row 16, is the one reported.
    for (int page = 0; page < 6; ++page) notes.Rows.push_back({page * 3 + 1, {"Page " + std::to_string(page + 1)}});
    book.Sheets.push_back(notes);
    SpreadsheetPack pack;
    std::vector<SpreadsheetDiagnostic> found;
    // Six pages are an error, so no pack is made.
    EXPECT_FALSE(MakeSpreadsheetPack(book, "x.ods", "", pack, found));
    EXPECT_NE(Joined(found).find("sheet \"Notes\", row 16: error: a subject has five revision pages, and this row "
                                 "starts a sixth"),
              std::string::npos)
        << Joined(found);

    // With fewer questions than pages every page still teaches one.
    book.Sheets.pop_back();
    found.clear();
    ASSERT_TRUE(MakeSpreadsheetPack(book, "x.ods", "", pack, found)) << Joined(found);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(pack.Source.Pages[n].Items.size(), 1u) << n;
}

TEST(SpreadsheetPack, ProblemsOfTheBuiltPackAreToldAtTheirCell) {
    // Unlike MakeSpreadsheetPack, BuildSpreadsheetPack reads the file, writes the pack and checks
    // it. The CSV therefore has to be on disk.
    const fs::path out = pack_test::TempFolder("sheet_build");
    const std::string sheet = out.string() + "/quiz.csv";
    std::ofstream(sheet, std::ios::binary)
        << "Question;Right answer;Wrong answer;Wrong answer;Wrong answer\n"
           "What is 2 + 2?;4;3;5;6\n"
           "What is 2 + 3?;5;4;5;6\n"   // the answer in column D is the one in column B again
           "Which is longest?;Short;Shorter;Shortest;A far far far far far far far far far far longer answer\n";
    // built starts true, so only the call can turn it false.
    bool built = true;
    const std::vector<SpreadsheetDiagnostic> found =
        BuildSpreadsheetPack(sheet, (out / "pack").string(), pack_test::FontPath(), "", built);
    EXPECT_FALSE(built);
    // A pack with errors leaves no question file behind in the output folder.
    EXPECT_FALSE(fs::exists(out / "pack" / "q.dat"));
    const std::string all = Joined(found);
    EXPECT_NE(all.find("file: row 3, column "), std::string::npos) << all;
    // The checker's "answer 2 is the same as answer 1" is said in columns.
    bool sameAnswer = false, longAnswer = false;
    for (const SpreadsheetDiagnostic& d : found) {
        // The checker numbers answers. Here its finding must name the spreadsheet columns instead,
        // and be placed at column B or D (zero-based 1 or 3): the two cells that hold the same
        // "5".
        if (d.Place.Row == 3 && d.Error && d.Message.find("is the same as the answer in column") != std::string::npos) {
            sameAnswer = true;
            EXPECT_TRUE(d.Place.Column == 1 || d.Place.Column == 3) << d.Place.Column;
            EXPECT_NE(d.Message.find("column B"), std::string::npos) << d.Message;
            EXPECT_NE(d.Message.find("column D"), std::string::npos) << d.Message;
        }
        // The long answer is the fourth cell of row 4. It is placed at zero-based column 4, which
        // is column E, the column the message names.
        if (d.Place.Row == 4 && d.Message.find("the answer in column E is too long") != std::string::npos) {
            longAnswer = true;
            EXPECT_EQ(d.Place.Column, 4);
        }
    }
    EXPECT_TRUE(sameAnswer) << all;
    EXPECT_TRUE(longAnswer) << all;
    fs::remove_all(out);
}

TEST(SpreadsheetPack, ABuiltSpreadsheetPackPassesTheCheck) {
    // Built from the .xlsx copy of the same questions, so the output must pass the same check that
    // other packs face.
    const fs::path out = pack_test::TempFolder("sheet_build");
    bool built = false;
    const std::vector<SpreadsheetDiagnostic> found = BuildSpreadsheetPack(
        (Sheets / "capitals.xlsx").string(), (out / "pack").string(), pack_test::FontPath(), "", built);
    ASSERT_TRUE(built) << Joined(found);
    // Only the warning that 8 questions make a short round.
    ASSERT_EQ(found.size(), 1u) << Joined(found);
    EXPECT_EQ(FormatSpreadsheetDiagnostic("capitals.xlsx", found[0]),
              "capitals.xlsx: sheet \"Questions\": warning: only 8 questions: a round of 20 asks some of them twice");
    // Every finding of the pack checker on the built folder must be a warning, never an error.
    for (const PackDiagnostic& d : CheckPack((out / "pack").string(), pack_test::FontPath()))
        EXPECT_FALSE(d.Error) << FormatDiagnostic("pack", d);
    fs::remove_all(out);
}

TEST(SpreadsheetPack, PackNamesFromFileNames) {
    // Spaces become hyphens, accented letters lose their accents, and the folders and extension
    // are dropped.
    EXPECT_EQ(PackNameForSpreadsheet("/home/t/Capitals of Europe.ods"), "Capitals-of-Europe");
    EXPECT_EQ(PackNameForSpreadsheet("Géographie_5e.xlsx"), "Geographie_5e");
    // Hyphens at either end are trimmed. A name with no Latin letters left becomes "subject".
    EXPECT_EQ(PackNameForSpreadsheet("--x--.csv"), "x");
    EXPECT_EQ(PackNameForSpreadsheet("Ελληνικά.csv"), "subject");
}

}  // namespace
