// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdio>

#include "style.h"

namespace {
bool PureBlack(const Rgba& p) { return p.r == 0 && p.g == 0 && p.b == 0; }
}  // namespace

std::string CheckPicture(const ArtEntry& e, const Pixels& p) {
  char why[160];
  if (p.width != e.width || p.height != e.height || p.px.size() != static_cast<size_t>(p.width) * p.height) {
    std::snprintf(why, sizeof why, "is %dx%d, the game shows it %dx%d", p.width, p.height, e.width, e.height);
    return why;
  }
  size_t black = 0, opaque = 0;
  for (const Rgba& c : p.px) {
    black += PureBlack(c);
    opaque += c.a == 255;
  }
  if (e.loadMode == 4 && e.shown == Shown::Multiply && black > 0)
    return "is multiplied but has pure black pixels, which would show as black holes";
  // A mode-4 picture that fills the screen must not let the previous frame show through.
  if (e.loadMode == 4 && e.shown == Shown::Normal && e.width >= 1024 && black > 0)
    return "is a full-screen picture with pure black (see-through) pixels";
  // Added light starts from black: a glow picture must be black where it gives no light.
  if (e.shown == Shown::Glow && e.loadMode == 4 && !(PureBlack(p.at(0, 0)) && PureBlack(p.at(p.width - 1, p.height - 1))))
    return "is added onto the screen but its corners are not black";
  if (e.loadMode == 12 && opaque == p.px.size() && e.width < 1024)
    return "is loaded with its own alpha but is opaque everywhere";
  return {};
}

double Luminance(double r, double g, double b) {
  auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

namespace {
// The luminances of a set of the picture's pixels as the game shows them; pixels the game
// does not show opaquely (a sprite's soft edge, a hole) are left out.
std::vector<double> ShownLuminances(const ArtEntry& e, const Pixels& p, const std::vector<size_t>& where) {
  std::vector<double> out;
  for (size_t i : where) {
    const Rgba& c = p.px[i];
    const bool hole = e.loadMode == 4 && c.r == 0 && c.g == 0 && c.b == 0;
    if (c.a != 255 || hole) continue;
    double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    if (e.shown == Shown::Multiply) {
      r *= kPaperFoot.r;
      g *= kPaperFoot.g;
      b *= kPaperFoot.b;
    }
    out.push_back(Luminance(r, g, b));
  }
  std::sort(out.begin(), out.end());
  return out;
}

double Percentile(const std::vector<double>& sorted, double q) {
  return sorted[static_cast<size_t>(std::lround(q * static_cast<double>(sorted.size() - 1)))];
}

// Capital height of the lines the game writes on a grade card: its 20-pixel font (Liberation
// Sans) at the report's scale of 1.2.
double ReportLineCapHeight() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  UseFont(cr, Face::Sans, 20 * 1.2);
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return cap.height;
}
}  // namespace

double LetteringContrast(const ArtEntry& e, const Pixels& p, const LetteringSample& sample) {
  const std::vector<double> fill = ShownLuminances(e, p, sample.fill);
  const std::vector<double> ground = ShownLuminances(e, p, sample.outline.empty() ? sample.around : sample.outline);
  if (fill.empty() || ground.empty()) return 0;
  // Most of the letters against most of what lies behind them: the tenth of the pixels on
  // either side nearest the other side's brightness (soft edges, glints) is not counted.
  if (Percentile(fill, 0.5) >= Percentile(ground, 0.5))
    return ContrastRatio(Percentile(fill, 0.1), Percentile(ground, 0.9));
  return ContrastRatio(Percentile(fill, 0.9), Percentile(ground, 0.1));
}

std::string CheckLettering(const ArtEntry& e, const Pixels& p, const std::vector<LetteringSample>& samples) {
  char why[200];
  for (const LetteringSample& sample : samples) {
    const double contrast = LetteringContrast(e, p, sample);
    if (contrast < kLetteringContrast) {
      std::snprintf(why, sizeof why,
                    "has lettering \"%s\" of contrast %.1f : 1 against what lies behind it (%.1f needed)",
                    sample.text.c_str(), contrast, kLetteringContrast);
      return why;
    }
  }
  // A grade card's heading is its first lettering.
  if (e.file.rfind("results_", 0) == 0) {
    if (samples.empty()) return "has no heading";
    double largest = ReportLineCapHeight();
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, samples[i].capHeight);
    if (samples[0].capHeight <= largest) {
      std::snprintf(why, sizeof why,
                    "has its heading \"%s\" in capitals %.1f pixels high, not above the card's largest other "
                    "writing (%.1f)",
                    samples[0].text.c_str(), samples[0].capHeight, largest);
      return why;
    }
  }
  return {};
}
