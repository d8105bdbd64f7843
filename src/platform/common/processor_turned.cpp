// SPDX-License-Identifier: GPL-3.0-or-later
// Built without contracting multiplies and adds (CMakeLists.txt): every float step below is
// rounded where the renderer rounds it, and fused only where it fuses.
#include "platform/common/processor_turned.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QB_TURNED_X86 1
#endif

namespace {

// Whether rows may be blended in 512-bit registers where the processor has them.
bool WideLanes = true;

struct Corner {
    float x = 0, y = 0;
};

// A corner as the renderer carries it: its place after the projection (clip space, where the
// surface spans -1..1 and the cuts are made), its place on the surface, and its texture
// coordinates.
struct Vertex {
    float cx = 0, cy = 0;
    Corner at;
    float u = 0, v = 0;
};

// The window's projection puts y = 0 at the top of OpenGL's upside-down picture, and the
// viewport turns it over; a picture drawn into is projected the right way up.
struct Projection {
    float m00, m30, m11, m31, scaleX, offsetX, scaleY, offsetY;
};

Projection ProjectionOf(const DrawingSpace& space) {
    const float w = static_cast<float>(space.width), h = static_cast<float>(space.height);
    const float top = space.window ? 0.0f : h, bottom = space.window ? h : 0.0f;
    const float halfW = w / 2, halfH = h / 2;
    Projection p{};
    p.m00 = 2.0f / w;
    p.m30 = -1.0f;
    p.m11 = 2.0f / (top - bottom);
    p.m31 = -(top + bottom) / (top - bottom);
    p.scaleX = p.offsetX = halfW;
    p.scaleY = space.window ? -halfH : halfH;
    p.offsetY = halfH;
    return p;
}

// Where the renderer puts a corner given in surface pixels: the projection (an orthographic
// matrix, its multiply and its add each rounded), then the viewport's scale and offset in one
// fused step, as its vertex program does.
Vertex Place(const Projection& p, float x, float y, float u, float v) {
    Vertex out;
    out.cx = x * p.m00 + p.m30;
    out.cy = y * p.m11 + p.m31;
    out.at = {std::fma(out.cx, p.scaleX, p.offsetX), std::fma(out.cy, p.scaleY, p.offsetY)};
    out.u = u;
    out.v = v;
    return out;
}

// The corner where the edge from `out` toward `in` meets a cut, a share `t` of the way along:
// every coordinate moved by its own rounded steps, and the viewport taken without fusing, as
// the renderer's cutting stage does it.
Vertex Between(const Projection& p, const Vertex& out, const Vertex& in, float t) {
    Vertex v;
    v.cx = out.cx + t * (in.cx - out.cx);
    v.cy = out.cy + t * (in.cy - out.cy);
    const float sx = v.cx * p.scaleX, sy = v.cy * p.scaleY;
    v.at = {sx + p.offsetX, sy + p.offsetY};
    v.u = out.u + t * (in.u - out.u);
    v.v = out.v + t * (in.v - out.v);
    return v;
}

// How far inside each of the surface's four edges a corner lies (negative outside), in the
// renderer's order: right, left, top and bottom of clip space.
float Inside(const Vertex& v, int edge) {
    switch (edge) {
        case 0:
            return 1.0f - v.cx;
        case 1:
            return v.cx + 1.0f;
        case 2:
            return 1.0f - v.cy;
        default:
            return v.cy + 1.0f;
    }
}

// Cuts a polygon along one edge of the surface, keeping what lies inside, as the renderer does:
// each new corner worked from the nearer of the two it lies between. Returns the new count, or
// -1 where the corners would not fit (a polygon only rounding could make).
constexpr int MaxPolygon = 16;
int Cut(const Projection& p, const Vertex* in, int n, int edge, Vertex* out) {
    int count = 0;
    const Vertex* prev = &in[0];
    float dPrev = Inside(*prev, edge);
    for (int i = 1; i <= n; ++i) {
        const Vertex* vert = &in[i % n];
        const float d = Inside(*vert, edge);
        bool crosses;
        if (dPrev >= 0.0f) {
            if (count == MaxPolygon) return -1;
            out[count++] = *prev;
            crosses = d < 0.0f;
        } else {
            crosses = !(d < 0.0f);
        }
        if (crosses) {
            if (count == MaxPolygon) return -1;
            const float denom = d - dPrev;
            if (d < 0.0f)
                out[count++] =
                    -d < dPrev ? Between(p, *vert, *prev, d / denom) : Between(p, *prev, *vert, -dPrev / denom);
            else
                out[count++] =
                    -dPrev < d ? Between(p, *prev, *vert, -dPrev / denom) : Between(p, *vert, *prev, d / denom);
        }
        prev = vert;
        dPrev = d;
    }
    return count;
}

long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// One attribute's plane: its value at pixel (0, 0) and its steps along x and y, worked as the
// renderer's set-up works them from the triangle's corners taken from the second one on.
struct PlaneSetUp {
    float dy20ooa, dy01ooa, dx20ooa, dx01ooa, x0, y0;
    void Plane(float a0, float a1, float a2, float& at0, float& dadx, float& dady) const {
        const float da01 = a0 - a1, da20 = a2 - a0;
        dadx = da01 * dy20ooa - da20 * dy01ooa;
        dady = da20 * dx01ooa - da01 * dx20ooa;
        at0 = a0 - (dadx * x0 + dady * y0);
    }
};

TurnedTriangle SetUpTriangle(const Corner (&c)[3], const float (&u)[3], const float (&v)[3], bool window,
                             long long& area) {
    TurnedTriangle t;
    for (int i = 0; i < 3; ++i) {
        t.x[i] = std::lrint((c[i].x - 0.5f) * 256.0f);
        t.y[i] = std::lrint((c[i].y - 0.5f) * 256.0f);
    }
    area = (t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) - (t.y[1] - t.y[0]) * (t.x[2] - t.x[0]);
    if (area <= 0) return t;
    for (int k = 0; k < 3; ++k) {
        const long long dx = t.x[(k + 1) % 3] - t.x[k], dy = t.y[(k + 1) % 3] - t.y[k];
        // Left edges own the centres on them, and top edges (bottom edges on the window, whose
        // picture OpenGL holds upside down).
        t.takesEdge[k] = dy < 0 || (dy == 0 && (window ? dx < 0 : dx > 0));
    }
    const Corner &p0 = c[1], &p1 = c[2], &p2 = c[0];
    const float dx01 = p0.x - p1.x, dy01 = p0.y - p1.y, dx20 = p2.x - p0.x, dy20 = p2.y - p0.y;
    const float e = dx01 * dy20, f = dy01 * dx20;
    const float ooa = 1.0f / (e - f);
    const PlaneSetUp setUp{dy20 * ooa, dy01 * ooa, dx20 * ooa, dx01 * ooa, p0.x - 0.5f, p0.y - 0.5f};
    setUp.Plane(u[1], u[2], u[0], t.s0, t.sx, t.sy);
    setUp.Plane(v[1], v[2], v[0], t.t0, t.tx, t.ty);
    t.empty = false;
    return t;
}

// The columns first..last of row `py` whose centres the triangle covers; first > last if none.
void Span(const TurnedTriangle& t, int py, long long& first, long long& last) {
    first = LLONG_MIN / 4;
    last = LLONG_MAX / 4;
    const long long rowY = static_cast<long long>(py) * 256;
    for (int k = 0; k < 3; ++k) {
        const long long dx = t.x[(k + 1) % 3] - t.x[k], dy = t.y[(k + 1) % 3] - t.y[k];
        // The edge's function at column px is c - 256 dy px; the pixel is in where it is
        // positive, or zero on an edge that owns its centres.
        const long long c = dx * (rowY - t.y[k]) + dy * t.x[k];
        const long long need = t.takesEdge[k] ? 0 : 1;
        if (dy == 0) {
            if (c < need) {
                first = 1;
                last = 0;
                return;
            }
        } else if (dy < 0) {
            first = std::max(first, -FloorDiv(c - need, -256 * dy));
        } else {
            last = std::min(last, FloorDiv(c - need, 256 * dy));
        }
    }
}

#if defined(QB_TURNED_X86)
// Linear interpolation of bytes held in 16-bit lanes by an 8-bit weight, as the renderer's
// sampler does it: a + (w (b - a) + 128) / 256 rounded down. With bytes and a weight below 256
// the step never takes it past a or b, so the result is a byte as it stands.
__attribute__((target("avx2,fma"))) inline __m256i Lerp(__m256i a, __m256i b, __m256i w) {
    return _mm256_add_epi16(a, _mm256_mulhrs_epi16(w, _mm256_slli_epi16(_mm256_sub_epi16(b, a), 7)));
}

__attribute__((target("avx2,fma"))) inline __m256i Clamp(__m256i i, __m256i last) {
    return _mm256_max_epi32(_mm256_setzero_si256(), _mm256_min_epi32(i, last));
}

// Half of eight pixels' bytes in 16-bit lanes: the low or high pair of each 128-bit half.
__attribute__((target("avx2,fma"))) inline __m256i Lanes(__m256i x, int h) {
    return h == 0 ? _mm256_unpacklo_epi8(x, _mm256_setzero_si256()) : _mm256_unpackhi_epi8(x, _mm256_setzero_si256());
}

// The renderer's rounded product of two bytes, (ab + (ab >> 8) + 128) >> 8, lane by lane.
__attribute__((target("avx2,fma"))) inline __m256i MulNorm(__m256i a, __m256i b) {
    __m256i ab = _mm256_mullo_epi16(a, b);
    ab = _mm256_add_epi16(ab, _mm256_srli_epi16(ab, 8));
    return _mm256_srli_epi16(_mm256_add_epi16(ab, _mm256_set1_epi16(128)), 8);
}

// Each pixel's alpha lane in its colour lanes.
__attribute__((target("avx2,fma"))) inline __m256i Alpha(__m256i x) {
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6,
                                            7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_shuffle_epi8(x, alphas);
}

// The low byte of each pixel's 32-bit lane (a filtering weight) in all four of its 16-bit
// lanes, for the same half of the eight pixels as Lanes.
__attribute__((target("avx2,fma"))) inline __m256i Weights(__m256i x, int h) {
    const __m256i first = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1, 0, -1, 0, -1, 0, -1,
                                           0, -1, 4, -1, 4, -1, 4, -1, 4, -1);
    const __m256i second = _mm256_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1, 8, -1, 8, -1, 8,
                                            -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1);
    return _mm256_shuffle_epi8(x, h == 0 ? first : second);
}

// Where texel rows `row` (clamped to the picture) start, `wide` texels to a row; one 16-bit
// multiply-add where both fit in 16 bits (`narrow`), cheaper than a 32-bit multiply.
__attribute__((target("avx2,fma"))) inline __m256i RowStart(__m256i row, __m256i wide, bool narrow) {
    return narrow ? _mm256_madd_epi16(row, wide) : _mm256_mullo_epi32(row, wide);
}

// Sampled bytes tinted (texel x tint / 255 rounded) and blended over the surface's, as
// processor_blend.h blends a picture's texels; the sums saturate when packed.
template <PixelMix mix>
__attribute__((target("avx2,fma"))) inline __m256i Mix(__m256i d, __m256i s, __m256i tint, bool opaque) {
    const __m256i q = _mm256_add_epi16(_mm256_mullo_epi16(s, tint), _mm256_set1_epi16(128));
    s = _mm256_srli_epi16(_mm256_add_epi16(q, _mm256_srli_epi16(q, 8)), 8);
    switch (mix) {
        case PixelMix::Replace:
            return s;
        case PixelMix::Ordinary: {
            const __m256i a = Alpha(s);
            return _mm256_add_epi16(MulNorm(s, a), MulNorm(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
        }
        case PixelMix::Multiply:
            return MulNorm(d, s);
        case PixelMix::Glow:
            // Over an opaque surface the surface's share is itself (x * 255 / 255 rounded is x).
            return _mm256_add_epi16(MulNorm(s, Alpha(s)), opaque ? d : MulNorm(d, Alpha(d)));
        case PixelMix::SourcePlusDestSquared:
            return _mm256_add_epi16(s, MulNorm(d, d));
    }
    return s;
}

// What the pixels of a row sample: the triangle's planes, the picture and the tint, ready in
// vector lanes for eight pixels at a time.
struct RowSampling {
    __m256 fy, s0, sx, sy, t0, tx, ty, scaleS, scaleT;
    __m256i lastS, lastT, rowLength;
    bool narrow;
    const int* texels;
};

__attribute__((target("avx2,fma"))) inline RowSampling SamplingFor(const TurnedTriangle& t, int py,
                                                                   const std::uint8_t* texels, int wide, int high) {
    return {_mm256_set1_ps(static_cast<float>(py)),
            _mm256_set1_ps(t.s0),
            _mm256_set1_ps(t.sx),
            _mm256_set1_ps(t.sy),
            _mm256_set1_ps(t.t0),
            _mm256_set1_ps(t.tx),
            _mm256_set1_ps(t.ty),
            _mm256_set1_ps(static_cast<float>(wide * 256)),
            _mm256_set1_ps(static_cast<float>(high * 256)),
            _mm256_set1_epi32(wide - 1),
            _mm256_set1_epi32(high - 1),
            _mm256_set1_epi32(wide),
            wide <= 32767 && high <= 32767,
            reinterpret_cast<const int*>(texels)};
}

// Eight pixels' four texels each, above left, above right, below left and below right, and
// where they sample in 1/256 texels from the first texel's centre (the whole texel above, the
// filtering weight in the low byte).
struct Gathered {
    __m256i s, t, g11, g12, g21, g22;
};

__attribute__((target("avx2,fma"))) inline Gathered Gather(const RowSampling& r, int x) {
    const __m256i one = _mm256_set1_epi32(1);
    const __m256 fx =
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    const __m256 s = _mm256_fmadd_ps(r.sy, r.fy, _mm256_fmadd_ps(r.sx, fx, r.s0));
    const __m256 tc = _mm256_fmadd_ps(r.ty, r.fy, _mm256_fmadd_ps(r.tx, fx, r.t0));
    Gathered g;
    g.s = _mm256_sub_epi32(_mm256_cvtps_epi32(_mm256_mul_ps(s, r.scaleS)), _mm256_set1_epi32(128));
    g.t = _mm256_sub_epi32(_mm256_cvtps_epi32(_mm256_mul_ps(tc, r.scaleT)), _mm256_set1_epi32(128));
    const __m256i sLeft = _mm256_srai_epi32(g.s, 8), tTop = _mm256_srai_epi32(g.t, 8);
    const __m256i s1 = Clamp(sLeft, r.lastS), s2 = Clamp(_mm256_add_epi32(sLeft, one), r.lastS);
    const __m256i row1 = RowStart(Clamp(tTop, r.lastT), r.rowLength, r.narrow);
    const __m256i row2 = RowStart(Clamp(_mm256_add_epi32(tTop, one), r.lastT), r.rowLength, r.narrow);
    g.g11 = _mm256_i32gather_epi32(r.texels, _mm256_add_epi32(row1, s1), 4);
    g.g12 = _mm256_i32gather_epi32(r.texels, _mm256_add_epi32(row1, s2), 4);
    g.g21 = _mm256_i32gather_epi32(r.texels, _mm256_add_epi32(row2, s1), 4);
    g.g22 = _mm256_i32gather_epi32(r.texels, _mm256_add_epi32(row2, s2), 4);
    return g;
}

// The tint in 16-bit lanes, four pixels' worth; the blend modes that take no alpha from the
// picture are not faded by the tint's alpha.
template <PixelMix mix>
__attribute__((target("avx2,fma"))) inline __m256i TintLanes(PixelTint tint) {
    const std::uint8_t a = mix == PixelMix::Multiply || mix == PixelMix::SourcePlusDestSquared ? 255 : tint.a;
    return _mm256_setr_epi16(tint.b, tint.g, tint.r, a, tint.b, tint.g, tint.r, a, tint.b, tint.g, tint.r, a, tint.b,
                             tint.g, tint.r, a);
}

// Whether all eight pixels of the surface are opaque.
__attribute__((target("avx2,fma"))) inline bool Opaque(__m256i d) {
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_or_si256(d, alphaBytes), d)) == -1;
}

// The eight pixels blended: their colours filtered, tinted and mixed in, their alpha kept
// (except where the picture replaces them). Sums over 255 saturate.
template <PixelMix mix>
__attribute__((target("avx2,fma"))) inline __m256i Blend8(const Gathered& g, __m256i d, __m256i tints) {
    const bool opaque = Opaque(d);
    __m256i halves[2];
    for (int h = 0; h < 2; ++h) {
        const __m256i across = Weights(g.s, h);
        const __m256i upper = Lerp(Lanes(g.g11, h), Lanes(g.g12, h), across);
        const __m256i lower = Lerp(Lanes(g.g21, h), Lanes(g.g22, h), across);
        halves[h] = Mix<mix>(Lanes(d, h), Lerp(upper, lower, Weights(g.t, h)), tints, opaque);
    }
    const __m256i mixed = _mm256_packus_epi16(halves[0], halves[1]);
    if constexpr (mix == PixelMix::Replace) return mixed;
    return _mm256_blendv_epi8(mixed, d, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

// The same steps with all eight pixels' bytes in one register's 32 16-bit lanes, where the
// processor has 512-bit registers: half the instructions, the same bytes.
#define QB_WIDE_LANES "avx2,fma,avx512f,avx512bw,avx512vl"

__attribute__((target(QB_WIDE_LANES))) inline __m512i Words(__m256i bytes) { return _mm512_cvtepu8_epi16(bytes); }

__attribute__((target(QB_WIDE_LANES))) inline __m512i Lerp(__m512i a, __m512i b, __m512i w) {
    return _mm512_add_epi16(a, _mm512_mulhrs_epi16(w, _mm512_slli_epi16(_mm512_sub_epi16(b, a), 7)));
}

__attribute__((target(QB_WIDE_LANES))) inline __m512i MulNorm(__m512i a, __m512i b) {
    __m512i ab = _mm512_mullo_epi16(a, b);
    ab = _mm512_add_epi16(ab, _mm512_srli_epi16(ab, 8));
    return _mm512_srli_epi16(_mm512_add_epi16(ab, _mm512_set1_epi16(128)), 8);
}

__attribute__((target(QB_WIDE_LANES))) inline __m512i Alpha(__m512i x) {
    const __m512i alphas =
        _mm512_maskz_broadcast_i32x4(0xFFFF, _mm_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15));
    return _mm512_shuffle_epi8(x, alphas);
}

// Each pixel's filtering weight (the low byte of its 32-bit lane) in its four 16-bit lanes.
__attribute__((target(QB_WIDE_LANES))) inline __m512i Weights(__m256i x) {
    const __m256i lowBytes =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12));
    return Words(_mm256_shuffle_epi8(x, lowBytes));
}

template <PixelMix mix>
__attribute__((target(QB_WIDE_LANES))) inline __m512i Mix(__m512i d, __m512i s, __m512i tint, bool opaque) {
    const __m512i q = _mm512_add_epi16(_mm512_mullo_epi16(s, tint), _mm512_set1_epi16(128));
    s = _mm512_srli_epi16(_mm512_add_epi16(q, _mm512_srli_epi16(q, 8)), 8);
    switch (mix) {
        case PixelMix::Replace:
            return s;
        case PixelMix::Ordinary: {
            const __m512i a = Alpha(s);
            return _mm512_add_epi16(MulNorm(s, a), MulNorm(d, _mm512_sub_epi16(_mm512_set1_epi16(255), a)));
        }
        case PixelMix::Multiply:
            return MulNorm(d, s);
        case PixelMix::Glow:
            return _mm512_add_epi16(MulNorm(s, Alpha(s)), opaque ? d : MulNorm(d, Alpha(d)));
        case PixelMix::SourcePlusDestSquared:
            return _mm512_add_epi16(s, MulNorm(d, d));
    }
    return s;
}

template <PixelMix mix>
__attribute__((target(QB_WIDE_LANES))) inline __m256i Blend8(const Gathered& g, __m256i d, __m512i tints) {
    const __m512i across = Weights(g.s);
    const __m512i upper = Lerp(Words(g.g11), Words(g.g12), across);
    const __m512i lower = Lerp(Words(g.g21), Words(g.g22), across);
    // The sums are never negative, so saturating them as unsigned words is packing's saturation.
    const __m256i mixed =
        _mm512_maskz_cvtusepi16_epi8(~0u, Mix<mix>(Words(d), Lerp(upper, lower, Weights(g.t)), tints, Opaque(d)));
    if constexpr (mix == PixelMix::Replace) return mixed;
    return _mm256_blendv_epi8(mixed, d, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
}

template <PixelMix mix>
__attribute__((target(QB_WIDE_LANES))) void MixRowWide(const TurnedTriangle& t, int py, int first, int count,
                                                       const std::uint8_t* texels, int wide, int high,
                                                       std::uint8_t* dest, PixelTint tint) {
    const RowSampling sampling = SamplingFor(t, py, texels, wide, high);
    const __m512i tints = _mm512_maskz_broadcast_i64x4(0xFF, TintLanes<mix>(tint));
    alignas(32) std::uint8_t tail[32];
    for (int i = 0; i < count; i += 8) {
        const Gathered g = Gather(sampling, first + i);
        const int here = std::min(8, count - i);
        std::uint8_t* at = dest + static_cast<std::size_t>(i) * 4;
        if (here < 8) std::memcpy(tail, at, static_cast<std::size_t>(here) * 4);
        std::uint8_t* into = here < 8 ? tail : at;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(into));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(into), Blend8<mix>(g, d, tints));
        if (here < 8) std::memcpy(at, tail, static_cast<std::size_t>(here) * 4);
    }
}

// The filtered texels of `count` pixels of row `py` from column `first` on, tinted and blended
// into those pixels at `dest` (blue, green, red, alpha), eight at a time. The last few pixels
// of the row are blended in a copy, so nothing past it is touched.
template <PixelMix mix>
__attribute__((target("avx2,fma"))) void MixRow(const TurnedTriangle& t, int py, int first, int count,
                                                const std::uint8_t* texels, int wide, int high, std::uint8_t* dest,
                                                PixelTint tint) {
    const RowSampling sampling = SamplingFor(t, py, texels, wide, high);
    const __m256i tints = TintLanes<mix>(tint);
    alignas(32) std::uint8_t tail[32];
    for (int i = 0; i < count; i += 8) {
        const Gathered g = Gather(sampling, first + i);
        const int here = std::min(8, count - i);
        std::uint8_t* at = dest + static_cast<std::size_t>(i) * 4;
        if (here < 8) std::memcpy(tail, at, static_cast<std::size_t>(here) * 4);
        std::uint8_t* into = here < 8 ? tail : at;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(into));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(into), Blend8<mix>(g, d, tints));
        if (here < 8) std::memcpy(at, tail, static_cast<std::size_t>(here) * 4);
    }
}
#endif

}  // namespace

bool ProcessorHasWideLanes() {
#if defined(QB_TURNED_X86)
    static const bool has = ProcessorCanTurnPictures() && __builtin_cpu_supports("avx512f") &&
                            __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
    return has;
#else
    return false;
#endif
}

void TurnPicturesInWideLanes(bool may) { WideLanes = may; }

bool ProcessorCanTurnPictures() {
#if defined(QB_TURNED_X86)
    static const bool can = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return can;
#else
    return false;
#endif
}

bool SetUpTurnedQuad(const DrawingSpace& space, const float x[4], const float y[4], const float u[4], const float v[4],
                     TurnedQuad& quad) {
    quad = TurnedQuad{};
    if (!ProcessorCanTurnPictures() || space.width <= 0 || space.height <= 0) return false;
    const Projection projection = ProjectionOf(space);
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]) || !std::isfinite(u[i]) || !std::isfinite(v[i])) return false;
        corners[i] = Place(projection, x[i], y[i], u[i], v[i]);
    }
    float minY = static_cast<float>(space.height), maxY = 0.0f;
    static constexpr int Triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const int* k : Triangles) {
        Vertex polygons[2][MaxPolygon];
        Vertex* polygon = polygons[0];
        int n = 3;
        for (int i = 0; i < 3; ++i) polygon[i] = corners[k[i]];
        bool cut = false;
        for (int i = 0; i < 3; ++i)
            for (int edge = 0; edge < 4; ++edge) cut = cut || Inside(polygon[i], edge) < 0.0f;
        for (int edge = 0; cut && edge < 4 && n >= 3; ++edge) {
            Vertex* next = polygon == polygons[0] ? polygons[1] : polygons[0];
            n = Cut(projection, polygon, n, edge, next);
            if (n < 0) return false;
            polygon = next;
        }
        // A triangle that was cut is drawn as a fan, each triangle's last corner the polygon's
        // first; one wholly on the surface goes as it came.
        for (int i = 2; i < n; ++i) {
            const Vertex* c[3] = {&polygon[i - 1], &polygon[i], &polygon[0]};
            if (!cut) c[0] = &polygon[0], c[1] = &polygon[1], c[2] = &polygon[2];
            const Corner at[3] = {c[0]->at, c[1]->at, c[2]->at};
            const float tu[3] = {c[0]->u, c[1]->u, c[2]->u}, tv[3] = {c[0]->v, c[1]->v, c[2]->v};
            long long area = 0;
            const TurnedTriangle t = SetUpTriangle(at, tu, tv, space.window, area);
            if (area < 0) return false;  // mirrored: its set-up was never compared with the renderer's
            if (t.empty) continue;
            if (quad.count == MaxTurnedTriangles) return false;
            quad.triangles[quad.count++] = t;
            for (const Corner& a : at) {
                minY = std::min(minY, a.y);
                maxY = std::max(maxY, a.y);
            }
        }
    }
    quad.top = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    quad.bottom = std::min(space.height, static_cast<int>(std::ceil(maxY)) + 1);
    return true;
}

void MixTurnedQuad(std::uint8_t* surface, int surfaceWidth, const TurnedQuad& quad, const std::uint8_t* texels,
                   int texelsWide, int texelsHigh, PixelMix mix, PixelTint tint, int left, int top, int right,
                   int bottom) {
#if defined(QB_TURNED_X86)
    if (!ProcessorCanTurnPictures() || texelsWide <= 0 || texelsHigh <= 0 || right <= left) return;
    using RowMixer =
        void (*)(const TurnedTriangle&, int, int, int, const std::uint8_t*, int, int, std::uint8_t*, PixelTint);
    const bool wideLanes = WideLanes && ProcessorHasWideLanes();
    RowMixer mixRow = nullptr;
    switch (mix) {
        case PixelMix::Replace:
            mixRow = wideLanes ? MixRowWide<PixelMix::Replace> : MixRow<PixelMix::Replace>;
            break;
        case PixelMix::Ordinary:
            mixRow = wideLanes ? MixRowWide<PixelMix::Ordinary> : MixRow<PixelMix::Ordinary>;
            break;
        case PixelMix::Multiply:
            mixRow = wideLanes ? MixRowWide<PixelMix::Multiply> : MixRow<PixelMix::Multiply>;
            break;
        case PixelMix::Glow:
            mixRow = wideLanes ? MixRowWide<PixelMix::Glow> : MixRow<PixelMix::Glow>;
            break;
        case PixelMix::SourcePlusDestSquared:
            mixRow = wideLanes ? MixRowWide<PixelMix::SourcePlusDestSquared> : MixRow<PixelMix::SourcePlusDestSquared>;
            break;
    }
    for (int py = std::max(top, quad.top); py < std::min(bottom, quad.bottom); ++py) {
        for (int n = 0; n < quad.count; ++n) {
            const TurnedTriangle& t = quad.triangles[n];
            long long first = 0, last = 0;
            Span(t, py, first, last);
            first = std::max<long long>(first, left);
            last = std::min<long long>(last, right - 1);
            if (first > last) continue;
            const int from = static_cast<int>(first), count = static_cast<int>(last - first + 1);
            mixRow(t, py, from, count, texels, texelsWide, texelsHigh,
                   surface + (static_cast<std::size_t>(py) * surfaceWidth + from) * 4, tint);
        }
    }
#else
    (void)surface, (void)surfaceWidth, (void)quad, (void)texels, (void)texelsWide, (void)texelsHigh, (void)mix,
        (void)tint, (void)left, (void)top, (void)right, (void)bottom;
#endif
}
