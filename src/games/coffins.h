// SPDX-License-Identifier: GPL-3.0-or-later
// Game 5, the coffins: four coffins, one in each answer colour, bob and rock side by side.
// The pointer is a magic wand; clicking a coffin breaks it open and answers with its
// colour. The right coffin is empty, a wrong one lets a zombie out.
#pragma once

#include "games/game_scene.h"
#include "games/zombie.h"

// Per position 0..3, left to right.
extern int CoffinChoice[4];        // colour 0 blue, 1 yellow, 2 red, 3 green; answers choice + 1
extern float CoffinBob[4];         // vertical offset from the resting top, -70 .. 70
extern float CoffinBobSpeed[4];    // -6 .. 6 per tick
extern float CoffinTilt[4];        // swings between -20 and 20; drawn as a quarter of that in degrees
extern int CoffinTiltDir[4];       // 0 = swinging towards +20, 1 = towards -20
extern float CoffinTiltSpeed[4];   // -3 .. 3 per tick
extern int CoffinOpened[4];        // 1 once clicked

// The seven orders a scene may draw, positions 0..3 from left to right.
extern const int CoffinOrders[7][4];

// Left edge of the coffin at position v (12, 262, 512, 762 on the 1024-pixel surface).
int CoffinLeft(int v);
// Top edge of a coffin at rest; the bob moves the picture but not the click area.
int CoffinRestTop();

void CoffinsEnter();    // a fresh scene for the open question
void CoffinsUpdate();   // one frame: the coffins bob and rock, the zombie walks on the spot
void CoffinsDraw();     // the scene, and the click on a coffin, tested coffin by coffin
void ResetCoffins();    // start-up values of everything above

extern const GameScene CoffinsScene;
