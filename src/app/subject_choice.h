// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's data lies and which subject pack it plays.
#pragma once
#include <string>
#include <vector>

// The installed data folder as seen from the installed program's folder
// ("../share/games/quillbrook/" for a program in games/).
extern const char* const DataFolderFromProgram;

// The working folder for a program in programFolder: that folder itself when it holds the
// game's data (a build or an unpacked tree), otherwise the installed data folder beside it.
// When neither is there, the program folder, so that start-up reports the missing subject.
std::string FindGameFolder(const std::string& programFolder);

// Where installed packs are looked for by name, in order: the user's own packs, then the
// packs installed with the game.
std::vector<std::string> SubjectSearchFolders();

// The languages the game is asked to speak, most wanted first ("pl", "en"). A subject chosen by
// name, and the default one, is played in the first of them that it is installed in: a pack
// named after the subject and the language ("maths-pl"). English is the subject itself.
extern std::vector<std::string> SubjectLanguages;
// The pack played in place of the subject asked for ("maths-pl" for maths or for the default
// subject); "" when the subject is played as it is.
extern std::string TranslatedSubject;

// Chooses the subject from the program's arguments (without the program name): none plays
// the working folder's own subject/; one names an installed pack ("science") or gives the
// path of a pack folder (it has a '/'). Anything else shows an "Error" message and returns false.
bool ChooseSubject(const std::vector<std::string>& arguments);

// The subjects the options window offers, and the one it plays. The user's own packs come
// first, then the game's own (a user's pack of the same name replaces one of those); a pack
// folder given by its path comes first of all, and the working folder's own subject/ is one
// of the game's, unless it is the same pack as one listed already.
struct SubjectEntry {
    std::string Name;     // what chooses it as the game's argument: an installed pack's folder
                          // name or a pack folder's path; "" for the working folder's subject/
    std::string Title;    // the subject's name from its QBA.ini, as the game shows it
    std::string Folder;   // the pack folder, ending in '/'; "" for the working folder's subject/
};
extern std::vector<SubjectEntry> SubjectEntries;
extern std::string SubjectArgument;   // the subject named on the command line, "" without one
extern int LoadedSubjectEntry;        // the entry the game loaded at start (-1 when none is listed)
extern int DefaultSubjectEntry;       // the entry the game plays without an argument (-1 when none)

// Fills SubjectEntries from the folders, after ChooseSubject.
void ListSubjectEntries();
// The entry whose Name is name; -1 when there is none.
int FindSubjectEntry(const std::string& name);
// What the options window shows for entry n: its title, and its name too when another
// entry has the same title.
std::string SubjectEntryLabel(int n);
// Plays entry n: the subject folder follows it. True when that is another subject than the
// one loaded at start, whose descriptor must then be read again.
bool UseSubjectEntry(int n);
void ResetSubjectChoice();
