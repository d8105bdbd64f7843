// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/robot.h"

// Index 0 holds the bomb, 1..4 the gems.
float ClawX[5], ClawY[5], ClawTargetX[5], ClawTargetY[5];
int RobotFlight = 0, RobotDriving = 0, RobotStopping = 0;

const GameScene RobotScene = {RobotEnter, RobotUpdate, RobotDraw};

// Only this clears the flight flags; RobotEnter keeps them between questions.
void ResetRobot() {
    for (int j = 0; j < 5; ++j) ClawX[j] = ClawY[j] = ClawTargetX[j] = ClawTargetY[j] = 0;
    RobotFlight = RobotDriving = RobotStopping = 0;
}
