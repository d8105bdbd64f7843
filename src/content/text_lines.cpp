// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/text_lines.h"

#include <climits>

// The cursor points into the string's own bytes, so the string must outlive the cursor and stay
// unchanged while lines are read from it.
TextCursor StartText(const std::string& text) {
    TextCursor cursor;
    cursor.Data = reinterpret_cast<const unsigned char*>(text.data());
    cursor.Size = text.size();
    return cursor;
}

bool AtEndOfText(const TextCursor& cursor) { return cursor.Position >= cursor.Size; }

std::string ReadTextLine(TextCursor& cursor) {
    if (AtEndOfText(cursor)) return std::string();
    std::size_t start = cursor.Position;
    std::size_t end = start;
    // A zero byte ends a line just as CR or LF do, so text after an embedded zero starts a new
    // line instead of being lost.
    while (end < cursor.Size && cursor.Data[end] != '\r' && cursor.Data[end] != '\n' && cursor.Data[end] != 0)
        ++end;
    std::string line(reinterpret_cast<const char*>(cursor.Data + start), end - start);
    cursor.Position = end;
    // At the very end of the data no end byte follows, so nothing is skipped, and a last line
    // without a line end is still returned. For example, "a\r\nb" gives "a" (Position 3), then "b"
    // (Position 4), then "" for every later call.
    if (end < cursor.Size) {
        // One line end: CR LF counts once, any other end byte alone.
        bool carriageReturn = cursor.Data[end] == '\r';
        ++cursor.Position;
        if (carriageReturn && cursor.Position < cursor.Size && cursor.Data[cursor.Position] == '\n')
            ++cursor.Position;
    }
    // Only real reads count: once at the end, the early return above leaves LineNumber unchanged.
    ++cursor.LineNumber;
    return line;
}

std::string CappedLine(std::string text) {
    if (text.size() <= LongestTextLine) return text;
    // text[cut] is the first byte dropped. If it continues a character, that character began
    // earlier, so the cut steps back at most three bytes to its lead byte. For example, a two-byte
    // character at bytes 4095 and 4096 is dropped whole, leaving 4095 bytes.
    std::size_t cut = LongestTextLine;
    // Back to the first byte of a character (a byte 10xxxxxx continues one).
    for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++back) --cut;
    text.resize(cut);
    return text;
}

std::string TrimSpaces(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    // A text of spaces only, or an empty one, gives "".
    if (first == std::string::npos) return std::string();
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string LineValue(const std::string& line) {
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) return std::string();
    std::size_t next = line.find('=', equals + 1);
    // The length runs from just past the first "=" to the second "=", or to the line end. For
    // example, "Lives = 3 = x" gives " 3 ", trimmed to "3".
    std::size_t length = (next == std::string::npos ? line.size() : next) - (equals + 1);
    return TrimSpaces(line.substr(equals + 1, length));
}

namespace {
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 is at least every base, so any other character stops the digit loop. So does a letter a
    // to f in base 10 or 2. For example, "12abc" reads 12 and "%102" reads 2.
    return 99;
}
}  // namespace

int ReadInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    // The magnitude is kept just past the integer range, so a long run of digits
    // settles at the range's end instead of wrapping round.
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        int digit = DigitValue(text[i]);
        if (digit >= base) break;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) magnitude = limit;
    }
    // A sign or prefix with no digits leaves magnitude 0, so "-" and "$" both read 0.
    if (negative) return static_cast<int>(-magnitude);   // -(INT_MAX + 1) is INT_MIN
    // For example, "2147483648" clamps to INT_MAX, while "-2147483648" reaches INT_MIN above.
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}
