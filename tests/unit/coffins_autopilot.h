// SPDX-License-Identifier: GPL-3.0-or-later
// A test autopilot for game 5: it moves the wand across the surface the way a student moves
// the mouse, a limited distance a frame, onto the coffin of a chosen colour and clicks it,
// or onto a coffin of another colour on purpose.
#pragma once

#include "autopilot.h"

enum class CoffinGoal { Colour, WrongColour };

// This frame's input: towards the closed coffin of colour `choice` (1..4), or with
// WrongColour towards the nearest closed coffin of any other colour; a click once the wand
// rests on it. Feed it with FeedPointer. No input (and no click) when no coffin fits.
AutopilotInput CoffinsAutopilot(CoffinGoal goal, int choice);

// The coffin position (0..3) the autopilot heads for this frame, or -1.
int CoffinsAutopilotTarget(CoffinGoal goal, int choice);

// The largest distance the wand moves in one frame, along each axis.
constexpr int CoffinsAutopilotStep = 24;
