// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the forge's own machinery: the blend formulas its previews rely on, the checks that
// stop a faulty picture, and how drawn pixels are finished for each load mode.
#include <gtest/gtest.h>

#include <set>

#include "art.h"
#include "canvas.h"
#include "catalogue.h"
#include "checks.h"
#include "clock_check.h"
#include "compose.h"
#include "icon_art.h"
#include "lettering.h"
#include "paint.h"
#include "style.h"

namespace {
// Builds a w by h picture with every pixel set to c; the size is widened to size_t before
// multiplying so large pictures do not overflow int.
Pixels Solid(int w, int h, Rgba c) {
  Pixels p;
  p.width = w;
  p.height = h;
  p.px.assign(static_cast<size_t>(w) * h, c);
  return p;
}

// One row of the blend table: `dst` is the grey the one-pixel frame starts with, and `expected` is
// the red channel Put must leave there.
struct BlendCase {
  const char* what;
  Blend blend;
  int loadMode;
  Rgba src;
  int alpha;
  float dst;
  float expected;
};

TEST(PreviewBlend, FollowsTheGameFormulas) {
  const BlendCase cases[] = {
      {"normal, own alpha half", kBlendNormal, 12, {255, 255, 255, 128}, 255, 0.2f, 0.2f + (1 - 0.2f) * (128 / 255.0f)},
      {"normal, vertex alpha 100", kBlendNormal, 4, {255, 255, 255, 0}, 100, 0.0f, 100 / 255.0f},
      {"mode 4 pure black is a hole", kBlendNormal, 4, {0, 0, 0, 255}, 255, 0.6f, 0.6f},
      {"multiply ignores alpha", kBlendMultiply, 12, {128, 128, 128, 0}, 255, 0.5f, 0.5f * 128 / 255.0f},
      {"multiply by black darkens fully", kBlendMultiply, 4, {0, 0, 0, 255}, 255, 0.7f, 0.0f},
      {"source plus destination squared", kBlendSquare, 4, {51, 51, 51, 255}, 128, 0.5f, 0.2f + 0.25f},
      {"square clamps at white", kBlendSquare, 4, {204, 204, 204, 255}, 255, 0.9f, 1.0f},
      {"glow adds light times alpha", kBlendGlow, 12, {255, 255, 255, 255}, 51, 0.3f, 0.3f + 0.2f},
      {"glow of black adds nothing", kBlendGlow, 4, {0, 0, 0, 255}, 255, 0.3f, 0.3f},
  };
  for (const BlendCase& c : cases) {
    // A 1 × 1 frame filled with the destination grey; the three channels are equal, so checking
    // only rgb[0] is enough.
    Frame f = NewFrame(1, 1, c.dst, c.dst, c.dst);
    Put(f, Solid(1, 1, c.src), c.loadMode, 0, 0, 1, 1, c.blend, c.alpha);
    // The tolerance 0.003 is under one 8-bit step (1/255 ≈ 0.0039).
    EXPECT_NEAR(f.rgb[0], c.expected, 0.003f) << c.what;
  }
}

TEST(PreviewBlend, DrawsOnlyInsideTheFrame) {
  Frame f = NewFrame(4, 4, 0, 0, 0);
  // The 4 × 4 white picture is placed at (2, -2), so it covers only columns 2 to 3 and rows 0 to 1
  // of the frame; Put must clip the rest instead of writing outside rgb.
  Put(f, Solid(4, 4, {255, 255, 255, 255}), 12, 2, -2, 4, 4, kBlendNormal, 255);
  EXPECT_FLOAT_EQ(f.rgb[(0 * 4 + 2) * 3], 1.0f);  // covered: row 0, column 2
  EXPECT_FLOAT_EQ(f.rgb[(2 * 4 + 2) * 3], 0.0f);  // row 2 lies below the shifted picture
  EXPECT_FLOAT_EQ(f.rgb[(0 * 4 + 1) * 3], 0.0f);  // column 1 lies left of it
}

// An entry named "test.png" with no draw function, enough for the checks, which only read the
// size, load mode and how the picture is shown.
ArtEntry Entry(int w, int h, int mode, Shown shown) { return {"test.png", w, h, mode, shown, nullptr}; }

// A case fits when CheckPicture returns an empty string; any text it returns is a fault.
TEST(PictureChecks, CatchTheFaultsTheGameWouldShow) {
  // This `black` also has alpha 0, so it is both a black pixel and a clear one.
  const Rgba white = {255, 255, 255, 255}, black = {0, 0, 0, 0}, grey = {128, 128, 128, 255};
  Pixels shadowWithHole = Solid(4, 4, white);
  shadowWithHole.at(1, 2) = black;
  Pixels glowLitCorner = Solid(4, 4, black);
  glowLitCorner.at(3, 3) = grey;
  // The background is 1024 wide and only one pixel is clear, so the check must look at every
  // pixel, not a sample.
  Pixels backgroundWithHole = Solid(1024, 2, grey);
  backgroundWithHole.at(500, 1) = black;
  Pixels softSprite = Solid(4, 4, grey);
  softSprite.at(0, 0).a = 0;
  struct Case {
    const char* what;
    ArtEntry entry;
    Pixels pic;
    bool fit;
  } cases[] = {
      {"wrong size", Entry(4, 5, 12, Shown::Normal), softSprite, false},
      {"multiplied with a black hole", Entry(4, 4, 4, Shown::Multiply), shadowWithHole, false},
      {"multiplied, all white and grey", Entry(4, 4, 4, Shown::Multiply), Solid(4, 4, grey), true},
      {"glow whose corner gives light", Entry(4, 4, 4, Shown::Glow), glowLitCorner, false},
      {"glow on black", Entry(4, 4, 4, Shown::Glow), Solid(4, 4, black), true},
      {"background with a see-through pixel", Entry(1024, 2, 4, Shown::Normal), backgroundWithHole, false},
      {"own-alpha sprite that is opaque everywhere", Entry(4, 4, 12, Shown::Normal), Solid(4, 4, grey), false},
      {"own-alpha sprite with a clear corner", Entry(4, 4, 12, Shown::Normal), softSprite, true},
  };
  // The case's name is streamed into the failure message so a failing row can be found in the
  // table.
  for (const Case& c : cases) EXPECT_EQ(CheckPicture(c.entry, c.pic).empty(), c.fit) << c.what;
}

bool FontsLoaded() {
  // The static local calls LoadFonts once for every test that uses this helper, and keeps its
  // result even when loading failed.
  static const bool loaded = LoadFonts();
  return loaded;
}

// A 200 x 80 picture of one word on a plain ground, and the record of its lettering.
struct Lettered {
  Pixels pic;
  // The record of each Letter call made while the picture was drawn.
  std::vector<LetteringSample> lettering;
};
Lettered Word(const char* text, Col ground, LetterStyle style, Finish finish = Finish::Light) {
  // Recording starts here and TakeLetteringRecord below ends it, so the record holds exactly the
  // calls made inside Paint.
  KeepLetteringRecord();
  Pixels pic = Paint(200, 80, finish, [&](cairo_t* cr) {
    SetCol(cr, ground);
    cairo_paint(cr);
    // The word is centred on (100, 40), the middle of the 200 × 80 picture.
    Letter(cr, text, 100, 40, style);
  });
  return {pic, TakeLetteringRecord()};
}

// The fields that are not set here keep LetterStyle's defaults.
LetterStyle Style(Col top, Col bottom, double outline, double size = 30) {
  LetterStyle s;
  s.size = size;
  s.top = top;
  s.bottom = bottom;
  s.outline = outline;
  return s;
}

TEST(LetteringChecks, MeasureTheLettersAgainstWhatLiesBehindThem) {
  ASSERT_TRUE(FontsLoaded());
  const Col pageInk = Hex(0x2a3a8c), gold = Hex(0xd89a00);
  struct Case {
    const char* what;
    Shown shown;
    Col ground;
    LetterStyle style;
    double low, high;   // where the measured contrast must lie
  } cases[] = {
      {"page ink on paper", Shown::Multiply, kWhite, Style(pageInk, pageInk, 0), 8, 12},
      {"the report card's old gold on paper", Shown::Multiply, kWhite, Style(gold, gold, 0), 2.0, 2.8},
      {"white letters outlined in ink, on white", Shown::Normal, kWhite, Style(kWhite, kWhite, 5), 15, 21},
      {"dark letters outlined in ink, on white", Shown::Normal, kWhite, Style(Hex(0x1a2a6a), Hex(0x1a2a6a), 5), 1, 2},
      {"yellow letters without outline, on white", Shown::Normal, kWhite, Style(Hex(0xffe040), Hex(0xffe040), 0), 1,
       1.5},
  };
  // Each case draws the same word, so the contrast bounds differ only by the colours, outline and
  // how the picture is shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Lettered w = Word("Superstar!", c.ground, c.style);
    ASSERT_EQ(w.lettering.size(), 1u);
    EXPECT_EQ(w.lettering[0].text, "Superstar!");
    EXPECT_FALSE(w.lettering[0].fill.empty());
    // An outline sample is recorded exactly when the style's outline is non-zero.
    EXPECT_EQ(w.lettering[0].outline.empty(), c.style.outline == 0);
    const ArtEntry entry = Entry(200, 80, 4, c.shown);
    const double contrast = LetteringContrast(entry, w.pic, w.lettering[0]);
    EXPECT_GE(contrast, c.low);
    EXPECT_LE(contrast, c.high);
    // CheckLettering must pass exactly when the measured contrast reaches kLetteringContrast, so
    // the check and the measurement cannot disagree.
    EXPECT_EQ(CheckLettering(entry, w.pic, w.lettering).empty(), contrast >= kLetteringContrast);
  }
  // Nothing is recorded unless asked for.
  Paint(20, 20, Finish::Light, [](cairo_t* cr) { Letter(cr, "x", 10, 10, LetterStyle{}); });
  // Returning empty shows that TakeLetteringRecord called in the loop above also ended the
  // recording.
  EXPECT_TRUE(TakeLetteringRecord().empty());
}

// On a grade card the heading is the largest writing: above the report's lines (the game's
// 20-pixel font at scale 1.2) and any other lettering on the card.
TEST(LetteringChecks, TheReportCardsHeadingIsItsLargestWriting) {
  ASSERT_TRUE(FontsLoaded());
  const Col pageInk = Hex(0x2a3a8c);
  struct Case {
    const char* what;
    double heading, other;
    bool fit;
  } cases[] = {
      {"heading at 22 pixels, smaller than the report's lines", 22, 20, false},
      {"heading at 40 pixels", 40, 20, true},
      {"heading at 40 pixels under a grade letter at 60", 40, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeepLetteringRecord();
    const Pixels card = Paint(360, 360, Finish::Light, [&](cairo_t* cr) {
      SetCol(cr, kWhite);
      cairo_paint(cr);
      // The report's lines are 20 × 1.2 = 24 pixels, so a 22-pixel heading is too small and a
      // 40-pixel one is large enough, unless the 60-pixel "A" is larger still.
      Letter(cr, "Report Card", 180, 30, Style(pageInk, pageInk, 0, c.heading));
      Letter(cr, "A", 260, 260, Style(pageInk, pageInk, 0, c.other));
    });
    const std::vector<LetteringSample> lettering = TakeLetteringRecord();
    ArtEntry entry = Entry(360, 360, 4, Shown::Multiply);
    // The entry is named as a grade card so that CheckLettering judges it as one.
    entry.file = "results_a.png";
    // On failure the fault text is streamed out, so the test shows the reason.
    EXPECT_EQ(CheckLettering(entry, card, lettering).empty(), c.fit) << CheckLettering(entry, card, lettering);
  }
}

// The clock is light added to each game's ground: it reads on a dark ground, not on a light one.
TEST(ClockCheck, TheClockNeedsADarkGroundInEveryGame) {
  const Pixels face = DrawTimerFace(), hand = DrawTimerHand();
  const std::vector<std::string> grounds = {"BG1.png", "BG2.png", "BG3.png", "BG4.png", "BG5.png"};
  // Three runs: an empty name means every ground is dark, and the others make BG1 or BG4 light.
  for (const std::string& light : {std::string(), std::string("BG1.png"), std::string("BG4.png")}) {
    SCOPED_TRACE(light.empty() ? "every ground dark" : light + " light");
    std::vector<ArtEntry> entries = {{"timer0.png", 64, 64, 4, Shown::Glow, nullptr},
                                     {"timer1.png", 64, 64, 4, Shown::Glow, nullptr},
                                     {"water.png", 800, 800, 4, Shown::Water, nullptr},
                                     {"water2.png", 900, 900, 4, Shown::Water, nullptr}};
    // The two water pictures are plain black, so only the game grounds decide whether the clock
    // reads.
    std::vector<Pixels> pics = {face, hand, Solid(800, 800, {0, 0, 0, 255}), Solid(900, 900, {0, 0, 0, 255})};
    for (const std::string& g : grounds) {
      entries.push_back({g, 1024, 1024, 4, Shown::Normal, nullptr});
      // The light ground is (200, 230, 200) and the dark one is (20, 24, 30).
      pics.push_back(Solid(1024, 1024, g == light ? Rgba{200, 230, 200, 255} : Rgba{20, 24, 30, 255}));
    }
    ArtLibrary art;
    // The library holds pointers into entries and pics, so neither vector may grow after this
    // loop, or those pointers would dangle.
    for (size_t i = 0; i < entries.size(); ++i) art[entries[i].file] = {&entries[i], &pics[i]};
    const std::string fault = CheckCountdownClock(art);
    if (light.empty()) {
      EXPECT_EQ(fault, "");
    } else {
      // The fault must name the game whose ground was made light: "jungle" for BG1 and "lake" for
      // BG4.
      EXPECT_NE(fault.find(light == "BG1.png" ? "jungle" : "lake"), std::string::npos) << fault;
    }
  }
}

TEST(Finishing, HolesKeepNearBlackOpaqueAndDropThinEdges) {
  Canvas c = NewCanvas(3, 1);
  cairo_set_source_rgba(c.cr, 0, 0, 0, 1.0);  // drawn pure black: must stay visible
  cairo_rectangle(c.cr, 0, 0, 1, 1);
  cairo_fill(c.cr);
  cairo_set_source_rgba(c.cr, 1, 0, 0, 0.25);  // a faint edge: becomes a hole
  cairo_rectangle(c.cr, 1, 0, 1, 1);
  cairo_fill(c.cr);
  cairo_set_source_rgba(c.cr, 0, 0, 1, 0.75);  // mostly covered: full colour, opaque
  cairo_rectangle(c.cr, 2, 0, 1, 1);
  cairo_fill(c.cr);
  // Black is a hole under load mode 4 (see the blend table), so Finish::Holes must turn drawn
  // black into another colour, clear faint edges to black, and make well-covered pixels opaque at
  // full colour.
  const Pixels p = FinishCanvas(c, Finish::Holes);
  FreeCanvas(c);
  EXPECT_FALSE(p.at(0, 0).r == 0 && p.at(0, 0).g == 0 && p.at(0, 0).b == 0);
  EXPECT_EQ(p.at(0, 0).a, 255);
  EXPECT_TRUE(p.at(1, 0).r == 0 && p.at(1, 0).g == 0 && p.at(1, 0).b == 0);
  // Blue 255 means the 0.75-alpha blue is no longer scaled down by its coverage.
  EXPECT_EQ(p.at(2, 0).b, 255);
  EXPECT_EQ(p.at(2, 0).a, 255);
}

// A 10 × 10 dark square in the middle of a 40 × 40 clear picture.
TEST(Shadows, AreWhiteAwayFromTheSpriteAndNeverBlack) {
  Pixels sprite = Solid(40, 40, {0, 0, 0, 0});
  for (int y = 15; y < 25; ++y)
    for (int x = 15; x < 25; ++x) sprite.at(x, y) = {10, 10, 10, 255};
  const Pixels s = ShadowOf(sprite, 2, 0.5);
  // A corner far from the square stays white, which leaves the ground unchanged when the shadow is
  // multiplied.
  EXPECT_EQ(s.at(0, 0).r, 255);
  // Under the square the shadow lies between 127 and 159: dark enough to show, but no lower than
  // half, 255 × 0.5.
  EXPECT_LT(s.at(20, 20).r, 160);
  EXPECT_GE(s.at(20, 20).r, 127);  // darkness 0.5 never goes below half
}

TEST(Catalogue, NamesAreUniqueAndModesAreTheGames) {
  std::set<std::string> names;
  for (const ArtEntry& e : ArtCatalogue()) {
    // insert returns false in .second when the name is already in the set, which marks a
    // duplicate.
    EXPECT_TRUE(names.insert(e.file).second) << e.file << " listed twice";
    EXPECT_TRUE(e.loadMode == 4 || e.loadMode == 12) << e.file;
    EXPECT_EQ(e.file.substr(e.file.size() - 4), ".png") << e.file;
  }
  // 126 is the number of distinct file names the catalogue must hold.
  EXPECT_EQ(names.size(), 126u);
}
}  // namespace

TEST(AppIcon, FillsItsSizeWithClearCornersAtEverySize) {
  // The game's icon and the teacher's tools' icon alike.
  for (auto draw : {DrawAppIcon, DrawTeacherIcon}) {
    for (int size : {48, 64, 128, 256}) {
      SCOPED_TRACE(size);
      const Pixels icon = draw(size);
      ASSERT_EQ(icon.width, size);
      ASSERT_EQ(icon.height, size);
      // Rounded corners stay see-through on any panel; the tile itself is solid.
      EXPECT_EQ(icon.at(0, 0).a, 0);
      EXPECT_EQ(icon.at(size - 1, size - 1).a, 0);
      EXPECT_EQ(icon.at(size / 2, size / 2).a, 255);
      // The point (size/2, size/8), for example (24, 6) at size 48, checks that the solid tile
      // reaches near the top edge.
      EXPECT_EQ(icon.at(size / 2, size / 8).a, 255);
    }
  }
}

namespace {
// Lettering must keep to its room on the picture: a word that fits stays where the English
// one stood, a long one moves inward, then shrinks, and one that would need to shrink below
// its floor is reported, which fails the forge's run.
TEST(Lettering, WordsKeepToTheirRoomOrAreReported) {
  ASSERT_TRUE(LoadFonts());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400);
  cairo_t* cr = cairo_create(surface);
  // Clears any faults left over from earlier drawing, so the checks below count only this test's
  // faults.
  TakeLetteringFaults();
  auto style = [] {
    LetterStyle s;
    s.size = 40;
    s.outline = 6;
    s.shadow = 2;
    return s;
  };

  LetterStyle s = style();
  // FitLetters returns the x at which to draw and may lower s.size; "OK" fits within 100 to 300 at
  // x 200, so neither changes.
  EXPECT_DOUBLE_EQ(FitLetters(cr, "OK", 200, s, {100, 300}), 200) << "fits: unchanged";
  EXPECT_DOUBLE_EQ(s.size, 40);

  s = style();
  // Centred at 60, the word would cross the left edge of 10 to 390, so it is moved right while
  // keeping its size.
  const double moved = FitLetters(cr, "Wide word", 60, s, {10, 390});
  EXPECT_GT(moved, 60) << "pushed in from the left edge";
  EXPECT_DOUBLE_EQ(s.size, 40);

  s = style();
  FitLetters(cr, "Rather longer words", 200, s, {50, 350});
  EXPECT_LT(s.size, 40) << "shrunk to the room";
  // The floor is 28, seven tenths of the starting size 40; shrinking between 40 and 28 is not a
  // fault.
  EXPECT_GE(s.size, 28);
  EXPECT_TRUE(TakeLetteringFaults().empty());

  s = style();
  // This text needs to shrink below 28 to fit 150 to 250, so it is drawn at 28 and one fault
  // naming the words is recorded.
  FitLetters(cr, "Far too many words for so small a room", 200, s, {150, 250});
  EXPECT_DOUBLE_EQ(s.size, 28) << "drawn at the floor";
  const std::vector<std::string> faults = TakeLetteringFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("Far too many words"), std::string::npos);

  // The context is destroyed before its surface, and the fonts loaded at the start are freed.
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  FreeFonts();
}
}  // namespace
