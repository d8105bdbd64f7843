// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a scene's recorded drawing against the pictures and places it should show, in order.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/fake/fake_platform.h"

struct PlacedDraw {
    int quad, x, y;
};

// Every recorded quad draw, in order: the expected picture at the expected top-left corner,
// fully opaque, in ordinary alpha blending.
inline void ExpectDrawnInOrder(const std::vector<PlacedDraw>& expected) {
    const std::vector<RecordedDraw> draws = FakeQuadDraws();
    ASSERT_EQ(draws.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draws[i].quad, expected[i].quad);
        EXPECT_EQ(draws[i].x, expected[i].x);
        EXPECT_EQ(draws[i].y, expected[i].y);
        EXPECT_EQ(draws[i].alpha, 255);
        EXPECT_EQ(draws[i].source, BlendFactor::SourceAlpha);
        EXPECT_EQ(draws[i].dest, BlendFactor::OneMinusSourceAlpha);
    }
}
