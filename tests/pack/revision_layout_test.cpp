// Revision pages: a sum, or a number with its unit, is never split across lines, and the five
// pages of a pack are laid out at one text size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pack_pictures.h"

namespace {

TEST(RevisionLayout, SumsAndNumbersWithTheirUnitsStayOnOneLine) {
    struct Case {
        const char* text;
        const char* whole;   // must never be split, whatever the width
    } cases[] = {
        {"Adding 30 adds three tens: 46 + 30 = 76.", "46 + 30 = 76."},
        {"Hundreds work the same way: 200 + 300 = 500.", "200 + 300 = 500."},
        {"Check a take away by adding: 20 - 8 = 12, and 12 + 8 = 20.", "20 - 8 = 12,"},
        {"Check a take away by adding: 20 - 8 = 12, and 12 + 8 = 20.", "12 + 8 = 20."},
        {"Crossing a ten, go to the ten first: 52 - 8 = 52 - 2 - 6 = 44.", "52 - 8 = 52 - 2 - 6 = 44."},
        {"A missing number? 7 + ? = 10 is the same as 10 - 7 = 3.", "7 + ? = 10"},
        {"Times and share: 3 × 4 = 12 and 12 ÷ 4 = 3 in the same family.", "12 ÷ 4 = 3"},
        {"With the real minus sign, 15 − 6 = 9 as well.", "15 − 6 = 9"},
        {"Water freezes into ice at 0 °C and boils at 100 °C.", "100 °C."},
        {"Water freezes into ice at 0 °C and boils at 100 °C.", "0 °C"},
    };
    for (const Case& c : cases)
        for (double width = 40; width <= 332; width += 2) {
            // A sum wider than the line cannot be kept on it.
            if (RevisionTextLines(c.whole, 19, width).size() > 1) continue;
            std::string joined;
            for (const std::string& line : RevisionTextLines(c.text, 19, width)) {
                std::string plain;
                // Unbreakable spaces read as spaces, word joiners as nothing.
                for (std::size_t i = 0; i < line.size();) {
                    if (line.compare(i, 2, "\xC2\xA0") == 0) {
                        plain += ' ';
                        i += 2;
                    } else if (line.compare(i, 3, "\xE2\x81\xA0") == 0) {
                        i += 3;
                    } else {
                        plain += line[i++];
                    }
                }
                while (!plain.empty() && plain.back() == ' ') plain.pop_back();
                joined += (joined.empty() ? "" : "|") + plain;
            }
            EXPECT_NE(joined.find(c.whole), std::string::npos)
                << "\"" << c.whole << "\" is split at width " << width << ": " << joined;
        }
}

}  // namespace
