// SPDX-License-Identifier: GPL-3.0-or-later
// How long game 4's rings can stay locked together. Scene after scene is set up as the game
// sets it up (seeded, so the same run gives the same figures) and left to drift for a minute
// of game time, ten milliseconds a frame, with the boat at rest and the question closed so
// nothing is taken. A ring is locked while it is sent back by touches again and again and gets
// nowhere: a run of send-backs each less than half a second after the one before, all within
// a ring's reach (74 pixels on both axes) of where the first one left it, is one lock, from its
// first send-back to its last. A ring bumping along between others as they all drift is not.
// Prints the longest lock, the scene it happened in, and how many scenes held a ring for more
// than one and more than two seconds.
//
//   ring_lock_bench [--scenes N] [--seconds S] [--seed N]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/frame.h"
#include "app/random.h"
#include "app/reset.h"
#include "app/screen.h"
#include "games/boat.h"
#include "games/ripples.h"
#include "games/tokens.h"
#include "platform/fake/fake_platform.h"
#include "quiz/judgement.h"
#include "quiz/screens.h"
#include "quiz/screens.h"

namespace {

constexpr int FramesPerSecond = 100;
constexpr int SameLockGap = FramesPerSecond / 2;   // send-backs closer than this belong to one lock
constexpr float Reach = 74;                        // rings closer than this on both axes touch

struct Held {
    int first = -1, last = -1;
    float x = 0, y = 0;   // where the first send-back of the run left the ring
};

// The longest lock of one scene, in frames.
int LongestLock(int frames) {
    ResetTokens();
    ResetRipples();
    BoatEnter();
    QuestionOpen = 0;   // the rings drift; the boat takes none
    std::vector<Held> held(TokenCount + 1);
    int longest = 0;
    for (int frame = 0; frame < frames; ++frame) {
        std::vector<Token> before(Tokens.begin(), Tokens.begin() + TokenCount + 1);
        BoatUpdate();
        if (frame % 400 == 0) ResetRipples();   // nothing draws them here, so nothing fades them
        for (int t = 1; t <= TokenCount; ++t) {
            // A ring with a velocity always moves; one standing where it stood was sent back.
            const bool sentBack = Tokens[t].X == before[t].X && Tokens[t].Y == before[t].Y;
            if (!sentBack) continue;
            Held& h = held[t];
            const bool away = std::fabs(Tokens[t].X - h.x) >= Reach || std::fabs(Tokens[t].Y - h.y) >= Reach;
            if (h.last < 0 || frame - h.last > SameLockGap || away) {
                h.first = frame;
                h.x = Tokens[t].X;
                h.y = Tokens[t].Y;
            }
            h.last = frame;
            if (h.last - h.first > longest) longest = h.last - h.first;
        }
    }
    return longest;
}

}  // namespace

int main(int argc, char** argv) {
    int scenes = 10000, seconds = 60;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--scenes") == 0) scenes = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    FakePlatformReset();
    ResetGameState();
    CurrentScreen = 4;
    FrameFactor = 1;
    FrameTicks = 1;
    WaveTimer = 40;
    SeedRandom(seed);

    int longest = 0, longestScene = 0, overOne = 0, overTwo = 0;
    for (int scene = 1; scene <= scenes; ++scene) {
        const int lock = LongestLock(seconds * FramesPerSecond);
        if (lock > longest) {
            longest = lock;
            longestScene = scene;
        }
        overOne += lock > FramesPerSecond;
        overTwo += lock > 2 * FramesPerSecond;
    }
    std::printf("rings: %d scenes of %d s from seed %u: longest lock %.2f s (scene %d); "
                "scenes with a lock over 1 s: %d, over 2 s: %d\n",
                scenes, seconds, seed, static_cast<double>(longest) / FramesPerSecond, longestScene, overOne, overTwo);
    return 0;
}
