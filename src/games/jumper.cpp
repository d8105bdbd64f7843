// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/jumper.h"

float ZombieX = 0;
int ZombieGoingRight = 0;

float BatX = 0;
int BatGoingRight = 0, BatFrame = 1;
float BatFrameTimer = 0;

int PlatformLayout[3][7];
int GemX[5], GemY[5];

const GameScene JumperScene = {JumperEnter, JumperUpdate, JumperDraw};

void ResetJumper() {
    ZombieX = 0;
    ZombieGoingRight = 0;
    ZombieFrame = 1;
    ZombieFrameTimer = 0;
    BatX = 0;
    BatGoingRight = 0;
    BatFrame = 1;
    BatFrameTimer = 0;
    // This clears every cell, including the unused row and column 0, so every platform is present
    // until a layout is built.
    for (auto& row : PlatformLayout)
        for (int& cell : row) cell = 0;
    // This marks all five gem slots as not yet placed. Slot 0 is unused.
    for (int k = 0; k < 5; ++k) GemX[k] = GemY[k] = -1;
}
