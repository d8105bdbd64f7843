// SPDX-License-Identifier: GPL-3.0-or-later
// Checks on every finished picture that catch the faults the game would show: a wrong size,
// a hole punched into a multiplied or added picture, a background with see-through pixels.
#pragma once
#include <string>
#include <vector>

#include "catalogue.h"
#include "lettering.h"

// Returns an empty string when the picture is fit for the game, else what is wrong with it.
std::string CheckPicture(const ArtEntry& entry, const Pixels& pic);

// Relative luminance (0..1) of a colour as people see it, and the contrast ratio of two
// luminances (1 : 1 for the same, 21 : 1 for black on white).
double Luminance(double r, double g, double b);
double ContrastRatio(double a, double b);

// The contrast lettering needs against what lies behind it to be read easily.
constexpr double kLetteringContrast = 4.5;

// Returns an empty string when every piece of lettering of the picture reads well, as the game
// shows the picture (paper multiplied onto the notepad): its fill stands out from its outline,
// or, without one, from the ground around it, by kLetteringContrast or more. On the grade cards
// the heading (the card's first lettering, "Report Card") is the largest writing: larger than
// any other lettering on the card and than the lines of the report the game writes on it.
std::string CheckLettering(const ArtEntry& entry, const Pixels& pic, const std::vector<LetteringSample>& samples);

// The contrast of one piece of lettering (as CheckLettering measures it).
double LetteringContrast(const ArtEntry& entry, const Pixels& pic, const LetteringSample& sample);
