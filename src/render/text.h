// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap-font text on the drawing surface: single lines, word-wrapped boxes and measuring.
// Texts are UTF-8, ending at code 0, and are handled a whole character at a time: a byte that
// is not part of a UTF-8 character stands for its Windows-1252 character. A character the font
// does not define is skipped. Colours are 0x00BBGGRR.
#pragma once
#include <string>

// Passed as scale or slant: the font's default.
constexpr float FontDefault = -65535.0f;

// While 1, DrawTextWrapped turns a ";" in the first half of a line into a space instead of
// breaking there. The tip bubble sets it around its own call.
extern int SemicolonAsSpace;

// Draws one line whose first pen position is (x, y), the top of the line. A negative alpha,
// colour, scale or slant means the font's default. Slant is in degrees.
void DrawText(int font, float x, float y, const std::string& text, int alpha, int colour, float scale, float slant);

// Draws text in lines no wider than width, breaking also at every ";". Every line starts at the
// same x as the first. Returns the text with ";" marks inserted before the word breaks it had
// to find (a word and the punctuation after it go to the next line together); store it back
// in the variable passed as text, so later frames break at whole words.
std::string DrawTextWrapped(int font, float x, float y, const std::string& text, float width, int alpha, int colour,
                            float scale, float slant);

// The advances of the defined glyphs times scale, rounded (halves to even).
// Only FontDefault stands for the default scale here; other negative scales are used as given.
int TextWidth(int font, const std::string& text, float scale);
// The largest rise times scale among the defined glyphs (never below 0), rounded.
int TextHeight(int font, const std::string& text, float scale);
