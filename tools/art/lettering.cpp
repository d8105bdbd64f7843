// SPDX-License-Identifier: GPL-3.0-or-later
#include "lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// LoadFonts joins this directory with each file name by plain string concatenation, so it must end
// with a slash.
const char* const kFontDir = "/usr/share/fonts/truetype/liberation/";
const char* const kFontFiles[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                  "LiberationSans-BoldItalic.ttf", "LiberationSerif-Bold.ttf",
                                  "LiberationSerif-BoldItalic.ttf", "LiberationSansNarrow-Bold.ttf"};
// Must equal the number of entries in kFontFiles and in the Face enum. UseFont indexes CairoFaces
// by the enumerator's value, so enumerator i draws with file i; for example, Face::SerifBold (3)
// uses LiberationSerif-Bold.ttf.
constexpr int kFaceCount = 6;
// These four are filled by LoadFonts and read by UseFont, so every lettering call needs a
// successful LoadFonts first.
FT_Library Library = nullptr;
FT_Face FtFaces[kFaceCount] = {};
cairo_font_face_t* CairoFaces[kFaceCount] = {};
cairo_font_options_t* Options = nullptr;
// NoteTooLong appends to this list, and TakeLetteringFaults empties it.
std::vector<std::string> Faults;

// The left and right edge of the text's ink as drawn by Letter around centre 0, with its
// outline and drop shadow.
void InkSpan(cairo_t* cr, const char* text, const LetterStyle& s, double& left, double& right) {
  cairo_save(cr);
  UseFont(cr, s.face, s.size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_restore(cr);
  // TextPathCentered starts the pen at -x_advance/2, the bearings move to the ink, and a stroke
  // reaches half its width past the path. For example, advance 100, bearing 2, width 96, outline 4
  // and shadow 2 give a left edge of -50 and a right edge of 52.
  left = -e.x_advance / 2 + e.x_bearing - s.outline / 2;
  right = -e.x_advance / 2 + e.x_bearing + e.width + s.outline / 2 + s.shadow;
}

// While this is true, Letter hands each call to RecordLetter before drawing.
bool Keeping = false;
std::vector<LetteringSample> Record;

// The coverage (0..255) of a path on a canvas of the picture's size, built by `path` on a
// context with the same transformation as `cr`.
template <typename BuildPath>
std::vector<uint8_t> Coverage(cairo_t* cr, int width, int height, BuildPath path) {
  // The A8 surface holds one coverage byte per pixel. Copying cr's matrix makes the path cover the
  // same device pixels it covers on the picture.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* m = cairo_create(s);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  cairo_set_matrix(m, &matrix);
  cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(m, CAIRO_LINE_CAP_ROUND);
  path(m);
  cairo_destroy(m);
  // The surface is flushed before its bytes are read directly.
  cairo_surface_flush(s);
  std::vector<uint8_t> cover(static_cast<size_t>(width) * height);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // The stride can exceed the width, so rows are copied one at a time into a packed y * width + x
  // layout.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) cover[static_cast<size_t>(y) * width + x] = data[y * stride + x];
  cairo_surface_destroy(s);
  return cover;
}

// Records where one piece of lettering lies on the picture being drawn.
void RecordLetter(cairo_t* cr, const char* text, double cx, double cy, const LetterStyle& st) {
  cairo_surface_t* target = cairo_get_target(cr);
  // Only an image target has pixels to index, so lettering drawn on any other surface is not
  // recorded.
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  auto letters = [&](cairo_t* m) {
    UseFont(m, st.face, st.size);
    TextPathCentered(m, text, cx, cy);
  };
  // This is the glyph fill alone, placed as Letter's main text and not its shadow.
  const std::vector<uint8_t> fill = Coverage(cr, w, h, [&](cairo_t* m) {
    letters(m);
    cairo_fill(m);
  });
  // The ground is taken in a band three pixels wide just outside the letters and their outline.
  const double edge = st.outline > 0 ? st.outline : 0;
  // The stroke is centred on the path, so this mask reaches edge/2 beyond the glyphs.
  const std::vector<uint8_t> outer = Coverage(cr, w, h, [&](cairo_t* m) {
    letters(m);
    if (edge > 0) {
      cairo_set_line_width(m, edge);
      cairo_stroke_preserve(m);
    }
    cairo_fill(m);
  });
  const std::vector<uint8_t> band = Coverage(cr, w, h, [&](cairo_t* m) {
    letters(m);
    cairo_matrix_t matrix;
    cairo_get_matrix(m, &matrix);
    cairo_identity_matrix(m);   // the band is three device pixels wide however the text is turned
    // The square root of the determinant is the transformation's linear scale, which turns the
    // outline width into device pixels. For example, at scale 2 with outline 4, the outline ends 4
    // px out, and a width of 6 + 8 = 14 reaches 7 px, which is 3 px beyond it.
    cairo_set_line_width(m, 2 * 3 + edge * std::sqrt(std::fabs(matrix.xx * matrix.yy - matrix.xy * matrix.yx)));
    cairo_stroke_preserve(m);
    cairo_fill(m);
  });
  LetteringSample sample;
  sample.text = text;
  cairo_save(cr);
  UseFont(cr, st.face, st.size);
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  // The height of "H" is taken as a user-space distance and then converted to device space, so
  // scaling and rotation count. A height of 28 under scale 0.5 becomes 14.
  double dx = 0, dy = -cap.height;
  cairo_user_to_device_distance(cr, &dx, &dy);
  cairo_restore(cr);
  sample.capHeight = std::hypot(dx, dy);
  // Only fully covered pixels (255) are kept, so antialiased edges fall into no set. Outline
  // pixels must be untouched by the fill, and ground pixels must lie wholly outside the outline
  // yet fully inside the band.
  for (size_t i = 0; i < fill.size(); ++i) {
    if (fill[i] == 255) sample.fill.push_back(i);
    else if (edge > 0 && fill[i] == 0 && outer[i] == 255) sample.outline.push_back(i);
    else if (outer[i] == 0 && band[i] == 255) sample.around.push_back(i);
  }
  Record.push_back(std::move(sample));
}
}  // namespace

void KeepLetteringRecord() {
  // Clearing here makes each record start empty, even when the previous one was never taken.
  Record.clear();
  Keeping = true;
}

std::vector<LetteringSample> TakeLetteringRecord() {
  Keeping = false;
  std::vector<LetteringSample> taken;
  // Swapping hands over the samples and leaves Record empty.
  taken.swap(Record);
  return taken;
}

bool LoadFonts() {
  if (FT_Init_FreeType(&Library) != 0) {
    std::fprintf(stderr, "forge_art: FreeType did not start\n");
    return false;
  }
  for (int i = 0; i < kFaceCount; ++i) {
    const std::string path = std::string(kFontDir) + kFontFiles[i];
    // The function stops at the first file that fails, with a message naming its full path.
    if (FT_New_Face(Library, path.c_str(), 0, &FtFaces[i]) != 0) {
      std::fprintf(stderr, "forge_art: font %s is missing (install fonts-liberation)\n", path.c_str());
      return false;
    }
    CairoFaces[i] = cairo_ft_font_face_create_for_ft_face(FtFaces[i], 0);
  }
  // Unhinted outlines: lettering is drawn as paths at many sizes and must not snap to pixels.
  Options = cairo_font_options_create();
  cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_OFF);
  // Grayscale antialiasing is used with no subpixel colour, so the output does not depend on the
  // display.
  cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_GRAY);
  return true;
}

void FreeFonts() {
  for (int i = 0; i < kFaceCount; ++i) {
    // The null checks and resets let FreeFonts run without a prior LoadFonts, or run twice.
    if (CairoFaces[i]) cairo_font_face_destroy(CairoFaces[i]);
    CairoFaces[i] = nullptr;
  }
  // The FT faces belong to cairo's caches until the faces above are gone; the process ends next.
  if (Options) cairo_font_options_destroy(Options);
  Options = nullptr;
}

void UseFont(cairo_t* cr, Face face, double size) {
  // The face's enum value indexes the table directly.
  cairo_set_font_face(cr, CairoFaces[static_cast<int>(face)]);
  cairo_set_font_size(cr, size);
  // The options are set on every use, so each context draws unhinted.
  cairo_set_font_options(cr, Options);
}

double TextWidth(cairo_t* cr, const char* text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  // This returns the pen advance, which includes side bearings, for the font currently set on cr,
  // not the ink width.
  return e.x_advance;
}

void TextPathAt(cairo_t* cr, const char* text, double x, double baseline) {
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, text);
}

void TextPathCentered(cairo_t* cr, const char* text, double cx, double cy) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  // The "H" y_bearing is negative, so the baseline sits half a cap height below cy. For example,
  // y_bearing -28 with cy 100 puts the baseline at 114 and the capitals at 86..114.
  TextPathAt(cr, text, cx - e.x_advance / 2, cy - cap.y_bearing / 2);
}

double Letter(cairo_t* cr, const char* text, double cx, double cy, const LetterStyle& s) {
  // Recording comes before drawing and uses the same style and position. It reads only geometry,
  // not the pixels drawn here.
  if (Keeping) RecordLetter(cr, text, cx, cy, s);
  cairo_save(cr);
  UseFont(cr, s.face, s.size);
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  // These are the cap top and the baseline, the span of the vertical gradient.
  const double top = cy + cap.y_bearing / 2, bottom = cy - cap.y_bearing / 2;
  if (s.shadow > 0) {
    cairo_new_path(cr);
    // The shadow is the whole text shape, stroke included, moved down and right by the offset. It
    // is drawn first so the letters cover it.
    TextPathCentered(cr, text, cx + s.shadow, cy + s.shadow);
    SetCol(cr, kInk, s.shadowAlpha);
    if (s.outline > 0) {
      cairo_set_line_width(cr, s.outline);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  TextPathCentered(cr, text, cx, cy);
  if (s.outline > 0) {
    SetCol(cr, s.ink);
    cairo_set_line_width(cr, s.outline);
    // The path is preserved for the fill that follows, which covers the inner half of the stroke.
    // About outline/2 of the stroke stays visible outside the glyphs.
    cairo_stroke_preserve(cr);
  }
  FillVertical(cr, top, bottom, s.top, s.bottom);
  if (s.highlight > 0) {
    // Glossy letters: a soft white band over the upper part of the glyphs.
    cairo_save(cr);
    // Clipping to the glyph path keeps the gloss inside the letters.
    cairo_clip(cr);
    // The highlight runs from full strength at the cap top to transparent at cy.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, cy);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, s.highlight);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    // The rectangle is far wider than any text and starts one font size above the cap top; the
    // clip trims it to the glyphs.
    cairo_rectangle(cr, cx - 4000, top - s.size, 8000, cy - top + s.size);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  // The path is cleared so nothing from this call is left on the caller's context.
  cairo_new_path(cr);
  // The width is measured before the restore, while the style's font is still set.
  const double w = TextWidth(cr, text);
  cairo_restore(cr);
  return w;
}

void NoteTooLong(const char* text, double size, double floor) {
  char line[512];
  // snprintf truncates messages longer than the 512-byte buffer.
  std::snprintf(line, sizeof line, "\"%s\" fits only at %.1f px, below its floor of %.1f px", text, size, floor);
  Faults.emplace_back(line);
}

std::vector<std::string> TakeLetteringFaults() {
  std::vector<std::string> taken;
  taken.swap(Faults);
  return taken;
}

double FitLetters(cairo_t* cr, const char* text, double cx, LetterStyle& s, const Room& room) {
  // For example, size 40 with floorShare 0.7 gives a floor of 28.
  const double floor = s.size * room.floorShare;
  double left, right;
  InkSpan(cr, text, s, left, right);
  const double fixed = s.outline + s.shadow;  // outline and shadow keep their width at any size
  const double roomWidth = room.right - room.left;
  if (right - left > roomWidth) {
    // Only the part of the ink that scales with size is shrunk. Ink 200, fixed 6 and room 150 give
    // a factor of 144/194, so size 40 becomes about 29.7. The max calls keep the factor
    // non-negative and the divisor non-zero.
    s.size *= std::max(0.0, roomWidth - fixed) / std::max(1e-6, right - left - fixed);
    if (s.size < floor) {
      NoteTooLong(text, s.size, floor);
      s.size = floor;
    }
    // The ink is measured again at the new size before the text is placed.
    InkSpan(cr, text, s, left, right);
  }
  // The left edge is checked first and the right edge second. A text still wider than the room at
  // its floor size ends flush with room.right and spills past room.left.
  if (cx + left < room.left) cx = room.left - left;
  if (cx + right > room.right) cx = room.right - right;
  return cx;
}
