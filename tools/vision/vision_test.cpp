// SPDX-License-Identifier: GPL-3.0-or-later
// The simulations: greys stay grey, and the answer colours that the deficiencies are known to
// confuse come out close while the ones they keep apart do not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "colour_vision.h"

namespace {
struct Rgb {
  std::uint8_t c[3];
};

Rgb Seen(Deficiency d, Rgb in) {
  Rgb out{};
  SimulateColour(d, in.c, out.c);
  return out;
}

double Distance(Rgb a, Rgb b) {
  double sum = 0;
  for (int i = 0; i < 3; ++i) sum += (a.c[i] - b.c[i]) * (a.c[i] - b.c[i]);
  return std::sqrt(sum);
}

// The answer colours of the buttons and gems.
constexpr Rgb kBlue{{0x2e, 0x7b, 0xe6}}, kYellow{{0xff, 0xcc, 0x1a}}, kRed{{0xe8, 0x35, 0x3b}},
    kGreen{{0x35, 0xb8, 0x4a}};

TEST(ColourVision, GreysStayGrey) {
  for (Deficiency d : kDeficiencies)
    for (std::uint8_t v : {0, 40, 128, 200, 255}) {
      const Rgb out = Seen(d, {{v, v, v}});
      for (int i = 0; i < 3; ++i) EXPECT_LE(std::abs(out.c[i] - v), 1) << DeficiencyName(d) << " " << int(v);
    }
}

TEST(ColourVision, ConfusesWhatEachDeficiencyConfuses) {
  const double plain = Distance(kRed, kGreen);
  EXPECT_LT(Distance(Seen(Deficiency::Deuteranopia, kRed), Seen(Deficiency::Deuteranopia, kGreen)), plain / 3);
  EXPECT_LT(Distance(Seen(Deficiency::Protanopia, kYellow), Seen(Deficiency::Protanopia, kGreen)),
            Distance(kYellow, kGreen) / 2);
  EXPECT_LT(Distance(Seen(Deficiency::Tritanopia, kBlue), Seen(Deficiency::Tritanopia, kGreen)),
            Distance(kBlue, kGreen) / 2);
  // Blue and yellow stay far apart for the red-green deficiencies.
  for (Deficiency d : {Deficiency::Protanopia, Deficiency::Deuteranopia})
    EXPECT_GT(Distance(Seen(d, kBlue), Seen(d, kYellow)), 150) << DeficiencyName(d);
}

TEST(ColourVision, KeepsAlphaAndTouchesEveryPixel) {
  std::vector<std::uint8_t> rgba = {0xe8, 0x35, 0x3b, 7, 0x35, 0xb8, 0x4a, 255};
  SimulateRgba(Deficiency::Deuteranopia, rgba);
  EXPECT_EQ(rgba[3], 7);
  EXPECT_EQ(rgba[7], 255);
  EXPECT_NE(rgba[0], 0xe8);
  EXPECT_NE(rgba[4], 0x35);
}
}  // namespace
