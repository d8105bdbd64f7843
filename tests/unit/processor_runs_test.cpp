// SPDX-License-Identifier: GPL-3.0-or-later
// Runs blended band by band end exactly as the same runs blended whole, one after another:
// where they overlap, cross the bands' edges, start part-way down their pictures, or miss.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/common/processor_blend.h"

namespace {

constexpr int Wide = 70, High = 90;

std::vector<std::uint8_t> Texels(int wide, int high, unsigned seed) {
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(wide) * high * 4);
    for (std::size_t i = 0; i < bgra.size(); ++i) bgra[i] = static_cast<std::uint8_t>((i * 2654435761u + seed) >> 13);
    return bgra;
}

TEST(ProcessorRuns, BandsEndAsWholeRunsInOrder) {
    const std::vector<std::uint8_t> bed = Texels(Wide, High, 1), water = Texels(40, 60, 7), shadow = Texels(33, 41, 9);
    const auto run = [](PixelMix mix, PixelTint tint, int left, int top, int right, int bottom,
                        const std::vector<std::uint8_t>& texels, int texelsWide, int texelLeft, int texelTop) {
        return PixelRun{.mix = mix, .tint = tint, .left = left, .top = top, .right = right, .bottom = bottom,
                        .texels = texels.data(), .texelsWide = texelsWide, .texelLeft = texelLeft,
                        .texelTop = texelTop};
    };
    const std::vector<PixelRun> runs = {
        run(PixelMix::Replace, {}, 0, 0, Wide, High, bed, Wide, 0, 0),
        run(PixelMix::SourcePlusDestSquared, {255, 255, 255, 128}, 5, 3, 45, 63, water, 40, 0, 0),
        // starts part-way down its picture, across several bands, over the run before
        run(PixelMix::Ordinary, {200, 255, 90, 100}, 20, 14, 50, 51, water, 40, 7, 9),
        run(PixelMix::Multiply, {}, 30, 40, 63, 81, shadow, 33, 0, 0),
        run(PixelMix::Glow, {255, 255, 255, 61}, 1, 17, 34, 18, shadow, 33, 0, 40),   // one row
        run(PixelMix::Ordinary, {}, 10, 50, 10, 70, water, 40, 0, 0),                  // no pixels
    };
    std::vector<std::uint8_t> whole(static_cast<std::size_t>(Wide) * High * 4, 0), banded = whole;
    for (const PixelRun& r : runs) MixRun(whole.data(), Wide, r);
    MixRuns(banded.data(), Wide, runs);
    int differing = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != banded[i];
    EXPECT_EQ(differing, 0);
    EXPECT_NE(whole, std::vector<std::uint8_t>(whole.size(), 0));   // the runs drew something
}

}  // namespace
