// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/font.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/video.h"

std::vector<BitmapFont*> FontTable(2, nullptr);
const GlyphEntry UndefinedGlyph;

namespace {
// The table owns its fonts for the life of the process: this is destroyed just before the
// table itself, and takes the fonts still loaded with it.
struct FontTableOwner {
    ~FontTableOwner() {
        for (BitmapFont*& font : FontTable) {
            delete font;
            font = nullptr;
        }
    }
} TableOwner;
}  // namespace

namespace {

// "T", 0x83, "|1.00|"
constexpr unsigned char Signature[8] = {0x54, 0x83, 0x7C, 0x31, 0x2E, 0x30, 0x30, 0x7C};
constexpr std::size_t RecordSize = 18;   // nine 16-bit fields

int ReadInt16(const unsigned char* at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | at[1] << 8));
}

// A record as it stands in the file.
struct GlyphRecord {
    int code, offsetX, offsetY, advance, rise, atlasX, atlasY, width, height;
};

GlyphRecord ReadRecord(const unsigned char* field) {
    GlyphRecord r;
    int* values[9] = {&r.code, &r.offsetX, &r.offsetY, &r.advance, &r.rise, &r.atlasX, &r.atlasY, &r.width, &r.height};
    for (int i = 0; i < 9; ++i) *values[i] = ReadInt16(field + 2 * i);
    return r;
}

// The characters 0x80..0x9F of Windows-1252, by which an old font is keyed; 0 marks the five
// bytes the code page leaves unused, whose records stay under their own codes only.
const std::uint32_t Windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void Enter(GlyphEntry& g, const GlyphRecord& r) {
    g.Defined = true;
    g.OffsetX = r.offsetX;
    g.OffsetY = r.offsetY;
    g.Advance = r.advance;
    g.Rise = r.rise;
    g.Width = r.width;
    g.Height = r.height;
    g.U0 = static_cast<float>(r.atlasX);
    g.V0 = static_cast<float>(r.atlasY);
    g.U1 = static_cast<float>(r.atlasX + r.width);
    g.V1 = static_cast<float>(r.atlasY + r.height);
}

// Reads the glyph records that follow the signature into font. The texture coordinates are
// left as pixel edges of the atlas. On success atlasAt is the offset of the atlas picture,
// the byte after the end mark; false when the file ends before the end mark.
bool ReadGlyphList(const unsigned char* bytes, std::size_t size, BitmapFont& font, std::size_t& atlasAt) {
    // First the list's extent and kind: the table is sized once, and an old font is known
    // before any record is entered.
    std::size_t at = sizeof Signature;
    int highest = 255;
    bool windows1252 = false;
    for (;;) {
        if (size - at < 2) return false;
        int code = ReadInt16(bytes + at);
        if (code == 0) break;
        if (size - at < RecordSize) return false;
        highest = std::max(highest, code);
        windows1252 = windows1252 || (code >= 0x80 && code <= 0x9F);
        at += RecordSize;
    }
    atlasAt = at + 2;
    // An old font's text was 8-bit, so a record above 255 could never be drawn: it is skipped
    // and the rest of the file still loads, as it always did. Negative codes are never
    // characters and are skipped in either kind.
    const int last = windows1252 ? 255 : highest;
    font.Glyphs.assign(static_cast<std::size_t>(last) + 1, GlyphEntry());
    for (at = sizeof Signature; at + 2 < atlasAt; at += RecordSize) {
        const GlyphRecord r = ReadRecord(bytes + at);
        if (r.code < 1 || r.code > last) continue;
        Enter(font.Glyphs[r.code], r);
        const std::uint32_t unicode = windows1252 && r.code >= 0x80 && r.code <= 0x9F ? Windows1252High[r.code - 0x80] : 0;
        if (unicode == 0) continue;
        if (font.Glyphs.size() <= unicode) font.Glyphs.resize(unicode + 1);
        Enter(font.Glyphs[unicode], r);
    }
    return true;
}

}  // namespace

BitmapFont* LoadFontFromMemory(int number, const unsigned char* bytes, std::size_t size) {
    if (!bytes || size < sizeof Signature) return nullptr;
    for (std::size_t i = 0; i < sizeof Signature; ++i)
        if (bytes[i] != Signature[i]) return nullptr;
    if (number < 0 || number > HighestFontNumber) return nullptr;
    try {
        // The whole file is checked into a font of its own before the table is touched,
        // so a damaged file never costs the font already loaded under that number.
        auto font = std::make_unique<BitmapFont>();
        font->FontNumber = number;
        std::size_t atlasAt = 0;
        if (!ReadGlyphList(bytes, size, *font, atlasAt)) return nullptr;
        Image atlas;
        if (!DecodePngMemory(bytes + atlasAt, size - atlasAt, PictureOwnAlpha, atlas)) return nullptr;
        font->AtlasQuad = CreateQuad(atlas);
        if (font->AtlasQuad == 0) return nullptr;
        // Divided once here so that drawing only copies the coordinates.
        float atlasWidth = static_cast<float>(atlas.width);
        float atlasHeight = static_cast<float>(atlas.height);
        for (GlyphEntry& g : font->Glyphs) {
            g.U0 /= atlasWidth;
            g.U1 /= atlasWidth;
            g.V0 /= atlasHeight;
            g.V1 /= atlasHeight;
        }
        if (FontTable.size() <= static_cast<std::size_t>(number)) FontTable.resize(number + 1, nullptr);
        FreeFont(FontTable[number]);
        FontTable[number] = font.release();
        return FontTable[number];
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

BitmapFont* LoadFont(int number, const std::string& path) {
    try {
        std::vector<unsigned char> bytes;
        if (!ReadWholeFile(path, bytes, FontFileLimit)) return nullptr;
        return LoadFontFromMemory(number, bytes.data(), bytes.size());
    } catch (const std::bad_alloc&) {
        return nullptr;   // no memory to hold the file
    }
}

void FreeFont(BitmapFont* font) {
    if (!font) return;
    // Only a font that the table holds is ours to free; a pointer that is not there was freed
    // already, so it is looked up, never read.
    auto entry = std::find(FontTable.begin(), FontTable.end(), font);
    if (entry == FontTable.end()) return;
    *entry = nullptr;
    // The decoded picture was released as soon as the quad was made; the quad goes with the font.
    FreeQuad(font->AtlasQuad);
    delete font;
}

BitmapFont* FindFont(int number) {
    if (number < 0 || static_cast<std::size_t>(number) >= FontTable.size()) return nullptr;
    return FontTable[number];
}
