// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/processor_blend.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/common/processor_turned.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The pixel program tints a texel in single floats: each byte times 1/255, the two fractions
// multiplied, the product scaled by 255/256 and added to 2^15 to leave the nearest byte in the
// sum's low bits. That always comes to texel x tint / 255 rounded to the nearest byte: the
// exact quotient is never halfway between two bytes (2 x texel x tint is even, 255 is odd),
// and the floats' error is far smaller than its least distance from halfway. So the tint is
// worked exactly in integers, (q + (q >> 8)) >> 8 with q = texel x tint + 128.
unsigned TintNorm8(unsigned texel, unsigned tint) {
    const unsigned q = texel * tint + 128;
    return (q + (q >> 8)) >> 8;
}

// One pixel, the scalar way: every pixel of a row shorter than a vector, and the tail of any.
void MixPixel(PixelMix mix, std::uint8_t* d, const std::uint8_t* s) {
    const unsigned a = s[3];
    for (int c = 0; c < 3; ++c) {
        unsigned v = 0;
        switch (mix) {
            case PixelMix::Replace: v = s[c]; break;
            case PixelMix::Ordinary: v = MulNorm8(s[c], a) + MulNorm8(d[c], 255u - a); break;
            case PixelMix::Multiply: v = MulNorm8(d[c], s[c]); break;
            case PixelMix::Glow: v = MulNorm8(s[c], a) + MulNorm8(d[c], d[3]); break;
            case PixelMix::SourcePlusDestSquared: v = s[c] + MulNorm8(d[c], d[c]); break;
        }
        d[c] = static_cast<std::uint8_t>(std::min(255u, v));
    }
    if (mix == PixelMix::Replace) d[3] = s[3];
}

#if defined(__SSE2__)
// Eight bytes held in 16-bit lanes (0..255): the renderer's rounded product, lane by lane.
// ab + (ab >> 8) + 128 stays under 65536.
__m128i MulNormLanes(__m128i a, __m128i b) {
    __m128i ab = _mm_mullo_epi16(a, b);
    ab = _mm_add_epi16(ab, _mm_srli_epi16(ab, 8));
    ab = _mm_add_epi16(ab, _mm_set1_epi16(128));
    return _mm_srli_epi16(ab, 8);
}

// Each pixel's alpha lane copied into its three colour lanes (two pixels in eight lanes).
__m128i AlphaLanes(__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF); }

// Two pixels' colour lanes blended; the alpha lanes are put back by the caller.
template <PixelMix mix>
__m128i MixLanes(__m128i d, __m128i s) {
    switch (mix) {
        case PixelMix::Ordinary: {
            const __m128i a = AlphaLanes(s);
            return _mm_add_epi16(MulNormLanes(s, a), MulNormLanes(d, _mm_sub_epi16(_mm_set1_epi16(255), a)));
        }
        case PixelMix::Multiply: return MulNormLanes(d, s);
        case PixelMix::Glow: return _mm_add_epi16(MulNormLanes(s, AlphaLanes(s)), MulNormLanes(d, AlphaLanes(d)));
        case PixelMix::SourcePlusDestSquared: return _mm_add_epi16(s, MulNormLanes(d, d));
        case PixelMix::Replace: break;
    }
    return s;
}

// TintNorm8 lane by lane; q stays under 65536.
__m128i TintNormLanes(__m128i texels, __m128i tint) {
    const __m128i q = _mm_add_epi16(_mm_mullo_epi16(texels, tint), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(q, _mm_srli_epi16(q, 8)), 8);
}

// Four pixels at a time, their texels tinted first by `tint` (blue, green, red and alpha bytes of
// two pixels in eight 16-bit lanes) where `tinted`; returns how many were blended. One loop for
// each blend mode, tinted or not, so that neither choice is made pixel by pixel.
template <PixelMix mix, bool tinted>
int MixVectorsOf(std::uint8_t* dest, const std::uint8_t* source, int count, __m128i tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int done = 0;
    for (; done + 4 <= count; done += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(dest + static_cast<std::size_t>(done) * 4);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + static_cast<std::size_t>(done) * 4));
        __m128i sLow = _mm_unpacklo_epi8(s, zero), sHigh = _mm_unpackhi_epi8(s, zero);
        if constexpr (tinted) {
            sLow = TintNormLanes(sLow, tint);
            sHigh = TintNormLanes(sHigh, tint);
        }
        if constexpr (mix == PixelMix::Replace) {
            _mm_storeu_si128(at, _mm_packus_epi16(sLow, sHigh));
            continue;
        }
        const __m128i low = MixLanes<mix>(_mm_unpacklo_epi8(d, zero), sLow);
        const __m128i high = MixLanes<mix>(_mm_unpackhi_epi8(d, zero), sHigh);
        const __m128i mixed = _mm_packus_epi16(low, high);   // sums over 255 saturate, as the renderer's do
        _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(alphaBytes, mixed), _mm_and_si128(alphaBytes, d)));
    }
    return done;
}
#endif

// Rows of pixels, `count` to a row, each row `destStride` bytes below the last in the surface
// and `sourceStride` in the picture.
struct Rows {
    std::uint8_t* dest = nullptr;
    std::size_t destStride = 0;
    const std::uint8_t* source = nullptr;
    std::size_t sourceStride = 0;
    int count = 0, rows = 0;
    PixelTint tint;
};

// The rows blended by the loop made for their blend mode and tint, chosen once for them all.
template <PixelMix mix, bool tinted>
void MixRowsOf(const Rows& r) {
    const PixelTint t = r.tint;
#if defined(__SSE2__)
    const __m128i lanes = _mm_setr_epi16(t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a);
#endif
    for (int y = 0; y < r.rows; ++y) {
        std::uint8_t* dest = r.dest + r.destStride * static_cast<std::size_t>(y);
        const std::uint8_t* source = r.source + r.sourceStride * static_cast<std::size_t>(y);
        if constexpr (mix == PixelMix::Replace && !tinted) {
            std::memcpy(dest, source, static_cast<std::size_t>(r.count) * 4);
            continue;
        }
        int done = 0;
#if defined(__SSE2__)
        done = MixVectorsOf<mix, tinted>(dest, source, r.count, lanes);
#endif
        for (; done < r.count; ++done) {
            const std::uint8_t* s = source + static_cast<std::size_t>(done) * 4;
            if constexpr (tinted) {
                const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(TintNorm8(s[0], t.b)),
                                               static_cast<std::uint8_t>(TintNorm8(s[1], t.g)),
                                               static_cast<std::uint8_t>(TintNorm8(s[2], t.r)),
                                               static_cast<std::uint8_t>(TintNorm8(s[3], t.a))};
                MixPixel(mix, dest + static_cast<std::size_t>(done) * 4, bytes);
            } else {
                MixPixel(mix, dest + static_cast<std::size_t>(done) * 4, s);
            }
        }
    }
}

template <PixelMix mix>
void MixRowsOf(const Rows& r, bool tinted) {
    if (tinted) MixRowsOf<mix, true>(r);
    else MixRowsOf<mix, false>(r);
}

void MixRows(PixelMix mix, Rows r) {
    if (r.count <= 0 || r.rows <= 0) return;
    // The deep water's blend and the multiplying one take no alpha from the picture: a tint of
    // the alpha alone changes nothing they give.
    if (mix == PixelMix::SourcePlusDestSquared || mix == PixelMix::Multiply) r.tint.a = 255;
    const bool tinted = !(r.tint.r == 255 && r.tint.g == 255 && r.tint.b == 255 && r.tint.a == 255);
    switch (mix) {
        case PixelMix::Replace: MixRowsOf<PixelMix::Replace>(r, tinted); break;
        case PixelMix::Ordinary: MixRowsOf<PixelMix::Ordinary>(r, tinted); break;
        case PixelMix::Multiply: MixRowsOf<PixelMix::Multiply>(r, tinted); break;
        case PixelMix::Glow: MixRowsOf<PixelMix::Glow>(r, tinted); break;
        case PixelMix::SourcePlusDestSquared: MixRowsOf<PixelMix::SourcePlusDestSquared>(r, tinted); break;
    }
}

}  // namespace

void MixPixels(PixelMix mix, std::uint8_t* dest, const std::uint8_t* source, int count, PixelTint tint) {
    MixRows(mix, {.dest = dest, .source = source, .count = count, .rows = 1, .tint = tint});
}

void MixRun(std::uint8_t* surface, int surfaceWidth, const PixelRun& run) {
    if (run.turned) {
        MixTurnedQuad(surface, surfaceWidth, *run.turned, run.texels, run.texelsWide, run.texelsHigh, run.mix, run.tint,
                      run.left, run.top, run.right, run.bottom);
        return;
    }
    const std::size_t destStride = static_cast<std::size_t>(surfaceWidth) * 4;
    const std::size_t sourceStride = static_cast<std::size_t>(run.texelsWide) * 4;
    MixRows(run.mix, {.dest = surface + destStride * static_cast<std::size_t>(run.top) +
                              static_cast<std::size_t>(run.left) * 4,
                      .destStride = destStride,
                      .source = run.texels + sourceStride * static_cast<std::size_t>(run.texelTop) +
                                static_cast<std::size_t>(run.texelLeft) * 4,
                      .sourceStride = sourceStride,
                      .count = run.right - run.left,
                      .rows = run.bottom - run.top,
                      .tint = run.tint});
}

void MixRuns(std::uint8_t* surface, int surfaceWidth, const std::vector<PixelRun>& runs) {
    int top = 0, bottom = 0;
    long long turnedArea = 0;
    for (const PixelRun& run : runs) {
        if (run.right <= run.left || run.bottom <= run.top) continue;
        top = top < bottom ? std::min(top, run.top) : run.top;
        bottom = std::max(bottom, run.bottom);
        if (run.turned) turnedArea += static_cast<long long>(run.right - run.left) * (run.bottom - run.top);
    }
    // A band of rows at a time, every run over it in order, so that the band stays in the
    // processor's cache from the first picture to the last instead of going out to memory
    // and back for each.
    constexpr int BandRows = 16;
    const auto mixBands = [&](int first, int every) {
        for (int band = top + first * BandRows; band < bottom; band += every * BandRows) {
            const int bandBottom = std::min(bottom, band + BandRows);
            for (const PixelRun& run : runs) {
                PixelRun part = run;
                part.top = std::max(run.top, band);
                part.bottom = std::min(run.bottom, bandBottom);
                if (part.bottom <= part.top) continue;
                part.texelTop = run.texelTop + part.top - run.top;
                MixRun(surface, surfaceWidth, part);
            }
        }
    };
    // Bands never share a pixel, so two threads can take every other band each, and every
    // pixel still meets its runs in order. Worth a thread only where many turned pictures are
    // filtered, enough to outweigh starting one (tens of microseconds): the water thick with
    // ripples, a sky full of rocks.
    constexpr long long TwoThreadsFrom = 250000;
    if (turnedArea >= TwoThreadsFrom && bottom - top > BandRows && std::thread::hardware_concurrency() > 1) {
        try {
            std::thread other(mixBands, 1, 2);
            mixBands(0, 2);
            other.join();
            return;
        } catch (const std::system_error&) {
            // No thread to be had: the bands one after another, below.
        }
    }
    mixBands(0, 1);
}
