// SPDX-License-Identifier: GPL-3.0-or-later
// Game 4, the boat and rings: a small boat sails on scrolling water among five drifting,
// spinning rings. Four rings carry the answer gems, one carries a bomb. The boat is steered
// like a car (sideways pointer movement turns it, the held button opens the throttle), and
// rings and the boat's wake leave ripples on the water.
#pragma once

#include <vector>

#include "games/game_scene.h"
#include "games/steering.h"

// The boat: centre and speed in pixels a tick (0..3). Its bow is `Heading` (games/steering.h),
// which turns by 0.35 x `TurnRate` a tick.
extern float BoatX, BoatY, BoatSpeed;

// Scroll of the two water layers; they carry over between questions, as does the wave timer.
extern float WaterX, WaterY;     // upper layer, 0..800
extern float Water2X, Water2Y;   // lower layer, -900..0
extern float WaveTimer;          // ticks to the next wave beat
extern int WaveNow;              // 1 in the frame of a wave beat

// The rings are the token list (games/tokens.h): Kind 0 the bomb, 1..4 a gem, -1 spent.
// The ripples are games/ripples.h's list; BoatVolume is the engine loop's target (app/sound_control.h).

// How long each ring (1..TokenCount) has been caught among others: a run of send-backs by
// touches, each less than half a second after the one before, lasting `Ticks` so far, the last
// one `SinceLast` ticks ago. A ring caught for three quarters of a second is parted from the
// rings it touches.
struct RingHold {
    float Ticks = 0;
    float SinceLast = 1e9f;
};
extern std::vector<RingHold> RingHolds;

// Two rings closer than this on both axes touch.
constexpr float RingReach = 74;

// The part of the surface the boat may sail while the question is open.
constexpr float SailLeft = 60, SailTop = 60, SailRightMargin = 60, SailBottomMargin = 240;

void BoatEnter();    // a fresh scene for the open question
void BoatUpdate();   // one frame of the game's logic
void BoatDraw();     // the scene, back to front (the ripples fade and grow here)
void ResetBoat();    // start-up values of everything above

extern const GameScene BoatScene;
