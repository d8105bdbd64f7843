// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/player.h"

#include "app/frame.h"

float PlayerX = 0, PlayerY = 0, PlayerVY = 0;
int PlayerFacing = 0;
int PlayerSprite = 0;
int PlayerFrame = 0;
float PlayerFrameTimer = 0;

void ResetPlayer() {
    PlayerX = PlayerY = PlayerVY = 0;
    PlayerFacing = 0;
    PlayerSprite = 0;
    PlayerFrame = 0;
    PlayerFrameTimer = 0;
}

// A delta of zero counts as rightward here. The jumper's WalkAndAnimate returns before calling
// this when PointerDeltaX is 0, so it never moves on a still pointer.
void StepWithPointer(float speed) {
    if (PointerDeltaX < 0) {
        PlayerFacing = 1;
        PlayerX -= speed * FrameFactor;
    } else {
        PlayerFacing = 0;
        PlayerX += speed * FrameFactor;
    }
}
