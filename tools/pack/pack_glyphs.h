// SPDX-License-Identifier: GPL-3.0-or-later
// The characters of a pack's texts that the game's font cannot draw, told so a teacher can
// mend them: each character with its U+ code, and in plain words when a line is written in a
// script the game does not draw at all (right-to-left and joined scripts, CJK and the like).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/font.h"

// The name of the script a character belongs to when the game does not draw that script
// (Arabic, Hebrew, Devanagari, Thai, CJK...), else nullptr; why says in a few words what keeps
// the game from drawing it.
const char* UnsupportedScript(std::uint32_t c, const char** why = nullptr);

// One message for each distinct character of a game text (UTF-8) that the font lacks, in the
// order they first appear, and one for each unsupported script the text uses, which names all
// of that script's characters instead. oldCodePage: the text comes from a file in Windows-1252,
// where U+0080..U+009F can only be the bytes that code page leaves unused.
std::vector<std::string> MissingGlyphMessages(const BitmapFont& font, const std::string& text, bool oldCodePage);

// In a question or a tip a ";" starts a new line and is not drawn, but Greek writes its question
// mark as ";": the warning for a ";" right after a Greek letter, "" when there is none.
std::string GreekQuestionMarkWarning(const std::string& text);
