// SPDX-License-Identifier: GPL-3.0-or-later
// Adding a subject the way a teacher has it: a built pack folder, a pack's source folder
// (pack.txt and its text files), or a spreadsheet (.ods, .xlsx, .csv, .tsv). The teacher's
// program's "Add…" and `quillbrook-pack install` take the same things through here: what
// must be built first is built into a temporary folder and checked there, and every
// problem is told in the teacher's own terms (a spreadsheet's sheet and row).
#pragma once
#include <string>
#include <vector>

#include "pack_install.h"

enum class AddedKind { Pack, Source, Spreadsheet, Unknown };
AddedKind KindOfAdded(const std::string& path);

// A problem as a window shows it: where it is, in the teacher's terms, and what it is.
struct PreparedProblem {
    bool Error = true;
    std::string Where;     // "sheet "Questions", row 12, column C", "q.dat, line 15", or ""
    std::string Message;
};

struct PreparedPack {
    AddedKind Kind = AddedKind::Unknown;
    std::string Folder;                  // the built pack that goes in
    std::string Name;                    // the name it goes in under
    std::vector<std::string> Errors;     // one line each, as the pack tool prints them
    std::vector<std::string> Warnings;
    std::vector<PreparedProblem> Problems;   // the same, errors and warnings in order, for a window
    bool Ready = false;                  // no error: it can go in
    std::string Temporary;               // a folder of ours, removed by DiscardPreparedPack
};

// Builds (when needed) and checks what the teacher chose. name "" takes the default name
// (the folder's, or the spreadsheet's file name made a pack name); title is a spreadsheet's
// title when not "".
PreparedPack PreparePack(const PackPlaces& places, const std::string& path, const std::string& name,
                         const std::string& title);
// Installs a prepared pack that is Ready (warnings seen), like `quillbrook-pack install`.
PackToolResult InstallPreparedPack(const PackPlaces& places, const PreparedPack& prepared);
void DiscardPreparedPack(PreparedPack& prepared);

// The pack tool's commands for what must be built first:
//   install SOURCE-OR-SPREADSHEET [--name NAME] [--title TITLE]
//   build SPREADSHEET OUT [--title TITLE] [--font FILE]
//   check SPREADSHEET [--title TITLE] [--font FILE] [--strict]
//   template FILE (.ods, .xlsx or .csv: the spreadsheet a teacher starts from)
// prints as the other commands do and returns the exit code; -1 when the arguments are
// none of these (a built pack folder, say, which the other commands take).
int RunAddCommand(const std::vector<std::string>& args);
