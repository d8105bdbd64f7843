// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/processor_blend.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The pixel program's conversions: a byte becomes a fraction by one multiplication by 1/255
// in single floats; a fraction becomes a byte by scaling it by 255/256 and adding 2^15, which
// leaves the nearest byte (ties to even) in the low bits of the sum.
float ToFraction(std::uint8_t byte) { return static_cast<float>(byte) * static_cast<float>(1.0 / 255.0); }

std::uint8_t ToByte(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    volatile float scaled = fraction * static_cast<float>(255.0 / 256.0);   // rounded as the renderer rounds it
    const float sum = scaled + 32768.0f;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &sum, sizeof bits);
    return static_cast<std::uint8_t>(bits & 0xFF);
}

using TintTable = std::array<std::uint8_t, 256 * 256>;   // [tint * 256 + texel]

const TintTable& Tinted() {
    static const TintTable table = [] {
        TintTable t{};
        for (unsigned tint = 0; tint < 256; ++tint)
            for (unsigned texel = 0; texel < 256; ++texel)
                t[tint * 256 + texel] = ToByte(ToFraction(static_cast<std::uint8_t>(texel)) *
                                               ToFraction(static_cast<std::uint8_t>(tint)));
        return t;
    }();
    return table;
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
__m128i MixLanes(PixelMix mix, __m128i d, __m128i s) {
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

// Four texels' bytes tinted as the pixel program tints them (ToByte of the product of the
// fractions), in single floats as it works them, so every byte comes out the same.
__m128i TintLanes(__m128i texels, __m128 tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128 byteToFraction = _mm_set1_ps(static_cast<float>(1.0 / 255.0));
    const __m128 fractionToScaled = _mm_set1_ps(static_cast<float>(255.0 / 256.0));
    const __m128 roundingBias = _mm_set1_ps(32768.0f);
    const __m128i lowByte = _mm_set1_epi32(0xFF);
    const auto tintPixel = [&](__m128i widened) {
        __m128 f = _mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(widened), byteToFraction), tint);
        f = _mm_min_ps(_mm_max_ps(f, _mm_setzero_ps()), _mm_set1_ps(1.0f));
        f = _mm_add_ps(_mm_mul_ps(f, fractionToScaled), roundingBias);
        return _mm_and_si128(_mm_castps_si128(f), lowByte);
    };
    const __m128i low = _mm_unpacklo_epi8(texels, zero), high = _mm_unpackhi_epi8(texels, zero);
    const __m128i p0 = tintPixel(_mm_unpacklo_epi16(low, zero)), p1 = tintPixel(_mm_unpackhi_epi16(low, zero));
    const __m128i p2 = tintPixel(_mm_unpacklo_epi16(high, zero)), p3 = tintPixel(_mm_unpackhi_epi16(high, zero));
    return _mm_packus_epi16(_mm_packs_epi32(p0, p1), _mm_packs_epi32(p2, p3));
}

// Four pixels at a time, their texels tinted first when `tint` is given (blue, green, red,
// alpha fractions); returns how many were blended.
int MixVectors(PixelMix mix, std::uint8_t* dest, const std::uint8_t* source, int count, const __m128* tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int done = 0;
    for (; done + 4 <= count; done += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(dest + static_cast<std::size_t>(done) * 4);
        const __m128i d = _mm_loadu_si128(at);
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + static_cast<std::size_t>(done) * 4));
        if (tint) s = TintLanes(s, *tint);
        if (mix == PixelMix::Replace) {
            _mm_storeu_si128(at, s);
            continue;
        }
        const __m128i low = MixLanes(mix, _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
        const __m128i high = MixLanes(mix, _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
        const __m128i mixed = _mm_packus_epi16(low, high);   // sums over 255 saturate, as the renderer's do
        _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(alphaBytes, mixed), _mm_and_si128(alphaBytes, d)));
    }
    return done;
}
#endif

void MixUntinted(PixelMix mix, std::uint8_t* dest, const std::uint8_t* source, int count) {
    if (mix == PixelMix::Replace) {
        std::memcpy(dest, source, static_cast<std::size_t>(count) * 4);
        return;
    }
    int done = 0;
#if defined(__SSE2__)
    done = MixVectors(mix, dest, source, count, nullptr);
#endif
    for (; done < count; ++done) MixPixel(mix, dest + done * 4, source + done * 4);
}

}  // namespace

void MixPixels(PixelMix mix, std::uint8_t* dest, const std::uint8_t* source, int count, PixelTint tint) {
    // The deep water's blend and the multiplying one take no alpha from the picture: a tint of
    // the alpha alone changes nothing they give.
    if (mix == PixelMix::SourcePlusDestSquared || mix == PixelMix::Multiply) tint.a = 255;
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
        MixUntinted(mix, dest, source, count);
        return;
    }
    int done = 0;
#if defined(__SSE2__)
    const __m128 fractions = _mm_setr_ps(ToFraction(tint.b), ToFraction(tint.g), ToFraction(tint.r), ToFraction(tint.a));
    done = MixVectors(mix, dest, source, count, &fractions);
#endif
    // The row's last pixels, tinted by the table.
    const TintTable& table = Tinted();
    const std::uint8_t* byTint[4] = {&table[tint.b * 256u], &table[tint.g * 256u], &table[tint.r * 256u],
                                     &table[tint.a * 256u]};
    for (; done < count; ++done) {
        const std::uint8_t* s = source + static_cast<std::size_t>(done) * 4;
        const std::uint8_t tinted[4] = {byTint[0][s[0]], byTint[1][s[1]], byTint[2][s[2]], byTint[3][s[3]]};
        MixPixel(mix, dest + static_cast<std::size_t>(done) * 4, tinted);
    }
}

void MixRun(std::uint8_t* surface, int surfaceWidth, const PixelRun& run) {
    const int count = run.right - run.left;
    if (count <= 0) return;
    for (int y = run.top; y < run.bottom; ++y) {
        std::uint8_t* dest = surface + (static_cast<std::size_t>(y) * surfaceWidth + run.left) * 4;
        const std::uint8_t* source =
            run.texels + (static_cast<std::size_t>(run.texelTop + y - run.top) * run.texelsWide + run.texelLeft) * 4;
        MixPixels(run.mix, dest, source, count, run.tint);
    }
}

void MixRuns(std::uint8_t* surface, int surfaceWidth, const std::vector<PixelRun>& runs) {
    int top = 0, bottom = 0;
    for (const PixelRun& run : runs) {
        if (run.right <= run.left || run.bottom <= run.top) continue;
        top = top < bottom ? std::min(top, run.top) : run.top;
        bottom = std::max(bottom, run.bottom);
    }
    // A band of rows at a time, every run over it in order, so that the band stays in the
    // processor's cache from the first picture to the last instead of going out to memory
    // and back for each.
    constexpr int BandRows = 16;
    for (int band = top; band < bottom; band += BandRows) {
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
}
