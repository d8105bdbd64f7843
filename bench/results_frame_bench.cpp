// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the results book ever costs the child a frame. Rounds of game 5 are played on the fake
// platform (answers given as the coffins give them, through SubmitAnswer; F5 now and then; Escape;
// report cards) while the results folder is ordinary, slow, hanging, read-only or full. The slow
// and hanging folders are the fake file system's: every file call of the writer thread sleeps
// 250 ms, or waits until the game ends. Prints per folder the worst frame and the worst frame
// that handed a record over (wall time of one pass of the frame loop, whose 10 ms sleep runs on
// the fake clock) and its processor time, the longest a frame waited to hand a record over, the
// records written and waiting, and how long the end of the game waited. A first pass, not
// printed, warms the program up (its first frames of each kind fill caches and grow lists).
//   results_frame_bench [GAME_FOLDER] [FRAMES]
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/random.h"
#include "app/reset.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "quiz/judgement.h"
#include "quiz/notepad.h"
#include "quiz/rounds.h"
#include "quiz/screens.h"
#include "quiz/tip.h"
#include "results/record_writer.h"
#include "results/results_book.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

constexpr int KeyEscape = 1, KeyF5 = 63;
const std::string Share = "/bench/share";

struct Folder {
    const char* name;
    FakeRecordFault fault;
    long long amount;
};

// Changes whenever a frame hands a record over (an answer, or a round's end).
int RecordsHandedOver() { return RoundRight + RoundWrong + RoundLost + RoundSkipped + (RoundRecording != 1 ? 1 : 0); }

// A student's frame: overlays closed with a click, answers (mostly right) every 25 frames,
// now and then F5 or Escape.
void Play(int frame) {
    FakeSetMouseButton(false);
    FakeSetKey(KeyF5, false);
    FakeSetKey(KeyEscape, false);
    if (TipShown == 1 || NotepadOpen == 1) {
        if (frame % 20 == 0) FakeSetMouseButton(true);
        return;
    }
    if (CurrentScreen == 0) {
        StudentName = "Ann";
        EnterScreen(5);
        return;
    }
    if (QuestionOpen != 1 || frame % 25 != 0) return;
    const int roll = Random(99);
    if (roll < 70)
        SubmitAnswer(CorrectAnswer);
    else if (roll < 85)
        SubmitAnswer(CorrectAnswer % 4 + 1);
    else if (roll < 92)
        ForfeitQuestion();
    else if (roll < 98)
        FakeSetKey(KeyF5, true);
    else
        FakeSetKey(KeyEscape, true);
}

}  // namespace

int main(int argc, char** argv) {
    const char* game = argc > 1 ? argv[1] : QB_GAME_DIR;
    const int frames = argc > 2 ? std::max(100, std::atoi(argv[2])) : 60000;
    // The settings name a shared folder, which lives in the fake file system with the fault.
    const std::filesystem::path config = std::filesystem::temp_directory_path() / "quillbrook-frame-bench-config";
    std::filesystem::create_directories(config / "quillbrook");
    FILE* settings = std::fopen((config / "quillbrook/settings.ini").c_str(), "w");
    if (!settings) return 1;
    std::fprintf(settings, "results_folder=%s\n", Share.c_str());
    std::fclose(settings);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", config.c_str(), 1);
    setenv("XDG_DATA_HOME", "/bench/home/data", 1);

    const Folder folders[] = {
        {"ordinary", FakeRecordFault::None, 0},
        {"slow: every file call 250 ms", FakeRecordFault::Slow, 250},
        {"hanging: every file call waits for ever", FakeRecordFault::Hang, 0},
        {"read-only", FakeRecordFault::ReadOnly, 0},
        {"full: 2,000 bytes free", FakeRecordFault::Full, 2000},
    };
    std::printf(
        "%d frames of game 5 a folder; times of one pass of the frame loop (wall, and processor time of the\n"
        "game's thread; the wall time of a frame also counts the time the system gave to other work)\n",
        frames);
    for (int pass = 0; pass <= static_cast<int>(std::size(folders)); ++pass) {
        const Folder& folder = folders[pass == 0 ? 0 : pass - 1];  // pass 0 warms up
        FakePlatformReset();
        ResetGameState();
        SeedRandom(11);
        FakeSetProfileFolder("/nonexistent-bench-profile");
        FakeClickControl(10);  // "Start >>"
        SetWorkingFolder(game);
        FakeSetRecordFolder(Share, true);
        FakeSetRecordFault(Share, folder.fault, folder.amount);
        if (!StartProgram()) {
            std::fprintf(stderr, "the game did not start in %s\n", game);
            return 1;
        }
        std::vector<double> times;
        double worstWithRecord = 0, worstProcessor = 0;
        int handedOver = 0, over5 = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Play(frame);
            const int before = RecordsHandedOver();
            const auto start = Clock::now();
            timespec cpu0{}, cpu1{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
            RunFrame();
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
            const double ms = Ms(Clock::now() - start);
            worstProcessor =
                std::max(worstProcessor, (cpu1.tv_sec - cpu0.tv_sec) * 1e3 + (cpu1.tv_nsec - cpu0.tv_nsec) / 1e6);
            times.push_back(ms);
            if (ms > 5) ++over5;
            if (RecordsHandedOver() != before) {
                ++handedOver;
                worstWithRecord = std::max(worstWithRecord, ms);
            }
        }
        const RecordWriterTally during = RecordWriterCounts();
        const auto end = Clock::now();
        ShutDownGame();
        const double closing = Ms(Clock::now() - end);
        const RecordWriterTally after = RecordWriterCounts();
        FakeSetRecordFault(Share, FakeRecordFault::None);  // an abandoned writer wakes and ends
        if (pass == 0) continue;
        std::sort(times.begin(), times.end());
        std::printf(
            "%s\n  worst frame %.3f ms (processor %.3f ms), p99.9 %.3f ms, frames over 5 ms: %d\n"
            "  worst of the %d frames handing records over %.3f ms; longest wait to hand one over %.4f ms\n"
            "  while playing %d written, %d waiting on this computer; the end waited %.0f ms: %d written, %d "
            "waiting, %d lost\n",
            folder.name, times.back(), worstProcessor, times[times.size() * 999 / 1000], over5, handedOver,
            worstWithRecord, during.LongestHandOverMs, during.Written, during.Waiting, closing, after.Written,
            after.Waiting, after.Lost);
    }
    std::filesystem::remove_all(config);
    return 0;
}
