// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_glyphs.h"

#include <algorithm>
#include <cstdio>

#include "content/utf8_text.h"

namespace {

struct ScriptRange {
    std::uint32_t first, last;
    const char* name;
    const char* why;
};

const char* const RightToLeft = "it is written right to left";
const char* const RightToLeftJoined = "it is written right to left and its letters join";
const char* const Combining = "its letters join and combine into shapes that need a text shaper";
const char* const Ideographs = "the font has none of its thousands of characters";
const char* const NoLetters = "the font has none of its letters";

const ScriptRange Scripts[] = {
    {0x0530, 0x058F, "Armenian", NoLetters},
    {0x0590, 0x05FF, "Hebrew", RightToLeft},
    {0x0600, 0x06FF, "Arabic", RightToLeftJoined},
    {0x0700, 0x074F, "Syriac", RightToLeftJoined},
    {0x0750, 0x077F, "Arabic", RightToLeftJoined},
    {0x0780, 0x07BF, "Thaana", RightToLeft},
    {0x07C0, 0x07FF, "N'Ko", RightToLeftJoined},
    {0x0800, 0x08FF, "Arabic", RightToLeftJoined},
    {0x0900, 0x097F, "Devanagari", Combining},
    {0x0980, 0x09FF, "Bengali", Combining},
    {0x0A00, 0x0A7F, "Gurmukhi", Combining},
    {0x0A80, 0x0AFF, "Gujarati", Combining},
    {0x0B00, 0x0B7F, "Oriya", Combining},
    {0x0B80, 0x0BFF, "Tamil", Combining},
    {0x0C00, 0x0C7F, "Telugu", Combining},
    {0x0C80, 0x0CFF, "Kannada", Combining},
    {0x0D00, 0x0D7F, "Malayalam", Combining},
    {0x0D80, 0x0DFF, "Sinhala", Combining},
    {0x0E00, 0x0E7F, "Thai", "its vowels and tone marks stack on the letters"},
    {0x0E80, 0x0EFF, "Lao", "its vowels and tone marks stack on the letters"},
    {0x0F00, 0x0FFF, "Tibetan", Combining},
    {0x1000, 0x109F, "Myanmar", Combining},
    {0x10A0, 0x10FF, "Georgian", NoLetters},
    {0x1100, 0x11FF, "Hangul", Ideographs},
    {0x1200, 0x139F, "Ethiopic", NoLetters},
    {0x13A0, 0x13FF, "Cherokee", NoLetters},
    {0x1780, 0x17FF, "Khmer", Combining},
    {0x1800, 0x18AF, "Mongolian", "it is written top to bottom and its letters join"},
    {0x2E80, 0x2FDF, "CJK", Ideographs},
    {0x3000, 0x303F, "CJK", Ideographs},
    {0x3040, 0x309F, "Hiragana", Ideographs},
    {0x30A0, 0x30FF, "Katakana", Ideographs},
    {0x3100, 0x312F, "Bopomofo", Ideographs},
    {0x3130, 0x318F, "Hangul", Ideographs},
    {0x31A0, 0x31FF, "CJK", Ideographs},
    {0x3200, 0x9FFF, "CJK", Ideographs},
    {0xA000, 0xA4CF, "Yi", Ideographs},
    {0xAC00, 0xD7AF, "Hangul", Ideographs},
    {0xF900, 0xFAFF, "CJK", Ideographs},
    {0xFB1D, 0xFB4F, "Hebrew", RightToLeft},
    {0xFB50, 0xFDFF, "Arabic", RightToLeftJoined},
    {0xFE70, 0xFEFF, "Arabic", RightToLeftJoined},
    {0xFF00, 0xFFEF, "CJK", "it is the full-width form of CJK text; the font has none of it"},
    {0x20000, 0x3FFFF, "CJK", Ideographs},
};

std::string CodeName(std::uint32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::string Quoted(std::uint32_t c) {
    std::string text = "\"";
    AppendUtf8(text, c);
    return text + "\" (" + CodeName(c) + ")";
}

std::string Describe(std::uint32_t c, bool oldCodePage) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(c));
    if (c == '\t') return "a tab (U+0009)";
    if (c < 0x20 || c == 0x7F) return std::string("the control character ") + byte;
    if (c >= 0x80 && c <= 0x9F) {
        if (oldCodePage) return std::string("byte ") + byte + ", which Windows-1252 leaves unused";
        return "the control character " + CodeName(c);
    }
    if (c >= 0x0300 && c <= 0x036F)
        return "the combining accent " + CodeName(c) +
               " (an accent typed after its letter: write the accented letter as one character)";
    return Quoted(c);
}

}  // namespace

const char* UnsupportedScript(std::uint32_t c, const char** why) {
    for (const ScriptRange& script : Scripts)
        if (c >= script.first && c <= script.last) {
            if (why) *why = script.why;
            return script.name;
        }
    return nullptr;
}

std::vector<std::string> MissingGlyphMessages(const BitmapFont& font, const std::string& text, bool oldCodePage) {
    struct Missing {
        std::uint32_t c;
        const char* script;
    };
    std::vector<Missing> missing;
    for (std::size_t at = 0; at < text.size();) {
        const std::uint32_t c = ReadCharacter(text.data(), text.size(), at);
        if (FindGlyph(font, c).Defined) continue;
        if (std::any_of(missing.begin(), missing.end(), [c](const Missing& m) { return m.c == c; })) continue;
        missing.push_back({c, UnsupportedScript(c)});
    }

    std::vector<std::string> messages;
    std::vector<std::string> scriptsTold;
    for (const Missing& m : missing) {
        if (!m.script) {
            messages.push_back("the font has no glyph for " + Describe(m.c, oldCodePage) + ": it would not be drawn");
            continue;
        }
        if (std::find(scriptsTold.begin(), scriptsTold.end(), m.script) != scriptsTold.end()) continue;
        scriptsTold.push_back(m.script);
        const char* why = nullptr;
        UnsupportedScript(m.c, &why);
        std::string characters;
        int count = 0, shown = 0;
        for (const Missing& other : missing) {
            if (!other.script || std::string(other.script) != m.script) continue;
            ++count;
            if (shown < 6) {
                characters += (shown > 0 ? ", " : "") + Quoted(other.c);
                ++shown;
            }
        }
        if (count > shown) characters += " and " + std::to_string(count - shown) + " more";
        messages.push_back(std::string("this text is written in the ") + m.script +
                           " script, which the game cannot show (" + why + "): " + characters +
                           " would not be drawn; the game draws the Latin, Greek and Cyrillic scripts");
    }
    return messages;
}

std::string GreekQuestionMarkWarning(const std::string& text) {
    std::uint32_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::uint32_t c = ReadCharacter(text.data(), text.size(), at);
        if (c == ';' && ((previous >= 0x0370 && previous <= 0x03FF) || (previous >= 0x1F00 && previous <= 0x1FFF)))
            return "a \";\" right after a Greek word starts a new line here and is not drawn: write the Greek "
                   "question mark as \"\xCD\xBE\" (U+037E), which the font draws";
        previous = c;
    }
    return std::string();
}
