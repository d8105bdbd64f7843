// SPDX-License-Identifier: GPL-3.0-or-later
// Game 2's set-up: a fresh sky of eleven tokens for every question, a rock, the four gems in
// choice order, then six more rocks, all placed clear of the rocket.
#include "app/random.h"
#include "app/screen.h"
#include "games/rocket.h"
#include "games/tokens.h"

namespace {

// A cross-shaped zone round the rocket where nothing may start: a band 400 pixels wide
// through its column and one 240 pixels high through its row.
bool InKeepOut(int x, int y) { return (CenterX - 200 < x && x < CenterX + 200) || (250 < y && y < 490); }

}  // namespace

void RocketEnter() {
    Heading = 0;
    TurnRate = 0;
    for (int u = 0; u <= 10; ++u) {
        const int kind = u >= 1 && u <= 4 ? u : 0;
        const int size = Random(48) + 88;   // drawn for gems too, though they keep 64
        int x = CenterX, y = 370;
        while (InKeepOut(x, y)) {
            if (kind == 0) {
                // Rocks may start just beyond any edge.
                x = Random(ScreenWidth + 160) - 80;
                y = Random(900) - 80;
            } else {
                // Gems start on the surface, well above the question panel: so in the upper corners.
                x = Random(ScreenWidth);
                y = Random(ScreenHeight - 310);
            }
        }
        AddToken(kind, static_cast<float>(size), static_cast<float>(x), static_cast<float>(y));
    }
}
