// SPDX-License-Identifier: GPL-3.0-or-later
// The checker names every character a pack uses that the game's font lacks, at its file and line
// with its U+ code, and says plainly when a line is in a script the game cannot show at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pack_check.h"
#include "pack_fixture.h"
#include "pack_glyphs.h"
#include "platform/fake/fake_platform.h"

namespace {

namespace fs = std::filesystem;

// Written in binary mode so every "\r\n" stays as given and the line numbers the checker counts
// match the ones expected.
void WriteAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string Describe(const std::vector<PackDiagnostic>& found) {
    std::string out;
    for (const PackDiagnostic& d : found) out += FormatDiagnostic("PACK", d) + "\n";
    return out;
}

std::string Question(const std::string& text) { return "Q\r\n" + text + "\r\n1\r\nA\r\nB\r\nC\r\nD\r\n"; }

TEST(PackGlyphs, MissingCharactersAndOtherScriptsAreToldAtTheirLines) {
    fs::path pack = pack_test::TempFolder("glyphs");
    pack_test::WriteGoodPictures(pack);
    WriteAll(pack / "QBA.ini",
             "Subject=\xC4\x8C" "e\xC5\xA1tina\r\nVersion=1\r\nLives=3\r\nTip1=Walk.\r\nTip2=Fire.\r\n"
             "Tip3=\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87\r\nTip4=Sail.\r\nTip5=Click.\r\n");
    WriteAll(pack / "q.dat",
             Question("Kolik je t\xC5\x99ikr\xC3\xA1t osm? \xC5\x98\xC3\xAD\xC5\xA1" "e, \xC5\xAF, \xC4\x9B!") +   // 2
             Question("Which way \xE2\x86\x92 is right \xE2\x9C\x93 or \xE2\x86\x92?") +                       // 9
             Question("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D") +                     // 16
             Question("\xE8\xBF\x99\xE6\x98\xAF\xE4\xBB\x80\xE4\xB9\x88? \xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1"));  // 23
    const std::vector<PackDiagnostic> found = CheckPack(pack.string(), pack_test::FontPath());
    SCOPED_TRACE(Describe(found));

    struct Expected {
        const char* file;
        int line;
        std::vector<const char*> phrases;
    } expected[] = {
        {"QBA.ini", 6, {"Devanagari script", "which the game cannot show", "\"\xE0\xA4\xA8\" (U+0928)",
                        "the game draws the Latin, Greek and Cyrillic scripts"}},
        {"q.dat", 9, {"no glyph for \"\xE2\x86\x92\" (U+2192)"}},
        {"q.dat", 9, {"no glyph for \"\xE2\x9C\x93\" (U+2713)"}},
        {"q.dat", 16, {"Hebrew script", "right to left", "(U+05E9)", "(U+05DD)", "(U+05E2)"}},
        {"q.dat", 23, {"CJK script", "(U+8FD9)", "(U+4E48)"}},
        {"q.dat", 23, {"Thai script", "(U+0E2A)"}},
    };
    // Only glyph and script messages are kept, so other diagnostics of this pack, such as the
    // short-round warning, do not change the count.
    std::vector<PackDiagnostic> glyphs;
    for (const PackDiagnostic& d : found)
        if (d.Message.find("glyph") != std::string::npos || d.Message.find("script") != std::string::npos)
            glyphs.push_back(d);
    ASSERT_EQ(glyphs.size(), std::size(expected));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(glyphs[i].File, expected[i].file);
        EXPECT_EQ(glyphs[i].Line, expected[i].line);
        // Every kept diagnostic must be an error.
        EXPECT_TRUE(glyphs[i].Error);
        for (const char* phrase : expected[i].phrases)
            EXPECT_NE(glyphs[i].Message.find(phrase), std::string::npos) << phrase;
    }
    fs::remove_all(pack);
}

// Greek writes its question mark as ";", which a question or a tip takes for a new line.
TEST(PackGlyphs, GreekQuestionMarkTypedAsASemicolonIsWarned) {
    fs::path pack = pack_test::TempFolder("greek");
    pack_test::WriteGoodPictures(pack);
    // The semicolon ends Tip1, the fourth line of the descriptor.
    WriteAll(pack / "QBA.ini", "Subject=\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC\r\n"
                               "Version=1\r\nLives=3\r\nTip1=\xCE\xA0\xCE\xBF\xCF\x8D;\r\nTip2=a\r\nTip3=b\r\n"
                               "Tip4=c\r\nTip5=d\r\n");
    // Only the first question's text ends in ";"; the others, and the last question's answer, must
    // give no warning.
    WriteAll(pack / "q.dat", Question("\xCE\xA0\xCF\x8C\xCF\x83\xCE\xB1;") +           // line 2: warned
                                 Question("\xCE\xA0\xCF\x8C\xCF\x83\xCE\xB1\xCD\xBE") +   // 9: U+037E, fine
                                 Question("Two lines;here") +                                 // 16: fine
                                 "Q\r\nWhat?\r\n1\r\n\xCE\xBD\xCE\xB1\xCE\xB9;\r\nB\r\nC\r\nD\r\n");   // an answer draws its ";"
    std::vector<std::pair<std::string, int>> warned;
    for (const PackDiagnostic& d : CheckPack(pack.string(), pack_test::FontPath()))
        if (d.Message.find("Greek question mark") != std::string::npos) {
            EXPECT_FALSE(d.Error);
            EXPECT_NE(d.Message.find("U+037E"), std::string::npos);
            warned.push_back({d.File, d.Line});
        }
    // Vector equality requires these two warnings only, the descriptor's before the question
    // file's.
    EXPECT_EQ(warned, (std::vector<std::pair<std::string, int>>{{"QBA.ini", 4}, {"q.dat", 2}}));
    fs::remove_all(pack);
}

// How a character is named depends on what it is and where it came from.
TEST(PackGlyphs, EachKindOfMissingCharacterIsNamedSoATeacherCanFindIt) {
    // The platform and the font table are reset before loading, so fonts from earlier tests cannot
    // change the result; LoadFont gives null when it fails, and the assertion stops there.
    FakePlatformReset();
    ResetFonts();
    BitmapFont* font = LoadFont(MainFont, pack_test::FontPath());
    ASSERT_NE(font, nullptr);
    // oldCodePage marks text read from an old single-byte file; the same bytes give a byte message
    // with it and a control-character message without it.
    struct Case {
        const char* what;
        std::string text;
        bool oldCodePage;
        std::vector<std::string> messages;
    } cases[] = {
        {"every letter of six languages is there",
         "\xC5\x81\xC3\xB3" "d\xC5\xBA \xC5\x99\xC4\x9B \xC8\x99\xC8\x9B \xE1\xBB\x87 \xCE\xB6\xCF\x89\xCE\xAE \xD0\xB6 "
         "\xE2\x82\xB9 \xE2\x82\xBD \xE2\x89\xA4 \xC2\xBD",
         false,
         {}},
        {"an accent typed after its letter",
         "Vie\xCC\xA3t",
         false,
         {"the font has no glyph for the combining accent U+0323 (an accent typed after its letter: write the "
          "accented letter as one character): it would not be drawn"}},
        {"a byte an old file's code page leaves unused", "a\xC2\x81", true,
         {"the font has no glyph for byte 0x81, which Windows-1252 leaves unused: it would not be drawn"}},
        {"a control character of a UTF-8 file", "a\xC2\x81", false,
         {"the font has no glyph for the control character U+0081: it would not be drawn"}},
        {"a tab, told once", "a\tb\tc", false, {"the font has no glyph for a tab (U+0009): it would not be drawn"}},
        {"an emoji", "Well done \xF0\x9F\x98\x80", false,
         {"the font has no glyph for \"\xF0\x9F\x98\x80\" (U+1F600): it would not be drawn"}},
    };
    // Vector equality requires exactly these messages in this order, so the first case must give
    // none and the repeated tab only one.
    for (const Case& c : cases) EXPECT_EQ(MissingGlyphMessages(*font, c.text, c.oldCodePage), c.messages) << c.what;
    // UnsupportedScript gives non-null for each of these code points.
    for (std::uint32_t c : {0x05D0u, 0x0627u, 0x0915u, 0x0E01u, 0x4E00u, 0xAC00u, 0x3042u})
        EXPECT_NE(UnsupportedScript(c), nullptr) << c;
    // It gives null for these, U+2192 among them, which the first test reports as a missing glyph
    // instead of a script.
    for (std::uint32_t c : {0x41u, 0x141u, 0x3B6u, 0x436u, 0x1EC7u, 0x2192u}) EXPECT_EQ(UnsupportedScript(c), nullptr) << c;
    // Drops the loaded font again, as at the start of the test.
    ResetFonts();
}

}  // namespace
