// SPDX-License-Identifier: GPL-3.0-or-later
// The game's text is UTF-8: subject files saved as UTF-8 are kept as they are; files that are
// not UTF-8 are older packs in Windows-1252 and are converted. Each file is judged alone.
#include <gtest/gtest.h>

#include <string>

#include "app/reset.h"
#include "content/question_bank.h"
#include "content/windows1252.h"
#include "platform/fake/fake_platform.h"

namespace {

// SubjectFileText keeps valid UTF-8, dropping only a leading byte-order mark. Any other file is
// converted byte by byte from Windows-1252.
std::string Text(const std::string& bytes) {
    return SubjectFileText(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Encodes one code point in 1 to 4 UTF-8 bytes, picking the length by range. For example, U+20AC
// is below 0x10000, so it takes three bytes: 0xE0|2 = E2, 0x80|0x02 = 82, 0x80|0x2C = AC.
std::string Utf8(std::uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Whole files of valid UTF-8, up to four-byte characters, pass through untouched.
TEST(SubjectEncoding, Utf8FilesAreKeptAsTheyAre) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
    } cases[] = {
        {"e acute", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"euro sign", "\xE2\x82\xAC" "5", "\xE2\x82\xAC" "5"},
        {"times and divide", "3 \xC3\x97 4 \xC3\xB7 2", "3 \xC3\x97 4 \xC3\xB7 2"},
        {"check mark beyond the old code page", "ok \xE2\x9C\x93", "ok \xE2\x9C\x93"},
        {"minus sign beyond the old code page", "5 \xE2\x88\x92 2", "5 \xE2\x88\x92 2"},
        {"Polish, Greek and Russian", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\xB6 \xD0\xB6", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\xB6 \xD0\xB6"},
        {"emoji", "hi \xF0\x9F\x98\x80!", "hi \xF0\x9F\x98\x80!"},
        {"byte-order mark dropped", "\xEF\xBB\xBFQ1\xC3\xA9", "Q1\xC3\xA9"},
        {"plain ASCII unchanged", "What is 2 + 2?\r\n", "What is 2 + 2?\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.file), c.text) << c.name;
}

// Every old pack plays as before: each byte becomes the character it always stood for.
TEST(SubjectEncoding, FilesThatAreNotUtf8AreReadAsWindows1252) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
    } cases[] = {
        {"Windows-1252 accents", "Caf\xE9 na\xEFve \x80" "5", "Caf\xC3\xA9 na\xC3\xAFve \xE2\x82\xAC" "5"},
        {"valid UTF-8 beside a stray byte", "caf\xC3\xA9 and caf\xE9", "caf\xC3\x83\xC2\xA9 and caf\xC3\xA9"},
        {"overlong slash", "a\xC0\xAF" "b", "a\xC3\x80\xC2\xAF" "b"},
        {"surrogate half", "a\xED\xA0\x80" "b", "a\xC3\xAD\xC2\xA0\xE2\x82\xAC" "b"},
        {"beyond U+10FFFF", "a\xF4\x90\x80\x80", "a\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"character cut short by the end", "abc\xE2\x82", "abc\xC3\xA2\xE2\x80\x9A"},
        {"lone continuation byte", "\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"unused bytes stay control characters, which no font draws", "a\x81\x8D\x8F\x90\x9D" "b",
         "a\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D" "b"},
    };
    // Every case must first fail IsValidUtf8. Because the whole file is judged at once, even its
    // valid pairs get converted: C3 A9 becomes U+00C3 then U+00A9, that is C3 83 C2 A9.
    for (const Case& c : cases) {
        EXPECT_FALSE(IsValidUtf8(reinterpret_cast<const unsigned char*>(c.file.data()), c.file.size())) << c.name;
        EXPECT_EQ(Text(c.file), c.text) << c.name;
    }
}

// Byte 0 is skipped. A code point of 0 marks the five undefined bytes; every other byte must map
// back to itself through Windows1252Byte. High bytes must also come out of SubjectFileText as the
// UTF-8 of their code point.
TEST(SubjectEncoding, EveryCodePageCharacterBecomesItsUnicodeCharacter) {
    for (int byte = 1; byte < 256; ++byte) {
        std::uint32_t codePoint = Windows1252CodePoint(static_cast<unsigned char>(byte));
        if (codePoint == 0) {
            EXPECT_TRUE(byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) << byte;
            continue;
        }
        EXPECT_EQ(Windows1252Byte(codePoint), byte) << byte;
        if (byte >= 0x80) {
            EXPECT_EQ(Text("x" + std::string(1, static_cast<char>(byte))), "x" + Utf8(codePoint)) << byte;
        }
    }
    // C1 control characters look like the high bytes but are not in the code page.
    EXPECT_EQ(Windows1252Byte(0x80), -1);
    // Windows1252Byte returns -1 for any code point the page does not hold, here a C1 control and
    // one past 0xFF.
    EXPECT_EQ(Windows1252Byte(0x9F), -1);
    EXPECT_EQ(Windows1252Byte(0x100), -1);
}

// The converted old file and the UTF-8 file must fill the bank identically, which shows the
// conversion happens before the lines are split.
TEST(SubjectEncoding, QuestionFileIsConvertedBeforeItsLinesAreRead) {
    FakePlatformReset();
    ResetGameState();
    // An old question file in Windows-1252, and the same questions saved as UTF-8: one bank.
    const std::string old = "Q\nCombien co\xFBte?\n2\n\x80" "1\n2 \x80\nTr\xE8s\nNon\n";
    const std::string utf8 = "Q\nCombien co\xC3\xBBte?\n2\n\xE2\x82\xAC" "1\n2 \xE2\x82\xAC\nTr\xC3\xA8s\nNon\n";
    for (const std::string& file : {old, utf8}) {
        ParseQuestions(reinterpret_cast<const unsigned char*>(file.data()), file.size());
        ASSERT_EQ(QuestionCount, 1);
        EXPECT_EQ(QuestionBank[1].Text, "Combien co\xC3\xBBte?");
        EXPECT_EQ(QuestionBank[1].ChoiceTexts[1], "\xE2\x82\xAC" "1");
        EXPECT_EQ(QuestionBank[1].ChoiceTexts[2], "2 \xE2\x82\xAC");
        EXPECT_EQ(QuestionBank[1].ChoiceTexts[3], "Tr\xC3\xA8s");
    }
}

}  // namespace

// Unlike SubjectFileText, an undefined byte becomes "?" here rather than a control character.
// Empty input gives empty output.
TEST(Windows1252Text, TurnsBackIntoUtf8ForMessages) {
    const std::pair<std::string, std::string> cases[] = {
        {"G\xE9ographie", "G\xC3\xA9ographie"},
        {"\x80 5", "\xE2\x82\xAC 5"},
        {"a\x81" "b", "a?b"},   // undefined in the code page
        {"", ""},
    };
    for (const auto& [windows1252, utf8] : cases) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(windows1252.data());
        EXPECT_EQ(Windows1252ToUtf8(bytes, windows1252.size()), utf8);
    }
}
