// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-to-fill spreadsheet a teacher starts from: a "Questions" sheet with a title row,
// the header row and three example questions, and a "Notes" sheet for revision pages, with
// rows of advice starting with "#" (which the tool leaves out). Written as LibreOffice's .ods,
// Excel's .xlsx, or UTF-8 .csv (the questions sheet alone).
#pragma once
#include <string>
#include <vector>

enum class TemplateKind { Ods, Xlsx, Csv };

// The kind a file name asks for by its extension; .ods when it has none of the three.
TemplateKind TemplateKindOf(const std::string& path);

// A sheet to write: rows of cell texts, and the rows to set in bold (numbers from 1).
struct TemplateSheet {
    std::string Name;
    std::vector<std::vector<std::string>> Rows;
    std::vector<int> BoldRows;
    std::vector<double> ColumnWidths;   // in centimetres, column A first
};

// The template's sheets, in the teacher's language.
std::vector<TemplateSheet> SpreadsheetTemplate();

// Writes sheets as a spreadsheet file; false with the reason when it cannot be written.
bool WriteSpreadsheet(const std::string& path, TemplateKind kind, const std::vector<TemplateSheet>& sheets,
                      std::string& problem);
bool WriteSpreadsheetTemplate(const std::string& path, TemplateKind kind, std::string& problem);
