// SPDX-License-Identifier: GPL-3.0-or-later
// Texts inside the game are UTF-8: pack files, the student's name, messages and every string
// the game draws. Reading them a character at a time is forgiving: a byte that is not part of
// a well-formed UTF-8 character stands for its Windows-1252 character, so a text that reaches
// the game in the old code page (an old preferences file, a hand-made string) still reads as
// it always did, and no byte is ever skipped or read twice.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Decodes one UTF-8 character at data[0..size); returns its length in bytes, 0 when
// the bytes there are not a well-formed character (overlong, surrogate, cut short).
std::size_t DecodeUtf8(const unsigned char* data, std::size_t size, std::uint32_t& codePoint);
bool IsValidUtf8(const unsigned char* data, std::size_t size);

// The character at text[at] (at < size), moving at past it: a UTF-8 character, or one byte
// that is not part of one read as its Windows-1252 character (the five bytes that code page
// leaves unused stand for themselves, U+0081 and the like).
std::uint32_t ReadWideCharacter(const char* text, std::size_t size, std::size_t& at);
inline std::uint32_t ReadCharacter(const char* text, std::size_t size, std::size_t& at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // Two bytes carry the accented Latin letters, Greek and Cyrillic: read here, at once.
    if (lead >= 0xC2 && lead <= 0xDF && at + 1 < size) {
        const unsigned char next = static_cast<unsigned char>(text[at + 1]);
        if ((next & 0xC0) == 0x80) {
            at += 2;
            return (lead & 0x1Fu) << 6 | (next & 0x3Fu);
        }
    }
    return ReadWideCharacter(text, size, at);
}

void AppendUtf8(std::string& text, std::uint32_t codePoint);
// Where the last character of the text starts (0 for an empty text), by the reading above.
std::size_t LastCharacterStart(const std::string& text);
std::size_t CharacterCount(const std::string& text);
