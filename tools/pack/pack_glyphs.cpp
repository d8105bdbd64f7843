// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_glyphs.h"

#include <algorithm>
#include <cstdio>

#include "content/utf8_text.h"
#include "tool_text.h"

namespace {

// One row of the table below: an inclusive block of code points from first to last, the name given
// for its script, and why, a text marked for translation with N_ and translated only where a
// message uses it.
struct ScriptRange {
    std::uint32_t first, last;
    const char* name;
    const char* why;
};

// TRANSLATORS: why the game cannot show a script, as in "this text is written in the Hebrew script,
// which the game cannot show (it is written right to left)".
const char* const RightToLeft = N_("it is written right to left");
const char* const RightToLeftJoined = N_("it is written right to left and its letters join");
const char* const Combining = N_("its letters join and combine into shapes that need a text shaper");
const char* const Ideographs = N_("the font has none of its thousands of characters");
const char* const NoLetters = N_("the font has none of its letters");
const char* const Stacking = N_("its vowels and tone marks stack on the letters");

// Each range holds a single script. Several names appear in more than one row (Arabic, Hebrew,
// Hangul, CJK), and the messages group characters by name, so every Arabic block ends up in one
// message.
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
    {0x0E00, 0x0E7F, "Thai", Stacking},
    {0x0E80, 0x0EFF, "Lao", Stacking},
    {0x0F00, 0x0FFF, "Tibetan", Combining},
    {0x1000, 0x109F, "Myanmar", Combining},
    {0x10A0, 0x10FF, "Georgian", NoLetters},
    {0x1100, 0x11FF, "Hangul", Ideographs},
    {0x1200, 0x139F, "Ethiopic", NoLetters},
    {0x13A0, 0x13FF, "Cherokee", NoLetters},
    {0x1780, 0x17FF, "Khmer", Combining},
    {0x1800, 0x18AF, "Mongolian", N_("it is written top to bottom and its letters join")},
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
    {0xFF00, 0xFFEF, "CJK", N_("it is the full-width form of CJK text; the font has none of it")},
    {0x20000, 0x3FFFF, "CJK", Ideographs},
};

// At least four hex digits. For example, 0x5D0 gives "U+05D0" and 0x20000 gives "U+20000". Sixteen
// bytes hold any 32-bit value with its prefix.
std::string CodeName(std::uint32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// Shows the character itself between quotes, followed by its code, as in "א" (U+05D0).
std::string Quoted(std::uint32_t c) {
    std::string text = "\"";
    AppendUtf8(text, c);
    return text + "\" (" + CodeName(c) + ")";
}

// Picks the wording by range. The tab test has to come before the test below 0x20, or a tab would
// be named as a control character. Codes below 0x20 and 0x7F print as one byte, such as 0x07.
std::string Describe(std::uint32_t c, bool oldCodePage) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(c));
    // TRANSLATORS: these name a character the font has no glyph for, as in "the font has no glyph
    // for a tab (U+0009)"; %s is the character's code, such as 0x07 or U+0085.
    if (c == '\t') return _("a tab (U+0009)");
    if (c < 0x20 || c == 0x7F) return Format(_("the control character %s"), byte);
    // When oldCodePage is set, 0x80 to 0x9F are named as the raw file byte. Otherwise they are
    // named by their U+ code, such as U+0085.
    if (c >= 0x80 && c <= 0x9F) {
        if (oldCodePage) return Format(_("byte %s, which Windows-1252 leaves unused"), byte);
        return Format(_("the control character %s"), CodeName(c).c_str());
    }
    if (c >= 0x0300 && c <= 0x036F)
        return Format(_("the combining accent %s (an accent typed after its letter: write the accented letter as one "
                        "character)"),
                      CodeName(c).c_str());
    return Quoted(c);
}

}  // namespace

// Scans the table in order and returns the first range that holds c. *why is written only when a
// range matches, so it keeps the caller's value for any other character.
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
    // The loop has no step of its own, because ReadCharacter moves at past the character it reads.
    for (std::size_t at = 0; at < text.size();) {
        const std::uint32_t c = ReadCharacter(text.data(), text.size(), at);
        if (FindGlyph(font, c).Defined) continue;
        // Each distinct character is kept once, at its first appearance, which gives the messages
        // their order.
        if (std::any_of(missing.begin(), missing.end(), [c](const Missing& m) { return m.c == c; })) continue;
        missing.push_back({c, UnsupportedScript(c)});
    }

    std::vector<std::string> messages;
    std::vector<std::string> scriptsTold;
    for (const Missing& m : missing) {
        // A character that is in no listed script gets its own message.
        if (!m.script) {
            // TRANSLATORS: %s names the character, e.g. "a tab (U+0009)" or "\"✓\" (U+2713)".
            messages.push_back(Format(_("the font has no glyph for %s: it would not be drawn"),
                                      Describe(m.c, oldCodePage).c_str()));
            continue;
        }
        // Names are compared as text, so a script's second and later characters are already
        // covered by its first message and are skipped here.
        if (std::find(scriptsTold.begin(), scriptsTold.end(), m.script) != scriptsTold.end()) continue;
        scriptsTold.push_back(m.script);
        const char* why = nullptr;
        // why is taken from the row of this script's first missing character. For CJK, the reason
        // therefore differs when that character is full-width (0xFF00 to 0xFFEF).
        UnsupportedScript(m.c, &why);
        std::string characters;
        int count = 0, shown = 0;
        for (const Missing& other : missing) {
            // Counts every missing character of this script name, not only the ones from m's
            // block.
            if (!other.script || std::string(other.script) != m.script) continue;
            ++count;
            // At most six are listed. With nine missing, for example, six are shown and " and 3
            // more" is added.
            if (shown < 6) {
                characters += (shown > 0 ? ", " : "") + Quoted(other.c);
                ++shown;
            }
        }
        // TRANSLATORS: follows a list of up to six characters, as in "\"א\" (U+05D0), ... and 3 more".
        if (count > shown)
            characters += Format(ngettext(" and %d more", " and %d more", static_cast<unsigned long>(count - shown)),
                                 count - shown);
        // TRANSLATORS: the first %s is the script's name as Unicode writes it (Hebrew, Arabic, CJK...), the
        // second why the game cannot show it, the third the characters of it in the text.
        messages.push_back(Format(_("this text is written in the %s script, which the game cannot show (%s): %s would "
                                    "not be drawn; the game draws the Latin, Greek and Cyrillic scripts"),
                                  m.script, _(why), characters.c_str()));
    }
    return messages;
}

// Looks only at the character right before each ";". "λέξη;" warns, but "λέξη ;" does not, because
// the space is what comes before it there. A ";" at the very start also does not warn, since
// previous starts at 0.
std::string GreekQuestionMarkWarning(const std::string& text) {
    std::uint32_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::uint32_t c = ReadCharacter(text.data(), text.size(), at);
        // The two ranges are the Greek and Coptic block and the Greek Extended block, which holds
        // letters with breathings and accents.
        if (c == ';' && ((previous >= 0x0370 && previous <= 0x03FF) || (previous >= 0x1F00 && previous <= 0x1FFF)))
            return _("a \";\" right after a Greek word starts a new line here and is not drawn: write the Greek "
                     "question mark as \"\xCD\xBE\" (U+037E), which the font draws");
        // Only the first match is reported. A text with several such ";" still gets one warning.
        previous = c;
    }
    return std::string();
}
