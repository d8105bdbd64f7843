// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap fonts in the game's own ".tf" file format: a signature, glyph records and a
// PNG atlas that holds every glyph's picture. A glyph record's code is a Unicode code point
// (1..32767). Fonts made before were keyed by Windows-1252 bytes; such a font is recognised
// by a record for a code in 0x80..0x9F, which are control characters in Unicode that no font
// keyed by code point draws, but which the old code page used for the euro sign, the curly
// quotes, the dashes and the like.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One character of a font. All zeros means undefined: not drawn, not measured, no pen move.
struct GlyphEntry {
    bool Defined = false;
    int OffsetX = 0, OffsetY = 0;   // from the pen to the picture's top-left corner
    int Advance = 0;                // pen move after the glyph
    int Rise = 0;                   // baseline up to the picture's top edge
    int Width = 0, Height = 0;      // picture size in the atlas and on the surface at scale 1
    float U0 = 0, V0 = 0, U1 = 0, V1 = 0;   // the picture's rectangle as texture coordinates
};

struct BitmapFont {
    int FontNumber = 0;
    float DefaultScale = 1.0f;
    int DefaultAlpha = 255;
    int DefaultColour = 0xFFFFFF;   // 0x00BBGGRR
    float DefaultSlant = 0.0f;      // degrees
    int AtlasQuad = 0;
    // Indexed by code point, one entry up to the highest code the font defines and never fewer
    // than 256, so that finding a character's glyph is one look in the table.
    std::vector<GlyphEntry> Glyphs = std::vector<GlyphEntry>(256);
};

// The entry of a character: its glyph, or an undefined entry beyond the end of the table.
extern const GlyphEntry UndefinedGlyph;
inline const GlyphEntry& FindGlyph(const BitmapFont& font, std::uint32_t codePoint) {
    return codePoint < font.Glyphs.size() ? font.Glyphs[codePoint] : UndefinedGlyph;
}

constexpr int MainFont = 0;          // the number "Helv20.tf" is loaded as
constexpr int HighestFontNumber = 65535;
constexpr int HighestGlyphCode = 32767;   // what the 16-bit code field of a record holds

// Font number -> loaded font or nullptr. Entries 0 and 1 always exist.
extern std::vector<BitmapFont*> FontTable;

// Loads a font file and enters it under number. nullptr on any failure; the entry
// (and any font already in it) is then left as it was. An old font keyed by Windows-1252 keeps
// its table as it was (codes above 255 skipped, as they always were) and also has each of its
// characters 0x80..0x9F under its Unicode code point, where the text procedures look it up.
BitmapFont* LoadFont(int number, const std::string& path);
// The same from a file already in memory.
BitmapFont* LoadFontFromMemory(int number, const unsigned char* bytes, std::size_t size);
void FreeFont(BitmapFont* font);
BitmapFont* FindFont(int number);   // nullptr when no font is loaded under number

// Frees every font and puts the text drawing state back to its start-up values.
void ResetFonts();
