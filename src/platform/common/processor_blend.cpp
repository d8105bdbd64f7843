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

constexpr int Chunk = 256;   // pixels of a tinted picture tinted together, on the stack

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

// Four pixels at a time; returns how many were blended.
int MixVectors(PixelMix mix, std::uint8_t* dest, const std::uint8_t* source, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int done = 0;
    for (; done + 4 <= count; done += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(dest + static_cast<std::size_t>(done) * 4);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + static_cast<std::size_t>(done) * 4));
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
    done = MixVectors(mix, dest, source, count);
#endif
    for (; done < count; ++done) MixPixel(mix, dest + done * 4, source + done * 4);
}

}  // namespace

void MixPixels(PixelMix mix, std::uint8_t* dest, const std::uint8_t* source, int count, PixelTint tint) {
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
        MixUntinted(mix, dest, source, count);
        return;
    }
    const TintTable& table = Tinted();
    const std::uint8_t* byTint[4] = {&table[tint.b * 256u], &table[tint.g * 256u], &table[tint.r * 256u],
                                     &table[tint.a * 256u]};
    std::uint8_t tinted[Chunk * 4];
    for (int done = 0; done < count; done += Chunk) {
        const int n = std::min(Chunk, count - done);
        const std::uint8_t* s = source + static_cast<std::size_t>(done) * 4;
        for (int i = 0; i < n * 4; ++i) tinted[i] = byTint[i & 3][s[i]];
        MixUntinted(mix, dest + static_cast<std::size_t>(done) * 4, tinted, n);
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
