// SPDX-License-Identifier: GPL-3.0-or-later
// forge_font OUTDIR [FONTFILE [FALLBACKFILE]]: renders Liberation Sans at 20 pixels into the game's
// own font file, OUTDIR/Helv20.tf, for the Latin, Greek and Cyrillic letters schools write, their
// punctuation, maths and currency signs; what Liberation Sans lacks comes from DejaVu Sans, drawn
// with capitals of the same height. Glyph records are keyed by Unicode code point.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "atlas_pack.h"
#include "atlas_png.h"
#include "character_set.h"
#include "glyph_render.h"
#include "tf_file.h"

#ifndef QB_DEFAULT_FONT
#define QB_DEFAULT_FONT "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
#endif
#ifndef QB_FALLBACK_FONT
#define QB_FALLBACK_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace {

constexpr int PixelSize = 20;

// The atlas of the smallest area, the squarer of two as large.
AtlasLayout PackSmallest(const std::vector<GlyphSize>& sizes) {
    AtlasLayout best;
    for (int width = 256; width <= 2048; width *= 2) {
        AtlasLayout layout = PackAtlas(sizes, width);
        const long area = static_cast<long>(layout.width) * layout.height;
        const long bestArea = static_cast<long>(best.width) * best.height;
        if (best.width == 0 || area < bestArea ||
            (area == bestArea && std::max(layout.width, layout.height) < std::max(best.width, best.height)))
            best = layout;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: forge_font OUTDIR [FONTFILE [FALLBACKFILE]]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::string fontPath = argc >= 3 ? argv[2] : QB_DEFAULT_FONT;
    const std::string fallbackPath = argc >= 4 ? argv[3] : QB_FALLBACK_FONT;
    RenderedFont font;
    std::string error;
    if (!RenderFont(fontPath, fallbackPath, PixelSize, font, error)) {
        std::fprintf(stderr, "forge_font: %s\n", error.c_str());
        return 1;
    }

    // Every visible glyph's picture spans the whole text line, from the line's top to the lowest
    // descender, so Rise is the same for all of them: the line height that text measures
    // (TextHeight) is then the font's full height, and wrapped lines never run into each other.
    // The line is the one the characters of the old 8-bit text needed, so every text made of
    // them measures as it always did; a taller letter (a Vietnamese capital with two accents)
    // rises above the line's top and makes the lines of its own text a little further apart.
    int cellTop = font.ascender, cellBelow = 0;
    for (const RenderedGlyph& g : font.glyphs)
        if (g.height > 0 && InOldCodePage(static_cast<char32_t>(g.code))) {
            cellTop = std::max(cellTop, g.top);
            cellBelow = std::max(cellBelow, g.height - g.top);
        }
    int taller = 0;
    for (RenderedGlyph& g : font.glyphs) {
        if (g.height == 0) continue;
        const int top = std::max(cellTop, g.top), below = std::max(cellBelow, g.height - g.top);
        const int above = top - g.top, height = top + below;
        std::vector<unsigned char> cell(static_cast<std::size_t>(g.width) * height, 0);
        std::copy(g.coverage.begin(), g.coverage.end(), cell.begin() + static_cast<std::ptrdiff_t>(above) * g.width);
        g.coverage = std::move(cell);
        g.top = top;
        g.height = height;
        taller += top > cellTop;
    }

    std::vector<GlyphSize> sizes;
    for (const RenderedGlyph& g : font.glyphs) sizes.push_back({g.width, g.height});
    const AtlasLayout layout = PackSmallest(sizes);

    // White everywhere, coverage in alpha: filtering across an edge then fades the glyph out
    // instead of darkening it.
    std::vector<unsigned char> alpha(static_cast<std::size_t>(layout.width) * layout.height, 0);
    std::vector<GlyphRecord> records;
    int fromFallback = 0;
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        const RenderedGlyph& g = font.glyphs[i];
        const AtlasSpot spot = layout.spots[i];
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                alpha[static_cast<std::size_t>(spot.y + y) * layout.width + spot.x + x] =
                    g.coverage[static_cast<std::size_t>(y) * g.width + x];
        // Offsets are measured from the line's top, which lies cellTop above the baseline;
        // a blank glyph sits on the baseline with no height.
        const int rise = g.height > 0 ? g.top : 0;
        const int offsetY = g.height > 0 ? cellTop - rise : cellTop;
        records.push_back({g.code, g.left, offsetY, g.advance, rise, spot.x, spot.y, g.width, g.height});
        fromFallback += g.fromFallback;
    }

    std::vector<unsigned char> png;
    if (!EncodeWhiteAlphaPng(layout.width, layout.height, alpha, png)) {
        std::fprintf(stderr, "forge_font: the atlas could not be encoded\n");
        return 1;
    }
    const std::vector<unsigned char> file = BuildFontFile(records, png);
    std::error_code ignored;
    std::filesystem::create_directories(argv[1], ignored);
    const std::filesystem::path path = std::filesystem::path(argv[1]) / "Helv20.tf";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "forge_font: cannot write %s\n", path.string().c_str());
        return 1;
    }
    std::printf("Helv20.tf: %zu glyphs (%d from %s at %.2f px), %d rising above the line, atlas %d x %d, "
                "line top %d px, %zu bytes, %.3f s\n",
                records.size(), fromFallback, std::filesystem::path(fallbackPath).filename().c_str(),
                font.fallbackSize, taller, layout.width, layout.height, cellTop, file.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!font.missing.empty()) {
        std::printf("Helv20.tf: not in either typeface:");
        for (int code : font.missing) std::printf(" U+%04X", static_cast<unsigned>(code));
        std::printf("\n");
    }
    return 0;
}
