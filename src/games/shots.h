// SPDX-License-Identifier: GPL-3.0-or-later
// The laser bolts of game 2. Game 2 fires them and flies them from its drawing; the screens
// empty the list.
#pragma once
#include <vector>

struct Shot {
    float X = 0, Y = 0;   // centre
    float Angle = 0;      // degrees, 0 = straight up, growing clockwise
};

extern std::vector<Shot> Shots;   // bolts in flight are 1..ShotCount; element 0 is never used
extern int ShotCount;

// Bolts fly 8 pixels a tick along their angle.
constexpr float ShotSpeed = 8.0f;

// How far a bolt at this angle moves along each axis in a frame of `ticks` ticks.
void ShotStep(float angle, float ticks, float& dx, float& dy);

void ResetShots();
void AddShot(float x, float y, float angle);   // also plays the laser sound
// One frame of every bolt in flight: it moves, breaks the rocks and answers by the gem it
// hits, and is drawn unless it was spent or left the surface.
void UpdateShots();
