// SPDX-License-Identifier: GPL-3.0-or-later
// The results book's writer against folders that fail, on the fake file system: read-only,
// full, vanished, missing, slow and hanging folders keep the game going and lose no record.
#include "results/record_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "results/csv_line.h"
#include "results/results_columns.h"

namespace {

// Holds the places the writer is started with; SetUp fills in each test's results and waiting
// folders, the file stem, and the retry and slowness limits.
class RecordWriter : public ::testing::Test {
protected:
    RecordWriterPlaces places;
    std::string results, waiting;

    // Each test a folder of its own: a writer left hanging by one test never meets another's.
    void SetUp() override {
        // Clears the fake file system, and any faults left by the previous test, before the
        // folders are set.
        FakePlatformReset();
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        results = "/share/" + name + "/";
        waiting = "/home/ann/.local/share/quillbrook/results/waiting/";
        places.ResultsFolder = results;
        places.WaitingFolder = waiting;
        places.Stem = "pc1-ann";
        // The retry is kept short, so tests that pause for RetryMs + 20 ms see the writer try
        // again.
        places.RetryMs = 40;
        // The slow-folder test sets a 400 ms delay per call, which is well past this 150 ms limit.
        places.SlowFolderMs = 150;
        // Only the results folder is made present; the waiting folder is left for the writer
        // itself.
        FakeSetRecordFolder(results, true);
    }

    // The 2000 ms bound keeps a writer that is still stuck, for example on a hanging folder, from
    // holding up the end of the test.
    void TearDown() override { StopRecordWriter(2000); }

    // Each record is a one-field CSV line such as "round-3"; Lines gives back that field, and
    // Names builds the same strings to compare against.
    static std::string Round(int n) { return CsvLine({"round-" + std::to_string(n)}); }
    static std::string Answer(int n) { return CsvLine({"answer-" + std::to_string(n)}); }

    void QueueRounds(int from, int to) {
        for (int n = from; n <= to; ++n) QueueRecord(RoundsFile, Round(n));
    }

    // The path is the folder plus "pc1-ann-", the kind and ".csv", matching the stem set in SetUp.
    std::string File(const std::string& folder, const char* kind) const {
        return FakeRecordFile(folder + "pc1-ann-" + kind + ".csv");
    }

    // A file's records, its header row and blank lines left out.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        // "\r\n" is added before comparing because the header constants carry their line end,
        // while the lines passed here do not.
        ForEachCompleteLine(text, [&](std::string_view line) {
            if (!line.empty() && std::string(line) + "\r\n" != RoundsHeader &&
                std::string(line) + "\r\n" != AnswersHeader)
                lines.emplace_back(line);
        });
        return lines;
    }

    static std::vector<std::string> Names(const char* kind, int from, int to) {
        std::vector<std::string> names;
        for (int n = from; n <= to; ++n) names.push_back(std::string(kind) + "-" + std::to_string(n));
        return names;
    }

    static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

TEST_F(RecordWriter, RecordsGoIntoTheResultsFolderInTheirOrderAfterOneHeaderRow) {
    StartRecordWriter(places);
    QueueRounds(1, 3);
    for (int n = 1; n <= 4; ++n) QueueRecord(AnswersFile, Answer(n));
    ASSERT_TRUE(RecordsSettled(2000));
    const std::string rounds = File(results, "rounds");
    // rfind from position 0 succeeds only when the file starts with the header.
    EXPECT_EQ(rounds.rfind(RoundsHeader, 0), 0u);
    EXPECT_EQ(Lines(rounds), Names("round", 1, 3));
    EXPECT_EQ(File(results, "answers").rfind(AnswersHeader, 0), 0u);
    EXPECT_EQ(Lines(File(results, "answers")), Names("answer", 1, 4));
    // Seven written: three rounds plus four answers.
    EXPECT_EQ(RecordWriterCounts().Written, 7);
    EXPECT_FALSE(FakeRecordFileExists(waiting + "pc1-ann-rounds.csv"));
}

TEST_F(RecordWriter, AReadOnlyFolderSendsRecordsToWaitUntilItTakesThemAgain) {
    FakeSetRecordFault(results, FakeRecordFault::ReadOnly);
    StartRecordWriter(places);
    QueueRounds(1, 3);
    ASSERT_TRUE(RecordsSettled(2000));
    EXPECT_EQ(Lines(File(waiting, "rounds")), Names("round", 1, 3));
    EXPECT_EQ(File(results, "rounds"), "");
    const std::string note = FakeRecordFile(waiting + "pc1-ann-status.txt");
    // The status note names the failing folder together with its error text.
    EXPECT_NE(note.find(results + ": Read-only file system"), std::string::npos) << note;
    EXPECT_EQ(RecordWriterCounts().Problem, "Read-only file system");

    // Writable again: the waiting records go first, in their order, and the note goes.
    FakeSetRecordFault(results, FakeRecordFault::None);
    // A pause of RetryMs + 20 ms, 60 ms here, lets a retry fall due before round 4 is queued.
    Pause(places.RetryMs + 20);
    QueueRounds(4, 4);
    ASSERT_TRUE(RecordsSettled(2000));
    EXPECT_EQ(Lines(File(results, "rounds")), Names("round", 1, 4));
    EXPECT_FALSE(FakeRecordFileExists(waiting + "pc1-ann-rounds.csv"));
    EXPECT_FALSE(FakeRecordFileExists(waiting + "pc1-ann-status.txt"));
    EXPECT_EQ(RecordWriterCounts().Problem, "");
}

TEST_F(RecordWriter, WaitingRecordsMoveWithoutANewRecordOnceTheFolderIsBack) {
    FakeSetRecordFault(results, FakeRecordFault::ReadOnly);
    StartRecordWriter(places);
    QueueRounds(1, 2);
    ASSERT_TRUE(RecordsSettled(2000));
    FakeSetRecordFault(results, FakeRecordFault::None);
    // Polls for up to 200 × 10 ms = 2 s until the waiting file has been moved away by a retry
    // alone.
    for (int i = 0; i < 200 && FakeRecordFileExists(waiting + "pc1-ann-rounds.csv"); ++i) Pause(10);
    EXPECT_EQ(Lines(File(results, "rounds")), Names("round", 1, 2));
}

TEST_F(RecordWriter, AFullFolderTearsOneLineWhichTheNextRecordClosesOffAndLosesNothing) {
    // Room for the header, two records and half of the third.
    const std::string header = RoundsHeader;
    // Room is allowed for the header, two records of Round(1)'s length and half of Round(3), so
    // the third write tears partway through.
    FakeSetRecordFault(results, FakeRecordFault::Full,
                       static_cast<long long>(header.size() + Round(1).size() * 2 + Round(3).size() / 2));
    StartRecordWriter(places);
    QueueRounds(1, 6);
    ASSERT_TRUE(RecordsSettled(2000));
    // Round 3 failed when it tore, so it and every record after it went to the waiting folder.
    EXPECT_EQ(Lines(File(waiting, "rounds")), Names("round", 3, 6));

    FakeSetRecordFault(results, FakeRecordFault::None);  // room again
    Pause(places.RetryMs + 20);
    QueueRounds(7, 7);
    ASSERT_TRUE(RecordsSettled(2000));
    const std::vector<std::string> lines = Lines(File(results, "rounds"));
    // Eight lines: round-1, round-2, the torn line closed off with ",#torn", and rounds 3 to 7.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "round-1");
    EXPECT_EQ(lines[1], "round-2");
    EXPECT_EQ(lines[2], "roun,#torn") << "the torn line, closed off, spoils nothing after it";
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), Names("round", 3, 7));
}

TEST_F(RecordWriter, AVanishedFolderSendsRecordsToWaitAndGetsThemBackWhenItReturns) {
    StartRecordWriter(places);
    QueueRounds(1, 2);
    ASSERT_TRUE(RecordsSettled(2000));
    // Removing the folder also removes the file holding rounds 1 and 2, so only the records that
    // waited come back.
    FakeSetRecordFolder(results, false);  // the share is gone, and the two records with it
    QueueRounds(3, 5);
    ASSERT_TRUE(RecordsSettled(2000));
    EXPECT_EQ(Lines(File(waiting, "rounds")), Names("round", 3, 5));
    EXPECT_NE(FakeRecordFile(waiting + "pc1-ann-status.txt").find("No such file or directory"), std::string::npos);

    FakeSetRecordFolder(results, true);
    Pause(places.RetryMs + 20);
    QueueRounds(6, 6);
    ASSERT_TRUE(RecordsSettled(2000));
    EXPECT_EQ(Lines(File(results, "rounds")), Names("round", 3, 6));
    EXPECT_EQ(File(results, "rounds").rfind(RoundsHeader, 0), 0u) << "the new file starts with its header";
}

TEST_F(RecordWriter, AChosenFolderThatIsMissingIsNotMadeButTheLocalOneIs) {
    // The chosen folder is missing from the start, and the writer is expected not to create it.
    FakeSetRecordFolder(results, false);
    StartRecordWriter(places);
    QueueRounds(1, 1);
    ASSERT_TRUE(RecordsSettled(2000));
    EXPECT_EQ(Lines(File(waiting, "rounds")), Names("round", 1, 1));
    EXPECT_FALSE(FakeRecordFileExists(results + "pc1-ann-rounds.csv"));
    // The writer is stopped here so that the second start picks up the changed places.
    StopRecordWriter(2000);

    // The local folder, with nowhere else to wait, is made when it is missing, and made again
    // when it is deleted while the game runs.
    places.WaitingFolder.clear();
    places.MakeResultsFolder = true;
    StartRecordWriter(places);
    QueueRounds(2, 2);
    ASSERT_TRUE(RecordsSettled(2000));
    EXPECT_EQ(Lines(File(results, "rounds")), Names("round", 2, 2));
    FakeSetRecordFolder(results, false);
    QueueRounds(3, 3);
    // The pause gives a retry time to make the deleted folder again.
    Pause(places.RetryMs + 20);
    ASSERT_TRUE(RecordsSettled(2000));
    EXPECT_EQ(Lines(File(results, "rounds")), Names("round", 3, 3));
}

TEST_F(RecordWriter, RecordsLeftWaitingByAnEarlierGameAreMovedFirst) {
    FakeSetRecordFolder(waiting, true);
    // A header, two whole records and a last line with no line end, as a write cut off partway
    // would leave.
    FakeWriteRecordFile(waiting + "pc1-ann-rounds.csv", RoundsHeader + Round(1) + Round(2) + "round-3,torn");
    FakeWriteRecordFile(waiting + "pc1-ann-status.txt", "2024-06-11T10:00:00+02:00 /share: Read-only file system\n");
    StartRecordWriter(places);
    QueueRounds(4, 4);
    ASSERT_TRUE(RecordsSettled(2000));
    EXPECT_EQ(Lines(File(results, "rounds")), (std::vector<std::string>{"round-1", "round-2", "round-4"}))
        << "the torn last line of the waiting file is left behind";
    EXPECT_FALSE(FakeRecordFileExists(waiting + "pc1-ann-rounds.csv"));
    EXPECT_FALSE(FakeRecordFileExists(waiting + "pc1-ann-status.txt"));
}

TEST_F(RecordWriter, AFolderTooSlowSendsTheRecordsThatWaitedToTheWaitingFolder) {
    // With a 60 s retry, any record that went to the waiting folder stays there for the rest of
    // the test.
    places.RetryMs = 60000;  // no second try while the test looks
    FakeSetRecordFault(results, FakeRecordFault::Slow, 400);
    StartRecordWriter(places);
    QueueRounds(1, 5);
    // The bound is 5000 ms because each slow call takes 400 ms.
    ASSERT_TRUE(RecordsSettled(5000));
    // The first record took its time; the others had waited longer than the writer allows.
    EXPECT_EQ(Lines(File(results, "rounds")), Names("round", 1, 1));
    EXPECT_EQ(Lines(File(waiting, "rounds")), Names("round", 2, 5));
    EXPECT_EQ(RecordWriterCounts().Problem, "it answers too slowly");
}

TEST_F(RecordWriter, AHangingFolderCostsTheEndOfTheGameOnlyItsBoundedWait) {
    FakeSetRecordFault(results, FakeRecordFault::Hang);
    StartRecordWriter(places);
    QueueRounds(1, 3);
    QueueRecord(AnswersFile, Answer(1));
    // Polls for up to 200 × 5 ms until the writer is stuck inside a hanging call.
    for (int i = 0; i < 200 && FakeRecordCallsHanging() == 0; ++i) Pause(5);
    ASSERT_EQ(FakeRecordCallsHanging(), 1) << "the writer waits in its first call";
    EXPECT_FALSE(RecordsSettled(50));

    // A return of 0 means no record was lost, even though the writer never came back from its
    // call.
    EXPECT_EQ(StopRecordWriter(100), 0) << "nothing lost";
    // Everything that waited went to this computer, the record in the hanging call included.
    EXPECT_EQ(Lines(File(waiting, "rounds")), Names("round", 1, 3));
    EXPECT_EQ(Lines(File(waiting, "answers")), Names("answer", 1, 1));
    EXPECT_NE(FakeRecordFile(waiting + "pc1-ann-status.txt").find("did not answer"), std::string::npos);
    // Four waiting: three rounds plus the one answer.
    EXPECT_EQ(RecordWriterCounts().Waiting, 4);
    // Clearing the fault lets the hung call return, so the abandoned writer thread can finish.
    FakeSetRecordFault(results, FakeRecordFault::None);  // the abandoned writer wakes and ends
}

TEST_F(RecordWriter, PastItsMemoryBoundTheWriterDropsAnswersButKeepsRounds) {
    places.WaitingFolder.clear();  // the local folder: records can only wait in memory
    // With the writer hanging, 400 bytes is too little memory for all 66 queued records, so some
    // must be dropped.
    places.MemoryLimitBytes = 400;
    FakeSetRecordFault(results, FakeRecordFault::Hang);
    StartRecordWriter(places);
    for (int n = 1; n <= 60; ++n) {
        QueueRecord(AnswersFile, Answer(n));
        // Every tenth answer is followed by a round, giving rounds 1 to 6 among the 60 answers.
        if (n % 10 == 0) QueueRecord(RoundsFile, Round(n / 10));
    }
    const RecordWriterTally held = RecordWriterCounts();
    EXPECT_GT(held.Dropped, 0);
    FakeSetRecordFault(results, FakeRecordFault::None);
    ASSERT_TRUE(RecordsSettled(5000));
    EXPECT_EQ(Lines(File(results, "rounds")), Names("round", 1, 6)) << "every round kept";
    // Each of the 60 answers was either written or counted as dropped.
    EXPECT_EQ(Lines(File(results, "answers")).size() + static_cast<std::size_t>(held.Dropped), 60u);
}

TEST_F(RecordWriter, WithNeitherFolderWritableRecordsWaitInMemoryUntilOneIs) {
    FakeSetRecordFault(results, FakeRecordFault::ReadOnly);
    // The parent of the waiting folder is made read-only, so the waiting folder cannot be made
    // either.
    FakeSetRecordFault("/home/ann/.local/share", FakeRecordFault::ReadOnly);
    StartRecordWriter(places);
    QueueRounds(1, 3);
    EXPECT_FALSE(RecordsSettled(200)) << "nowhere to write them yet";
    FakeSetRecordFault("/home/ann/.local/share", FakeRecordFault::None);
    ASSERT_TRUE(RecordsSettled(2000));
    EXPECT_EQ(Lines(File(waiting, "rounds")), Names("round", 1, 3));
}

TEST_F(RecordWriter, RecordsThatCanGoNowhereWhenTheGameEndsAreCountedLost) {
    places.WaitingFolder.clear();
    FakeSetRecordFault(results, FakeRecordFault::ReadOnly);
    StartRecordWriter(places);
    QueueRounds(1, 2);
    // With no waiting folder and a read-only results folder, both rounds are still held when the
    // writer stops, and it returns 2 as the number lost.
    EXPECT_EQ(StopRecordWriter(2000), 2);
    EXPECT_EQ(RecordWriterCounts().Lost, 2);
}

}  // namespace
