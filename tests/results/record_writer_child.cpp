// SPDX-License-Identifier: GPL-3.0-or-later
// A game's writer thread alone, writing numbered records as fast as it can, for the tests that
// kill it at random moments or run several at once against one folder.
//   record_writer_child RESULTS WAITING STEM RUN COUNT
// writes COUNT rounds and COUNT answers (0: until killed), each with the id RUN-<n>; after each
// record the writer has put in a file it prints "written <records>" on standard output. With a
// COUNT it ends through the writer's ordinary stop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "results/csv_line.h"
#include "results/record_writer.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: record_writer_child RESULTS WAITING STEM RUN COUNT\n");
        return 2;
    }
    RecordWriterPlaces places;
    places.ResultsFolder = argv[1];
    places.WaitingFolder = argv[2];
    places.Stem = argv[3];
    places.RetryMs = 50;
    const std::string run = argv[4];
    const long count = std::strtol(argv[5], nullptr, 10);
    StartRecordWriter(places);
    int reported = 0;
    for (long n = 0; count == 0 || n < count; ++n) {
        const std::string id = run + "-" + std::to_string(n);
        QueueRecord(RoundsFile, CsvLine({id, "2024-06-11T12:15:00+02:00", "2024-06-11T12:20:00+02:00", "Ann",
                                         "Number Bonds", "5", "report", "AA", "20", "0", "0", "0", "300"}));
        QueueRecord(AnswersFile, CsvLine({id, "2024-06-11T12:16:00+02:00", "Ann", "Number Bonds", "5",
                                          "What is " + std::to_string(n) + " + 1?", std::to_string(n + 1),
                                          std::to_string(n + 1), "right"}));
        if (count == 0) {
            // Keep a little ahead of the writer, so that a kill finds records in every state.
            while (RecordWriterCounts().Written + 8 < 2 * (n + 1)) std::this_thread::yield();
            const int written = RecordWriterCounts().Written;
            if (written != reported) {
                std::printf("written %d\n", written);
                std::fflush(stdout);
                reported = written;
            }
        }
    }
    return StopRecordWriter(20000) == 0 ? 0 : 1;
}
