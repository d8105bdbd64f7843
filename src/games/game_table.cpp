// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/boat.h"
#include "games/coffins.h"
#include "games/game_scene.h"
#include "games/jumper.h"
#include "games/robot.h"
#include "games/rocket.h"

namespace {
const GameScene* const Scenes[6] = {nullptr, &JumperScene, &RocketScene, &RobotScene, &BoatScene, &CoffinsScene};
}

const GameScene* GameSceneFor(int n) {
    // This check keeps any other n off the end of the table.
    if (n < 1 || n > 5) return nullptr;
    return Scenes[n];
}
