// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "app/rounding.h"
#include "content/utf8_text.h"
#include "platform/video.h"
#include "render/font.h"

int SemicolonAsSpace = 0;

namespace {

// The look shared by every glyph of one call, defaults already put in.
struct TextStyle {
    int alpha = 255;
    unsigned tint = 0xFFFFFF;   // 0xRRGGBB, as the platform takes it
    float scale = 1.0f;
    float shear = 0.0f;         // tan(slant): sideways shift per pixel of height
};

TextStyle ResolveStyle(const BitmapFont& font, int alpha, int colour, float scale, float slant) {
    if (alpha < 0) alpha = font.DefaultAlpha;
    if (colour < 0) colour = font.DefaultColour;
    if (scale < 0) scale = font.DefaultScale;
    if (slant < 0) slant = font.DefaultSlant;
    TextStyle style;
    style.alpha = std::min(alpha, 255);
    // The game's colours keep red in the low byte; the platform wants it in the high one.
    unsigned c = static_cast<unsigned>(colour);
    style.tint = (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    style.scale = scale;
    style.shear = static_cast<float>(std::tan(slant * std::numbers::pi / 180.0));
    return style;
}

// One glyph with the pen at (px, py), the top of the line. The shear is measured from the
// baseline (Rise below the picture's top), so slanted text leans without leaving its line.
void DrawGlyph(int atlas, const GlyphEntry& g, float px, float py, const TextStyle& style) {
    const float s = style.scale, k = style.shear;
    QuadCorner corner[4];   // top-left, top-right, bottom-left, bottom-right
    corner[0].x = px + s * (g.OffsetX + k * g.Rise);
    corner[0].y = py + s * g.OffsetY;
    corner[1].x = corner[0].x + s * g.Width;
    corner[1].y = corner[0].y;
    corner[2].x = px + s * (g.OffsetX + k * (g.Rise - g.Height));
    corner[2].y = corner[0].y + s * g.Height;
    corner[3].x = corner[2].x + s * g.Width;
    corner[3].y = corner[2].y;
    DrawQuadRegion(atlas, corner, g.U0, g.V0, g.U1, g.V1, style.tint, style.alpha);
}

// A font's glyph table held for one call: the table's place and length are read once, not again
// for every character.
struct GlyphTable {
    const GlyphEntry* entries;
    std::uint32_t count;
    explicit GlyphTable(const BitmapFont& font)
        : entries(font.Glyphs.data()), count(static_cast<std::uint32_t>(font.Glyphs.size())) {}
    const GlyphEntry& operator[](std::uint32_t c) const { return c < count ? entries[c] : UndefinedGlyph; }
    // The character at text[at] and its glyph, at moved past it. A table always has the first 256
    // entries, so a one-byte character, the common case, is looked up without more ado; two bytes
    // (accented Latin, Greek, Cyrillic) are read here too, and the rest out of line, which keeps
    // the callers' loops small.
    const GlyphEntry& Next(const char* text, std::size_t length, std::size_t& at, std::uint32_t& ch) const {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            ch = lead;
            return entries[lead];
        }
        if (lead >= 0xC2 && lead <= 0xDF && at + 1 < length) {
            const unsigned char next = static_cast<unsigned char>(text[at + 1]);
            if ((next & 0xC0) == 0x80) {
                at += 2;
                ch = (lead & 0x1Fu) << 6 | (next & 0x3Fu);
                return (*this)[ch];
            }
        }
        const Wide wide = ReadWide(text, length, at);
        at = wide.next;
        ch = wide.ch;
        return (*this)[ch];
    }
    struct Wide {
        std::uint32_t ch;
        std::size_t next;
    };
    [[gnu::noinline]] static Wide ReadWide(const char* text, std::size_t length, std::size_t at) {
        const std::uint32_t ch = ReadCharacter(text, length, at);
        return {ch, at};
    }
};

// A text ends at its first code 0, like every string of the game.
std::size_t TextLength(const std::string& text) {
    std::size_t end = text.find('\0');
    return end == std::string::npos ? text.size() : end;
}

// What the wrap needs to know of a character, one look for each.
enum : unsigned char {
    BreakAfter = 1,   // a line may break after it without splitting a word: space . ? ,
    ClosesWord = 2,   // punctuation that belongs to the word before it: . ? ! , :
};
struct CharacterKinds {
    unsigned char kind[128] = {};
    constexpr CharacterKinds() {
        for (char c : {' ', '.', '?', ','}) kind[static_cast<unsigned char>(c)] |= BreakAfter;
        for (char c : {'.', '?', '!', ',', ':'}) kind[static_cast<unsigned char>(c)] |= ClosesWord;
    }
};
constexpr CharacterKinds Kinds;
unsigned KindOf(std::uint32_t ch) { return ch < 128 ? Kinds.kind[ch] : 0; }

// Rounds a measure, keeping absurd scales from overflowing the integer.
int RoundMeasure(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return Round(v);
}

}  // namespace

void DrawText(int fontNumber, float x, float y, const std::string& text, int alpha, int colour, float scale,
              float slant) {
    const BitmapFont* font = FindFont(fontNumber);
    if (!font) return;
    const TextStyle style = ResolveStyle(*font, alpha, colour, scale, slant);
    float px = x - 0.5f;
    const float py = y - 0.5f;
    const std::size_t length = TextLength(text);
    const GlyphTable glyphs(*font);
    const char* characters = text.data();
    std::uint32_t ch = 0;
    for (std::size_t i = 0; i < length;) {
        const GlyphEntry& g = glyphs.Next(characters, length, i, ch);
        if (!g.Defined) continue;
        DrawGlyph(font->AtlasQuad, g, px, py, style);
        px += style.scale * g.Advance;
    }
}

std::string DrawTextWrapped(int fontNumber, float x, float y, const std::string& text, float width, int alpha,
                            int colour, float scale, float slant) {
    std::string result = text;
    const BitmapFont* font = FindFont(fontNumber);
    if (!font) return result;
    const TextStyle style = ResolveStyle(*font, alpha, colour, scale, slant);
    const float s = style.scale;
    const GlyphTable glyphs(*font);
    const float semicolonAdvance = s * glyphs[';'].Advance;
    const float lineHeight = static_cast<float>(TextHeight(fontNumber, text, s)) + 2.0f;
    // Later lines start on a whole pixel less a half, the first line exactly at x - 0.5.
    const float lineStart = std::nearbyint(x - 0.5f) - 0.5f;

    float px = x - 0.5f, py = y - 0.5f;
    float lineWidth = 0;
    const std::size_t noBreak = std::string::npos;
    std::size_t breakAt = noBreak;   // in result: the last space or punctuation of this line
    std::size_t inserted = 0;        // marks put into result so far; text[i] is result[i + inserted]
    // A mark only helps where a word stands before the break on its line. Before a break that
    // already opens its line it would add an empty line, and the same overflow would add
    // another on the next call, so a word wider than the box would creep down line by line.
    bool lineHasWord = false, wordBeforeBreak = false;
    // The break before the word that a run of closing punctuation ("?!", "...") follows, as it
    // stood when the run began: a run that overflows goes to the next line with its word.
    std::size_t runBreakAt = noBreak;
    bool wordBeforeRunBreak = false;
    // The line began at a ";": a space right after it is not drawn, so that the line's first
    // character stands where the first line's does. It still takes its room in the line.
    bool afterSemicolon = false;
    std::uint32_t previous = 0;
    unsigned previousKind = 0;
    const std::size_t length = TextLength(text);
    const char* characters = text.data();
    for (std::size_t i = 0; i < length;) {
        const std::size_t at = i;
        std::uint32_t ch = 0;
        const GlyphEntry* glyph = &glyphs.Next(characters, length, i, ch);
        // An undefined character takes no room and is not even the previous character.
        if (!glyph->Defined) continue;
        unsigned kind = KindOf(ch);
        bool drawn = true;
        const bool opensLine = afterSemicolon;
        afterSemicolon = false;

        lineWidth += s * glyph->Advance;
        if (ch == ';' && lineWidth < width / 2) {
            if (SemicolonAsSpace == 1) {
                ch = ' ';
                kind = KindOf(ch);
                result[at + inserted] = ' ';
                glyph = &glyphs[ch];
            }
            px += s * glyph->Advance;
            drawn = false;
        }

        if (lineWidth > width || ch == ';') {
            // A word ran past the edge, or the punctuation after it did: mark a break before the
            // word for the next call. This call still splits the line here.
            if (ch != ';') {
                std::size_t markAt = noBreak;
                if ((!(kind & BreakAfter) || (kind & ClosesWord)) && !(previousKind & BreakAfter) && wordBeforeBreak)
                    markAt = breakAt;
                if ((kind & ClosesWord) && (previousKind & ClosesWord) && wordBeforeRunBreak) markAt = runBreakAt;
                if (markAt != noBreak) {
                    result.insert(markAt, 1, ';');
                    ++inserted;
                }
            }
            px = lineStart;
            py += lineHeight;
            lineWidth = 0;
            breakAt = runBreakAt = noBreak;
            lineHasWord = false;
            if (ch == ' ' || ch == ';') drawn = false;   // a space at the line end is swallowed
        }

        // A run of closing punctuation remembers the break before its word as the run begins.
        if ((kind & ClosesWord) && !(previousKind & ClosesWord)) {
            runBreakAt = !(previousKind & BreakAfter) ? breakAt : noBreak;
            wordBeforeRunBreak = wordBeforeBreak;
        }
        // Nothing is inserted before this position until breakAt is cleared, so it stays valid.
        if (kind & BreakAfter) {
            breakAt = at + inserted;
            wordBeforeBreak = lineHasWord;
        }
        if (ch != ' ' && ch != ';') lineHasWord = true;
        if (previous == ' ' && ch == ' ') drawn = false;   // runs of spaces show as one
        if (opensLine && ch == ' ') drawn = false;
        previous = ch;
        previousKind = kind;

        if (ch == ';') {
            // The next line starts where the first did; the ";" gives its room back to it.
            lineWidth -= semicolonAdvance;
            drawn = false;
            afterSemicolon = true;
        }

        if (drawn) {
            DrawGlyph(font->AtlasQuad, *glyph, px, py, style);
            px += s * glyph->Advance;
        }
    }
    return result;
}

int TextWidth(int fontNumber, const std::string& text, float scale) {
    const BitmapFont* font = FindFont(fontNumber);
    if (!font) return 0;
    const float s = scale == FontDefault ? font->DefaultScale : scale;
    float width = 0;
    const std::size_t length = TextLength(text);
    const GlyphTable glyphs(*font);
    const char* characters = text.data();
    std::uint32_t ch = 0;
    for (std::size_t i = 0; i < length;) {
        // Runs of one-byte characters, the common case, in a loop of their own.
        for (unsigned char lead; i < length && (lead = static_cast<unsigned char>(characters[i])) < 0x80; ++i) {
            const GlyphEntry& g = glyphs.entries[lead];
            if (g.Defined) width += s * g.Advance;
        }
        if (i == length) break;
        const GlyphEntry& g = glyphs.Next(characters, length, i, ch);
        if (g.Defined) width += s * g.Advance;
    }
    return RoundMeasure(width);
}

int TextHeight(int fontNumber, const std::string& text, float scale) {
    const BitmapFont* font = FindFont(fontNumber);
    if (!font) return 0;
    const float s = scale == FontDefault ? font->DefaultScale : scale;
    float height = 0;
    const std::size_t length = TextLength(text);
    const GlyphTable glyphs(*font);
    const char* characters = text.data();
    std::uint32_t ch = 0;
    for (std::size_t i = 0; i < length;) {
        const GlyphEntry& g = glyphs.Next(characters, length, i, ch);
        if (g.Defined) height = std::max(height, s * g.Rise);
    }
    return RoundMeasure(height);
}
