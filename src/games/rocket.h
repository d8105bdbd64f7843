// SPDX-License-Identifier: GPL-3.0-or-later
// Game 2, the rocket turret: a rocket stands in the middle of space and turns on the spot,
// firing laser bolts at the rocks and the four answer gems drifting round it. Shooting a gem
// answers with its colour; a rock that drifts into the rocket destroys it and loses the question.
#pragma once

#include "games/game_scene.h"
#include "games/steering.h"

// The rocket's nose is `Heading` (games/steering.h); `TurnRate` is its turning speed in degrees
// a tick: pointer movement speeds it up, it dies away without.

// The rocket's centre (the picture is 100 x 100 around it); bolts start here.
constexpr int RocketCenterY = 320;
constexpr float MaxTurnRate = 8.0f;
// The most tokens a scene holds: a broken rock splits only while there are fewer.
constexpr int MaxTokens = 36;

void RocketEnter();    // a fresh scene for the open question
void RocketUpdate();   // one frame of the game's logic
void RocketDraw();     // the scene, back to front; it also flies the bolts
void ResetRocket();    // start-up values of everything above

extern const GameScene RocketScene;
