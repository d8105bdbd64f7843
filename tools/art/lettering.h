// SPDX-License-Identifier: GPL-3.0-or-later
// Lettering with the Liberation fonts, loaded straight from their files so every machine
// draws the same glyphs.
#pragma once
#include <cairo.h>

#include <cstddef>
#include <string>
#include <vector>

#include "style.h"

enum class Face { Sans, SansBold, SansBoldItalic, SerifBold, SerifBoldItalic, NarrowBold };

// False (with a message) when a font file is missing; the forge cannot letter without them.
bool LoadFonts();
void FreeFonts();

void UseFont(cairo_t* cr, Face face, double size);
double TextWidth(cairo_t* cr, const char* text);
// Adds the text's outline to the path, centred on cx, with the capital letters centred on cy.
void TextPathCentered(cairo_t* cr, const char* text, double cx, double cy);
void TextPathAt(cairo_t* cr, const char* text, double x, double baseline);

struct LetterStyle {
  Face face = Face::SansBold;
  double size = 40;
  Col top = kWhite;
  Col bottom = kWhite;
  double outline = 4;          // dark outline width; 0 = none
  Col ink = kInk;
  double shadow = 0;           // drop shadow offset down-right; 0 = none
  double shadowAlpha = 0.35;
  double highlight = 0.0;      // strength (0..1) of a white gloss over the upper half
};

// Cartoon lettering: drop shadow, thick outline, gradient fill. Returns the text width.
double Letter(cairo_t* cr, const char* text, double cx, double cy, const LetterStyle& s);

// The room a lettering has on its picture, from left to right. Words in another language may
// be longer than the English ones the picture was drawn around: such a word is moved inward
// to stay in its room, and shrunk when it is wider than the room, but never below floorShare
// of its size, where it would no longer read at a glance.
struct Room {
  double left, right;
  double floorShare = 0.7;
};

// Fits the text into the room: sets s.size and returns the centre to draw it at (cx itself
// when the text fits there). A text that does not fit even at its floor size is noted in
// LetteringFaults and drawn at the floor size.
double FitLetters(cairo_t* cr, const char* text, double cx, LetterStyle& s, const Room& room);
// Notes a lettering that had to shrink below its floor to fit (sizes in pixels).
void NoteTooLong(const char* text, double size, double floor);
// The lettering faults since the last call to TakeLetteringFaults, which empties the list.
std::vector<std::string> TakeLetteringFaults();

// What the forge's checks learn of each piece of lettering drawn while a record is kept: the
// text, the height of its capitals on the picture, and three sets of pixels of the picture
// (indices y * width + x): well inside the letters' fill, well inside their outline (empty
// without one), and the ground just around them (outside the outline, if any). The checks
// read those pixels from the finished picture, so later drawing and finishing count.
struct LetteringSample {
  std::string text;
  double capHeight = 0;
  std::vector<size_t> fill, outline, around;
};

// Starts keeping a record of the lettering drawn from now on (an empty one).
void KeepLetteringRecord();
// Stops keeping the record and hands it over.
std::vector<LetteringSample> TakeLetteringRecord();
