// SPDX-License-Identifier: GPL-3.0-or-later
// A spreadsheet becomes a subject pack. The layout a teacher writes:
//   - the questions sheet (a sheet named "Questions", else the first one): one question a
//     row, column A the question, B the right answer, C, D and E three wrong answers, and
//     an optional F, a note for the revision pages. A header row ("Question", "Right
//     answer", "Wrong answer"...) is recognised and skipped, and so are blank rows.
//   - a row whose first cell is "Title" gives the subject's name in its next cell (else the
//     file's name, or the title the teacher gives the tool); "Language" likewise its language.
//   - a row whose first cell starts with "#" is a note for the teacher and is left out.
//   - an optional "Notes" sheet: up to five revision pages, one after another, each a
//     heading row, then its lines, with an empty row between pages. A row of one cell is a
//     line ("* " starts a bullet, "! " an important line); a row of several cells is a row
//     of a table.
// Revision pages the notes do not give are made from the questions: each lists a share of
// them as "question → right answer" (or the question's note). The tool chooses the right
// answers' colours (spreadsheet_colours.h) and gives the game's usual tips.
#pragma once
#include <string>
#include <vector>

#include "pack_check.h"
#include "pack_source.h"
#include "spreadsheet_read.h"

// A place in the spreadsheet a teacher can find: a sheet, a row, a cell; or, for what the
// tool made itself, a description ("the file's name", "revision page 3").
struct SheetPlace {
    std::string Sheet;    // "" in a text file, which has one sheet
    int Row = 0;          // from 1; 0 for the sheet as a whole
    int Column = -1;      // from 0 (A); -1 for the whole row
    std::string What;     // for a place that is no cell
};

struct SpreadsheetDiagnostic {
    SheetPlace Place;
    bool Error = true;   // false for a warning
    std::string Message;
};

// Where each question of the made pack came from.
struct SheetQuestion {
    int Row = 0;
    int ChoiceColumn[5] = {};   // the column of the answer shown on choice 1..4
    int NoteColumn = -1;
};

struct SpreadsheetPack {
    PackSource Source;                     // the pack as if read from a source folder
    std::string QuestionsSheet;
    std::vector<SheetQuestion> Questions;  // in q.dat order
    SheetPlace TitlePlace;
    SheetPlace LanguagePlace;
    SheetPlace PagePlace[6];               // 1..5: where each revision page came from
};

// Most questions one spreadsheet may hold; no class needs more.
constexpr int MostSpreadsheetQuestions = 10000;

// Turns the workbook into a pack. fileName is the spreadsheet's file name (its title when
// no other is given); title, when not empty, is the title the teacher gave the tool.
// Problems that keep the pack from being made are added as errors.
bool MakeSpreadsheetPack(const Workbook& book, const std::string& fileName, const std::string& title,
                         SpreadsheetPack& pack, std::vector<SpreadsheetDiagnostic>& problems);

// Reads, makes, builds and checks the pack into packFolder (its files replace those there
// only when no error was found; built says whether they did). Every problem is told at its
// place in the spreadsheet. fontPath as for BuildCheckedPack.
std::vector<SpreadsheetDiagnostic> BuildSpreadsheetPack(const std::string& spreadsheetPath, const std::string& packFolder,
                                                        const std::string& fontPath, const std::string& title,
                                                        bool& built);

// A built pack's problem, told at its place in the spreadsheet it was made from.
SpreadsheetDiagnostic PlaceInSpreadsheet(const PackDiagnostic& diagnostic, const SpreadsheetPack& pack);

// "sheet "Questions", row 12, column C"; "row 12" in a text file.
std::string DescribePlace(const SheetPlace& place);
// "capitals.ods: sheet "Questions", row 12, column C: error: the answer is empty", printable
// on a terminal.
std::string FormatSpreadsheetDiagnostic(const std::string& fileName, const SpreadsheetDiagnostic& diagnostic);

// The name a pack made from the file gets by default: its file name without the extension,
// with every character a pack name cannot hold made a "-" ("Capitals of Europe.ods" gives
// "Capitals-of-Europe").
std::string PackNameForSpreadsheet(const std::string& path);
