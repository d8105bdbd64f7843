// SPDX-License-Identifier: GPL-3.0-or-later
// Game 4's set-up: the boat in the middle of the upper water, and five rings (the bomb
// first, then the gems in choice order) scattered round the edges, away from the boat.
#include <cmath>

#include "app/catalogue.h"
#include "app/random.h"
#include "app/screen.h"
#include "games/boat.h"
#include "games/tokens.h"
#include "platform/video.h"

namespace {

// A ring never starts in the cross through the middle of the surface: neither in the band
// of columns round the boat nor in the band of rows round it.
bool InKeepOutCross(int x, int y) { return (CenterX - 200 < x && x < CenterX + 200) || (250 < y && y < 490); }

// Spacing by pushes now and then leaves a ring touching another. Two rings that touch from the
// start would bump into each other at every move and never part, so such a ring (never the
// bomb, which is placed first and pushed by nothing) moves to the nearest place, in one of eight
// directions, where it touches no other ring.
bool TouchesAnother(int t) {
    for (int u = 1; u <= TokenCount; ++u) {
        if (u == t) continue;
        if (std::fabs(Tokens[t].X - Tokens[u].X) < RingReach && std::fabs(Tokens[t].Y - Tokens[u].Y) < RingReach)
            return true;
    }
    return false;
}

const int StepX[8] = {1, -1, 0, 0, 1, -1, 1, -1}, StepY[8] = {0, 0, 1, -1, 1, 1, -1, -1};

void PartTouchingRings() {
    for (int t = 2; t <= TokenCount; ++t) {
        if (!TouchesAnother(t)) continue;
        Token& ring = Tokens[t];
        const float x = ring.X, y = ring.Y;
        bool parted = false;
        for (float r = 2; r <= 4 * RingReach && !parted; r += 2)
            for (int d = 0; d < 8 && !parted; ++d) {
                ring.X = x + StepX[d] * r;
                ring.Y = y + StepY[d] * r;
                parted = !TouchesAnother(t);
            }
        if (!parted) {
            ring.X = x;
            ring.Y = y;
        }
    }
}

}  // namespace

void BoatEnter() {
    BoatX = static_cast<float>(CenterX);
    BoatY = 320;
    BoatSpeed = 0;
    Heading = 0;
    TurnRate = 0;

    for (int kind = 0; kind <= 4; ++kind) {
        int x = CenterX, y = 370;
        while (InKeepOutCross(x, y)) {
            x = Random(ScreenWidth + 80) - 40;
            y = Random(820) - 40;
        }
        AddSpacedToken(kind, static_cast<float>(x), static_cast<float>(y));
    }
    PartTouchingRings();
    RingHolds.assign(TokenCount + 1, RingHold{});

    // Gems sit inside the rings, a little larger than elsewhere.
    for (int k = 1; k <= 4; ++k) SizeQuad(GemQuad[k], 72, 72);
}
