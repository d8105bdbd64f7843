// SPDX-License-Identifier: GPL-3.0-or-later
// The pack tool's spreadsheet readers on any bytes: as a zip archive (.ods or .xlsx) when
// they start like one, else as delimited text; then the layout read from the workbook. Every
// row a problem names is one the sheet has, and a pack made from it has each question's four
// answers on four different colours, the right one from column B.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "spreadsheet_pack.h"
#include "spreadsheet_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    Workbook book;
    std::string problem;
    const bool zipped = size >= 2 && data[0] == 'P' && data[1] == 'K';
    if (zipped) {
        if (!ReadZippedSpreadsheet(bytes, book, problem)) return 0;
    } else {
        ReadDelimitedText(bytes, 0, book);
    }
    for (const Sheet& sheet : book.Sheets)
        if (sheet.Rows.size() > static_cast<std::size_t>(MostSheetRows) || sheet.TextBytes > LargestSheetText)
            __builtin_trap();
    SpreadsheetPack pack;
    std::vector<SpreadsheetDiagnostic> problems;
    const bool made = MakeSpreadsheetPack(book, "fuzz.csv", "", pack, problems);
    for (const SpreadsheetDiagnostic& d : problems) {
        if (d.Place.Row < 0 || d.Place.Column < -1 || d.Place.Column >= MostSheetColumns) __builtin_trap();
        if (d.Place.Row == 0) continue;
        bool found = false;
        for (const Sheet& sheet : book.Sheets)
            for (const SheetRow& row : sheet.Rows) found = found || (sheet.Name == d.Place.Sheet && row.Number == d.Place.Row);
        if (!found) __builtin_trap();
    }
    if (!made) return 0;
    if (pack.Questions.empty()) __builtin_trap();
    for (const SheetQuestion& q : pack.Questions) {
        int seen = 0;
        for (int choice = 1; choice <= 4; ++choice) {
            if (q.ChoiceColumn[choice] < 1 || q.ChoiceColumn[choice] > 4) __builtin_trap();
            seen |= 1 << q.ChoiceColumn[choice];
        }
        if (seen != 0x1E) __builtin_trap();
    }
    return 0;
}
