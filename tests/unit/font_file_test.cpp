// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the forged "Helv20.tf" by the rules of the font file format, on its own rather than through
// the game's loader: signature, 18-byte glyph records, the end mark and the PNG atlas behind it.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "unit/code_points.h"

namespace {

const unsigned char Signature[8] = {0x54, 0x83, 0x7C, 0x31, 0x2E, 0x30, 0x30, 0x7C};
const unsigned char PngSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::size_t RecordSize = 18;

struct Record {
    int code, offsetX, offsetY, advance, rise, atlasX, atlasY, width, height;
    std::size_t at;  // byte offset of the record in the file
};

struct FontFile {
    std::vector<unsigned char> bytes;
    std::vector<Record> records;
    std::size_t endMark = 0;  // offset of the int16 0 that ends the list
    int atlasWidth = 0, atlasHeight = 0;
    bool atlasHasAlpha = false;
    std::vector<unsigned char> atlas;  // RGBA
};

int Int16At(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | b[at + 1] << 8));
}

// The characters of the game's old 8-bit text, by code point: printable ASCII and every
// defined character of Windows-1252 from 0x80 up; the no-break space is a second space.
std::set<int> OldCodePage() {
    const int high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                          0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                          0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::set<int> codes;
    for (int c = 32; c <= 126; ++c) codes.insert(c);
    for (int c : high)
        if (c != 0) codes.insert(c);
    for (int c = 0xA0; c <= 0xFF; ++c) codes.insert(c);
    return codes;
}

// What schools write: the letters of each language with their own alphabet's extras, the
// punctuation of a text, the maths children meet and the currency signs.
const char* const SchoolCharacters[] = {
    "ĄĆĘŁŃÓŚŹŻąćęłńóśźż",                        // Polish
    "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽáčďéěíňóřšťúůýž",              // Czech
    "ĂÂÎȘȚăâîșț",                                 // Romanian
    "ÇĞİÖŞÜçğıöşü",                               // Turkish
    "ĐđǄǅǆǇǈǉǊǋǌ",                                // the languages of the former Yugoslavia
    "ĀĒĢĪĶĻŅŪāēģīķļņūĖĮŲėįų",                     // Latvian and Lithuanian
    "ĂÂĐÊÔƠƯăâđêôơưẠạẢảẤấẦầẨẩẪẫẬậẮắẰằẲẳẴẵẶặẸẹẺẻẼẽẾếỀềỂểỄễỆệỈỉỊịỌọỎỏỐốỒồỔổỖỗỘộỚớỜờỞởỠỡỢợỤụỦủỨứỪừỬửỮữỰựỲỳỴỵỶỷỸỹ",   // Vietnamese
    "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρσςτυφχψωΆΈΉΊΌΎΏάέήίόύώϊϋΐΰΪΫ;·",   // Greek
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя",      // Russian
    "ҐЄІЇґєіїÊ¼",                                // Ukrainian, with its apostrophe
    "Ўў",                                         // Belarusian
    "ЂЈЉЊЋЏђјљњћџЃЅЌѓѕќ",                          // Serbian and Macedonian
    "ӘҒҚҢӨҰҮҺәғқңөұүһ",                           // Kazakh
    "–—‘’“”„«»…•",                                // punctuation
    "×÷−±≤≥≠≈√∞π½¼¾²³°",                          // maths
    "€£¥₹₽₴₺₸",                                   // currency
};

class FontFileTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        font = new FontFile;
        std::ifstream in(std::string(QB_GAME_DIR) + "/Helv20.tf", std::ios::binary);
        font->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const auto& b = font->bytes;
        if (b.size() < 10) return;
        std::size_t at = 8;
        while (at + 2 <= b.size() && Int16At(b, at) != 0) {
            if (at + RecordSize > b.size()) return;  // cut short inside a record: leave endMark 0
            int f[9];
            for (int i = 0; i < 9; ++i) f[i] = Int16At(b, at + 2 * i);
            font->records.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], at});
            at += RecordSize;
        }
        if (at + 2 > b.size()) return;
        font->endMark = at;
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, b.data() + at + 2, b.size() - at - 2)) return;
        font->atlasHasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        image.format = PNG_FORMAT_RGBA;
        font->atlas.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, font->atlas.data(), 0, nullptr)) {
            font->atlas.clear();
            return;
        }
        font->atlasWidth = static_cast<int>(image.width);
        font->atlasHeight = static_cast<int>(image.height);
    }
    static void TearDownTestSuite() { delete font; }

    static const Record* Find(int code) {
        for (const Record& r : font->records)
            if (r.code == code) return &r;
        return nullptr;
    }
    static int Alpha(int x, int y) { return font->atlas[(static_cast<std::size_t>(y) * font->atlasWidth + x) * 4 + 3]; }
    // First and last rows of a glyph's cell that hold ink (-1 when there is none).
    static int InkTop(const Record& r) {
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (Alpha(r.atlasX + x, r.atlasY + y) > 0) return y;
        return -1;
    }
    static int InkBottom(const Record& r) {
        for (int y = r.height - 1; y >= 0; --y)
            for (int x = 0; x < r.width; ++x)
                if (Alpha(r.atlasX + x, r.atlasY + y) > 0) return y;
        return -1;
    }
    static bool Blank(int code) { return code == 0x20 || code == 0xA0 || (code >= 0x2002 && code <= 0x200A) || code == 0x202F; }

    static FontFile* font;
};

FontFile* FontFileTest::font = nullptr;

TEST_F(FontFileTest, StartsWithTheSignature) {
    ASSERT_GE(font->bytes.size(), 8u) << "Helv20.tf is missing from the game folder";
    EXPECT_TRUE(std::equal(Signature, Signature + 8, font->bytes.begin()));
}

// Records are keyed by code point, once each; none lies in 0x80..0x9F, where an old font keyed
// by Windows-1252 had its euro sign and curly quotes, so the loader reads this one by Unicode.
TEST_F(FontFileTest, DefinesEveryCharacterSchoolsWriteOnceByCodePoint) {
    ASSERT_NE(font->endMark, 0u) << "the glyph list has no end mark";
    std::map<int, int> seen;
    for (const Record& r : font->records) {
        EXPECT_TRUE(r.code >= 0x20 && r.code <= 0x7FFF) << "code " << r.code;
        EXPECT_FALSE(r.code >= 0x7F && r.code <= 0x9F) << "code " << r.code;
        EXPECT_EQ(++seen[r.code], 1) << "code " << r.code;
    }
    for (int code : OldCodePage()) EXPECT_EQ(seen.count(code), 1u) << "code " << code;
    for (const char* characters : SchoolCharacters)
        for (int code : CodePoints(characters)) EXPECT_EQ(seen.count(code), 1u) << characters << ": U+" << std::hex << code;
    // Arrows, ticks and other scripts are left to the pack checker to report.
    for (int code : {0x2192, 0x2713, 0x05D0, 0x0627, 0x0915, 0x0E01, 0x4E00}) EXPECT_EQ(seen.count(code), 0u) << code;
}

TEST_F(FontFileTest, EndMarkIsFollowedByAPngWithAlpha) {
    ASSERT_NE(font->endMark, 0u);
    const auto& b = font->bytes;
    EXPECT_EQ(font->endMark, 8 + RecordSize * font->records.size());
    EXPECT_EQ(b[font->endMark], 0);
    EXPECT_EQ(b[font->endMark + 1], 0);
    ASSERT_GE(b.size(), font->endMark + 10);
    EXPECT_TRUE(std::equal(PngSignature, PngSignature + 8, b.begin() + static_cast<std::ptrdiff_t>(font->endMark) + 2));
    ASSERT_FALSE(font->atlas.empty()) << "the atlas does not decode";
    EXPECT_TRUE(font->atlasHasAlpha);
}

// Byte layout: codes above 127 are stored as unsigned values (E9 00, not sign-extended to E9 FF),
// fields are low byte first, and a blank's picture fields are all zero bytes.
TEST_F(FontFileTest, RecordsAreLittleEndianNineFieldsWide) {
    const Record* e = Find(0xE9);
    const Record* space = Find(0x20);
    ASSERT_TRUE(e && space);
    const auto& b = font->bytes;
    EXPECT_EQ(b[e->at], 0xE9);
    EXPECT_EQ(b[e->at + 1], 0x00);
    EXPECT_EQ(b[space->at], 0x20);
    EXPECT_EQ(b[space->at + 1], 0x00);
    EXPECT_EQ(b[space->at + 6], space->advance & 0xFF);
    EXPECT_EQ(b[space->at + 7], 0x00);
    for (std::size_t i = 14; i < RecordSize; ++i) EXPECT_EQ(b[space->at + i], 0) << "byte " << i;
}

// Metrics that make TextWidth and TextHeight agree with the text as drawn.
TEST_F(FontFileTest, MetricsPlaceGlyphsOnOneLine) {
    ASSERT_FALSE(font->records.empty());
    // Every visible glyph's picture is one whole line cell hanging from the line top, so every
    // text measures the font's full height and wrapped lines keep clear of each other. The line
    // is the old 8-bit text's: a letter taller than that rises above the line's top (a negative
    // offset) and makes its own text's lines further apart.
    const Record* a = Find('A');
    ASSERT_TRUE(a);
    const int rise = a->rise, cell = a->height;
    EXPECT_GE(rise, 17);
    EXPECT_LE(rise, 21);
    EXPECT_GE(cell - rise, 4) << "room for descenders below the baseline";
    const std::set<int> old = OldCodePage();
    int taller = 0;
    for (const Record& r : font->records) {
        EXPECT_GE(r.advance, 1) << "code " << r.code;
        EXPECT_LE(r.advance, 30) << "code " << r.code;
        EXPECT_LE(r.offsetX + r.width, r.advance + 3) << "picture far beyond its advance, code " << r.code;
        EXPECT_GE(r.offsetX, -3) << "code " << r.code;
        if (Blank(r.code)) continue;
        if (old.count(r.code)) {
            EXPECT_EQ(r.offsetY, 0) << "code " << r.code;
            EXPECT_EQ(r.rise, rise) << "code " << r.code;
            EXPECT_EQ(r.height, cell) << "code " << r.code;
            continue;
        }
        EXPECT_GE(r.rise, rise) << "code " << r.code;
        EXPECT_EQ(r.offsetY, rise - r.rise) << "code " << r.code;
        EXPECT_GE(r.height - r.rise, cell - rise) << "code " << r.code;
        taller += r.rise > rise;
    }
    EXPECT_LE(taller, 8) << "almost every letter fits the line";

    // Where the ink lies in the cell: baseline sitters end on the baseline row, descenders go below.
    struct Shape {
        int code;
        int below;  // ink rows below the baseline
    };
    const Shape shapes[] = {
        {'A', 0}, {'H', 0}, {'x', 0}, {'.', 0}, {'1', 0},  // sit on the baseline
        {'g', 4}, {'p', 4}, {'y', 4},                     // descend
    };
    for (const Shape& s : shapes) {
        const Record* r = Find(s.code);
        ASSERT_TRUE(r);
        EXPECT_NEAR(InkBottom(*r) + 1 - r->rise, s.below, 1) << static_cast<char>(s.code);
    }
    EXPECT_EQ(InkTop(*Find('A')), InkTop(*Find('H'))) << "capitals share one height";
    EXPECT_LT(InkTop(*Find('A')), InkTop(*Find('x')));
    EXPECT_LT(InkTop(*Find(0xC5)), InkTop(*Find('A'))) << "the ring of A-ring sits above the capitals";
    EXPECT_GE(InkTop(*Find('_')), rise) << "the underscore lies below the baseline";

    // Digits share one advance so numbers (the score) do not jiggle as they change.
    for (int d = '1'; d <= '9'; ++d) EXPECT_EQ(Find(d)->advance, Find('0')->advance);
    EXPECT_LT(Find('i')->advance, Find('m')->advance);
    EXPECT_EQ(Find(0xA0)->advance, Find(' ')->advance);
}

TEST_F(FontFileTest, GlyphPicturesAreTightInkInsideTheAtlasWithAGapAround) {
    ASSERT_FALSE(font->atlas.empty());
    const int w = font->atlasWidth, h = font->atlasHeight;
    std::vector<int> owner(static_cast<std::size_t>(w) * h, 0);
    for (const Record& r : font->records) {
        if (Blank(r.code)) {
            EXPECT_EQ(r.width, 0);
            EXPECT_EQ(r.height, 0);
            EXPECT_EQ(r.rise, 0);
            continue;
        }
        ASSERT_GT(r.width, 0) << "code " << r.code;
        ASSERT_GT(r.height, 0) << "code " << r.code;
        // Inside the atlas with a one-pixel frame, so the frame can be checked too.
        ASSERT_GE(r.atlasX, 1) << "code " << r.code;
        ASSERT_GE(r.atlasY, 1) << "code " << r.code;
        ASSERT_LE(r.atlasX + r.width + 1, w) << "code " << r.code;
        ASSERT_LE(r.atlasY + r.height + 1, h) << "code " << r.code;
        // Tight sideways: ink reaches the left and right edges (the cell's height is the line's).
        bool left = false, right = false;
        for (int y = 0; y < r.height; ++y) {
            left |= Alpha(r.atlasX, r.atlasY + y) > 0;
            right |= Alpha(r.atlasX + r.width - 1, r.atlasY + y) > 0;
        }
        EXPECT_TRUE(left && right) << "rectangle is not tight around code " << r.code;
        EXPECT_GE(InkTop(r), 0) << "code " << r.code << " has no ink";
        // The frame round the rectangle is transparent: bilinear filtering never reaches a neighbour.
        for (int x = r.atlasX - 1; x <= r.atlasX + r.width; ++x) {
            EXPECT_EQ(Alpha(x, r.atlasY - 1), 0) << "code " << r.code;
            EXPECT_EQ(Alpha(x, r.atlasY + r.height), 0) << "code " << r.code;
        }
        for (int y = r.atlasY; y < r.atlasY + r.height; ++y) {
            EXPECT_EQ(Alpha(r.atlasX - 1, y), 0) << "code " << r.code;
            EXPECT_EQ(Alpha(r.atlasX + r.width, y), 0) << "code " << r.code;
        }
        // No two glyphs share a pixel.
        for (int y = r.atlasY; y < r.atlasY + r.height; ++y)
            for (int x = r.atlasX; x < r.atlasX + r.width; ++x) {
                int& o = owner[static_cast<std::size_t>(y) * w + x];
                EXPECT_EQ(o, 0) << "codes " << o << " and " << r.code << " overlap";
                o = r.code;
            }
    }
    // White glyphs: the tint colours them exactly, and filtering never darkens their edges.
    for (std::size_t p = 0; p < font->atlas.size(); p += 4)
        if (font->atlas[p + 3] > 0) {
            ASSERT_EQ(font->atlas[p], 255);
            ASSERT_EQ(font->atlas[p + 1], 255);
            ASSERT_EQ(font->atlas[p + 2], 255);
        }
}

}  // namespace
