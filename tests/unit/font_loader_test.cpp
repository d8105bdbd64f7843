// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "app/reset.h"
#include "platform/fake/fake_platform.h"
#include "platform/video.h"
#include "render/font.h"
#include "render/text.h"
#include "unit/text_test_support.h"

namespace {

// Game state is reset after each test as well as before, so every font a test loads is freed
// before the next one starts.
class FontLoader : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
    }
    void TearDown() override { ResetGameState(); }
};

// A glyph "A" with negative offsets on a 256 x 128 atlas, at 64, 32, 16 x 20.
const FixtureGlyph AtlasExample{'A', -3, -5, 18, 15, 64, 32, 16, 20};

// Two glyphs on a 256 by 128 atlas; several tests load it to have a font whose 'A' has an advance
// of 18.
std::vector<unsigned char> SmallFont() { return FontFile({AtlasExample, {'B', 0, 1, 9, 12, 80, 32, 8, 14}}, 256, 128); }

// Entries 0 and 1 exist but are empty, and numbers outside the table, negative or far above its
// size, give null rather than an out-of-range read.
TEST_F(FontLoader, TableStartsWithEmptyEntriesZeroAndOne) {
    ASSERT_GE(FontTable.size(), 2u);
    EXPECT_EQ(FindFont(0), nullptr);
    EXPECT_EQ(FindFont(1), nullptr);
    EXPECT_EQ(FindFont(-1), nullptr);
    EXPECT_EQ(FindFont(65535), nullptr);
}

TEST_F(FontLoader, LoadsAFileWithDefaultsAndPrecomputedTextureCoordinates) {
    std::string path = FixturePath("small.tf");
    WriteBytes(path, SmallFont());
    BitmapFont* font = LoadFont(MainFont, path);
    // The file is removed right after loading, so the checks below show the font keeps everything
    // it needs without the file.
    std::filesystem::remove(path);

    ASSERT_NE(font, nullptr);
    EXPECT_EQ(FindFont(MainFont), font);
    // FontNumber is 0 here, the number that MainFont stands for.
    EXPECT_EQ(font->FontNumber, 0);
    EXPECT_EQ(font->DefaultScale, 1.0f);
    EXPECT_EQ(font->DefaultAlpha, 255);
    EXPECT_EQ(font->DefaultColour, 0xFFFFFF);
    EXPECT_EQ(font->DefaultSlant, 0.0f);
    EXPECT_EQ(QuadWidth(font->AtlasQuad), 256);
    EXPECT_EQ(QuadHeight(font->AtlasQuad), 128);

    const GlyphEntry& a = Glyph(font, 'A');
    EXPECT_TRUE(a.Defined);
    EXPECT_EQ(a.OffsetX, -3);   // 16-bit fields are signed
    EXPECT_EQ(a.OffsetY, -5);
    EXPECT_EQ(a.Advance, 18);
    EXPECT_EQ(a.Rise, 15);
    EXPECT_EQ(a.Width, 16);
    EXPECT_EQ(a.Height, 20);
    // Texture coordinates are worked out once at load from the atlas size: U0 = 64 / 256 = 0.25,
    // V0 = 32 / 128 = 0.25, U1 = (64 + 16) / 256 = 0.3125 and V1 = (32 + 20) / 128 = 0.40625.
    EXPECT_EQ(a.U0, 0.25f);
    EXPECT_EQ(a.V0, 0.25f);
    EXPECT_EQ(a.U1, 0.3125f);
    EXPECT_EQ(a.V1, 0.40625f);

    EXPECT_TRUE(Glyph(font, 'B').Defined);
    // A code with no record gets a zeroed entry, not defined, with no advance and no texture
    // coordinates.
    const GlyphEntry& c = Glyph(font, 'C');
    EXPECT_FALSE(c.Defined);
    EXPECT_EQ(c.Advance, 0);
    EXPECT_EQ(c.U1, 0.0f);
}

// A file with an end mark straight after the signature still loads, but drawing records no quads,
// the wrapped draw returns the whole text, and width and height are both 0.
TEST_F(FontLoader, FontWithoutGlyphsLoadsAndShowsNothing) {
    BitmapFont* font = LoadFontBytes(MainFont, FontFile({}));
    ASSERT_NE(font, nullptr);
    for (const GlyphEntry& g : font->Glyphs) EXPECT_FALSE(g.Defined);
    DrawText(MainFont, 10, 10, "Hello", -1, -1, -1, -1);
    EXPECT_EQ(DrawTextWrapped(MainFont, 10, 10, "Hello there", 20, -1, -1, -1, -1), "Hello there");
    EXPECT_TRUE(FakeQuadDraws().empty());
    EXPECT_EQ(TextWidth(MainFont, "Hello", 1), 0);
    EXPECT_EQ(TextHeight(MainFont, "Hello", 1), 0);
}

TEST_F(FontLoader, LaterRecordForACodeReplacesTheEarlier) {
    // Both records are for 'A'; the advance of 18 and U0 of 0.25 come from the second,
    // AtlasExample.
    BitmapFont* font = LoadFontBytes(MainFont, FontFile({{'A', 1, 1, 7, 9, 0, 0, 5, 5}, AtlasExample}, 256, 128));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(Glyph(font, 'A').Advance, 18);
    EXPECT_EQ(Glyph(font, 'A').U0, 0.25f);
}

TEST_F(FontLoader, RecordsForCodesOutsideTheCodePageAreSkipped) {
    std::vector<FixtureGlyph> glyphs;
    // Each of these codes is negative or above 255 and has an advance of 99, which would show up
    // in a width if it were kept.
    for (int code : {-1, -32768, 256, 300, 32767}) glyphs.push_back({code, 1, 1, 99, 9, 0, 0, 4, 4});
    glyphs.push_back({128, 0, 0, 11, 9, 0, 0, 4, 4});
    glyphs.push_back({255, 0, 0, 12, 9, 0, 0, 4, 4});
    BitmapFont* font = LoadFontBytes(MainFont, FontFile(glyphs));
    ASSERT_NE(font, nullptr);
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(font->Glyphs[code].Defined, code == 128 || code == 255);
    }
    EXPECT_EQ(font->Glyphs[128].Advance, 11);
    EXPECT_EQ(font->Glyphs[255].Advance, 12);
    // The two raw bytes find the entries for 128 and 255, so the width is 11 + 12 = 23.
    EXPECT_EQ(TextWidth(MainFont, "\x80\xFF", 1), 23);
}

// A font made before glyphs were keyed by code point has its euro sign, curly quotes and dashes
// at 0x80..0x9F: it loads and draws as it always did, for UTF-8 text and for raw Windows-1252
// bytes alike, and its records above 255 are skipped as they always were.
TEST_F(FontLoader, OldWindows1252FontStillLoadsAndDraws) {
    // Widths traced from the records: euro 11 + A 10 = 21; left quote 5 + e acute 9 + right quote
    // 6 = 20; 0x81 alone gives 3; and U+0141, whose record is skipped, gives 0.
    std::vector<FixtureGlyph> glyphs = {{'A', 0, 0, 10, 9, 0, 0, 4, 4},   {0x80, 0, 0, 11, 9, 10, 0, 4, 4},
                                        {0x93, 0, 0, 5, 9, 20, 0, 4, 4},  {0x94, 0, 0, 6, 9, 30, 0, 4, 4},
                                        {0xE9, 0, 0, 9, 9, 40, 0, 4, 4},  {0x81, 0, 0, 3, 9, 50, 0, 4, 4},
                                        {0x141, 0, 0, 99, 9, 60, 0, 4, 4}};
    BitmapFont* font = LoadFontBytes(MainFont, FontFile(glyphs));
    ASSERT_NE(font, nullptr);
    struct Case {
        const char* what;
        std::string text;
        int width;
    } cases[] = {
        {"euro sign in UTF-8", "\xE2\x82\xAC" "A", 21},
        {"euro sign as a Windows-1252 byte", "\x80" "A", 21},
        {"quotes and e acute in UTF-8", "\xE2\x80\x9C\xC3\xA9\xE2\x80\x9D", 20},
        {"quotes and e acute as Windows-1252 bytes", "\x93\xE9\x94", 20},
        {"a byte the code page leaves unused stands for itself", "\x81", 3},
        {"a record above 255 is skipped", "\xC5\x81", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TextWidth(MainFont, c.text, 1), c.width) << c.what;
    EXPECT_TRUE(Glyph(font, '\x80').Defined) << "the table keeps the file's own codes";
    EXPECT_FALSE(FindGlyph(*font, 0x141).Defined);

    // Drawn from the euro record's own rectangle, whichever way the text spells it.
    for (const char* euro : {"\xE2\x82\xAC", "\x80"}) {
        // The single quad starts at u0 = 10 / 512, the euro record's atlas x over the fixture
        // atlas's width, for both spellings.
        FakeDraws().clear();
        DrawText(MainFont, 0, 0, euro, -1, -1, -1, FontDefault);
        ASSERT_EQ(FakeQuadDraws().size(), 1u);
        EXPECT_EQ(FakeQuadDraws()[0].u0, 10.0f / 512);
    }
}

// A font keyed by code point: any code up to 32767 is a glyph, found in one look; raw
// Windows-1252 bytes in a text still find their characters.
TEST_F(FontLoader, FontKeyedByCodePointDrawsEveryScript) {
    // A record at 0x80 would make this an old-style font, so none is given here. The record with
    // code -5 and advance 99 must be skipped.
    std::vector<FixtureGlyph> glyphs = {{'A', 0, 0, 10, 9, 0, 0, 4, 4},     {0x141, 0, 0, 9, 9, 10, 0, 4, 4},
                                        {0x3B6, 0, 0, 8, 9, 20, 0, 4, 4},   {0x436, 0, 0, 12, 9, 30, 0, 4, 4},
                                        {0x20AC, 0, 0, 11, 9, 40, 0, 4, 4}, {32767, 0, 0, 7, 9, 50, 0, 4, 4},
                                        {-5, 0, 0, 99, 9, 60, 0, 4, 4}};
    BitmapFont* font = LoadFontBytes(MainFont, FontFile(glyphs));
    ASSERT_NE(font, nullptr);
    // Ł 9 + ζ 8 + ж 12 + € 11 = 40.
    EXPECT_EQ(TextWidth(MainFont, "\xC5\x81\xCE\xB6\xD0\xB6\xE2\x82\xAC", 1), 9 + 8 + 12 + 11);
    EXPECT_EQ(TextWidth(MainFont, "\x80", 1), 11) << "an old text's euro byte";
    EXPECT_EQ(TextWidth(MainFont, "\xE7\xBF\xBF", 1), 7) << "U+7FFF, the highest code a record holds";
    // Lookup is by code point, so 0x80 finds nothing even though the byte 0x80 in text measures as
    // the euro.
    EXPECT_FALSE(FindGlyph(*font, 0x80).Defined);
    EXPECT_FALSE(FindGlyph(*font, 0x8000).Defined);
    EXPECT_FALSE(FindGlyph(*font, 0x10FFFF).Defined);
    // U+1F600 lies beyond the table and adds 0, leaving only A's 10.
    EXPECT_EQ(TextWidth(MainFont, "\xF0\x9F\x98\x80" "A", 1), 10) << "a character beyond the table";
}

TEST_F(FontLoader, LoadingAgainReplacesTheFontUnderThatNumber) {
    // The second load under number 1 replaces the first, so the width uses the new advance of 8
    // rather than 5.
    ASSERT_NE(LoadFontBytes(1, FontFile({{'A', 0, 0, 5, 9, 0, 0, 4, 4}})), nullptr);
    BitmapFont* second = LoadFontBytes(1, FontFile({{'A', 0, 0, 8, 9, 0, 0, 4, 4}}));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FindFont(1), second);
    EXPECT_EQ(TextWidth(1, "A", 1), 8);
}

TEST_F(FontLoader, TableGrowsToTheHighestNumber) {
    // 65535 is the highest accepted number, and the table grows to reach it; entries between stay
    // empty and 65536 lies beyond the table.
    BitmapFont* font = LoadFontBytes(65535, SmallFont());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->FontNumber, 65535);
    EXPECT_EQ(FindFont(65535), font);
    EXPECT_EQ(FindFont(7), nullptr);
    EXPECT_EQ(FindFont(65536), nullptr);
}

TEST_F(FontLoader, FreeFontEmptiesTheEntryOnce) {
    BitmapFont* font = LoadFontBytes(3, SmallFont());
    ASSERT_NE(font, nullptr);
    // Freeing empties the entry. Freeing again, or freeing null, does nothing, and text in a
    // missing font measures 0.
    FreeFont(font);
    EXPECT_EQ(FindFont(3), nullptr);
    FreeFont(font);   // no longer in the table: ignored, not freed twice
    FreeFont(nullptr);
    EXPECT_EQ(TextWidth(3, "A", 1), 0);
}

TEST_F(FontLoader, ResetFreesEveryFontAndClearsTheSemicolonFlag) {
    ASSERT_NE(LoadFontBytes(0, SmallFont()), nullptr);
    ASSERT_NE(LoadFontBytes(9, SmallFont()), nullptr);
    SemicolonAsSpace = 1;
    // Reset frees every loaded font, shrinks the table back to its two empty entries and sets
    // SemicolonAsSpace back to 0.
    ResetGameState();
    EXPECT_EQ(FindFont(0), nullptr);
    EXPECT_EQ(FindFont(9), nullptr);
    EXPECT_EQ(FontTable.size(), 2u);
    EXPECT_EQ(SemicolonAsSpace, 0);
}

// One damaged input: a name for the trace, the bytes to load, and the number to load them under.
// The number defaults to 1, where the test keeps a good font to check it survives.
struct DamagedFile {
    std::string name;
    std::vector<unsigned char> bytes;
    int number = 1;
};

std::vector<DamagedFile> DamagedFiles() {
    const FixtureGlyph other{'A', 0, 0, 5, 9, 0, 0, 4, 4};
    std::vector<unsigned char> valid = FontFile({other});
    std::vector<unsigned char> signature = FontSignature();
    std::vector<unsigned char> png = AtlasPng(16, 16);
    std::vector<DamagedFile> files;

    files.push_back({"empty file", {}});
    files.push_back({"signature cut short", std::vector<unsigned char>(signature.begin(), signature.end() - 1)});
    // Each of the 8 signature bytes in turn has its lowest bit flipped.
    for (int i = 0; i < 8; ++i) {
        DamagedFile f{"signature byte " + std::to_string(i) + " changed", valid};
        f.bytes[i] ^= 0x01;
        files.push_back(f);
    }
    files.push_back({"number above 65535", valid, 65536});
    files.push_back({"negative number", valid, -1});

    // Two 18-byte records and nothing after them. Cutting 7 bytes leaves the second record 11
    // bytes long, and one added zero byte is half of the two-byte end mark.
    std::vector<unsigned char> list = signature;
    AppendRecord(list, other);
    AppendRecord(list, other);
    files.push_back({"no end mark and no picture", list});
    files.push_back({"cut inside a record", std::vector<unsigned char>(list.begin(), list.end() - 7)});
    files.push_back({"cut inside the end mark", [&] { auto b = list; b.push_back(0); return b; }()});

    // A complete end mark, followed by nothing, by 64 bytes that are not a PNG, by half of a PNG,
    // or by a whole PNG with one byte flipped.
    std::vector<unsigned char> marked = list;
    AppendInt16(marked, 0);
    files.push_back({"end mark without a picture", marked});
    files.push_back({"not a picture after the end mark", [&] {
                         auto b = marked;
                         for (int i = 0; i < 64; ++i) b.push_back(static_cast<unsigned char>(i * 37));
                         return b;
                     }()});
    files.push_back({"picture cut short", [&] {
                         auto b = marked;
                         b.insert(b.end(), png.begin(), png.begin() + static_cast<long>(png.size() / 2));
                         return b;
                     }()});
    files.push_back({"picture damaged", [&] {
                         auto b = marked;
                         auto damaged = png;
                         damaged[damaged.size() / 2] ^= 0xFF;   // inside the pixel data: its checksum fails
                         b.insert(b.end(), damaged.begin(), damaged.end());
                         return b;
                     }()});
    return files;
}

TEST_F(FontLoader, DamagedFilesFailAndTheLoadedFontSurvives) {
    for (const DamagedFile& file : DamagedFiles()) {
        SCOPED_TRACE(file.name);
        // Each file starts from a reset with a good font under number 1. The failed load must
        // leave that font, its advance of 18 and the table's size unchanged, so a failed load
        // under 65536 must not grow the table.
        ResetGameState();
        BitmapFont* old = LoadFontBytes(1, SmallFont());
        ASSERT_NE(old, nullptr);
        std::size_t tableSize = FontTable.size();

        // An exact-size copy, so that a read past its end is caught by the sanitizers.
        std::vector<unsigned char> bytes = file.bytes;
        EXPECT_EQ(LoadFontFromMemory(file.number, bytes.data(), bytes.size()), nullptr);

        EXPECT_EQ(FindFont(1), old);
        EXPECT_EQ(Glyph(old, 'A').Advance, 18);
        EXPECT_EQ(FontTable.size(), tableSize);
    }
}

TEST_F(FontLoader, MissingFileFailsAndTheLoadedFontSurvives) {
    BitmapFont* old = LoadFontBytes(MainFont, SmallFont());
    ASSERT_NE(old, nullptr);
    // A path with no file fails the same way as a damaged file, and the font already under
    // MainFont stays in place.
    EXPECT_EQ(LoadFont(MainFont, FixturePath("no such font.tf")), nullptr);
    EXPECT_EQ(FindFont(MainFont), old);
}

TEST_F(FontLoader, EveryTruncationOfAValidFileFails) {
    const std::vector<unsigned char> whole = SmallFont();
    BitmapFont* old = LoadFontBytes(1, whole);
    ASSERT_NE(old, nullptr);
    // Every prefix from zero bytes up to one byte short of the whole fails. Loading the whole file
    // at the end succeeds, which shows the prefixes failed only because they were short.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::vector<unsigned char> part(whole.begin(), whole.begin() + static_cast<long>(cut));
        EXPECT_EQ(LoadFontFromMemory(1, part.data(), part.size()), nullptr);
        EXPECT_EQ(FindFont(1), old);
    }
    EXPECT_NE(LoadFontBytes(1, whole), nullptr);
}

}  // namespace
