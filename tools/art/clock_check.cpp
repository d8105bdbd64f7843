// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown clock on every game's ground. The game adds the clock to the screen as light
// (face and hand, 64 x 64 at the top right), and light can only brighten: the clock reads only
// where its strokes end up far brighter than the ground they lie on. Here each game's ground is
// put together at the clock's place as the game draws it (the lake with its water layers at
// several moments of their drift), the clock is added at full strength, and its strokes are
// measured against its face between them, as the screen shows both.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "clock_check.h"

#include "checks.h"

namespace {

constexpr int kClockX = 1024 - 90, kClockY = 64, kClockSize = 64;   // where the game draws the clock

const Pixels* Find(const ArtLibrary& art, const char* file, const ArtEntry** entry = nullptr) {
  const auto it = art.find(file);
  if (it == art.end()) return nullptr;
  if (entry) *entry = it->second.entry;
  return it->second.pixels;
}

// Puts a catalogue picture onto a frame whose top-left corner is the screen point (left, top).
void PutAt(Frame& f, const ArtLibrary& art, const char* file, int x, int y, int left, int top, Blend blend,
           int alpha = 255) {
  const ArtEntry* entry = nullptr;
  const Pixels* p = Find(art, file, &entry);
  if (!p) return;
  Put(f, *p, entry->loadMode, x - left, y - top, p->width, p->height, blend, alpha);
}

// The lake's water layers scrolled as `ticks` of drift leave them (the game's own speeds).
void LakeWater(Frame& f, const ArtLibrary& art, double ticks, int left, int top) {
  const double waterX = std::fmod(0.4 * ticks, 800), waterY = std::fmod(0.3 * ticks, 800);
  const double water2X = -std::fmod(0.3 * ticks, 900), water2Y = -std::fmod(0.15 * ticks, 900);
  for (int x = static_cast<int>(std::lround(water2X - 900)); x <= 1024; x += 900)
    for (int y = static_cast<int>(std::lround(water2Y - 900)); y <= 768; y += 900)
      if (x > -900 && y > -900) PutAt(f, art, "water2.png", x, y, left, top, kBlendSquare, 128);
  for (int x = static_cast<int>(std::lround(waterX - 800)); x <= 1024; x += 800)
    for (int y = static_cast<int>(std::lround(waterY - 800)); y <= 768; y += 800)
      if (x > -800 && y > -800) PutAt(f, art, "water.png", x, y, left, top, kBlendNormal, 100);
}

double FrameLuminance(const Frame& f, int x, int y) {
  const float* c = &f.rgb[(static_cast<size_t>(y) * f.width + x) * 3];
  return Luminance(c[0], c[1], c[2]);
}

double Percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(std::lround(q * static_cast<double>(v.size() - 1)))];
}

}  // namespace

std::vector<ClockGround> ClockGrounds(const ArtLibrary& art, int margin) {
  const int left = kClockX - margin, top = kClockY - margin, size = kClockSize + 2 * margin;
  std::vector<ClockGround> grounds;
  auto ground = [&](const std::string& name, const char* background, int y) {
    ClockGround g{name, NewFrame(size, size)};
    PutAt(g.frame, art, background, 0, y, left, top, kBlendNormal);
    return g;
  };
  grounds.push_back(ground("jungle (game 1)", "BG1.png", 0));
  grounds.push_back(ground("space (game 2)", "BG2.png", -60));
  grounds.push_back(ground("workshop (game 3)", "BG3.png", 0));
  for (int moment = 0; moment < 8; ++moment) {
    char name[40];
    std::snprintf(name, sizeof name, "lake (game 4), water at %d s", moment * 5);
    ClockGround g = ground(name, "BG4.png", 0);
    LakeWater(g.frame, art, moment * 500.0, left, top);
    grounds.push_back(std::move(g));
  }
  grounds.push_back(ground("graveyard (game 5)", "BG5.png", 0));
  return grounds;
}

void AddClock(Frame& f, const ArtLibrary& art, int margin) {
  const int left = kClockX - margin, top = kClockY - margin;
  PutAt(f, art, "timer0.png", kClockX, kClockY, left, top, kBlendGlow);
  PutAt(f, art, "timer1.png", kClockX, kClockY, left, top, kBlendGlow);
}

double ClockContrast(const ArtLibrary& art, const Frame& ground) {
  const Pixels* face = Find(art, "timer0.png");
  const Pixels* hand = Find(art, "timer1.png");
  if (!face || !hand) return 0;
  Frame lit = ground;
  AddClock(lit, art, 0);
  // The light each pixel of the clock gives (the hand pointing up, as drawn).
  std::vector<double> light(static_cast<size_t>(kClockSize) * kClockSize);
  double brightest = 0;
  for (int y = 0; y < kClockSize; ++y)
    for (int x = 0; x < kClockSize; ++x) {
      const Rgba& a = face->at(x, y);
      const Rgba& b = hand->at(x, y);
      const double l = std::max(Luminance(a.r / 255.0, a.g / 255.0, a.b / 255.0),
                                Luminance(b.r / 255.0, b.g / 255.0, b.b / 255.0));
      light[static_cast<size_t>(y) * kClockSize + x] = l;
      brightest = std::max(brightest, l);
    }
  // Strokes: where the clock gives half its brightest light or more. Face: inside the ring,
  // where it gives a tenth of that or less. Both as the screen shows them with the clock on.
  std::vector<double> strokes, between;
  for (int y = 0; y < kClockSize; ++y)
    for (int x = 0; x < kClockSize; ++x) {
      const double l = light[static_cast<size_t>(y) * kClockSize + x];
      if (l >= 0.5 * brightest) strokes.push_back(FrameLuminance(lit, x, y));
      else if (l <= 0.1 * brightest && std::hypot(x + 0.5 - kClockSize / 2.0, y + 0.5 - kClockSize / 2.0) < 24)
        between.push_back(FrameLuminance(lit, x, y));
    }
  if (strokes.empty() || between.empty()) return 0;
  return ContrastRatio(Percentile(strokes, 0.1), Percentile(between, 0.9));
}

std::string CheckCountdownClock(const ArtLibrary& art) {
  for (const ClockGround& g : ClockGrounds(art, 0)) {
    const double contrast = ClockContrast(art, g.frame);
    if (contrast < kLetteringContrast) {
      char why[160];
      std::snprintf(why, sizeof why, "the countdown clock reads at only %.1f : 1 on the %s (%.1f needed)", contrast,
                    g.name.c_str(), kLetteringContrast);
      return why;
    }
  }
  return {};
}
