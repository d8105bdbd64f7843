// SPDX-License-Identifier: GPL-3.0-or-later
// The characters "Helv20.tf" holds: the letters schools write in the Latin, Greek and Cyrillic
// scripts, the punctuation a text uses, the maths children meet and the currency signs.
#pragma once
#include <vector>

struct CharacterRange {
    char32_t first, last;
    bool required;   // the forge stops when no source font has one of these
};

const std::vector<CharacterRange>& FontCharacters();
// The characters the game's text could hold when it was one Windows-1252 byte a character:
// their glyphs set the line's height, so every text measures as it always did.
bool InOldCodePage(char32_t c);
// Characters drawn as nothing but their advance: the spaces.
bool IsBlank(char32_t c);
