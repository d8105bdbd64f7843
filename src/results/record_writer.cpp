// SPDX-License-Identifier: GPL-3.0-or-later
// The writer thread of the results book. The lock guards only the hand-over (the queue, the
// flags and the tally); no file call is ever made while holding it, so a frame that hands a
// record over waits for nothing but a few instructions of the other thread.
#include "results/record_writer.h"

#include <libintl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/clock.h"
#include "platform/record_files.h"
#include "results/record_time.h"
#include "results/results_columns.h"
#include "results/results_places.h"

#define _(text) gettext(text)

namespace {

using Clock = std::chrono::steady_clock;

struct Pending {
    RecordFile file;
    std::string line;
    Clock::time_point queued;
};

// Shared between the game and the writer thread. Left allocated when the game ends while the
// writer hangs in a call: the thread may still wake up and look at it before the process ends.
struct WriterState {
    RecordWriterPlaces places;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Pending> queue;
    std::size_t queuedBytes = 0;
    bool stopping = false, abandoned = false, finished = false, busy = false;
    RecordWriterTally tally;
    std::thread thread;

    // The writer thread's own: touched by it alone, so without the lock.
    bool folderReady = false;
    bool resultsBroken = false;
    Clock::time_point retryAt{};
    bool waitingHasRecords = false;
    bool statusWritten = false;
};

// Owned by the game and by the writer thread together: a writer abandoned in a hanging call
// (the game ended without it) frees its state itself when the call at last returns.
std::shared_ptr<WriterState> Writer;
RecordWriterTally LastTally;  // of the writer that ended last

const char* Header(RecordFile file) { return file == RoundsFile ? RoundsHeader : AnswersHeader; }

std::string FileName(const WriterState& w, RecordFile file) {
    return file == RoundsFile ? RoundsFileName(w.places.Stem) : AnswersFileName(w.places.Stem);
}

bool HasWaitingFolder(const WriterState& w) { return !w.places.WaitingFolder.empty(); }

// A message on standard error: `text` (translated) with each "%s" replaced by the next value.
void Say(const char* text, std::initializer_list<std::string> values) {
    std::string message = text;
    std::size_t at = 0;
    for (const std::string& value : values) {
        at = message.find("%s", at);
        if (at == std::string::npos) break;
        message.replace(at, 2, value);
        at += value.size();
    }
    std::fprintf(stderr, "quillbrook: %s\n", message.c_str());
}

// How many records could be written nowhere, in the number's own form ("1 record", "5 records").
void SayLost(int lost) {
    Say(ngettext("%s record of the results book could be written nowhere.",
                 "%s records of the results book could be written nowhere.", static_cast<unsigned long>(lost)),
        {std::to_string(lost)});
}

// The results folder has failed: records go to the waiting folder until RetryMs have passed.
void MarkBroken(WriterState& w, const std::string& reason) {
    if (!w.resultsBroken) {
        if (HasWaitingFolder(w)) {
            Say(_("The results folder %s cannot be written (%s): records wait in %s until it can."),
                {w.places.ResultsFolder, reason, w.places.WaitingFolder});
        } else {
            Say(_("The results folder %s cannot be written (%s): records wait in memory until it can."),
                {w.places.ResultsFolder, reason});
        }
    }
    w.resultsBroken = true;
    w.retryAt = Clock::now() + std::chrono::milliseconds(w.places.RetryMs);
    std::lock_guard<std::mutex> held(w.lock);
    w.tally.Problem = reason;
}

// Moves the records that waited on this computer into the results folder, rounds first, so
// that a reader never meets answers of a round that is not there yet... except for a move that
// fails half way, which is tried again later.
bool MoveWaitingRecords(WriterState& w) {
    if (!w.waitingHasRecords) return true;
    for (RecordFile file : {RoundsFile, AnswersFile}) {
        const std::string waiting = w.places.WaitingFolder + FileName(w, file);
        if (!RecordFileExists(waiting)) continue;
        const std::string error = MoveRecords(waiting, w.places.ResultsFolder + FileName(w, file), Header(file));
        if (!error.empty()) {
            MarkBroken(w, error);
            return false;
        }
        std::lock_guard<std::mutex> held(w.lock);
        ++w.tally.Moved;
    }
    w.waitingHasRecords = false;
    w.statusWritten = false;
    WriteNote(w.places.WaitingFolder + StatusFileName(w.places.Stem), std::string());
    Say(_("The results folder %s can be written again: the records that waited are in it now."),
        {w.places.ResultsFolder});
    return true;
}

enum class Outcome { Written, Waiting, Failed };

// Tries the results folder (unless it failed less than RetryMs ago), then the waiting folder.
Outcome WriteRecord(WriterState& w, const Pending& record) {
    const auto now = Clock::now();
    if (HasWaitingFolder(w) && now - record.queued > std::chrono::milliseconds(w.places.SlowFolderMs) &&
        !w.resultsBroken)
        MarkBroken(w, _("it answers too slowly"));
    if (!w.resultsBroken || now >= w.retryAt) {
        std::string error;
        if (!w.folderReady && w.places.MakeResultsFolder) error = MakeFolders(w.places.ResultsFolder);
        w.folderReady = error.empty();
        if (error.empty() && MoveWaitingRecords(w)) {
            // A failure below sends the local folder to be made again at the next try, should
            // it have been deleted meanwhile.
            error = AppendRecord(w.places.ResultsFolder + FileName(w, record.file), Header(record.file), record.line,
                                 false);
            if (error.empty()) {
                w.resultsBroken = false;
                std::lock_guard<std::mutex> held(w.lock);
                w.tally.Problem.clear();
                return Outcome::Written;
            }
        }
        if (!error.empty()) {
            MarkBroken(w, error);
            w.folderReady = false;
        }
    }
    if (!HasWaitingFolder(w)) return Outcome::Failed;
    std::string error = MakeFolders(w.places.WaitingFolder);
    if (error.empty())
        error = AppendRecord(w.places.WaitingFolder + FileName(w, record.file), Header(record.file), record.line, true);
    if (!error.empty()) return Outcome::Failed;
    w.waitingHasRecords = true;
    if (!w.statusWritten) {
        std::string problem;
        {
            std::lock_guard<std::mutex> held(w.lock);
            problem = w.tally.Problem;
        }
        // One line a teacher can read: since when, which folder, why.
        WriteNote(w.places.WaitingFolder + StatusFileName(w.places.Stem),
                  FormatRecordTime(WallClockNow()) + " " + w.places.ResultsFolder + ": " + problem + "\n");
        w.statusWritten = true;
    }
    return Outcome::Waiting;
}

void RunWriter(std::shared_ptr<WriterState> owner) {
    WriterState* w = owner.get();
    // Records left waiting by an earlier game are moved as soon as the results folder takes them.
    if (HasWaitingFolder(*w))
        for (RecordFile file : {RoundsFile, AnswersFile})
            if (RecordFileExists(w->places.WaitingFolder + FileName(*w, file))) w->waitingHasRecords = true;
    Clock::time_point nextAttempt{};

    std::unique_lock<std::mutex> held(w->lock);
    for (;;) {
        if (w->abandoned) return;
        const auto now = Clock::now();
        const bool moveDue = w->waitingHasRecords && (!w->resultsBroken || now >= w->retryAt);
        if (w->queue.empty() && !(moveDue && !w->stopping)) {
            if (w->stopping) {
                w->finished = true;
                w->changed.notify_all();
                return;
            }
            if (w->waitingHasRecords) {
                w->changed.wait_until(held, w->retryAt);
            } else {
                w->changed.wait(held);
            }
            continue;
        }
        if (!w->queue.empty() && now < nextAttempt && !w->stopping) {
            w->changed.wait_until(held, nextAttempt);  // nothing can be written just now
            continue;
        }
        if (w->queue.empty()) {  // only waiting records to move
            w->busy = true;
            held.unlock();
            MoveWaitingRecords(*w);
            held.lock();
            w->busy = false;
            w->changed.notify_all();
            continue;
        }

        const Pending record = w->queue.front();
        w->busy = true;
        held.unlock();
        const Outcome outcome = WriteRecord(*w, record);
        held.lock();
        w->busy = false;
        if (w->abandoned) return;  // the game has ended without us and taken the queue
        if (outcome == Outcome::Failed && !w->stopping) {
            nextAttempt = Clock::now() + std::chrono::milliseconds(w->places.RetryMs);
            continue;
        }
        w->queue.pop_front();
        w->queuedBytes -= record.line.size();
        if (outcome == Outcome::Written) ++w->tally.Written;
        if (outcome == Outcome::Waiting) ++w->tally.Waiting;
        if (outcome == Outcome::Failed) ++w->tally.Lost;  // the game is ending: nowhere to put it
        w->changed.notify_all();
    }
}

}  // namespace

void StartRecordWriter(const RecordWriterPlaces& places) {
    if (Writer) StopRecordWriter(2000);   // a writer still running is ended as at the end of a game
    LastTally = RecordWriterTally{};
    Writer = std::make_shared<WriterState>();
    Writer->places = places;
    Writer->thread = std::thread(RunWriter, Writer);
}

bool RecordWriterRunning() { return Writer != nullptr; }

void QueueRecord(RecordFile file, std::string line) {
    if (!Writer) return;
    const auto asked = Clock::now();
    std::lock_guard<std::mutex> held(Writer->lock);
    const double waited = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
    Writer->tally.LongestHandOverMs = std::max(Writer->tally.LongestHandOverMs, waited);
    // Past the memory bound only rounds are kept: one line a round, and what a teacher needs most.
    if (file == AnswersFile && Writer->queuedBytes + line.size() > Writer->places.MemoryLimitBytes) {
        ++Writer->tally.Dropped;
        return;
    }
    Writer->queuedBytes += line.size();
    Writer->queue.push_back({file, std::move(line), Clock::now()});
    Writer->changed.notify_all();
}

bool RecordsSettled(int ms) {
    if (!Writer) return true;
    std::unique_lock<std::mutex> held(Writer->lock);
    return Writer->changed.wait_for(held, std::chrono::milliseconds(ms),
                                    [w = Writer] { return w->queue.empty() && !w->busy; });
}

int StopRecordWriter(int ms) {
    if (!Writer) return 0;
    const std::shared_ptr<WriterState> w = std::move(Writer);
    Writer = nullptr;
    std::unique_lock<std::mutex> held(w->lock);
    w->stopping = true;
    w->changed.notify_all();
    if (w->changed.wait_for(held, std::chrono::milliseconds(ms), [w] { return w->finished; })) {
        held.unlock();
        w->thread.join();
        const int lost = w->tally.Lost;
        if (lost > 0) SayLost(lost);
        LastTally = w->tally;
        return lost;
    }

    // The writer hangs in a call. Take what waits and write it to this computer's waiting folder;
    // the record it is busy with may then be found twice, which readers allow for.
    w->abandoned = true;
    std::deque<Pending> left;
    left.swap(w->queue);
    held.unlock();
    w->thread.detach();
    const std::string folder = HasWaitingFolder(*w) ? w->places.WaitingFolder : w->places.ResultsFolder;
    int lost = 0;
    MakeFolders(folder);
    for (const Pending& record : left)
        if (!AppendRecord(folder + FileName(*w, record.file), Header(record.file), record.line, HasWaitingFolder(*w))
                 .empty())
            ++lost;
    if (HasWaitingFolder(*w) && lost < static_cast<int>(left.size()))
        WriteNote(w->places.WaitingFolder + StatusFileName(w->places.Stem),
                  FormatRecordTime(WallClockNow()) + " " + w->places.ResultsFolder + ": " +
                      _("it did not answer before the game ended") + "\n");
    const std::size_t kept = left.size() - static_cast<std::size_t>(lost);
    Say(ngettext("The results folder %s did not answer before the game ended: %s record went to %s.",
                 "The results folder %s did not answer before the game ended: %s records went to %s.", kept),
        {w->places.ResultsFolder, std::to_string(kept), folder});
    if (lost > 0) SayLost(lost);
    {
        std::lock_guard<std::mutex> again(w->lock);
        LastTally = w->tally;
    }
    LastTally.Waiting += static_cast<int>(left.size()) - lost;
    LastTally.Lost += lost;
    return lost;
}

RecordWriterTally RecordWriterCounts() {
    if (!Writer) return LastTally;
    std::lock_guard<std::mutex> held(Writer->lock);
    return Writer->tally;
}
