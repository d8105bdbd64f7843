// SPDX-License-Identifier: GPL-3.0-or-later
// A test autopilot for game 2: it turns the rocket with sideways pointer movement and fires
// with clicks, the way a student would, so that a bolt hits the gem of a chosen colour while
// rocks heading for the rocket are shot first; or it holds its fire and waits, nose towards
// the rock that will reach the rocket soonest, until that rock destroys it.
//
// It foresees the tokens' drift, wrapping and bouncing frame by frame with the game's own
// arithmetic, and fires only when a bolt leaving this frame is foreseen to hit what it aims
// at, and never passes through a gem of another colour on its way.
#pragma once

#include "autopilot.h"   // AutopilotInput, FeedPointer

enum class RocketGoal { Gem, Rock };

void ResetRocketAutopilot();

// This frame's input towards the goal: the gem of colour `choice` (1..4), or a rock.
AutopilotInput RocketAutopilot(RocketGoal goal, int choice = 0);

// Counters for tests: bolts fired at the chosen gem, and at rocks (in defence, or to clear the line).
int RocketShotsAtGem();
int RocketShotsAtRocks();
