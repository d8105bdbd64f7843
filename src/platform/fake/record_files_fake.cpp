// SPDX-License-Identifier: GPL-3.0-or-later
// The results book's files kept in memory, with the faults of real folders to order: a folder
// that is missing, read-only, full, slow or hanging. The results book's writer thread calls
// these, tests read the files from the main thread: one lock guards everything.
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"
#include "platform/record_files.h"

namespace {

struct Fault {
    FakeRecordFault kind = FakeRecordFault::None;
    long long amount = 0;  // Full: bytes still free; Slow: milliseconds a call
};

struct FakeRecords {
    std::mutex Lock;
    std::condition_variable HangEnds;
    std::map<std::string, std::string> Files;
    std::set<std::string> Folders;
    std::map<std::string, Fault> Faults;  // by folder, with a slash at the end
    std::string Machine = "testhost", Account = "tester";
    int Calls = 0;
    int Hanging = 0;
    unsigned HangGeneration = 0;
};

// Never destroyed: a writer thread that a test left hanging may wake while the process ends,
// and must find everything still there.
FakeRecords& Records = *new FakeRecords;
std::mutex& Lock = Records.Lock;
std::condition_variable& HangEnds = Records.HangEnds;
std::map<std::string, std::string>& Files = Records.Files;
std::set<std::string>& Folders = Records.Folders;
std::map<std::string, Fault>& Faults = Records.Faults;
std::string& Machine = Records.Machine;
std::string& Account = Records.Account;
int& Calls = Records.Calls;
int& Hanging = Records.Hanging;
unsigned& HangGeneration = Records.HangGeneration;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string WithSlash(const std::string& folder) {
    return !folder.empty() && folder.back() != '/' ? folder + '/' : folder;
}

// The fault of the folder that holds `path` or of a folder above it; waits out Slow and Hang.
Fault FaultFor(std::unique_lock<std::mutex>& held, const std::string& path) {
    ++Calls;
    for (;;) {
        Fault found;
        for (const auto& [folder, fault] : Faults)
            if (path.compare(0, folder.size(), folder) == 0) found = fault;
        if (found.kind == FakeRecordFault::Slow) {
            held.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(found.amount));
            held.lock();
            return Fault{};
        }
        if (found.kind != FakeRecordFault::Hang) return found;
        const unsigned generation = HangGeneration;
        ++Hanging;
        HangEnds.wait(held, [generation] { return HangGeneration != generation; });
        --Hanging;
    }
}

// The fault of a full folder that holds `path`, whose amount is the bytes still free.
Fault* FullFault(const std::string& path) {
    Fault* found = nullptr;
    for (auto& [folder, fault] : Faults)
        if (path.compare(0, folder.size(), folder) == 0 && fault.kind == FakeRecordFault::Full) found = &fault;
    return found;
}

// The checks every write makes: the folder is there and takes the bytes. A full folder takes
// what fits, which leaves a torn line, as a real disk does.
std::string Store(const Fault& fault, const std::string& path, const std::string& bytes) {
    if (!Folders.count(FolderOf(path))) return "No such file or directory";
    if (fault.kind == FakeRecordFault::ReadOnly) return "Read-only file system";
    if (Fault* full = FullFault(path)) {
        const std::size_t fits = full->amount > 0 ? static_cast<std::size_t>(full->amount) : 0;
        if (bytes.size() > fits) {
            Files[path] += bytes.substr(0, fits);
            full->amount = 0;
            return "No space left on device";
        }
        full->amount -= static_cast<long long>(bytes.size());
    }
    Files[path] += bytes;
    return std::string();
}

std::string LeadFor(const std::string& path, const std::string& header) {
    const auto file = Files.find(path);
    if (file == Files.end() || file->second.empty()) return header;
    if (file->second.back() == '\n') return std::string();
    const std::size_t lineFeed = file->second.rfind('\n');
    return TornLineEnding(lineFeed == std::string::npos ? file->second : file->second.substr(lineFeed + 1));
}

}  // namespace

void ResetFakeRecords() {
    std::lock_guard<std::mutex> held(Lock);
    Files.clear();
    Folders.clear();
    Faults.clear();
    Machine = "testhost";
    Account = "tester";
    Calls = 0;
    ++HangGeneration;  // nothing may stay hanging into the next test
    HangEnds.notify_all();
}

std::string FakeRecordFile(const std::string& path) {
    std::lock_guard<std::mutex> held(Lock);
    const auto file = Files.find(path);
    return file == Files.end() ? std::string() : file->second;
}

bool FakeRecordFileExists(const std::string& path) {
    std::lock_guard<std::mutex> held(Lock);
    return Files.count(path) > 0;
}

void FakeWriteRecordFile(const std::string& path, const std::string& text) {
    std::lock_guard<std::mutex> held(Lock);
    Files[path] = text;
}

void FakeSetRecordFolder(const std::string& folder, bool present) {
    std::lock_guard<std::mutex> held(Lock);
    const std::string key = WithSlash(folder);
    if (present) {
        Folders.insert(key);
        return;
    }
    // A folder that vanishes takes its files and the folders below it along.
    for (auto it = Files.begin(); it != Files.end();)
        it = it->first.compare(0, key.size(), key) == 0 ? Files.erase(it) : std::next(it);
    for (auto it = Folders.begin(); it != Folders.end();)
        it = it->compare(0, key.size(), key) == 0 ? Folders.erase(it) : std::next(it);
}

void FakeSetRecordFault(const std::string& folder, FakeRecordFault fault, long long amount) {
    std::lock_guard<std::mutex> held(Lock);
    const std::string key = WithSlash(folder);
    if (fault == FakeRecordFault::None) {
        Faults.erase(key);
    } else {
        Faults[key] = Fault{fault, amount};
    }
    if (fault != FakeRecordFault::Hang) {
        ++HangGeneration;
        HangEnds.notify_all();
    }
}

int FakeRecordCallsHanging() {
    std::lock_guard<std::mutex> held(Lock);
    return Hanging;
}

int FakeRecordCalls() {
    std::lock_guard<std::mutex> held(Lock);
    return Calls;
}

void FakeSetMachine(const std::string& machine, const std::string& account) {
    std::lock_guard<std::mutex> held(Lock);
    Machine = machine;
    Account = account;
}

std::string AppendRecord(const std::string& path, const std::string& header, const std::string& line, bool) {
    std::unique_lock<std::mutex> held(Lock);
    Fault fault = FaultFor(held, path);
    return Store(fault, path, LeadFor(path, header) + line);
}

std::string MoveRecords(const std::string& waitingPath, const std::string& toPath, const std::string& header) {
    std::unique_lock<std::mutex> held(Lock);
    Fault fault = FaultFor(held, toPath);
    const auto waiting = Files.find(waitingPath);
    if (waiting == Files.end()) return "No such file or directory";
    const std::string text = waiting->second;
    std::string lead = LeadFor(toPath, header);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end + 1 - start);
        if (line.size() <= 2 || line.compare(0, header.size(), header) == 0) continue;
        const std::string error = Store(fault, toPath, lead + line);
        if (!error.empty()) return error;
        lead.clear();
    }
    Files.erase(waitingPath);
    return std::string();
}

std::string MakeFolders(const std::string& path) {
    std::unique_lock<std::mutex> held(Lock);
    const Fault fault = FaultFor(held, WithSlash(path));
    std::string key = WithSlash(path);
    if (Folders.count(key)) return std::string();
    if (fault.kind == FakeRecordFault::ReadOnly) return "Read-only file system";
    for (std::size_t slash = key.find('/', 1); slash != std::string::npos; slash = key.find('/', slash + 1))
        Folders.insert(key.substr(0, slash + 1));
    return std::string();
}

std::string WriteNote(const std::string& path, const std::string& text) {
    std::unique_lock<std::mutex> held(Lock);
    Fault fault = FaultFor(held, path);
    if (text.empty()) {
        Files.erase(path);
        return std::string();
    }
    if (!Folders.count(FolderOf(path))) return "No such file or directory";
    if (fault.kind == FakeRecordFault::ReadOnly) return "Read-only file system";
    Files[path] = text;
    return std::string();
}

bool RecordFileExists(const std::string& path) {
    std::lock_guard<std::mutex> held(Lock);
    return Files.count(path) > 0;
}

std::string MachineName() {
    std::lock_guard<std::mutex> held(Lock);
    return Machine;
}

std::string AccountName() {
    std::lock_guard<std::mutex> held(Lock);
    return Account;
}
