// SPDX-License-Identifier: GPL-3.0-or-later
// The working folder and whole-file reading and writing.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// The working folder, kept with a trailing '/' (or empty), which ResolveGamePath puts in front of
// every relative game path.
std::string Folder;
// A second folder for game paths beginning "subject/"; SetWorkingFolder clears it, so
// SetSubjectFolder must come after SetWorkingFolder.
std::string Subject;

// An empty folder stays empty, so an unset folder leaves relative paths relative; "data" becomes
// "data/", while "data/" is returned as it is.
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

// Backslashes become slashes first, so "subject\\a.png" with Subject "/s/" resolves to "/s/a.png".
// The prefix includes the slash, so "subjects/a.png" falls through to Folder. With no subject
// folder set, "subject/..." is read under the working folder like any other path.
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

// Only entries that stat as folders are kept, so a symbolic link to a folder counts as well. A
// folder that cannot be opened gives an empty list rather than an error.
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
    // readlink does not terminate the text, and a result that fills the buffer may have been cut
    // short, so that case is refused below.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof buffer - 1)) return std::string();   // none, or cut short
    std::string path(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    return path.substr(0, slash + 1);
}

// The copy beside the running program is preferred over the build path, and an empty string means
// neither exists as a regular file.
std::string CompanionProgram(const std::string& fromProgramFolder, const std::string& inBuild) {
    const std::string folder = ProgramFolder();
    if (!folder.empty() && IsFile(folder + fromProgramFolder)) return folder + fromProgramFolder;
    if (!inBuild.empty() && IsFile(inBuild)) return inBuild;
    return std::string();
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    // Started without a usable $HOME (a service, `env -i`): the user's home all the same,
    // never the current or the game's folder.
    std::vector<char> buffer(16384);
    passwd entry;
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return std::string();
}

// XDG_DATA_HOME counts only when absolute; otherwise any non-empty HOME is used, and "" means
// neither is set.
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
    // The "<=" lets the last entry be read even when the list ends in a colon. For example,
    // "/a::b:/c/" gives "/a/" and "/c/": the empty entry and the relative "b" are dropped.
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

namespace {

// Units are used only for exact multiples: 2048 gives "2 KiB" and 1048576 gives "1 MiB", but 1536
// stays "1536 bytes".
std::string SizeInWords(std::size_t bytes) {
    if (bytes >= (std::size_t(1) << 20) && bytes % (std::size_t(1) << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// A file that is there but is not one the game reads: why, in words.
std::string NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a regular file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

std::string ErrorInWords(int error) {
    switch (error) {
        case ENOENT: return std::string();   // missing: the callers say that in their own words
        case ENOTDIR: return "a part of its path is not a folder";
        case ELOOP: return "it is a loop of symbolic links";
        case EACCES:
        case EPERM: return "permission denied";
        case ENAMETOOLONG: return "the path is too long";
        default: return std::strerror(error);
    }
}

// Clears the output, so a failed read never leaves partial bytes for the caller.
bool Refuse(std::vector<unsigned char>& out, std::string* why, const std::string& reason) {
    out.clear();
    if (why) *why = reason;
    return false;
}

}  // namespace

bool ReadFileLimited(const std::string& path, std::size_t limit, std::vector<unsigned char>& out, std::string* why) {
    out.clear();
    if (why) why->clear();
    // Built before anything is read, so the same wording serves both the size check and a file
    // that grows past the limit during the read.
    const std::string tooLarge = "it is larger than " + SizeInWords(limit) + ", the most the game reads of such a file";
    // Looked at before it is opened, so that a device is not even opened; the opened file is
    // what counts, though: the name may have been changed in between.
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return Refuse(out, why, ErrorInWords(errno));
    if (!S_ISREG(info.st_mode)) return Refuse(out, why, NotRegular(info.st_mode));
    // Non-blocking, so that a named pipe put in its place cannot hold the open.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Refuse(out, why, ErrorInWords(errno));
    bool ok = fstat(fd, &info) == 0;
    std::string reason = ok ? std::string() : ErrorInWords(errno);
    if (ok && !S_ISREG(info.st_mode)) {
        ok = false;
        reason = NotRegular(info.st_mode);
    } else if (ok && static_cast<std::uintmax_t>(info.st_size) > limit) {
        ok = false;
        reason = tooLarge;
    }
    if (ok) {
        try {
            // Never more than one byte past the limit, however the file grows while it is read.
            out.resize(std::min(static_cast<std::size_t>(info.st_size), limit) + 1);
            std::size_t got = 0;
            for (;;) {
                // The buffer is full. Above the limit the read stops; otherwise the buffer
                // doubles, up to limit+1. A file reporting size 0 starts at 1 byte and grows 2, 4,
                // 8 and so on.
                if (got == out.size()) {
                    if (got > limit) break;
                    out.resize(std::min(out.size() * 2, limit + 1));
                }
                const ssize_t n = read(fd, out.data() + got, out.size() - got);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    ok = false;
                    reason = ErrorInWords(errno);
                    break;
                }
                if (n == 0) break;
                got += static_cast<std::size_t>(n);
            }
            if (ok && got > limit) {
                ok = false;
                reason = tooLarge;
            }
            // Trims the spare byte, or drops everything on failure.
            out.resize(ok ? got : 0);
        } catch (const std::bad_alloc&) {
            ok = false;
            reason = "there is not enough memory to read it";
        }
    }
    close(fd);
    if (!ok) return Refuse(out, why, reason);
    return true;
}

// The game path is resolved against the working or subject folder first. Note that limit comes
// after out here, unlike in ReadFileLimited.
bool ReadWholeFile(const std::string& gamePath, std::vector<unsigned char>& out, std::size_t limit, std::string* why) {
    return ReadFileLimited(ResolveGamePath(gamePath), limit, out, why);
}

bool WriteFileSafely(const std::string& path, const std::vector<unsigned char>& bytes) {
    const std::size_t slash = path.rfind('/');
    // "cfg/a.ini" splits into "cfg/" and "a.ini", so the temporary file is "cfg/.a.ini.<8
    // letters>" in the same folder, which lets rename replace the target in one step.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A new file of a name nobody can guess, made here and now: a name planted beforehand (a
    // link to another file) makes the open fail instead of being written through.
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        unsigned char random[8] = {};
        if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return false;
        std::string suffix;
        for (unsigned char r : random) suffix += letters[r % (sizeof letters - 1)];
        temporary = folder + "." + name + "." + suffix;
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // A name already taken (EEXIST) is retried up to 100 times; any other failure to create
        // the file gives up at once.
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t at = 0; ok && at < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as a failure instead of looping forever.
        ok = n > 0;
        if (ok) at += static_cast<std::size_t>(n);
    }
    // ok is put last so that fsync and close run even after a failed write. The data reaches the
    // disk before the name points at it.
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    // On any failure the old file at path is left as it was and the temporary file is removed.
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
