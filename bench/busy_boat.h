// SPDX-License-Identifier: GPL-3.0-or-later
// Game 4 at its busiest, for the frame benchmarks: the boat under way among its rings and
// the most ripples the water can hold at once. Every wake roll comes up (five a frame, each
// ripple living 73 frames) and every ring ripples on every wave beat (five each 41 frames,
// living 169): 365 + 25 = 390 ripples, at the sizes their ages give them. They are kept
// from fading or growing, so every measured frame draws all 390.
#pragma once

#include "games/boat.h"
#include "games/ripples.h"
#include "games/tokens.h"

inline void BusyBoat() {
    BoatSpeed = 3;
    for (int i = 0; i < 365; ++i) {
        const float age = static_cast<float>(i / 5);
        // The wake trails behind the boat as it crosses the water.
        AddRipple(200 + 1.6f * i, 420 - 0.5f * i, 65 + 1.2f * age, 98 + 1.2f * age, 0, Heading, 0, 0);
    }
    for (int j = 0; j < 25; ++j) {
        const Token& ring = Tokens[j % TokenCount + 1];
        const float age = static_cast<float>(j / 5 * 41);
        AddRipple(ring.X, ring.Y, 70 + age, 70 + age, 0, RandomRippleAngle, 0, 0);
    }
    for (int i = 1; i <= RippleCount; ++i) {
        Ripples[i].Alpha = 255;
        Ripples[i].FadeMode = 0;
    }
}

// Before each measured frame: every ripple back at full strength, so none fades away.
inline void KeepRipplesAlive(int) {
    for (int i = 1; i <= RippleCount; ++i) Ripples[i].Alpha = 255;
}
