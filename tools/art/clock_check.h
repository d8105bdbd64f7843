// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown clock on every game's ground, for the forge's check and its review page.
#pragma once
#include <string>
#include <vector>

#include "compose.h"
#include "review.h"

// One game's ground round the clock's place, `margin` pixels wider on every side than the clock.
struct ClockGround {
  std::string name;
  Frame frame;
};
std::vector<ClockGround> ClockGrounds(const ArtLibrary& art, int margin);

// Adds the clock (face and hand, at full strength) to a ground made with the same margin.
void AddClock(Frame& f, const ArtLibrary& art, int margin);

// How the clock's strokes stand out from the unlit ground inside its face (a contrast ratio).
double ClockContrast(const ArtLibrary& art, const Frame& ground);

// Returns an empty string when the clock reads on every game's ground by kLetteringContrast or
// more, else where it does not.
std::string CheckCountdownClock(const ArtLibrary& art);
