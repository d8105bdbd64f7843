// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/windows1252.h"

namespace {
// Bytes 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves unused.
const std::uint32_t HighControlRange[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

std::uint32_t Windows1252CodePoint(unsigned char byte) {
    // Bytes below 0x80 and from 0xA0 up stand for the same code point, so only this range needs
    // the table.
    if (byte >= 0x80 && byte <= 0x9F) return HighControlRange[byte - 0x80];
    return byte;
}

int Windows1252Byte(std::uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
    // Code points 0x80 to 0x9F themselves give -1 here, because zero table slots are skipped.
    // U+20AC gives 0x80.
    for (int i = 0; i < 32; ++i)
        if (HighControlRange[i] != 0 && HighControlRange[i] == codePoint) return 0x80 + i;
    return -1;
}

std::string SubjectFileText(const unsigned char* data, std::size_t size) {
    // The check covers the whole file, mark included, since EF BB BF is itself valid UTF-8. Plain
    // ASCII passes and is kept unchanged.
    if (IsValidUtf8(data, size)) {
        const bool byteOrderMark = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
        return byteOrderMark ? std::string(reinterpret_cast<const char*>(data) + 3, size - 3)
                             : std::string(reinterpret_cast<const char*>(data), size);
    }
    return Windows1252Text(data, size);
}

std::string Windows1252Text(const unsigned char* data, std::size_t size) {
    std::string text;
    // This is only a starting capacity. A byte from the 0x80 to 0x9F range grows to three, and the
    // string grows past it when needed.
    text.reserve(size + size / 2);
    for (std::size_t i = 0; i < size; ++i) {
        std::uint32_t c = Windows1252CodePoint(data[i]);
        AppendUtf8(text, c != 0 ? c : data[i]);
    }
    return text;
}

std::string Windows1252ToUtf8(const unsigned char* data, std::size_t size) {
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint32_t c = Windows1252CodePoint(data[i]);
        // Unlike Windows1252Text, unused bytes become "?" here rather than U+0081 and the like.
        AppendUtf8(out, c != 0 ? c : '?');
    }
    return out;
}
