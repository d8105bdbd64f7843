// SPDX-License-Identifier: GPL-3.0-or-later
#include "character_set.h"

namespace {

// 0x80..0x9F of Windows-1252, where it differs from Latin-1 (0: unused).
constexpr char32_t OldHighCharacters[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

const std::vector<CharacterRange>& FontCharacters() {
    static const std::vector<CharacterRange> ranges = {
        // Basic Latin, Latin-1 and Latin Extended-A: western and central Europe, Turkish, Baltic.
        {0x0020, 0x007E, true},
        {0x00A0, 0x017F, true},
        // Latin Extended-B: the florin, Vietnamese horned o and u, the digraphs of Croatian and
        // Serbian Latin, Romanian comma-below s and t.
        {0x0192, 0x0192, true},
        {0x01A0, 0x01A1, true},
        {0x01AF, 0x01B0, true},
        {0x01C4, 0x01CC, true},
        {0x0218, 0x021B, true},
        // Azerbaijani schwa, and the accents standing alone: circumflex, caron, breve, ring...
        {0x018F, 0x018F, false},
        {0x0259, 0x0259, false},
        {0x02BB, 0x02BC, true},   // the apostrophe letters of Ukrainian and Uzbek
        {0x02C6, 0x02C7, true},
        {0x02C9, 0x02C9, true},
        {0x02D8, 0x02DD, true},
        // Monotonic Greek, with the Greek question mark and ano teleia.
        {0x037E, 0x037E, true},
        {0x0384, 0x038A, true},
        {0x038C, 0x038C, true},
        {0x038E, 0x03A1, true},
        {0x03A3, 0x03CE, true},
        // Cyrillic: Russian, Ukrainian, Belarusian, Bulgarian, Serbian, Macedonian, and the
        // letters of Kazakh and the other Cyrillic alphabets of the block.
        {0x0400, 0x045F, true},
        {0x0490, 0x0493, true},
        {0x049A, 0x049B, true},
        {0x04A2, 0x04A3, true},
        {0x04AE, 0x04B1, true},
        {0x04BA, 0x04BB, true},
        {0x04D8, 0x04D9, true},
        {0x04E8, 0x04E9, true},
        {0x0460, 0x0482, false},   // (0x0483..0x0489 are accents that join the letter before)
        {0x048A, 0x04FF, false},
        // Latin Extended Additional: Vietnamese, Welsh and the rest of the block.
        {0x1EA0, 0x1EF9, true},
        {0x1E00, 0x1EFF, false},
        // General punctuation: spaces of other widths, dashes, quotes, bullets, the ellipsis.
        {0x2002, 0x200A, false},
        {0x2010, 0x2015, true},
        {0x2018, 0x201E, true},
        {0x2020, 0x2022, true},
        {0x2026, 0x2026, true},
        {0x202F, 0x202F, true},   // the narrow no-break space French puts before ? and !
        {0x2030, 0x2030, true},
        {0x2032, 0x2033, true},
        {0x2039, 0x203A, true},
        {0x203C, 0x203C, false},
        // Superscript and subscript digits: powers in maths, formulas in science.
        {0x2070, 0x2070, false},
        {0x2074, 0x2079, false},
        {0x2080, 0x2089, false},
        // Currency: the euro, the dong, the rupee, the ruble, the hryvnia, the lira, the tenge.
        {0x20A0, 0x20BF, false},
        {0x20AB, 0x20AC, true},
        {0x20B4, 0x20B4, true},
        {0x20B8, 0x20BA, true},
        {0x20BD, 0x20BD, true},
        // Letterlike signs and the fractions of number forms.
        {0x2113, 0x2113, false},
        {0x2116, 0x2116, true},
        {0x2122, 0x2122, true},
        {0x2126, 0x2126, false},
        {0x2150, 0x215E, false},
        // The maths children meet. (The fraction and division slashes are left out: they lean
        // into the digits beside them, which needs a kerning this font does not have.)
        {0x2202, 0x2202, false},
        {0x2206, 0x2206, false},
        {0x220F, 0x220F, false},
        {0x2211, 0x2212, true},
        {0x2219, 0x221A, true},
        {0x221E, 0x221E, true},
        {0x2220, 0x2220, false},
        {0x2229, 0x222B, false},
        {0x2248, 0x2248, true},
        {0x2260, 0x2261, true},
        {0x2264, 0x2265, true},
        {0x22C5, 0x22C5, false},
    };
    return ranges;
}

bool InOldCodePage(char32_t c) {
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF)) return true;
    for (char32_t high : OldHighCharacters)
        if (high != 0 && high == c) return true;
    return false;
}

bool IsBlank(char32_t c) { return c == 0x20 || c == 0xA0 || (c >= 0x2002 && c <= 0x200A) || c == 0x202F; }
