// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and frame cost of the real program, shared by the benchmark that draws with
// the real renderer and the one that only records the drawing (the game's own cost).
// Measured: the hub, a settled notepad page, and every game in the program in its busiest
// state, each with its median (p50) and its 99th percentile (p99) frame.
#pragma once
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/random.h"
#include "app/reset.h"
#include "busy_boat.h"
#include "busy_robot.h"
#include "busy_rocket.h"
#include "games/game_scene.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"
#include "platform/files.h"
#include "quiz/notepad.h"
#include "quiz/screens.h"
#include "quiz/tip.h"

namespace frame_bench {

// The busiest state of each game, set up once its scene is built and its tip is closed, so the
// frames measured are the most expensive ones the game draws, and what keeps it busy before
// each measured frame. A game without an entry is measured from the start of its scene.
struct BusiestState {
    void (*setUp)() = nullptr;
    void (*eachFrame)(int frame) = nullptr;
};
inline const BusiestState BusiestStates[6] = {
    {},                             // 0: the hub has no game state
    {},                             // game 1: its scene as set up (every actor and gem on screen)
    {BusyRocket, KeepRocketBusy},   // game 2: 36 tokens and a stream of bolts
    {BusyRobot, nullptr},           // game 3: flying, with sparkles, the flash and debris
    {BusyBoat, KeepRipplesAlive},   // game 4: the most ripples the water holds
    {},                             // game 5: four coffins bobbing and rocking
};

// Set by the real-renderer benchmark: switches drawing every frame on (true) or back to
// skipping frames identical to the last one presented (false), and drawing every quad whole,
// as it was asked for (true), or planned (false).
inline void (*DrawEveryFrame)(bool every) = nullptr;
inline void (*DrawEveryQuadWhole)(bool whole) = nullptr;

// Only the states whose names hold this are measured (all of them: empty).
inline std::string OnlyStates;

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline void Measure(const std::string& what, int frames, void (*beforeFrame)(int) = nullptr) {
    if (what.find(OnlyStates) == std::string::npos) return;
    std::vector<double> times;
    // Processor time of every thread of the process (a software renderer draws on several), which
    // a busy machine inflates less than the wall clock.
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < frames; ++i) {
        if (beforeFrame) beforeFrame(i);
        const auto start = Clock::now();
        if (!RunFrame()) break;
        times.push_back(Ms(Clock::now() - start));
    }
    const double cpu = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    auto at = [&](int percent) { return times[std::min(times.size() - 1, times.size() * percent / 100)]; };
    const double count = static_cast<double>(times.size());
    std::printf("  %-34s %4zu frames  p50 %7.3f ms  p99 %7.3f ms  mean %7.3f ms  max %7.3f ms  processor %7.3f ms\n",
                what.c_str(), times.size(), at(50), at(99), sum / count, times.back(), cpu / count);
}

inline void Settle(int frames) {
    for (int i = 0; i < frames; ++i)
        if (!RunFrame()) return;
}

// Every state once, each entered afresh from the same seed, so two passes draw the same frames.
inline void MeasureStates(int frames) {
    SeedRandom(7);
    EnterScreen(0);
    Settle(150);   // the hub's buttons fly in
    Measure("settled hub", frames);

    SeedRandom(7);
    EnterScreen(0);
    Settle(150);
    OpenRevision(1);
    Settle(300);   // the notepad slides in and comes to rest
    Measure("settled notepad page (revision 1)", frames);
    CloseNotepad();

    for (int n = 1; n <= 5; ++n) {
        if (!GameSceneFor(n)) continue;
        SeedRandom(7);
        FakeSetMouseButton(false);
        EnterScreen(n);
        if (TipShown) CloseTip();
        std::string what = "game " + std::to_string(n);
        if (BusiestStates[n].setUp) {
            BusiestStates[n].setUp();
            what += ", busiest";
        }
        Measure(what, frames, BusiestStates[n].eachFrame);
    }
}

}  // namespace frame_bench

inline int RunFrameBenchmark(int argc, char** argv) {
    using namespace frame_bench;
    const char* game = argc > 1 ? argv[1] : QB_GAME_DIR;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    if (argc > 3) OnlyStates = argv[3];   // e.g. "game 4"
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ResetFakeInput();
    ResetFakeClock();
    ResetFakeSound();
    ResetFakeMessages();
    ResetFakeNativeWindow();
    FakeSetProfileFolder("/nonexistent-bench-profile");
    FakeClickControl(10);   // "Start >>"
    SetWorkingFolder(game);
    ResetGameState();
    SeedRandom(7);

    const auto start = Clock::now();
    if (!StartProgram()) {
        std::fprintf(stderr, "the game did not start in %s\n", game);
        return 1;
    }
    // The options window's own two-second pause runs on the scripted clock, so this is loading alone.
    std::printf("start-up (descriptor, sounds, surface, font, %s pictures, questions): %.0f ms\n", "all",
                Ms(Clock::now() - start));
    StudentName = "Ann";

    if (DrawEveryFrame) {
        if (DrawEveryQuadWhole) {
            std::printf("every frame drawn, every quad whole (plainly):\n");
            DrawEveryFrame(true);
            DrawEveryQuadWhole(true);
            MeasureStates(frames);
            DrawEveryQuadWhole(false);
        }
        std::printf("every frame drawn:\n");
        DrawEveryFrame(true);
        MeasureStates(frames);
        std::printf("frames identical to the last one presented not drawn again:\n");
        DrawEveryFrame(false);
        MeasureStates(frames);
    } else {
        std::printf("the game's logic and drawing calls, recorded:\n");
        MeasureStates(frames);
    }
    ShutDownGame();
    return 0;
}
