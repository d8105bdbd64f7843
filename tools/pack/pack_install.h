// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's packs for the current user: installing one (checked first), listing the packs
// the game can play, and removing one again.
#pragma once
#include <string>
#include <vector>

// The places the commands work with. The user's packs are played by name before the packs
// installed with the game; each has a launcher in the user's applications folder.
struct PackPlaces {
    std::string UserPacks;        // .../quillbrook/subjects/
    std::string UserLaunchers;    // .../applications/
    std::string InstalledPacks;   // the game's own packs: .../share/games/quillbrook/subjects/
    std::string Font;             // the game's Helv20.tf, for checking
    std::string Game;             // the program the launchers start
};

struct PackToolResult {
    int Status = 0;   // the tool's exit code
    std::string Out, Err;
};

// The places of an installed tool (found from its own folder), or of a build tree.
PackPlaces FindPackPlaces();

// A pack name: 1 to 64 letters, digits, '-' or '_', not starting with '-'.
bool ValidPackName(const std::string& name);
// The name a pack folder gets: its own folder name ("." and a trailing '/' allowed).
std::string PackNameOf(const std::string& packFolder);
// One argument of a launcher's Exec line, quoted when it needs to be.
std::string LauncherArgument(const std::string& argument);
// One word of a POSIX shell's command line, quoted when it needs to be, as the hint printed
// after an install is pasted into a terminal.
std::string ShellArgument(const std::string& argument);
// The launcher of an installed pack.
std::string LauncherText(const std::string& name, const std::string& subjectName, const std::string& game);
// The subject's name from a pack's QBA.ini, in UTF-8; "" when it cannot be read.
std::string PackSubjectName(const std::string& packFolder);

// Copies the pack's files into a private folder, checks that copy and puts it in place; what the
// tool says has every control character escaped (see PrintableMessage).
PackToolResult InstallPack(const PackPlaces& places, const std::string& packFolder, const std::string& name);
PackToolResult ListPacks(const PackPlaces& places);
PackToolResult RemovePack(const PackPlaces& places, const std::string& name);

// install PACK [--name NAME] | list | remove NAME, with the output printed; -1 when the
// arguments are not one of these commands.
int RunUserPackCommand(const std::vector<std::string>& args);
