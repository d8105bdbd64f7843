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

// Chooses the subject from the program's arguments (without the program name): none plays
// the working folder's own subject/; one names an installed pack ("science") or gives the
// path of a pack folder (it has a '/'). Anything else shows an "Error" message and returns false.
bool ChooseSubject(const std::vector<std::string>& arguments);
