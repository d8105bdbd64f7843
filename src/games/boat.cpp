// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/boat.h"

float BoatX = 0, BoatY = 0, BoatSpeed = 0;
float WaterX = 0, WaterY = 0;
float Water2X = 0, Water2Y = 0;
float WaveTimer = 0;
int WaveNow = 0;
std::vector<RingHold> RingHolds;

const GameScene BoatScene = {BoatEnter, BoatUpdate, BoatDraw};

void ResetBoat() {
    BoatX = BoatY = BoatSpeed = 0;
    ResetSteering();
    WaterX = WaterY = 0;
    Water2X = Water2Y = 0;
    WaveTimer = 0;
    WaveNow = 0;
    // An emptied RingHolds is rebuilt to TokenCount + 1 records by BoatEnter or by the next
    // MoveRings.
    RingHolds.clear();
}
