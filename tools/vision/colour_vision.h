// SPDX-License-Identifier: GPL-3.0-or-later
// How a screenshot looks to a child without one of the three kinds of cone: the simulations of
// Machado, Oliveira and Fernandes (2009) at full severity, a 3 x 3 matrix applied to each
// pixel in linear RGB.
#pragma once
#include <cstdint>
#include <vector>

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

inline constexpr Deficiency kDeficiencies[3] = {Deficiency::Protanopia, Deficiency::Deuteranopia,
                                                Deficiency::Tritanopia};

const char* DeficiencyName(Deficiency d);   // "protanopia", "deuteranopia", "tritanopia"

// One sRGB colour (0..255 a channel) as it is seen with the deficiency.
void SimulateColour(Deficiency d, const std::uint8_t in[3], std::uint8_t out[3]);
// Every pixel of straight RGBA rows in place; alpha is kept.
void SimulateRgba(Deficiency d, std::vector<std::uint8_t>& rgba);
