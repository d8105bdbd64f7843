// SPDX-License-Identifier: GPL-3.0-or-later
// Game 5's logic, once a frame: each coffin bobs on a spring around its resting height and
// rocks from side to side; the zombie's walk cycle runs on inside the same loop.
#include <algorithm>

#include "app/frame.h"
#include "games/coffins.h"

namespace {

// A spring around 0: the speed turns towards the rest height, judged before this frame's move.
void Bob(int v) {
    float& bob = CoffinBob[v];
    float& speed = CoffinBobSpeed[v];
    if (bob > 0) speed = std::max(speed - 0.1f * FrameFactor, -6.0f);
    if (bob < 0) speed = std::min(speed + 0.1f * FrameFactor, 6.0f);
    bob = std::clamp(bob + speed * FrameFactor, -70.0f, 70.0f);
}

// The swing speeds up towards one side until the tilt passes 20, then turns for the other.
void Rock(int v) {
    float& tilt = CoffinTilt[v];
    float& speed = CoffinTiltSpeed[v];
    if (CoffinTiltDir[v] == 0) {
        speed = std::min(speed + 0.1f * FrameFactor, 3.0f);
        tilt += speed * FrameFactor;
        if (tilt > 20) {
            tilt = 20;
            CoffinTiltDir[v] = 1;
        }
    } else {
        speed = std::max(speed - 0.1f * FrameFactor, -3.0f);
        tilt += speed * FrameFactor;
        if (tilt < -20) {
            tilt = -20;
            CoffinTiltDir[v] = 0;
        }
    }
}

}  // namespace

void CoffinsUpdate() {
    for (int v = 0; v < 4; ++v) {
        Bob(v);
        Rock(v);
        // Run once per coffin, so four times a frame: a new picture about every 15 ticks.
        ZombieFrameTimer -= FrameFactor;
        if (ZombieFrameTimer < 0) {
            ZombieFrameTimer = 60;
            ZombieFrame = ZombieFrame >= 9 ? 1 : ZombieFrame + 1;
        }
    }
}
