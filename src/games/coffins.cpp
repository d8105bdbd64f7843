// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/coffins.h"

#include "app/screen.h"

// Each position 0..3 holds a colour 0..3, and CoffinsDraw submits that colour plus one as the
// answer.
int CoffinChoice[4];
float CoffinBob[4];
float CoffinBobSpeed[4];
float CoffinTilt[4];
int CoffinTiltDir[4];
float CoffinTiltSpeed[4];
int CoffinOpened[4];

// Every row holds each of the four colours exactly once, so each scene shows all four answers; row
// 0 is the start-up order.
const int CoffinOrders[7][4] = {
    {0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 2, 3}, {0, 1, 3, 2}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2},
};

// Positions are 250 pixels apart. Position 2 gives CenterX - 500 + 500, which is exactly CenterX.
int CoffinLeft(int v) { return CenterX - 500 + 250 * v; }
int CoffinRestTop() { return CenterY - 190; }

const GameScene CoffinsScene = {CoffinsEnter, CoffinsUpdate, CoffinsDraw};

void ResetCoffins() {
    for (int v = 0; v < 4; ++v) {
        CoffinChoice[v] = CoffinOrders[0][v];
        // The chained assignment sets all four floats to zero, so every coffin rests level and
        // still.
        CoffinBob[v] = CoffinBobSpeed[v] = CoffinTilt[v] = CoffinTiltSpeed[v] = 0;
        CoffinTiltDir[v] = 0;
        CoffinOpened[v] = 0;
    }
}
