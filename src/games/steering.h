// SPDX-License-Identifier: GPL-3.0-or-later
// The nose of what the player turns: the rocket of game 2 and the boat of game 4. Both games
// start it pointing up at every set-up, so the one heading serves both.
#pragma once

extern float Heading;    // degrees, 0 = up, growing clockwise; kept within -360 .. 360
extern float TurnRate;   // turning speed, -8 .. 8 (each game turns by its own share of it)

void ResetSteering();
