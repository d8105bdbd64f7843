// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/utf8_text.h"

#include "content/windows1252.h"

std::size_t DecodeUtf8(const unsigned char* data, std::size_t size, std::uint32_t& codePoint) {
    if (size == 0) return 0;
    unsigned char lead = data[0];
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length;
    std::uint32_t value, smallest;
    // Leads C0 and C1 could only begin overlong forms, and F5 and up would pass U+10FFFF. Like a
    // stray continuation byte 80 to BF, they are refused at once.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the data is refused, not read past.
    if (size < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((data[i] & 0xC0) != 0x80) return 0;
        value = (value << 6) | (data[i] & 0x3F);
    }
    // For example, E0 80 80 decodes to 0, which is below 0x800, so this overlong form is refused.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return length;
}

bool IsValidUtf8(const unsigned char* data, std::size_t size) {
    std::size_t i = 0;
    while (i < size) {
        std::uint32_t codePoint;
        std::size_t length = DecodeUtf8(data + i, size - i, codePoint);
        if (length == 0) return false;
        i += length;
    }
    // Empty data counts as valid.
    return true;
}

// The caller must keep at below size, since data[0] is read whatever the decode returns.
std::uint32_t ReadWideCharacter(const char* text, std::size_t size, std::size_t& at) {
    const auto* data = reinterpret_cast<const unsigned char*>(text) + at;
    std::uint32_t codePoint = 0;
    std::size_t length = DecodeUtf8(data, size - at, codePoint);
    if (length > 0) {
        at += length;
        return codePoint;
    }
    // After a failed decode exactly one byte is taken. For example, a lone 0x80 reads as U+20AC,
    // and the unused 0x81 stands for itself.
    ++at;
    codePoint = Windows1252CodePoint(data[0]);
    return codePoint != 0 ? codePoint : data[0];
}

void AppendUtf8(std::string& text, std::uint32_t c) {
    // The byte count follows the range: below 0x80 one byte, below 0x800 two, below 0x10000 three,
    // else four. For example, U+20AC becomes E2 82 AC.
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Read from the start, so that the last character is exactly the one reading forwards ends
// with; a name or a line is short, and this is not done in a frame's hot loop.
std::size_t LastCharacterStart(const std::string& text) {
    // An empty text skips the loop and gives 0.
    std::size_t at = 0, last = 0;
    while (at < text.size()) {
        last = at;
        ReadCharacter(text.data(), text.size(), at);
    }
    return last;
}

std::size_t CharacterCount(const std::string& text) {
    std::size_t at = 0, count = 0;
    while (at < text.size()) {
        // Each byte that fails to decode counts as one character, so "é" counts 1 whether stored
        // as C3 A9 or as a lone E9.
        ReadCharacter(text.data(), text.size(), at);
        ++count;
    }
    return count;
}
