// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the right answers of a spreadsheet's questions. The teacher writes the
// right answer in column B; the tool chooses on which of the four colours it appears, so
// that no child can score by learning the colours' order instead of reading:
//   - each colour is right equally often (the counts differ by at most 1);
//   - none of the simple rules a child might try ("the same as last time", "the next colour
//     round the buttons", "the one before", "the opposite one") is right more often than
//     chance, over the whole file (the game goes round it from any question) or over any
//     20 questions in a row (one round);
//   - no short cycle repeats;
//   - the same spreadsheet always gets the same colours (the order is seeded from its text).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// 64-bit FNV-1a of a text, the seed of a spreadsheet's colours.
std::uint64_t ColourSeedOf(const std::string& text);

// The right colour (1 blue, 2 yellow, 3 red, 4 green) of each of `count` questions.
std::vector<int> ChooseRightColours(int count, std::uint64_t seed);

// How often each simple rule would have been right over a colour order, read round the
// file (after the last question comes the first, as the game asks them).
struct ColourOrderScores {
    int Transitions = 0;     // pairs of one question and the next
    int Step[4] = {};        // pairs whose colour moves on by 0 (the same), 1, 2 or 3 places
    int Count[5] = {};       // how often each colour 1..4 is right
    int WorstWindowStep = 0; // the most any step rule is right within 20 questions in a row
    int WorstWindowColour = 0;   // the most one colour is right within 20 questions in a row
};
ColourOrderScores ScoreColourOrder(const std::vector<int>& colours);
