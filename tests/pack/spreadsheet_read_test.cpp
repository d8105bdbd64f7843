// SPDX-License-Identifier: GPL-3.0-or-later
// Reading spreadsheets as LibreOffice saved them (.ods, .xlsx, and .csv with semicolons in
// Windows-1252), and text files in every encoding and separator a teacher's program writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pack_fixture.h"
#include "spreadsheet_read.h"

namespace {

namespace fs = std::filesystem;

// The same fixtures that the pack tests turn into packs.
const fs::path Sheets = fs::path(QB_FIXTURES) / "spreadsheets";

// The text of a cell by its row number as the spreadsheet shows it; "(no row)" when the row
// was not kept (a blank one).
std::string At(const Sheet& sheet, int row, int column) {
    // row is the number the spreadsheet shows, counted from 1. column is a zero-based index. A
    // column past the row's last cell reads as "", so a short row looks like it ends in empty
    // cells.
    for (const SheetRow& r : sheet.Rows)
        if (r.Number == row) return column < static_cast<int>(r.Cells.size()) ? r.Cells[static_cast<std::size_t>(column)] : "";
    return "(no row)";
}

// The numbers of the rows the reader kept. Gaps in the list are the blank rows it left out.
std::vector<int> RowNumbers(const Sheet& sheet) {
    std::vector<int> numbers;
    for (const SheetRow& r : sheet.Rows) numbers.push_back(r.Number);
    return numbers;
}

// The sheet names expected of one saved file, in the workbook's order.
struct SavedFile {
    const char* Name;
    std::vector<std::string> SheetNames;
};

TEST(SpreadsheetRead, FilesSavedByLibreOfficeReadAsTheTeacherSeesThem) {
    const SavedFile files[] = {
        {"capitals.ods", {"Questions", "Notes", "Ελληνικά"}},
        {"capitals.xlsx", {"Questions", "Notes", "Ελληνικά"}},
        {"capitals_1252.csv", {""}},
    };
    for (const SavedFile& file : files) {
        SCOPED_TRACE(file.Name);
        Workbook book;
        std::string problem;
        ASSERT_TRUE(ReadSpreadsheet((Sheets / file.Name).string(), book, problem)) << problem;
        ASSERT_EQ(book.Sheets.size(), file.SheetNames.size());
        for (std::size_t s = 0; s < book.Sheets.size(); ++s) EXPECT_EQ(book.Sheets[s].Name, file.SheetNames[s]);

        const Sheet& questions = book.Sheets[0];
        // Rows 2, 6 and 7 are blank; the numbers are those the spreadsheet shows, also in the
        // text file where row 11 spans two lines inside its quotes.
        EXPECT_EQ(RowNumbers(questions), (std::vector<int>{1, 3, 4, 5, 8, 9, 10, 11, 12, 13}));
        // Column indexes are zero-based: 1 is B, so B1 holds the title.
        EXPECT_EQ(At(questions, 1, 1), "Capitals of Europe");
        EXPECT_EQ(At(questions, 3, 5), "Notes");
        EXPECT_EQ(At(questions, 5, 2), "Zürich");
        EXPECT_EQ(At(questions, 5, 3), "Genève");
        // Row 5 has no note, so column F reads as empty.
        EXPECT_EQ(At(questions, 5, 5), "");
        EXPECT_EQ(At(questions, 8, 1), "Reykjavík");
        // The number cell must come back as the text that was shown, not as a number converted
        // again.
        EXPECT_EQ(At(questions, 10, 1), "3");   // a number cell, as shown
        EXPECT_EQ(At(questions, 11, 0), "What is the capital of Spain?\nThink of the middle of the country.");
        EXPECT_EQ(At(questions, 11, 4), "Málaga");
        EXPECT_EQ(At(questions, 13, 1), "The  Danube");   // two spaces stay two

        // Only the .ods and .xlsx files have the Notes and third sheets; the CSV skips these
        // checks.
        if (book.Sheets.size() < 3) continue;
        const Sheet& notes = book.Sheets[1];
        EXPECT_EQ(RowNumbers(notes), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
        EXPECT_EQ(At(notes, 7, 0), "City");
        EXPECT_EQ(At(notes, 7, 1), "River");
        const Sheet& world = book.Sheets[2];
        EXPECT_EQ(At(world, 1, 0), "Вопрос");
        EXPECT_EQ(At(world, 2, 0), "Ποια είναι η πρωτεύουσα της Ελλάδας;");
        EXPECT_EQ(At(world, 3, 1), "Москва");
        EXPECT_EQ(At(world, 4, 4), "Łódź");
    }
}

struct TextCase {
    const char* Name;
    std::string Bytes;
    // Separator is 0 whenever the case means the reader to choose.
    char Separator;   // what the file's name would ask for: 0 lets the reader choose
    std::vector<std::vector<std::string>> Rows;
};

TEST(SpreadsheetRead, TextFilesInEveryEncodingAndSeparator) {
    // These literals hold NUL bytes, so each one gives its length. Without it the string would
    // stop at the first NUL. The second row starts with a pair of UTF-16 units that must come out
    // as a single four-byte UTF-8 character.
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("Q\0\t\0\xE9\0\t\0b\0\t\0c\0\t\0d\0\r\0\n\0", 22) +
                              std::string("\x3D\xD8\x00\xDD\t\0x\0\t\0y\0\t\0z\0\t\0w\0", 20);
    // The cases: UTF-8 with and without a byte-order mark, Windows-1252 bytes, UTF-16 with a mark,
    // comma, semicolon and tab separators, and quoted cells.
    const TextCase cases[] = {
        {"UTF-8 with a byte-order mark, commas", "\xEF\xBB\xBFQ,\xC3\xA9,b,c,d\r\nR,1,2,3,4\r\n", 0,
         {{"Q", "é", "b", "c", "d"}, {"R", "1", "2", "3", "4"}}},
        {"UTF-8, semicolons, commas inside", "What, then?;yes, really;no;maybe;never\nA;B;C;D;E\n", 0,
         {{"What, then?", "yes, really", "no", "maybe", "never"}, {"A", "B", "C", "D", "E"}}},
        {"tabs, chosen by the file's kind", "a b\tc\td\te\tf\n", '\t', {{"a b", "c", "d", "e", "f"}}},
        {"tabs, found by the reader", "a,b\tc\td\te\tf\ng\th\ti\tj\tk\n", 0,
         {{"a,b", "c", "d", "e", "f"}, {"g", "h", "i", "j", "k"}}},
        {"Windows-1252", "Caf\xE9;Z\xFCrich;\x80 5;na\xEFve;\x93quoted\x94\n", 0,
         {{"Café", "Zürich", "€ 5", "naïve", "“quoted”"}}},
        {"UTF-16 with a byte-order mark (Excel's Unicode text)", utf16, 0,
         {{"Q", "é", "b", "c", "d"}, {"\xF0\x9F\x94\x80", "x", "y", "z", "w"}}},
        {"quotes, doubled quotes, a line break and lone CR line ends",
         "\"Say \"\"hi\"\"\",\"two\nlines\",x,y,z\r\"a\",b,c,d,e\r", 0,
         {{"Say \"hi\"", "two\nlines", "x", "y", "z"}, {"a", "b", "c", "d", "e"}}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Workbook book;
        ReadDelimitedText(std::vector<unsigned char>(c.Bytes.begin(), c.Bytes.end()), c.Separator, book);
        ASSERT_EQ(book.Sheets.size(), 1u);
        ASSERT_EQ(book.Sheets[0].Rows.size(), c.Rows.size());
        for (std::size_t r = 0; r < c.Rows.size(); ++r) EXPECT_EQ(book.Sheets[0].Rows[r].Cells, c.Rows[r]);
    }
}

TEST(SpreadsheetRead, FilesThatAreNoSpreadsheetAreRefusedWithAReason) {
    const fs::path folder = pack_test::TempFolder("sheets");
    struct Refused {
        const char* Name;
        std::string Bytes;
        const char* Reason;
    };
    // In order: a file that starts with the ZIP signature but is not a ZIP; text under an .xlsx
    // name; the header of an old binary Excel file; and a NUL byte in a .csv. The explicit lengths
    // keep the NUL bytes in the strings.
    const Refused files[] = {
        {"broken.ods", "PK\x03\x04 not really a zip", "cannot be opened as .ods or .xlsx"},
        {"plain.xlsx", "Question,Answer\n", "is not"},
        {"old.csv", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), "old Excel .xls"},
        {"binary.csv", std::string("a,b\0c", 5), "not a text file"},
    };
    for (const Refused& r : files) {
        SCOPED_TRACE(r.Name);
        std::ofstream(folder / r.Name, std::ios::binary) << r.Bytes;
        Workbook book;
        std::string problem;
        // Each refusal must return false and give a reason the teacher can read.
        EXPECT_FALSE(ReadSpreadsheet((folder / r.Name).string(), book, problem));
        EXPECT_NE(problem.find(r.Reason), std::string::npos) << problem;
    }
    // A folder or a FIFO named like a spreadsheet is not read (a FIFO would block).
    fs::create_directory(folder / "folder.ods");
    // mkfifo returns 0 on success. Reading the FIFO would wait for a writer, so it must be refused
    // before it is opened.
    ASSERT_EQ(mkfifo((folder / "pipe.csv").c_str(), 0600), 0);
    for (const char* name : {"folder.ods", "pipe.csv"}) {
        Workbook book;
        std::string problem;
        EXPECT_FALSE(ReadSpreadsheet((folder / name).string(), book, problem)) << name;
        EXPECT_NE(problem.find("not an ordinary file"), std::string::npos) << problem;
    }
    fs::remove_all(folder);
}

// An .ods of a few kilobytes whose one row of 32 long cells is repeated a million times:
// unfolded, that would be 50 GB.
TEST(SpreadsheetRead, ARepeatedRowCannotUnfoldIntoMoreThanASheetsWorth) {
    const fs::path folder = pack_test::TempFolder("sheets");
    const std::string path = (folder / "huge.ods").string();
    // One row, repeated by the row attribute, holds 32 repeated cells of 16000 letters each. The
    // text repeats so much that the zipped file stays tiny.
    const std::string content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
        "<table:table table:name=\"Q\"><table:table-row table:number-rows-repeated=\"1000000\">"
        "<table:table-cell table:number-columns-repeated=\"32\"><text:p>" +
        std::string(16000, 'x') +
        "</text:p></table:table-cell></table:table-row></table:table></office:spreadsheet></office:body>"
        "</office:document-content>";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // freep is 0, so libzip does not free content. The buffer is read at zip_close, while content
    // is still alive.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    ASSERT_GE(zip_file_add(archive, "content.xml", source, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    // The small file proves that the limit comes from unfolding the repeats, not from the file's
    // size.
    EXPECT_LT(fs::file_size(path), 4096u);

    Workbook book;
    std::string problem;
    EXPECT_FALSE(ReadSpreadsheet(path, book, problem));
    // The reader must stop at its 64 MB limit instead of building every repeated row.
    EXPECT_NE(problem.find("holds more than 64 MB of text"), std::string::npos) << problem;
    fs::remove_all(folder);
}

TEST(SpreadsheetRead, ColumnLettersGoOnPastZ) {
    // Indexes are zero-based: 0 is A, 25 is Z.
    EXPECT_EQ(ColumnLetters(0), "A");
    EXPECT_EQ(ColumnLetters(4), "E");
    EXPECT_EQ(ColumnLetters(25), "Z");
    EXPECT_EQ(ColumnLetters(26), "AA");
    // A to Z are 26 letters and AA to ZZ are 676 more, 702 in all. So index 702, which is 27 * 26,
    // is the first three-letter column.
    EXPECT_EQ(ColumnLetters(27 * 26), "AAA");
}

}  // namespace
