// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the font's characters with FreeType into antialiased coverage bitmaps with their metrics.
#pragma once
#include <string>
#include <vector>

struct RenderedGlyph {
    int code;              // Unicode code point
    int left;              // pen x to the picture's left edge
    int top;               // baseline up to the picture's top edge
    int advance;           // whole pixels
    int width, height;     // of the picture; 0 for blank characters
    std::vector<unsigned char> coverage;  // width * height, 0..255, rows top to bottom
    bool fromFallback = false;            // drawn from the second typeface
};

struct RenderedFont {
    int ascender;          // baseline up to the top of the text line, whole pixels
    std::vector<RenderedGlyph> glyphs;  // in code order
    std::vector<int> missing;           // characters of the set that neither typeface has
    double fallbackSize = 0;            // the pixel size the second typeface was drawn at
};

// Renders every character of the font's set (character_set.h) at `pixelSize` from the typeface
// in fontPath; a character it lacks is taken from fallbackPath, drawn at the size that gives its
// capitals the same height. Returns false with `error` set when a typeface cannot be opened or a
// required character is in neither.
bool RenderFont(const std::string& fontPath, const std::string& fallbackPath, int pixelSize, RenderedFont& out,
                std::string& error);
