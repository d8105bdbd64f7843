// SPDX-License-Identifier: GPL-3.0-or-later
// The results book's writer: the one thread of the game besides the music stream. A frame
// only hands a finished line over in memory; this thread writes it. A results folder on a
// network share may answer slowly or not at all (a server that hangs keeps even open() waiting),
// and no call made from the frame loop could be cut short, so the files are written here.
//
// What becomes of a record (each step in the order given):
// - it is appended to the results folder's file;
// - when that fails (folder missing, read-only, full, any error) or the record has waited
//   longer than SlowFolderMs (places below), it goes to the waiting folder on this computer instead, with a
//   status note saying since when and why; the results folder is tried again every RetryMs,
//   and once it takes records again the waiting ones are moved there first, in their order;
// - when the waiting folder cannot be written either (or the results folder is the local one
//   and fails), the record stays in memory and is tried again every RetryMs. Memory is bounded:
//   past MemoryLimitBytes, answers are dropped (and counted) while rounds are still kept;
// - at the end of the game the writer gets a bounded time to finish; what still waits in memory
//   then (the writer hangs in a call) is written to the waiting folder by the caller.
#pragma once
#include <string>

enum RecordFile { RoundsFile = 0, AnswersFile = 1 };

struct RecordWriterPlaces {
    std::string ResultsFolder;   // ends in '/'
    std::string WaitingFolder;   // ends in '/'; "" when records have nowhere else to wait
    std::string Stem;            // "<host>-<user>"
    bool MakeResultsFolder = false;   // the local folder is made when missing; a chosen one must exist
    // The writer's patience (tests shorten it).
    int RetryMs = 5000;
    int SlowFolderMs = 10000;
    std::size_t MemoryLimitBytes = 8u << 20;
};

void StartRecordWriter(const RecordWriterPlaces& places);
bool RecordWriterRunning();
// Hands one record (a line with its CR LF) to the writer. Never touches a file or waits for one.
void QueueRecord(RecordFile file, std::string line);
// Waits up to `ms` for every record handed over so far to be in a file (or given up); true
// when nothing waits any more. For tests and benchmarks.
bool RecordsSettled(int ms);
// Ends the writer, waiting up to `ms` for it to write what waits. Afterwards what is still in
// memory is written to the waiting folder from the calling thread. Returns the records lost.
int StopRecordWriter(int ms);

struct RecordWriterTally {
    int Written = 0;   // into the results folder, as they came
    int Waiting = 0;   // into the waiting folder
    int Moved = 0;     // waiting files moved into the results folder
    int Dropped = 0;   // answers not kept because memory was full
    int Lost = 0;      // records that could be written nowhere when the game ended
    std::string Problem;   // the last reason the results folder could not be written; "" when it can
    double LongestHandOverMs = 0;   // the longest a frame waited in QueueRecord (for the lock)
};
RecordWriterTally RecordWriterCounts();
