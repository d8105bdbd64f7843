// SPDX-License-Identifier: GPL-3.0-or-later
// Revision pages: a sum, or a number with its unit, is never split across lines, and the five
// pages of a pack are laid out at one text size.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pack_build.h"
#include "pack_fixture.h"
#include "pack_pictures.h"

namespace {

namespace fs = std::filesystem;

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
        {"In Polish schools: 3 · 8 = 24 and 24 : 8 = 3, a family of sums.", "3 · 8 = 24"},
        {"In Polish schools: 3 · 8 = 24 and 24 : 8 = 3, a family of sums.", "24 : 8 = 3,"},
        {"Water freezes into ice at 0 °C and boils at 100 °C.", "100 °C."},
        {"Water freezes into ice at 0 °C and boils at 100 °C.", "0 °C"},
        // Thousands written in groups, as many countries write them.
        {"Nejvyšší hora Česka je Sněžka (1 603 m).", "(1 603 m)."},
        {"Ein Stadion fasst 45 000 Menschen, eine Stadt 1 250 000.", "1 250 000."},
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

namespace {

// The width in pixels of a page's first line of body ink (dark grey, not the heading's blue
// or the red rule under it); 0 when there is none.
int FirstBodyLineWidth(const fs::path& png) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    int width = 0;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        auto bodyInk = [&](int x, int y) {
            std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            return r < 110 && g < 110 && b < 120 && b - r < 30;
        };
        int left = RevisionPageSize, right = -1;
        bool inLine = false;
        for (int y = 0; y < RevisionPageSize; ++y) {
            bool any = false;
            for (int x = 0; x < RevisionPageSize; ++x)
                if (bodyInk(x, y)) {
                    any = true;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            if (inLine && !any) break;
            inLine = any;
        }
        width = right >= left ? right - left + 1 : 0;
    }
    cairo_surface_destroy(surface);
    return width;
}

}  // namespace

TEST(RevisionLayout, AllPagesOfAPackShareOneTextSize) {
    fs::path source = pack_test::TempFolder("one_size");
    std::ofstream(source / "pack.txt") << "name: Birds\ntip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n";
    std::ofstream(source / "questions.txt") << "Q\nWhich?\n1\na\nb\nc\nd\n";
    // Page 2 is long enough to need smaller text than the largest; the others are short.
    std::string longPage = "Birds\nSeen in the garden today\n";
    for (int i = 1; i <= 14; ++i) longPage += "* Line " + std::to_string(i) + " of a longer page about birds.\n";
    for (int n = 1; n <= 5; ++n)
        std::ofstream(source / ("revision" + std::to_string(n) + ".txt"))
            << (n == 2 ? longPage : std::string("Birds\nSeen in the garden today\n"));
    std::vector<SourceProblem> problems;
    ASSERT_TRUE(BuildPack(source.string(), (source / "out").string(), problems));

    int first = FirstBodyLineWidth(source / "out" / "revis01.png");
    ASSERT_GT(first, 100) << "the short page shows its line";
    for (int n = 2; n <= 5; ++n)
        EXPECT_NEAR(FirstBodyLineWidth(source / "out" / ("revis0" + std::to_string(n) + ".png")), first, 1)
            << "page " << n << " has the same line at another size";
    fs::remove_all(source);
}
