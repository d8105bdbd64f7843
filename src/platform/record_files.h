// SPDX-License-Identifier: GPL-3.0-or-later
// The results book's files. Every machine and user appends whole lines to files of its own,
// so any number of machines write into one shared folder at once without locks; records
// that cannot reach that folder wait in a local folder and are moved there later.
// Every call may block as long as the folder's file system does (a network share that hangs):
// the results book calls them from its writer thread only. Each returns "" when it did its
// work, otherwise the system's reason ("Read-only file system").
#pragma once
#include <string>
#include <string_view>

// Appends one record to the file at `path`, in one write() on a descriptor opened for
// appending, then flushes the file to its storage. A new or empty file gets `header` first,
// in the same write; a file that does not end with a line feed (a line torn by a power cut
// or a full disk) gets TornLineEnding first, so the record starts on a line of its own.
// `line` ends with its own line break. The append holds the file's lock, so that another
// game of the same user on this machine never sees it half written. With `locked` the file
// is a local waiting file, and the lock is made sure to be on the file its path names now,
// so that a move (below) never takes it half way.
std::string AppendRecord(const std::string& path, const std::string& header, const std::string& line, bool locked);

// Moves the records of a local waiting file to the end of another file (as AppendRecord,
// a record a write), then removes the waiting file; its header and a torn last line are
// left out. Holds the waiting file's lock throughout, so records appended meanwhile by
// another game of the same user wait for the next move. When the move fails half way, the
// waiting file stays: the records already moved are then found twice (readers drop copies).
std::string MoveRecords(const std::string& waitingPath, const std::string& toPath, const std::string& header);

// What closes off a torn last line `tail` (the bytes after the file's last line feed) before
// the next record: the torn line must never pass for a record, whose last field may be a
// number cut short ("30" of "300"). An extra field "#torn" gives it one field too many, or an
// impossible value where the last column is due; a quote first closes a quoted field it was
// torn in, so that no reader (a spreadsheet either) runs on into the lines after it.
inline std::string TornLineEnding(std::string_view tail) {
    std::size_t quotes = 0;
    for (char c : tail) quotes += c == '"';
    return std::string(quotes % 2 ? "\"" : "") + ",#torn\r\n";
}

// Creates a folder and the folders above it that are missing.
std::string MakeFolders(const std::string& path);
// Replaces a small file (a status note) with `text`, or removes it when `text` is empty.
std::string WriteNote(const std::string& path, const std::string& text);
// True when a file is there (a waiting file left by an earlier game, say).
bool RecordFileExists(const std::string& path);

// This machine's name and the user's login name, for the files' names and the records.
std::string MachineName();
std::string AccountName();
