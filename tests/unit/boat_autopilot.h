// SPDX-License-Identifier: GPL-3.0-or-later
// A test autopilot for game 4: it sails the boat with the pointer the way a student would,
// turning with sideways movement and holding the button for the throttle, into the ring of a
// chosen colour while keeping clear of the bomb and the other gems, or into the bomb on purpose.
//
// Every few frames it tries a handful of short manoeuvres (a fixed turn for a while, with the
// throttle open or shut, then heading for the goal) on a model of the boat and of the rings'
// drift, and follows the one that reaches the goal soonest without touching anything else.
// It feeds the fake mouse through FeedPointer, like every autopilot.
#pragma once

#include "autopilot.h"

enum class BoatGoal { Gem, Bomb };

void ResetBoatAutopilot();

// This frame's input towards the goal: the ring with the gem of colour `choice` (1..4), or the bomb.
AutopilotInput BoatAutopilot(BoatGoal goal, int choice = 0);
