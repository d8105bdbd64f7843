// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/fill_in.h"

#include <vector>

// Walks the pattern once, copying plain characters and expanding each placeholder in place. The
// counter `next` and explicit numbers index the same list separately, so "%s %1$s %s" with
// {"a","b"} gives "a a b".
std::string FillIn(const std::string& pattern, std::initializer_list<std::string> values) {
    const std::vector<std::string> list(values);
    auto value = [&list](std::size_t index) { return index < list.size() ? list[index] : std::string(); };
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' that ends the pattern has nothing after it and is copied as it is.
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (pattern[i + 1] == 's') {
            out += value(next++);
            ++i;
        } else {
            // "%N$s": the Nth value.
            std::size_t end = i + 1, number = 0;
            // At most three digits are read, since end - i < 4 stops at i + 4; so "%1234$s" finds
            // '4' where '$' should be and stays literal.
            while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9' && end - i < 4)
                number = number * 10 + static_cast<std::size_t>(pattern[end++] - '0');
            // A zero number, as in "%0$s", fails the number > 0 test and stays literal.
            if (number > 0 && end + 1 < pattern.size() && pattern[end] == '$' && pattern[end + 1] == 's') {
                out += value(number - 1);
                i = end + 1;
            } else {
                // Only the '%' is written here; the characters after it are copied by the
                // following passes.
                out += '%';
            }
        }
    }
    return out;
}
