// SPDX-License-Identifier: GPL-3.0-or-later
// Game 3 at its busiest for the frame benchmark: the robot flying with the copter loop up,
// a burst of sparkles from a gem just taken, and the bomb's flash and debris.
#pragma once

#include "app/catalogue.h"
#include "games/particles.h"
#include "games/robot.h"
#include "platform/fake/fake_platform.h"

inline void BusyRobot() {
    FakeSetMouseButton(true);   // the jet pack fires every frame
    RobotFlight = 2;
    PlayerY = 300;
    SpawnParticles(SparkleQuad, 20, 3, 400, 200, 8, 4.0f, 1);
    SpawnParticles(SmallBoomQuad, 6, 0, 600, 250, 8, 4.5f, 1);
    StartFlash(600, 250);
}
