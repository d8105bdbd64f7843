// SPDX-License-Identifier: GPL-3.0-or-later
// The results book's files on a POSIX file system. Records are appended with O_APPEND, one
// record a write(); each machine and user has files of its own, so machines never share a
// file. The same user playing twice on one machine does: there each append holds the file's
// lock from the check of its last line to its write, since a reader may see another game's
// record half written (a record crossing a page boundary) and take it for a torn line.
// Files are opened for each record and closed after it: a folder that is deleted, remounted or
// replaced while the game runs is found again (or found missing) by the next record, never
// written through a descriptor of a file that is gone.
#include "platform/record_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

std::string Reason(int error) { return std::strerror(error); }

// A descriptor that closes itself; close() reports late errors of network file systems.
struct OpenFile {
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0) close(fd);
    }
    std::string Close() {
        const int result = close(fd);
        fd = -1;
        return result == 0 ? std::string() : Reason(errno);
    }
};

// Writes all of `bytes` in one call; a call cut short (a full disk) is an error, and what it
// wrote stays as a torn line that the next record closes off (TornLineEnding).
std::string WriteOnce(int fd, std::string_view bytes) {
    ssize_t written;
    do written = write(fd, bytes.data(), bytes.size());
    while (written < 0 && errno == EINTR);
    if (written < 0) return Reason(errno);
    if (static_cast<std::size_t>(written) != bytes.size()) return Reason(ENOSPC);
    return std::string();
}

// What must come before the next record: the header in a new or empty file, the ending of a
// torn last line, nothing otherwise.
std::string Lead(int fd, bool readable, const std::string& header, std::string& error) {
    struct stat info;
    if (fstat(fd, &info) != 0) {
        error = Reason(errno);
        return std::string();
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return std::string();
    }
    if (info.st_size == 0) return header;
    if (!readable) return std::string();
    // The torn line, if any, is shorter than a record: the last 64 KiB hold it whole.
    char tail[65536];
    const off_t from =
        info.st_size > static_cast<off_t>(sizeof tail) ? info.st_size - static_cast<off_t>(sizeof tail) : 0;
    ssize_t got;
    do got = pread(fd, tail, static_cast<std::size_t>(info.st_size - from), from);
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
        error = Reason(got < 0 ? errno : EIO);
        return std::string();
    }
    const std::string_view bytes(tail, static_cast<std::size_t>(got));
    if (bytes.back() == '\n') return std::string();
    const std::size_t lineFeed = bytes.rfind('\n');
    return TornLineEnding(lineFeed == std::string_view::npos ? bytes : bytes.substr(lineFeed + 1));
}

// Opens a file for appending; O_NONBLOCK so that a named pipe in a record file's place is
// refused at once instead of waiting for a reader (regular files ignore the flag). Read access
// lets the last byte be checked; a folder where files may be written but not read (a drop box)
// is written without the check.
int OpenForAppending(const std::string& path, bool& readable) {
    const int flags = O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd;
    do fd = open(path.c_str(), O_RDWR | flags, 0644);
    while (fd < 0 && errno == EINTR);
    readable = fd >= 0;
    if (fd < 0 && errno == EACCES) {
        do fd = open(path.c_str(), O_WRONLY | flags, 0644);
        while (fd < 0 && errno == EINTR);
    }
    return fd;
}

int Lock(int fd, int how) {
    int result;
    do result = flock(fd, how);
    while (result != 0 && errno == EINTR);
    return result;
}

// Opens a local waiting file under a lock of kind `how`, making sure the lock is on the file
// that the path names now: a move renames nothing, but it may remove the file between our
// open and our lock, and records must not go into a file that is already gone.
int OpenLocked(const std::string& path, int how, bool create, bool& readable, std::string& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        readable = true;
        int fd =
            create ? OpenForAppending(path, readable) : open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            error = Reason(errno);
            return -1;
        }
        struct stat held, named;
        if (Lock(fd, how) != 0 || fstat(fd, &held) != 0) {
            error = Reason(errno);
            close(fd);
            return -1;
        }
        if (stat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) return fd;
        close(fd);  // removed by a move meanwhile: open the file that stands there now
        if (!create) {
            error = Reason(ENOENT);
            return -1;
        }
    }
    error = "the file keeps changing";
    return -1;
}

// Takes a file's lock for one append. A file system without locks (some network shares)
// writes without it: games of different users and machines never share a file anyway.
std::string LockForAppending(int fd) {
    if (Lock(fd, LOCK_EX) == 0 || errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return std::string();
    return Reason(errno);
}

std::string FinishAppend(OpenFile& file) {
    if (fdatasync(file.fd) != 0 && errno != EINVAL) return Reason(errno);  // EINVAL: a file system without it
    return file.Close();
}

}  // namespace

std::string AppendRecord(const std::string& path, const std::string& header, const std::string& line, bool locked) {
    OpenFile file;
    std::string error;
    bool readable = true;
    file.fd = locked ? OpenLocked(path, LOCK_EX, true, readable, error) : OpenForAppending(path, readable);
    if (file.fd < 0) return error.empty() ? Reason(errno) : error;
    if (!locked && !(error = LockForAppending(file.fd)).empty()) return error;
    std::string bytes = Lead(file.fd, readable, header, error);
    if (!error.empty()) return error;
    bytes += line;
    error = WriteOnce(file.fd, bytes);
    if (!error.empty()) return error;
    return FinishAppend(file);
}

std::string MoveRecords(const std::string& waitingPath, const std::string& toPath, const std::string& header) {
    std::string error;
    OpenFile waiting;
    bool readable = true;
    waiting.fd = OpenLocked(waitingPath, LOCK_EX, false, readable, error);
    if (waiting.fd < 0) return error;

    std::string text;
    char buffer[65536];
    for (off_t at = 0;;) {
        ssize_t got = pread(waiting.fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Reason(errno);
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        at += got;
    }

    OpenFile to;
    to.fd = OpenForAppending(toPath, readable);
    if (to.fd < 0) return Reason(errno);
    error = LockForAppending(to.fd);
    if (!error.empty()) return error;
    std::string lead = Lead(to.fd, readable, header, error);
    if (!error.empty()) return error;
    // Whole lines only: a torn last line of the waiting file is left behind with it.
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line(text.data() + start, end + 1 - start);
        if (line.size() <= 2 || line.substr(0, header.size()) == header) continue;  // blank, or the header
        error = WriteOnce(to.fd, lead + std::string(line));
        if (!error.empty()) return error;
        lead.clear();
    }
    error = FinishAppend(to);
    if (!error.empty()) return error;
    if (unlink(waitingPath.c_str()) != 0) return Reason(errno);
    return waiting.Close();
}

std::string MakeFolders(const std::string& path) {
    std::string partial;
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t slash = path.find('/', at + 1);
        partial = path.substr(0, slash == std::string::npos ? path.size() : slash);
        at = slash == std::string::npos ? path.size() : slash;
        if (partial.empty() || partial == "/") continue;
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return Reason(errno);
    }
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return Reason(errno);
    return S_ISDIR(info.st_mode) ? std::string() : Reason(ENOTDIR);
}

std::string WriteNote(const std::string& path, const std::string& text) {
    if (text.empty()) return unlink(path.c_str()) == 0 || errno == ENOENT ? std::string() : Reason(errno);
    // A new file of a name no one can guess, never one planted in a shared folder (a link to
    // another file would otherwise be written through).
    std::string temporary = path + ".XXXXXX";
    OpenFile file;
    file.fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (file.fd < 0) return Reason(errno);
    std::string error = fchmod(file.fd, 0644) == 0 ? std::string() : Reason(errno);
    if (error.empty()) error = WriteOnce(file.fd, text);
    if (error.empty()) error = FinishAppend(file);
    if (error.empty() && rename(temporary.c_str(), path.c_str()) != 0) error = Reason(errno);
    if (!error.empty()) unlink(temporary.c_str());
    return error;
}

bool RecordFileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string MachineName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "computer";
    return name;
}

std::string AccountName() {
    std::vector<char> buffer(16384);
    struct passwd entry, *found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        found->pw_name[0])
        return found->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "uid" + std::to_string(getuid());
}
