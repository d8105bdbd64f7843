// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a teacher's spreadsheet: LibreOffice's .ods, Excel's .xlsx, and .csv/.tsv text.
// Every kind becomes the same plain workbook: sheets of rows of cell texts, each text as
// the teacher sees it in the cell (UTF-8), each row with its number as the spreadsheet
// program shows it, so that a message can name the row a teacher must look at.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct SheetRow {
    int Number = 0;                    // from 1, as the spreadsheet program numbers it
    std::vector<std::string> Cells;    // column A first; trailing empty cells are left out
};

struct Sheet {
    std::string Name;             // "" for a text file, which has one sheet only
    std::vector<SheetRow> Rows;   // rows that hold some text, in order; blank rows are left out
    std::size_t TextBytes = 0;    // the kept cells' text, all together
    bool TooLarge = false;        // rows were left out: the sheet holds more than LargestSheetText
};

struct Workbook {
    std::vector<Sheet> Sheets;
};

// A spreadsheet far bigger than any class's questions is refused rather than read: these
// bound what a file from anywhere can cost.
constexpr std::size_t LargestSpreadsheetFile = 32u << 20;   // the file itself
constexpr std::size_t LargestSheetPart = 64u << 20;         // one part of an .ods or .xlsx, unpacked
constexpr std::size_t LargestCellText = 16u << 10;          // longer texts are cut there
constexpr int MostSheetRows = 100000;                       // rows with text, per sheet
constexpr int MostSheetColumns = 32;                        // cells read per row
constexpr std::size_t LargestSheetText = 64u << 20;         // all the cells' text of one sheet

enum class SpreadsheetKind { None, Ods, Xlsx, Csv, Tsv };

// The kind a file's name says (.ods, .xlsx, .csv, .tsv; .txt is read as .csv, .tab as .tsv),
// ignoring case; None for anything else.
SpreadsheetKind SpreadsheetKindOf(const std::string& path);

// Reads the file; false with a sentence for the teacher when it cannot be read. A zip
// file is read as .ods or .xlsx by what it holds, whatever its name says.
bool ReadSpreadsheet(const std::string& path, Workbook& book, std::string& problem);

// The readers of each kind, from the file's bytes.
bool ReadZippedSpreadsheet(const std::vector<unsigned char>& bytes, Workbook& book, std::string& problem);
// Comma, semicolon or tab separated text, quoted as RFC 4180 says. The separator is the
// one that gives the rows their most regular shape (tab for a .tsv: separator '\t'; 0 lets
// the reader choose). UTF-8 with or without a byte-order mark, UTF-16 with one (Excel's
// "Unicode text"), or else Windows-1252.
void ReadDelimitedText(const std::vector<unsigned char>& bytes, char separator, Workbook& book);
// The text of a file in any of those encodings, as UTF-8.
std::string TextFileAsUtf8(const std::vector<unsigned char>& bytes);

// "A".."Z", "AA"...: a column's letters from its index (0 is A).
std::string ColumnLetters(int column);
