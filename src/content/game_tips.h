// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own tips: how to play each of the five games, in English as written. A pack that
// leaves out a tip gets the game's own one, in the pack's language, when the pack is built.
#pragma once

// GameTips[n]: the tip of game n, 1..5; element 0 unused. Like a pack's, a ";" starts a new line.
extern const char* const GameTips[6];
