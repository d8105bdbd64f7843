// SPDX-License-Identifier: GPL-3.0-or-later
// The name-entry page of the notepad: the typed name with its blinking cursor and the OK button.
#pragma once
#include <cstdint>
#include <string>

constexpr std::size_t LongestName = 19;   // characters

// The capital that starts a name, for a small letter of the Latin, Greek and Cyrillic scripts
// (the title-case letter for the Croatian and Serbian digraphs: dž becomes Dž); any other
// character is returned as it is.
std::uint32_t CapitalLetter(std::uint32_t c);
// One frame of typing: the characters typed since the last frame that the font can show,
// Backspace (one whole character), the length limit and the capital first letter.
void EditStudentName();
// Draws the page and its OK button at the notepad's current height, and takes the typing.
void DrawNameEntryPage();
