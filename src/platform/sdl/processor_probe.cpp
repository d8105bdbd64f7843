// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/processor_probe.h"

#include <cstdint>
#include <vector>

#include "platform/common/processor_blend.h"

namespace {

enum class Answer { Unknown, Same, Different };
Answer Seen = Answer::Unknown;
SDL_Renderer* SeenOn = nullptr;

constexpr int Side = 64;

// A picture as SDL's ABGR8888 texture holds it (red, green, blue, alpha bytes) and the same
// pixels as blue, green, red, alpha rows for MixPixels.
struct ProbePicture {
    std::vector<std::uint8_t> rgba, bgra;
};

template <typename F>
ProbePicture Picture(F texel) {
    ProbePicture p;
    p.rgba.resize(static_cast<std::size_t>(Side) * Side * 4);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) texel(x, y, &p.rgba[(static_cast<std::size_t>(y) * Side + x) * 4]);
    p.bgra = p.rgba;
    for (std::size_t i = 0; i < p.bgra.size(); i += 4) std::swap(p.bgra[i], p.bgra[i + 2]);
    return p;
}

SDL_Texture* Texture(SDL_Renderer* renderer, const ProbePicture& picture) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, Side, Side);
    if (t && SDL_UpdateTexture(t, nullptr, picture.rgba.data(), Side * 4) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}

bool Probe(SDL_Renderer* renderer, const ProbeModes& modes) {
    // Every colour byte over every other in steps, and alphas spread over the square.
    const ProbePicture under = Picture([](int x, int y, std::uint8_t* p) {
        p[0] = static_cast<std::uint8_t>(x * 4 + y / 16);
        p[1] = static_cast<std::uint8_t>(y * 4 + x / 16);
        p[2] = static_cast<std::uint8_t>((x * 7) ^ (y * 5));
        p[3] = 255;
    });
    const ProbePicture over = Picture([](int x, int y, std::uint8_t* p) {
        p[0] = static_cast<std::uint8_t>(y * 4 + 3);
        p[1] = static_cast<std::uint8_t>(x * 4 + 1);
        p[2] = static_cast<std::uint8_t>(x * 37 + y * 101);
        p[3] = static_cast<std::uint8_t>(x * 13 + y * 7 + (x * y >> 3));
    });
    struct Case {
        SDL_BlendMode mode;
        PixelMix mix;
        PixelTint tint;
    };
    const Case cases[] = {
        {modes.ordinary, PixelMix::Ordinary, {255, 255, 255, 255}},
        {modes.ordinary, PixelMix::Ordinary, {255, 255, 255, 100}},
        {modes.ordinary, PixelMix::Ordinary, {64, 192, 255, 37}},
        {modes.multiply, PixelMix::Multiply, {255, 255, 255, 255}},
        {modes.glow, PixelMix::Glow, {255, 255, 255, 61}},
        {modes.sourcePlusDestSquared, PixelMix::SourcePlusDestSquared, {255, 255, 255, 128}},
        {modes.sourcePlusDestSquared, PixelMix::SourcePlusDestSquared, {192, 128, 64, 255}},
    };
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Side, Side);
    SDL_Texture* underTexture = Texture(renderer, under);
    SDL_Texture* overTexture = Texture(renderer, over);
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    bool same = target && underTexture && overTexture && SDL_SetRenderTarget(renderer, target) == 0;
    if (same) {
        std::vector<std::uint8_t> read(static_cast<std::size_t>(Side) * Side * 4);
        SDL_SetTextureBlendMode(underTexture, SDL_BLENDMODE_NONE);
        for (const Case& c : cases) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, underTexture, nullptr, nullptr);
            SDL_SetTextureBlendMode(overTexture, c.mode);
            SDL_SetTextureColorMod(overTexture, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(overTexture, c.tint.a);
            SDL_RenderCopy(renderer, overTexture, nullptr, nullptr);
            // ARGB8888 is blue, green, red and alpha bytes, MixPixels' order.
            if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), Side * 4) != 0) {
                same = false;
                break;
            }
            std::vector<std::uint8_t> expected = under.bgra;
            MixPixels(c.mix, expected.data(), over.bgra.data(), Side * Side, c.tint);
            if (read != expected) {
                same = false;
                break;
            }
        }
        SDL_SetRenderTarget(renderer, before);
    }
    if (overTexture) SDL_DestroyTexture(overTexture);
    if (underTexture) SDL_DestroyTexture(underTexture);
    if (target) SDL_DestroyTexture(target);
    return same;
}

}  // namespace

bool ProcessorBlendSeenToMatch(SDL_Renderer* renderer, const ProbeModes& modes) {
    if (!renderer) return false;
    if (Seen == Answer::Unknown || SeenOn != renderer) {
        Seen = Probe(renderer, modes) ? Answer::Same : Answer::Different;
        SeenOn = renderer;
    }
    return Seen == Answer::Same;
}

void ForgetProcessorProbe() {
    Seen = Answer::Unknown;
    SeenOn = nullptr;
}
