// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the working folder. Game paths use backslashes ("graph\boom.png");
// they are turned into paths of this system below the working folder.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

void SetWorkingFolder(const std::string& folder);   // "" = the current folder; drops a chosen subject folder
const std::string& WorkingFolder();
// The subject pack that "subject\..." paths name: "" for the working folder's own subject/,
// or a pack folder anywhere (a pack chosen when the game was started).
void SetSubjectFolder(const std::string& folder);
const std::string& SubjectFolder();
std::string ResolveGamePath(const std::string& gamePath);

// The most bytes read of a file of each kind, far above any real one. A subject pack comes
// from anywhere: a larger file is refused before it costs memory or time.
constexpr std::size_t SettingsFileLimit = std::size_t(1) << 20;   // QBA.ini, the preferences
constexpr std::size_t QuestionFileLimit = std::size_t(8) << 20;   // q.dat
constexpr std::size_t PictureFileLimit = std::size_t(16) << 20;   // a PNG picture
constexpr std::size_t FontFileLimit = std::size_t(8) << 20;       // Helv20.tf
constexpr std::size_t SoundFileLimit = std::size_t(64) << 20;     // a sound read whole

// Reads a whole regular file of at most limit bytes, by a path of this system taken as it
// is. Anything else is not read and gives false with out empty: a folder, a named pipe, a
// device or a socket (never opened in a way that could block), a file larger than the limit
// or one that grows past it while read. why, when given, receives the reason in words for a
// message ("it is a named pipe, not a regular file"), or "" when the file does not exist.
bool ReadFileLimited(const std::string& path, std::size_t limit, std::vector<unsigned char>& out,
                     std::string* why = nullptr);
// The same for a game path ("subject\q.dat").
bool ReadWholeFile(const std::string& gamePath, std::vector<unsigned char>& out, std::size_t limit = SoundFileLimit,
                   std::string* why = nullptr);
// Writes a file so that a crash or a full disk never leaves a truncated one behind: the bytes
// go to a new temporary file of a unique name in the same folder (created afresh, never
// through a link), which then replaces the old one. The file gets mode 0644 within the umask.
bool WriteFileSafely(const std::string& path, const std::vector<unsigned char>& bytes);

bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);   // a regular file (or a link to one)
// The names of the folders inside a folder, sorted; empty when it cannot be read.
std::vector<std::string> FolderNames(const std::string& path);
// The folder of the running program itself (through /proc/self/exe, so a link or a $PATH
// start finds the real place), ending in '/'; "" when the system does not say.
std::string ProgramFolder();
// Another program of the game's: installed, at `fromProgramFolder` relative to this program's
// folder; in a build, at `inBuild` (an absolute path, or "" for none). "" when neither is a file.
std::string CompanionProgram(const std::string& fromProgramFolder, const std::string& inBuild);
// The user's home folder: $HOME when it is an absolute path, otherwise the one the password
// database gives the user; "" when neither is known.
std::string HomeFolder();
// Where the user's own data goes: $XDG_DATA_HOME when it is an absolute path, otherwise
// ~/.local/share; "" when neither is known.
std::string UserDataFolder();
// Where the user's own settings go: $XDG_CONFIG_HOME when it is an absolute path, otherwise
// ~/.config; "" when neither is known.
std::string UserConfigFolder();
// The system's settings folders, most important first: the absolute paths in $XDG_CONFIG_DIRS,
// or /etc/xdg. Each ends in '/'.
std::vector<std::string> SystemConfigFolders();
