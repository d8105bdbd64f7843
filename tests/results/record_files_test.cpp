// SPDX-License-Identifier: GPL-3.0-or-later
// The results book on real files: the append and move protocol, a hundred writing games
// killed at random moments, several games writing one folder at once, and folders that
// vanish, fill up, turn read-only or hold a named pipe where a file should be.
#include "platform/record_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "results/csv_line.h"
#include "results/record_writer.h"
#include "results/results_columns.h"
#include "results/results_reader.h"
#include "temp_folder.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The record ids of a book file, in file order; every complete line must be a whole record
// of `columns` fields, or its header.
std::vector<std::string> Ids(const std::string& path, int columns, int* damaged = nullptr) {
    std::vector<std::string> ids;
    std::vector<std::string_view> fields;
    std::string scratch;
    ForEachCompleteLine(ReadText(path), [&](std::string_view line) {
        if (line.substr(0, 6) == "round,") return;  // the header row
        if (!SplitCsvLine(line, fields, scratch) || static_cast<int>(fields.size()) != columns) {
            if (damaged)
                ++*damaged;
            else
                ADD_FAILURE() << path << ": a damaged line: " << line;
            return;
        }
        ids.emplace_back(fields[0]);
    });
    return ids;
}

// The numbers n of the ids "<run>-<n>" among `ids`, in order.
std::vector<long> Numbers(const std::vector<std::string>& ids, const std::string& run) {
    std::vector<long> numbers;
    for (const std::string& id : ids)
        if (id.compare(0, run.size() + 1, run + "-") == 0) numbers.push_back(std::stol(id.substr(run.size() + 1)));
    return numbers;
}

bool CountsFrom0(const std::vector<long>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] != static_cast<long>(i)) return false;
    return true;
}

// Starts the child writer; its standard output comes through `output`.
pid_t StartChild(const std::vector<std::string>& arguments, int& output) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        std::string program = QB_WRITER_CHILD;
        argv.push_back(program.data());
        std::vector<std::string> copies = arguments;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    output = pipeEnds[0];
    return pid;
}

// Everything the child printed, until it ended.
std::string Drain(int output) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(output);
    return text;
}

// The last "written <n>" a child printed.
long LastWritten(const std::string& printed) {
    const std::size_t at = printed.rfind("written ");
    return at == std::string::npos ? 0 : std::stol(printed.substr(at + 8));
}

class RecordFiles : public ::testing::Test {
protected:
    TempFolder folder;
    std::string share, waiting;

    void SetUp() override {
        share = folder.Path("share") + "/";
        waiting = folder.Path("local/waiting") + "/";
        std::filesystem::create_directories(share);
    }
    void TearDown() override { StopRecordWriter(5000); }

    RecordWriterPlaces Places() const {
        RecordWriterPlaces places;
        places.ResultsFolder = share;
        places.WaitingFolder = waiting;
        places.Stem = "pc1-ann";
        places.RetryMs = 50;
        return places;
    }

    static std::string Line(int n) { return CsvLine({"r-" + std::to_string(n), "x"}); }
    static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

TEST_F(RecordFiles, AnAppendStartsANewOrEmptyFileWithItsHeaderAndATornOneWithALineBreak) {
    const std::string path = share + "f.csv";
    EXPECT_EQ(AppendRecord(path, "h\r\n", "a\r\n", false), "");
    EXPECT_EQ(AppendRecord(path, "h\r\n", "b\r\n", true), "");
    EXPECT_EQ(ReadText(path), "h\r\na\r\nb\r\n");

    std::ofstream(path, std::ios::app) << "torn re";  // a power cut in the middle of a record
    EXPECT_EQ(AppendRecord(path, "h\r\n", "c\r\n", false), "");
    EXPECT_EQ(ReadText(path), "h\r\na\r\nb\r\ntorn re,#torn\r\nc\r\n");
    std::ofstream(path, std::ios::app) << "d,\"in quo";  // torn inside a quoted field
    EXPECT_EQ(AppendRecord(path, "h\r\n", "e\r\n", false), "");
    EXPECT_EQ(ReadText(path), "h\r\na\r\nb\r\ntorn re,#torn\r\nc\r\nd,\"in quo\",#torn\r\ne\r\n");

    std::ofstream(share + "empty.csv").close();
    EXPECT_EQ(AppendRecord(share + "empty.csv", "h\r\n", "a\r\n", false), "");
    EXPECT_EQ(ReadText(share + "empty.csv"), "h\r\na\r\n");

    EXPECT_NE(AppendRecord(folder.Path("gone") + "/f.csv", "h\r\n", "a\r\n", false), "");
    std::filesystem::create_directories(share + "folder.csv");
    EXPECT_NE(AppendRecord(share + "folder.csv", "h\r\n", "a\r\n", false), "");
}

TEST_F(RecordFiles, ANamedPipeInAFilesPlaceIsRefusedAtOnce) {
    // Nobody reads it: opening it to write would wait for ever.
    ASSERT_EQ(mkfifo((share + "pipe.csv").c_str(), 0644), 0);
    EXPECT_NE(AppendRecord(share + "pipe.csv", "h\r\n", "a\r\n", false), "");

    ASSERT_EQ(mkfifo((share + "pc1-ann-rounds.csv").c_str(), 0644), 0);
    StartRecordWriter(Places());
    QueueRecord(RoundsFile, Line(1));
    ASSERT_TRUE(RecordsSettled(5000));
    EXPECT_EQ(Ids(waiting + "pc1-ann-rounds.csv", 2), std::vector<std::string>{"r-1"});
}

TEST_F(RecordFiles, ANoteIsNeverWrittenThroughALinkPlantedBesideIt) {
    // In a folder a whole class can write to, a link where the note's new copy is written
    // would make the game overwrite whatever it points at.
    const std::string victim = share + "victim.txt", note = share + "pc1-ann-status.txt";
    std::ofstream(victim) << "keep me";
    for (const char* planted : {".new", ".tmp", ".part"})
        ASSERT_EQ(symlink(victim.c_str(), (note + planted).c_str()), 0);
    EXPECT_EQ(WriteNote(note, "The results folder cannot be reached.\n"), "");
    EXPECT_EQ(ReadText(victim), "keep me");
    EXPECT_EQ(ReadText(note), "The results folder cannot be reached.\n");
    struct stat info;
    ASSERT_EQ(lstat(note.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(RecordFiles, AMoveTakesTheWholeLinesAndNoRecordAppendedMeanwhileIsLost) {
    const std::string from = waiting + "w.csv", to = share + "t.csv", header = "round,x\r\n";
    std::filesystem::create_directories(waiting);
    std::ofstream(from) << header + "r-0,x\r\nr-1,x\r\nr-2,to";
    EXPECT_EQ(MoveRecords(from, to, header), "");
    EXPECT_EQ(ReadText(to), header + "r-0,x\r\nr-1,x\r\n");
    EXPECT_FALSE(std::filesystem::exists(from));
    EXPECT_NE(MoveRecords(from, to, header), "") << "nothing to move";

    // One thread appends to the waiting file while another moves it again and again.
    std::atomic<bool> done{false};
    std::atomic<int> moves{0};
    std::thread mover([&] {
        while (!done)
            if (MoveRecords(from, to, header).empty()) ++moves;
    });
    // At least 400 records, and on until the mover has taken some of them (a busy machine
    // may let it run only now and then).
    int n = 2;
    for (; n < 400 || (moves < 3 && n < 50000); ++n) EXPECT_EQ(AppendRecord(from, header, Line(n), true), "");
    done = true;
    mover.join();
    if (std::filesystem::exists(from)) {
        ASSERT_EQ(MoveRecords(from, to, header), "");
    }
    EXPECT_GT(moves, 2) << "the moves came between the appends";
    const std::vector<long> numbers = Numbers(Ids(to, 2), "r");
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(n));
    EXPECT_TRUE(CountsFrom0(numbers));
}

TEST_F(RecordFiles, AHundredKillsAtRandomMomentsLeaveEveryFileReadableWithNoRecordLost) {
    std::mt19937 random(20240611);
    std::map<std::string, long> confirmed;
    int damaged = 0;
    for (int kill = 0; kill < 100; ++kill) {
        const std::string run = "k" + std::to_string(kill);
        int output = -1;
        const pid_t child = StartChild({share, waiting, "pc1-ann", run, "0"}, output);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was still writing when it was killed";
        confirmed[run] = LastWritten(Drain(output));
    }
    // Every line whole (a kill does not cut a write in half; a torn line would be closed off),
    // each run's records from its first on, none missing and none twice, and at least those
    // the writer had counted as written before the kill.
    const std::vector<std::string> rounds = Ids(share + "pc1-ann-rounds.csv", RoundColumns, &damaged);
    const std::vector<std::string> answers = Ids(share + "pc1-ann-answers.csv", AnswerColumns, &damaged);
    EXPECT_LE(damaged, 100) << "at most one torn line a kill";
    long total = 0;
    for (const auto& [run, written] : confirmed) {
        const std::vector<long> r = Numbers(rounds, run), a = Numbers(answers, run);
        EXPECT_TRUE(CountsFrom0(r)) << run;
        EXPECT_TRUE(CountsFrom0(a)) << run;
        EXPECT_GE(static_cast<long>(r.size() + a.size()), written) << run;
        total += static_cast<long>(r.size());
    }
    EXPECT_GT(total, 100) << "the children wrote something before they were killed";

    ResultsData data;
    ReadResultsFolders({share}, data);
    EXPECT_EQ(static_cast<long>(data.Rounds.size()), total);
    EXPECT_EQ(data.LinesSkipped, damaged);
}

TEST_F(RecordFiles, GamesWritingOneFolderAtOnceLoseAndInterleaveNothing) {
    // Two machines, and one machine where the same user plays twice.
    const struct {
        const char* stem;
        const char* run;
    } games[] = {{"pc1-ann", "a"}, {"pc2-bo", "b"}, {"pc3-cy", "c1"}, {"pc3-cy", "c2"}};
    constexpr int Count = 1500;
    std::vector<std::pair<pid_t, int>> children;
    for (const auto& game : games) {
        int output = -1;
        const pid_t child = StartChild({share, waiting, game.stem, game.run, std::to_string(Count)}, output);
        ASSERT_GT(child, 0);
        children.push_back({child, output});
    }
    for (const auto& [child, output] : children) {
        Drain(output);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const auto& game : games) {
        SCOPED_TRACE(game.run);
        const std::string stem = share + game.stem;
        const std::vector<long> rounds = Numbers(Ids(stem + "-rounds.csv", RoundColumns), game.run);
        const std::vector<long> answers = Numbers(Ids(stem + "-answers.csv", AnswerColumns), game.run);
        EXPECT_EQ(rounds.size(), static_cast<std::size_t>(Count));
        EXPECT_TRUE(CountsFrom0(rounds));
        EXPECT_EQ(answers.size(), static_cast<std::size_t>(Count));
        EXPECT_TRUE(CountsFrom0(answers));
    }
    EXPECT_EQ(ReadText(share + "pc3-cy-rounds.csv").find(RoundsHeader, 1), std::string::npos) << "one header";
    EXPECT_FALSE(std::filesystem::exists(waiting)) << "no game had to wait";
}

TEST_F(RecordFiles, AFolderThatVanishesAndComesBackLosesNothingWrittenAfterward) {
    StartRecordWriter(Places());
    for (int n = 1; n <= 3; ++n) QueueRecord(RoundsFile, Line(n));
    ASSERT_TRUE(RecordsSettled(5000));
    std::filesystem::remove_all(share);
    for (int n = 4; n <= 6; ++n) QueueRecord(RoundsFile, Line(n));
    ASSERT_TRUE(RecordsSettled(5000));
    EXPECT_EQ(Numbers(Ids(waiting + "pc1-ann-rounds.csv", 2), "r"), (std::vector<long>{4, 5, 6}));
    EXPECT_NE(ReadText(waiting + "pc1-ann-status.txt").find("No such file or directory"), std::string::npos);

    std::filesystem::create_directories(share);
    Pause(80);
    QueueRecord(RoundsFile, Line(7));
    ASSERT_TRUE(RecordsSettled(5000));
    EXPECT_EQ(Numbers(Ids(share + "pc1-ann-rounds.csv", 2), "r"), (std::vector<long>{4, 5, 6, 7}));
    EXPECT_FALSE(std::filesystem::exists(waiting + "pc1-ann-rounds.csv"));
    EXPECT_FALSE(std::filesystem::exists(waiting + "pc1-ann-status.txt"));
}

// A small tmpfs as the results folder, where the system lets the test mount one (as root).
class SmallFileSystem : public RecordFiles {
protected:
    bool mounted = false;
    void SetUp() override {
        RecordFiles::SetUp();
        if (mount("tmpfs", share.c_str(), "tmpfs", 0, "size=16k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
        mounted = true;
    }
    void TearDown() override {
        RecordFiles::TearDown();
        if (mounted) umount2(share.c_str(), MNT_DETACH);
    }
    void Remount(const char* options, unsigned long flags = 0) {
        ASSERT_EQ(mount("tmpfs", share.c_str(), "tmpfs", MS_REMOUNT | flags, options), 0);
    }
};

TEST_F(SmallFileSystem, AFullFolderLosesNothingAndTakesTheWaitingRecordsWhenThereIsRoomAgain) {
    StartRecordWriter(Places());
    const std::string padding(200, 'x');
    for (int n = 0; n < 150; ++n) QueueRecord(RoundsFile, CsvLine({"r-" + std::to_string(n), padding}));
    ASSERT_TRUE(RecordsSettled(10000));
    EXPECT_TRUE(std::filesystem::exists(waiting + "pc1-ann-rounds.csv")) << "16 KiB cannot hold 30 KiB";
    EXPECT_NE(ReadText(waiting + "pc1-ann-status.txt").find("No space left on device"), std::string::npos);

    Remount("size=1m");
    Pause(80);
    QueueRecord(RoundsFile, CsvLine({"r-150", padding}));
    ASSERT_TRUE(RecordsSettled(10000));
    int torn = 0;
    const std::vector<long> numbers = Numbers(Ids(share + "pc1-ann-rounds.csv", 2, &torn), "r");
    // Records cut short by the full disk (`torn` of them) are closed off: none passes for a record.
    ASSERT_EQ(numbers.size(), 151u);
    EXPECT_TRUE(CountsFrom0(numbers));
}

TEST_F(SmallFileSystem, AReadOnlyFolderLosesNothingAndTakesTheWaitingRecordsWhenWritableAgain) {
    StartRecordWriter(Places());
    QueueRecord(RoundsFile, Line(0));
    ASSERT_TRUE(RecordsSettled(5000));
    Remount("", MS_RDONLY);
    for (int n = 1; n <= 3; ++n) QueueRecord(RoundsFile, Line(n));
    ASSERT_TRUE(RecordsSettled(5000));
    EXPECT_NE(ReadText(waiting + "pc1-ann-status.txt").find("Read-only file system"), std::string::npos);

    Remount("");
    Pause(80);
    QueueRecord(RoundsFile, Line(4));
    ASSERT_TRUE(RecordsSettled(5000));
    EXPECT_EQ(Numbers(Ids(share + "pc1-ann-rounds.csv", 2), "r"), (std::vector<long>{0, 1, 2, 3, 4}));
}

}  // namespace
