// The working folder and whole-file reading and writing.
#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
std::string Folder;
std::string Subject;

std::string WithSlash(const std::string& folder) {
    if (!folder.empty() && folder.back() != '/') return folder + '/';
    return folder;
}
}  // namespace

void SetWorkingFolder(const std::string& folder) {
    Folder = WithSlash(folder);
    Subject.clear();
}

const std::string& WorkingFolder() { return Folder; }

void SetSubjectFolder(const std::string& folder) { Subject = WithSlash(folder); }

const std::string& SubjectFolder() { return Subject; }

std::string ResolveGamePath(const std::string& gamePath) {
    std::string path = gamePath;
    for (char& c : path)
        if (c == '\\') c = '/';
    if (!path.empty() && path[0] == '/') return path;
    static const std::string subject = "subject/";
    if (!Subject.empty() && path.compare(0, subject.size(), subject) == 0) return Subject + path.substr(subject.size());
    return Folder + path;
}

bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> FolderNames(const std::string& path) {
    std::vector<std::string> names;
    DIR* dir = opendir(path.c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (IsFolder(WithSlash(path) + name)) names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::string ProgramFolder() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof buffer - 1)) return std::string();   // none, or cut short
    std::string path(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    return path.substr(0, slash + 1);
}

std::string UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return WithSlash(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home) return WithSlash(home) + ".local/share/";
    return std::string();
}

std::string UserConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return WithSlash(xdg);
    const char* home = std::getenv("HOME");
    if (home && *home) return WithSlash(home) + ".config/";
    return std::string();
}

std::vector<std::string> SystemConfigFolders() {
    std::vector<std::string> folders;
    const char* xdg = std::getenv("XDG_CONFIG_DIRS");
    const std::string list = xdg && *xdg ? xdg : "/etc/xdg";
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t colon = list.find(':', start);
        if (colon == std::string::npos) colon = list.size();
        const std::string folder = list.substr(start, colon - start);
        if (!folder.empty() && folder[0] == '/') folders.push_back(WithSlash(folder));   // relative ones are ignored
        start = colon + 1;
    }
    if (folders.empty()) folders.push_back("/etc/xdg/");
    return folders;
}

bool ReadWholeFile(const std::string& gamePath, std::vector<unsigned char>& out) {
    out.clear();
    FILE* file = std::fopen(ResolveGamePath(gamePath).c_str(), "rb");
    if (!file) return false;
    bool ok = true;
    unsigned char buffer[65536];
    for (;;) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        out.insert(out.end(), buffer, buffer + got);
        if (got < sizeof buffer) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    if (!ok) out.clear();
    return ok;
}

bool WriteFileSafely(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::string temporary = path + ".new";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = (std::fflush(file) == 0) && ok;
    ok = (fsync(fileno(file)) == 0) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
