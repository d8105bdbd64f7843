// Files of the working folder. Game paths use backslashes ("graph\boom.png");
// they are turned into paths of this system below the working folder.
#pragma once
#include <string>
#include <vector>

void SetWorkingFolder(const std::string& folder);   // "" = the current folder; drops a chosen subject folder
const std::string& WorkingFolder();
// The subject pack that "subject\..." paths name: "" for the working folder's own subject/,
// or a pack folder anywhere (a pack chosen when the game was started).
void SetSubjectFolder(const std::string& folder);
const std::string& SubjectFolder();
std::string ResolveGamePath(const std::string& gamePath);
bool ReadWholeFile(const std::string& gamePath, std::vector<unsigned char>& out);
// Writes a file so that a crash or a full disk never leaves a truncated one behind:
// the bytes go to a temporary file in the same folder, which then replaces the old one.
bool WriteFileSafely(const std::string& path, const std::vector<unsigned char>& bytes);

bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);   // a regular file (or a link to one)
// The names of the folders inside a folder, sorted; empty when it cannot be read.
std::vector<std::string> FolderNames(const std::string& path);
// The folder of the running program itself (through /proc/self/exe, so a link or a $PATH
// start finds the real place), ending in '/'; "" when the system does not say.
std::string ProgramFolder();
// Where the user's own data goes: $XDG_DATA_HOME when it is an absolute path, otherwise
// ~/.local/share; "" when neither is known.
std::string UserDataFolder();
// Where the user's own settings go: $XDG_CONFIG_HOME when it is an absolute path, otherwise
// ~/.config; "" when neither is known.
std::string UserConfigFolder();
// The system's settings folders, most important first: the absolute paths in $XDG_CONFIG_DIRS,
// or /etc/xdg. Each ends in '/'.
std::vector<std::string> SystemConfigFolders();
