// SPDX-License-Identifier: GPL-3.0-or-later
// Building a pack folder from its source: QBA.ini, q.dat, subject.png, revis01..05.png.
#pragma once
#include <string>
#include <vector>

#include "pack_check.h"
#include "pack_source.h"

// Builds the pack and checks what it built exactly as `check` checks a pack, so that a pack the
// game would refuse is never built. Every problem is given with the source file and line it
// comes from (a built picture's problems with the built file's path). The pack's files are
// written beside the folder first and replace those in packFolder only when no error was
// found; built tells whether they did. fontPath "" looks for Helv20.tf beside packFolder; without
// a font the checks that measure text are left out, with a warning. The tips the pack leaves
// out are the game's own, in the pack's language, from the catalogues in catalogueFolder (""
// looks for the game's own).
std::vector<PackDiagnostic> BuildCheckedPack(const std::string& sourceFolder, const std::string& packFolder,
                                             const std::string& fontPath, bool& built,
                                             const std::string& catalogueFolder = "");
// The same for a pack already read into memory: from its source folder, or made from a
// spreadsheet. Its problems are told in the source files' terms (pack.txt, questions.txt,
// revisionN.txt), as if it had been read from a folder.
std::vector<PackDiagnostic> BuildCheckedPackSource(const PackSource& pack, const std::string& packFolder,
                                                   const std::string& fontPath, bool& built,
                                                   const std::string& catalogueFolder = "");
// The same with the errors only, as source problems. Returns true when the pack was built.
bool BuildPack(const std::string& sourceFolder, const std::string& packFolder, std::vector<SourceProblem>& problems);
// The build command: prints every problem as "file:line: error: message" on stderr and
// returns the exit code, 0 when the pack was built.
int RunBuildCommand(const std::string& sourceFolder, const std::string& packFolder, const std::string& fontPath);
