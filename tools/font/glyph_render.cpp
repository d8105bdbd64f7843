// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyph_render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "character_set.h"

namespace {

// FreeType's bitmap box comes from the outline's rounded control box and can carry empty rows or
// columns; cutting them off makes Rise the top of the ink that is drawn and the atlas rectangle tight.
void TrimToInk(RenderedGlyph& g) {
    int x0 = g.width, x1 = -1, y0 = g.height, y1 = -1;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.coverage[static_cast<std::size_t>(y) * g.width + x] > 0) {
                x0 = std::min(x0, x); x1 = std::max(x1, x);
                y0 = std::min(y0, y); y1 = std::max(y1, y);
            }
    if (x1 < 0) {  // no ink at all: a blank
        g.left = g.top = g.width = g.height = 0;
        g.coverage.clear();
        return;
    }
    std::vector<unsigned char> ink;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) ink.push_back(g.coverage[static_cast<std::size_t>(y) * g.width + x]);
    g.left += x0;
    g.top -= y0;
    g.width = x1 - x0 + 1;
    g.height = y1 - y0 + 1;
    g.coverage = std::move(ink);
}

// The height of the capital H as a share of the em, from the outline itself.
double CapitalHeight(FT_Face face) {
    const FT_UInt index = FT_Get_Char_Index(face, 'H');
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 || face->units_per_EM == 0) return 0;
    return static_cast<double>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

RenderedGlyph Render(FT_Face face, char32_t code, bool& ok) {
    RenderedGlyph g{static_cast<int>(code), 0, 0, 0, 0, 0, {}, false};
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // Light hinting snaps the glyphs to the pixel grid vertically (crisp baselines and x-heights)
    // while keeping their shapes and advances true horizontally.
    ok = index != 0 && FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0;
    if (!ok) return g;
    const FT_GlyphSlot slot = face->glyph;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (!IsBlank(code) && bitmap.width > 0 && bitmap.rows > 0) {
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bitmap.width);
        g.height = static_cast<int>(bitmap.rows);
        g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
        for (int y = 0; y < g.height; ++y) {
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < g.width; ++x) g.coverage[static_cast<std::size_t>(y) * g.width + x] = row[x];
        }
        TrimToInk(g);
    }
    return g;
}

}  // namespace

bool RenderFont(const std::string& fontPath, const std::string& fallbackPath, int pixelSize, RenderedFont& out,
                std::string& error) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return error = "FreeType did not start", false;
    FT_Face face = nullptr, fallback = nullptr;
    bool ok = true;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        error = "cannot open " + fontPath;
        ok = false;
    } else if (!fallbackPath.empty() && FT_New_Face(library, fallbackPath.c_str(), 0, &fallback) != 0) {
        error = "cannot open " + fallbackPath;
        ok = false;
    }
    if (ok && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        error = "font cannot be sized";
        ok = false;
    }
    if (ok && fallback) {
        // The second typeface is drawn so that its capitals stand as tall as the first one's:
        // its signs then sit on the same lines as the letters around them.
        const double mine = CapitalHeight(face), theirs = CapitalHeight(fallback);
        out.fallbackSize = theirs > 0 && mine > 0 ? pixelSize * mine / theirs : pixelSize;
        if (FT_Set_Char_Size(fallback, 0, static_cast<FT_F26Dot6>(std::lround(out.fallbackSize * 64)), 72, 72) != 0) {
            error = "the second font cannot be sized";
            ok = false;
        }
    }
    // The ascender, rounded up, is the text line's top: every glyph hangs from it.
    if (ok) out.ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    out.glyphs.clear();
    out.missing.clear();

    std::set<char32_t> required, all;
    for (const CharacterRange& range : FontCharacters())
        for (char32_t c = range.first; c <= range.last; ++c) {
            all.insert(c);
            if (range.required) required.insert(c);
        }
    for (char32_t code : all) {
        if (!ok) break;
        bool rendered = false;
        RenderedGlyph g = Render(face, code, rendered);
        if (!rendered && fallback) {
            g = Render(fallback, code, rendered);
            g.fromFallback = true;
        }
        if (rendered) {
            out.glyphs.push_back(std::move(g));
        } else if (required.count(code)) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
            error = std::string("neither font has a usable glyph for character ") + name;
            ok = false;
        } else {
            out.missing.push_back(static_cast<int>(code));
        }
    }
    if (fallback) FT_Done_Face(fallback);
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}
