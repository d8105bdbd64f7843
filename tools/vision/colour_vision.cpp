// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_vision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
using Matrix = std::array<std::array<double, 3>, 3>;

// Severity 1.0 of each deficiency, rows giving linear red, green and blue.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

// Any value other than the first two falls through to the tritanopia matrix.
const Matrix& MatrixOf(Deficiency d) {
  switch (d) {
    case Deficiency::Protanopia: return kProtanopia;
    case Deficiency::Deuteranopia: return kDeuteranopia;
    case Deficiency::Tritanopia: break;
  }
  return kTritanopia;
}

double ToLinear(std::uint8_t v) {
  const double c = v / 255.0;
  // The sRGB decoding curve: linear up to 0.04045, a 2.4 power above.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t ToSrgb(double linear) {
  // Clamping comes first because rows with negative entries can push a channel outside 0..1.
  const double c = std::clamp(linear, 0.0, 1.0);
  const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(v * 255));
}

const std::array<double, 256>& LinearTable() {
  // Built once, on first use; a function-local static is initialised only once even across
  // threads.
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = ToLinear(static_cast<std::uint8_t>(i));
    return t;
  }();
  return table;
}
}  // namespace

const char* DeficiencyName(Deficiency d) {
  switch (d) {
    case Deficiency::Protanopia: return "protanopia";
    case Deficiency::Deuteranopia: return "deuteranopia";
    case Deficiency::Tritanopia: break;
  }
  return "tritanopia";
}

void SimulateColour(Deficiency d, const std::uint8_t in[3], std::uint8_t out[3]) {
  const Matrix& m = MatrixOf(d);
  const std::array<double, 256>& lin = LinearTable();
  // All three channels are decoded before any output is written, so the mix works in linear light.
  // Each protanopia row sums to 1, so white (255, 255, 255) stays white.
  const double rgb[3] = {lin[in[0]], lin[in[1]], lin[in[2]]};
  for (int row = 0; row < 3; ++row) {
    const auto& r = m[static_cast<size_t>(row)];
    out[row] = ToSrgb(r[0] * rgb[0] + r[1] * rgb[1] + r[2] * rgb[2]);
  }
}

void SimulateRgba(Deficiency d, std::vector<std::uint8_t>& rgba) {
  // Steps four bytes a pixel and leaves alpha untouched; a trailing group of fewer than four bytes
  // is skipped.
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    std::uint8_t out[3];
    SimulateColour(d, &rgba[i], out);
    std::copy(out, out + 3, rgba.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
