// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes the atlas as an 8-bit PNG in memory, with no time stamp so the bytes never vary: white
// glyphs whose coverage is the alpha, stored as grey and alpha, half the bytes of RGBA to inflate
// when the game loads it.
#pragma once
#include <vector>

// coverage: width * height alpha values, rows top to bottom.
bool EncodeWhiteAlphaPng(int width, int height, const std::vector<unsigned char>& coverage, std::vector<unsigned char>& png);
