// SPDX-License-Identifier: GPL-3.0-or-later
// Game 3's set-up: the claws start at random places, the robot on the floor in the middle.
// How it was flying, driving or stopping carries over from the last question.
#include "app/catalogue.h"
#include "app/random.h"
#include "app/screen.h"
#include "games/robot.h"

namespace {

bool RobotPicture(int quad) {
    for (int q : RoboIdleQuad)
        if (q == quad) return true;
    for (int q : RoboDriveQuad)
        if (q == quad) return true;
    for (int q : RoboBoredQuad)
        if (q == quad) return true;
    for (int q : RoboGoFlyQuad)
        if (q == quad) return true;
    for (int q : RoboFlyQuad)
        if (q == quad) return true;
    return false;
}

}  // namespace

void RobotEnter() {
    PlayerX = static_cast<float>(CenterX);
    PlayerY = RobotFloorY;
    PlayerVY = 0;
    PlayerFacing = 0;
    // The animation frame carries over, but only the robot's own: another game's character
    // shares this state and may have left a frame behind that the robot's pictures lack.
    if (!RobotPicture(PlayerSprite) || PlayerFrame < -1 || PlayerFrame > 3) PlayerFrame = 0;
    PlayerSprite = RoboIdleQuad[0];

    // Each claw starts at its own target, so every claw picks a new one on the first frame.
    for (int j = 0; j <= 4; ++j) {
        ClawX[j] = static_cast<float>(Random(ScreenWidth));
        ClawY[j] = static_cast<float>(Random(320) - 180);
        ClawTargetX[j] = ClawX[j];
        ClawTargetY[j] = ClawY[j];
    }
}
