// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "lettering.h"
#include "style.h"

// Every pixel gets the same colour. Channels are stored as three floats per pixel, row by row, so
// pixel (x, y) starts at index (y * width + x) * 3. A zero width or height leaves the buffer
// empty.
Frame NewFrame(int width, int height, float r, float g, float b) {
  Frame f;
  f.width = width;
  f.height = height;
  f.rgb.resize(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < f.rgb.size(); i += 3) {
    f.rgb[i] = r;
    f.rgb[i + 1] = g;
    f.rgb[i + 2] = b;
  }
  return f;
}

namespace {
// One picture pixel turned into floats, each channel and alpha in 0..1.
struct Texel {
  float r, g, b, a;
};

// Coordinates past the picture's border are clamped, so reads beyond an edge repeat the outermost
// pixel. In mode 4 the stored alpha is ignored: exactly (0, 0, 0) becomes fully transparent and
// any other colour fully opaque.
Texel Fetch(const Pixels& pic, int loadMode, int x, int y) {
  x = std::clamp(x, 0, pic.width - 1);
  y = std::clamp(y, 0, pic.height - 1);
  const Rgba& p = pic.at(x, y);
  float a = p.a / 255.0f;
  if (loadMode == 4) a = (p.r == 0 && p.g == 0 && p.b == 0) ? 0.0f : 1.0f;
  return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, a};
}

// Bilinear sampling with pixel centres at half-integers. Subtracting 0.5 makes u = 3.5 land
// exactly on pixel 3 (tx = 0). For u = 4.0, fx = 3.5, x0 = 3 and tx = 0.5, so pixels 3 and 4 are
// mixed equally. Alpha is interpolated too, so mode 4 holes get soft edges when stretched.
Texel Sample(const Pixels& pic, int loadMode, double u, double v) {
  const double fx = u - 0.5, fy = v - 0.5;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = static_cast<float>(fx - x0), ty = static_cast<float>(fy - y0);
  const Texel a = Fetch(pic, loadMode, x0, y0), b = Fetch(pic, loadMode, x0 + 1, y0);
  const Texel c = Fetch(pic, loadMode, x0, y0 + 1), d = Fetch(pic, loadMode, x0 + 1, y0 + 1);
  auto lerp = [](float p, float q, float t) { return p + (q - p) * t; };
  auto mix = [&](float pa, float pb, float pc, float pd) {
    return lerp(lerp(pa, pb, tx), lerp(pc, pd, tx), ty);
  };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}
}  // namespace

// Only the part of the target rectangle inside the frame is visited. Starting j and i at max(0,
// -y) and max(0, -x) skips rows and columns above or left of the frame. A zero-sized target or an
// empty picture draws nothing.
void Put(Frame& f, const Pixels& pic, int loadMode, int x, int y, int w, int h, Blend blend, int alpha) {
  if (w <= 0 || h <= 0 || pic.width == 0) return;
  const float va = alpha / 255.0f;
  // These are source pixels per destination pixel. A 64-wide picture drawn 128 wide gives sx =
  // 0.5, so destination column i samples u = (i + 0.5) * 0.5.
  const double sx = static_cast<double>(pic.width) / w, sy = static_cast<double>(pic.height) / h;
  for (int j = std::max(0, -y); j < h && y + j < f.height; ++j)
    for (int i = std::max(0, -x); i < w && x + i < f.width; ++i) {
      // At native size each pixel is copied directly, without the slight blur bilinear filtering
      // would add. Otherwise the picture is sampled at the centre of each destination pixel.
      const Texel t = (w == pic.width && h == pic.height) ? Fetch(pic, loadMode, i, j)
                                                         : Sample(pic, loadMode, (i + 0.5) * sx, (j + 0.5) * sy);
      float* d = &f.rgb[(static_cast<size_t>(y + j) * f.width + (x + i)) * 3];
      const float src[3] = {t.r, t.g, t.b};
      for (int c = 0; c < 3; ++c) {
        float v = d[c];
        switch (blend) {
          case kBlendNormal:
            // Coverage is the picture's own alpha times the call's alpha. An opaque texel drawn at
            // alpha 128 covers about half.
            v = src[c] * t.a * va + v * (1 - t.a * va);
            break;
          case kBlendMultiply:
            v = v * src[c];
            break;
          case kBlendSquare:
            // Squaring the ground darkens mid tones before the source is added. A ground of 0.5
            // becomes 0.25 + src.
            v = src[c] + v * v;
            break;
          case kBlendGlow:
            v = src[c] * t.a * va + v;
            break;
        }
        // With all inputs in 0..1, every formula stays at or above zero, so only the top needs
        // clamping.
        d[c] = std::min(v, 1.0f);
      }
    }
}

// The text is first measured on a throwaway 1 x 1 surface, because the real surface's size depends
// on that measurement. The extra 4 pixels leave a 2-pixel margin on each side so antialiased edges
// are not cut off.
void PutText(Frame& f, const std::string& text, double x, double top, double size, uint32_t rgb) {
  // Lettering is drawn on a small surface just big enough for it, then laid over the frame.
  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* pc = cairo_create(probe);
  UseFont(pc, Face::Sans, size);
  cairo_font_extents_t fe;
  cairo_font_extents(pc, &fe);
  const int w = static_cast<int>(std::ceil(TextWidth(pc, text.c_str()))) + 4;
  const int h = static_cast<int>(std::ceil(fe.ascent + fe.descent)) + 4;
  cairo_destroy(pc);
  cairo_surface_destroy(probe);
  // The surface's corner is snapped to whole pixels 2 up and left of the request. The pen then
  // starts at x - ox, which keeps the fraction: x = 10.3 gives ox = 8 and a pen at 2.3.
  const int ox = static_cast<int>(std::floor(x)) - 2, oy = static_cast<int>(std::floor(top)) - 2;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  UseFont(cr, Face::Sans, size);
  SetCol(cr, Hex(rgb));
  // `top` is the top of the line; adding the ascent puts the pen on the baseline.
  cairo_move_to(cr, x - ox, top - oy + fe.ascent);
  cairo_show_text(cr, text.c_str());
  cairo_destroy(cr);
  // The surface must be flushed before its raw bytes are read.
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    if (oy + y < 0 || oy + y >= f.height) continue;
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int xx = 0; xx < w; ++xx) {
      if (ox + xx < 0 || ox + xx >= f.width) continue;
      const uint32_t p = row[xx];
      // Cairo's ARGB32 colour is already multiplied by alpha. That is why each channel is added to
      // dst * (1 - a) instead of being scaled again.
      const float a = (p >> 24) / 255.0f;
      if (a == 0) continue;
      float* d = &f.rgb[(static_cast<size_t>(oy + y) * f.width + (ox + xx)) * 3];
      d[0] = ((p >> 16) & 255) / 255.0f + d[0] * (1 - a);
      d[1] = ((p >> 8) & 255) / 255.0f + d[1] * (1 - a);
      d[2] = (p & 255) / 255.0f + d[2] * (1 - a);
    }
  }
  cairo_surface_destroy(s);
}

// Each channel is clamped to 0..1 and rounded to the nearest of 0..255. Alpha is always 255.
Pixels FrameToPixels(const Frame& f) {
  Pixels out;
  out.width = f.width;
  out.height = f.height;
  out.px.resize(static_cast<size_t>(f.width) * f.height);
  for (size_t i = 0; i < out.px.size(); ++i) {
    auto c = [&](int k) { return static_cast<uint8_t>(std::lround(std::clamp(f.rgb[i * 3 + k], 0.0f, 1.0f) * 255)); };
    out.px[i] = {c(0), c(1), c(2), 255};
  }
  return out;
}
