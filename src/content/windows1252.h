// SPDX-License-Identifier: GPL-3.0-or-later
// Subject files in either of two encodings. The game's text is UTF-8, and a teacher's editor
// on Linux saves UTF-8; packs made before were written in Windows-1252, one byte a character.
// Each file is judged on its own: valid UTF-8 is kept as it is, anything else is an older
// file in Windows-1252 and is converted, so it plays exactly as it did.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/utf8_text.h"

// The Windows-1252 byte of a Unicode character, or -1 when the code page lacks it.
int Windows1252Byte(std::uint32_t codePoint);
// The Unicode character that a Windows-1252 byte stands for (0 for the five unused bytes).
std::uint32_t Windows1252CodePoint(unsigned char byte);

// Windows-1252 bytes as UTF-8. The five bytes the code page leaves unused become U+0081 and
// the like, which no font draws, so they stay as invisible as they always were.
std::string Windows1252Text(const unsigned char* data, std::size_t size);
// A subject file's bytes as the game's text, UTF-8: kept when they are UTF-8 already (a
// byte-order mark at the start is dropped), converted from Windows-1252 otherwise.
std::string SubjectFileText(const unsigned char* data, std::size_t size);

// Windows-1252 text as UTF-8 for messages: bytes the code page leaves undefined become "?".
std::string Windows1252ToUtf8(const unsigned char* data, std::size_t size);
