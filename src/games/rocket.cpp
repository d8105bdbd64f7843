// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/rocket.h"

const GameScene RocketScene = {RocketEnter, RocketUpdate, RocketDraw};

// Clears the heading and turn rate shared with game 4's boat.
void ResetRocket() { ResetSteering(); }
