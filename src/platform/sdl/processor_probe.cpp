// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/processor_probe.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/common/processor_blend.h"
#include "platform/common/processor_turned.h"
#include "platform/common/quad_geometry.h"

namespace {

// Cached probe answers, where Unknown means not probed yet. The blend answer is kept for one
// renderer pointer. The turned answer is kept for one renderer and one output size; any other
// renderer or size probes again.
enum class Answer { Unknown, Same, Different };
Answer Seen = Answer::Unknown;
SDL_Renderer* SeenOn = nullptr;
Answer TurnedSeen = Answer::Unknown;
SDL_Renderer* TurnedSeenOn = nullptr;
int TurnedSeenWide = 0, TurnedSeenHigh = 0;

// Each probe picture is 64 x 64 texels, so 16384 bytes at four bytes a texel.
constexpr int Side = 64;

// A picture as SDL's ABGR8888 texture holds it (red, green, blue, alpha bytes) and the same
// pixels as blue, green, red, alpha rows for MixPixels.
struct ProbePicture {
    std::vector<std::uint8_t> rgba, bgra;
};

// Calls `texel` for each (x, y) row by row, writing four red, green, blue, alpha bytes at (y *
// Side + x) * 4. It then builds the blue, green, red, alpha copy by swapping bytes 0 and 2 of each
// texel, so {10, 20, 30, 40} becomes {30, 20, 10, 40}.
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

// Returns a static texture holding the picture's RGBA bytes, with rows 256 bytes apart, or nullptr
// when creation or upload fails. A texture whose upload failed is destroyed first, and the caller
// destroys the one returned.
SDL_Texture* Texture(SDL_Renderer* renderer, const ProbePicture& picture) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, Side, Side);
    if (t && SDL_UpdateTexture(t, nullptr, picture.rgba.data(), Side * 4) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}

// The picture drawn over: colours and alphas that differ texel to texel in every byte.
ProbePicture OverPicture() {
    // Values wrap modulo 256 through the casts. At x = 3, y = 2: red 11, green 13, blue 313
    // wrapped to 57, alpha 39 + 14 + (6 >> 3 = 0) = 53.
    return Picture([](int x, int y, std::uint8_t* p) {
        p[0] = static_cast<std::uint8_t>(y * 4 + 3);
        p[1] = static_cast<std::uint8_t>(x * 4 + 1);
        p[2] = static_cast<std::uint8_t>(x * 37 + y * 101);
        p[3] = static_cast<std::uint8_t>(x * 13 + y * 7 + (x * y >> 3));
    });
}

bool Probe(SDL_Renderer* renderer, const ProbeModes& modes) {
    // Every colour byte over every other in steps, and alphas spread over the square.
    const ProbePicture under = Picture([](int x, int y, std::uint8_t* p) {
        p[0] = static_cast<std::uint8_t>(x * 4 + y / 16);
        p[1] = static_cast<std::uint8_t>(y * 4 + x / 16);
        p[2] = static_cast<std::uint8_t>((x * 7) ^ (y * 5));
        p[3] = 255;
    });
    const ProbePicture over = OverPicture();
    struct Case {
        SDL_BlendMode mode;
        PixelMix mix;
        PixelTint tint;
    };
    // Each case pairs the renderer's blend mode with the mix MixPixels must match, plus a tint
    // applied as colour and alpha modulation. A white, opaque tint tests the mode alone; the
    // others test rounding of faded alpha and of colour modulation.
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
    // The probe counts as matching only if all three textures exist and the target switch
    // succeeded; otherwise the answer is Different.
    bool same = target && underTexture && overTexture && SDL_SetRenderTarget(renderer, target) == 0;
    if (same) {
        std::vector<std::uint8_t> read(static_cast<std::size_t>(Side) * Side * 4);
        // The under picture is copied with no blending, so its bytes replace the cleared black
        // exactly.
        SDL_SetTextureBlendMode(underTexture, SDL_BLENDMODE_NONE);
        for (const Case& c : cases) {
            // Each case starts from opaque black drawn without blending, so no case sees the one
            // before it.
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
            // The expected bytes are built from under's own bytes, not from what was read back, so
            // an inexact copy of the under picture also fails the probe.
            std::vector<std::uint8_t> expected = under.bgra;
            MixPixels(c.mix, expected.data(), over.bgra.data(), Side * Side, c.tint);
            // Compares all 16384 bytes, alpha included; the first mismatch or failed read ends the
            // loop with false.
            if (read != expected) {
                same = false;
                break;
            }
        }
        SDL_SetRenderTarget(renderer, before);
    }
    // The textures are destroyed whatever the outcome; any of them may be null.
    if (overTexture) SDL_DestroyTexture(overTexture);
    if (underTexture) SDL_DestroyTexture(underTexture);
    if (target) SDL_DestroyTexture(target);
    return same;
}

// Draws into the renderer's current target, the back buffer, after clearing all of it to the under
// colour, so the frame must be drawn whole afterwards. Outputs smaller than 320 x 240 are answered
// false without drawing.
bool ProbeTurned(SDL_Renderer* renderer, const ProbeModes& modes, int width, int height) {
    if (width < 320 || height < 240) return false;  // room for the cases, apart at each edge
    const ProbePicture over = OverPicture();
    SDL_Texture* texture = Texture(renderer, over);
    // Linear scaling makes the renderer filter texels, which MixTurnedQuad must reproduce.
    if (!texture || SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return false;
    }
    struct Case {
        SDL_BlendMode mode;
        PixelMix mix;
        int x, y, wide, high, alpha;
        float angle;
        bool fromRight, fromBottom;  // x, y from the window's right and bottom edges
    };
    // Unturned and at right angles with odd sides (corners on half pixels, pixel centres on
    // edges), turned freely, magnified and minified, and cut where they leave the window, on
    // each of its four sides.
    const Case cases[] = {
        {modes.glow, PixelMix::Glow, 10, 10, 97, 75, 255, 0.0f, false, false},
        {modes.glow, PixelMix::Glow, 130, 30, 101, 56, 61, 90.0f, false, false},
        {modes.glow, PixelMix::Glow, 250, 20, 45, 45, 200, 270.0f, false, false},
        {modes.glow, PixelMix::Glow, 40, 110, 80, 110, 220, 33.7f, false, false},
        {modes.ordinary, PixelMix::Ordinary, 170, 120, 90, 60, 100, 200.25f, false, false},
        {modes.ordinary, PixelMix::Ordinary, -30, -25, 90, 70, 230, 21.3f, false, false},
        {modes.glow, PixelMix::Glow, -20, 160, 60, 70, 255, 150.0f, false, false},
        {modes.ordinary, PixelMix::Ordinary, 64, 30, 101, 88, 255, 0.0f, true, false},
        {modes.glow, PixelMix::Glow, 200, 68, 97, 150, 180, 163.0f, false, true},
        {modes.glow, PixelMix::Glow, 70, 60, 140, 130, 255, 205.0f, true, true},
    };
    const DrawingSpace window{width, height, true};
    // In blue, green, red, alpha order, so the clear below passes indices 2, 1, 0, 3: red 40,
    // green 80, blue 120.
    const std::uint8_t under[4] = {120, 80, 40, 255};  // blue, green, red, alpha
    std::vector<std::uint8_t> expected(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < expected.size(); i += 4) std::copy(under, under + 4, &expected[i]);
    // The draw colour and draw blend mode are saved here and put back at the end, because the
    // clear changes the colour.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode drawMode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &drawMode);
    SDL_SetRenderDrawColor(renderer, under[2], under[1], under[0], under[3]);
    SDL_RenderClear(renderer);
    bool same = true;
    // Two triangles, 0-1-2 and 0-2-3, cover the four corners PlacePicture gives.
    static constexpr int Indices[6] = {0, 1, 2, 0, 2, 3};
    for (const Case& c : cases) {
        // For example, a width of 320 with fromRight and x = 64 places the quad at 256, so its
        // 101-pixel width runs past the right edge.
        const int x = c.fromRight ? width - c.x : c.x, y = c.fromBottom ? height - c.y : c.y;
        const PlacedPicture p = PlacePicture(x, y, c.wide, c.high, c.angle);
        TurnedQuad quad;
        // A quad that cannot be set up ends the probe as false; the read-back is skipped, and the
        // state is still restored below.
        if (!SetUpTurnedQuad(window, p.x, p.y, p.u, p.v, quad)) {
            same = false;
            break;
        }
        // The vertex colour acts as the tint: white with the case's alpha, the same tint passed to
        // MixTurnedQuad.
        const SDL_Color colour{255, 255, 255, static_cast<Uint8>(c.alpha)};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) vertices[i] = {{p.x[i], p.y[i]}, colour, {p.u[i], p.v[i]}};
        SDL_SetTextureBlendMode(texture, c.mode);
        SDL_RenderGeometry(renderer, texture, vertices, 4, Indices, 6);
        // The expected bytes are updated quad by quad in drawing order, so later quads blend over
        // earlier ones just as on screen.
        MixTurnedQuad(expected.data(), width, quad, over.bgra.data(), Side, Side, c.mix,
                      {255, 255, 255, static_cast<std::uint8_t>(c.alpha)}, 0, 0, width, height);
    }
    std::vector<std::uint8_t> read(expected.size());
    // The back buffer is read only if every quad was set up.
    same = same && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), width * 4) == 0;
    // The window may have no alpha of its own: colours only.
    for (std::size_t i = 0; same && i < read.size(); i += 4)
        same = read[i] == expected[i] && read[i + 1] == expected[i + 1] && read[i + 2] == expected[i + 2];
    // Restores the draw state saved above; the texture's own blend mode is not restored because
    // the texture is destroyed.
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, drawMode);
    SDL_DestroyTexture(texture);
    return same;
}

}  // namespace

// No renderer, or a processor that cannot turn pictures, always gives false. Without `mayDraw`, an
// unprobed renderer or size gives false without caching, so a later call with `mayDraw` still
// probes. A new size replaces the cached one, so alternating sizes probe each time.
bool TurnedPicturesSeenToMatch(SDL_Renderer* renderer, const ProbeModes& modes, int width, int height, bool mayDraw) {
    if (!renderer || !ProcessorCanTurnPictures()) return false;
    if (TurnedSeen == Answer::Unknown || TurnedSeenOn != renderer || TurnedSeenWide != width ||
        TurnedSeenHigh != height) {
        if (!mayDraw) return false;
        TurnedSeen = ProbeTurned(renderer, modes, width, height) ? Answer::Same : Answer::Different;
        TurnedSeenOn = renderer;
        TurnedSeenWide = width;
        TurnedSeenHigh = height;
    }
    return TurnedSeen == Answer::Same;
}

bool ProcessorBlendSeenToMatch(SDL_Renderer* renderer, const ProbeModes& modes) {
    if (!renderer) return false;
    // Only the renderer keys the cache: a later call with other `modes` gets the first answer.
    if (Seen == Answer::Unknown || SeenOn != renderer) {
        Seen = Probe(renderer, modes) ? Answer::Same : Answer::Different;
        SeenOn = renderer;
    }
    return Seen == Answer::Same;
}

// The cached sizes are left as they are; they are never compared while TurnedSeen is Unknown.
void ForgetProcessorProbe() {
    Seen = Answer::Unknown;
    SeenOn = nullptr;
    TurnedSeen = Answer::Unknown;
    TurnedSeenOn = nullptr;
}
