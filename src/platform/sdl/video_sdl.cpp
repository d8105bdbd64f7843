// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface on SDL2's OpenGL renderer. Quads are two triangles drawn with
// SDL_RenderGeometry, tinted and faded per vertex; blend modes are custom SDL blend modes
// whose alpha factors keep the back buffer's alpha at 1, so glows add light as they should.
//
// A frame's drawing is written down as it is asked for and handed to the renderer when the
// frame is presented. A frame written exactly like the one last presented (a still hub, a
// settled notepad page) would give the same pixels, so it is neither drawn nor presented and
// the window keeps showing the last one: a still screen costs a software renderer nothing.
//
// A frame that is drawn is first planned (frame_plan.h): what later pictures cover for certain
// is not drawn, clear squares of a picture are left out and solid ones copied without blending.
// A scene's still backdrop, written between BeginLayer and EndLayer right after the clear, is
// kept as a copy of the surface once it has stood still for a few frames, and shown with one copy
// while the frame begins with the very same drawing. Every one of these gives the pixels that
// drawing every quad whole gives; DrawPlainly (or QB_PLAIN_DRAWING=1) draws that way, so tests
// and benchmarks can compare the two. Where OpenGL can blit (pixel_copies.h), the kept layer and
// the solid pieces of a backdrop drawn in pieces frame after frame are copied into the window
// rather than drawn: the same pixels, for a memory copy on a software renderer. On Mesa's
// llvmpipe, where most of a frame's pixels would be blended from pictures laid one texel to a
// pixel (game 4's lake and the question panel over it), those pictures are blended on the
// processor with llvmpipe's own 8-bit arithmetic (processor_blend.h) and copied in at once;
// so are turned and stretched ones (game 4's ripples), with llvmpipe's own steps for covering
// and filtering (processor_turned.h), once a probe has seen it give the same bytes.
//
// Where the back buffer keeps the frame last presented (a surface that presenting never swaps,
// or a driver seen to keep it: BackBufferWatch), a frame is drawn only in the squares where it
// differs from that one (frame_damage.h): a gem drifting over a still sky costs the squares it
// crosses, not the sky.
#include <SDL2/SDL.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/common/frame_damage.h"
#include "platform/common/frame_plan.h"
#include "platform/common/picture_cells.h"
#include "platform/common/processor_blend.h"
#include "platform/common/processor_turned.h"
#include "platform/common/quad_geometry.h"
#include "platform/pictures.h"
#include "platform/sdl/pixel_copies.h"
#include "platform/sdl/processor_probe.h"
#include "platform/sdl/sdl_video.h"
#include "platform/video.h"

SDL_BlendMode Compose(BlendFactor source, BlendFactor dest);

namespace {

struct Quad {
    SDL_Texture* texture = nullptr;
    QuadShape shape;
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;   // the mode last given to the texture
    bool opaque = false;   // every pixel has alpha 255
    int textureWidth = 0, textureHeight = 0;
    // The smallest rectangle of texels that holds every texel with some alpha (left, top,
    // right, bottom; right <= left when the picture is wholly clear).
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    PictureCells cells;   // which squares of the picture are clear, solid or white
    SDL_ScaleMode scale = SDL_ScaleModeLinear;   // the filtering last given to the texture
    // The picture kept for copying its solid pieces, once it has been drawn in pieces for a
    // while (a scene's backdrop); let go when it has not been for a while.
    CopyPicture copy;
    bool copyRefused = false;   // the driver would not make one: not asked again
    int piecedSince = -1, piecedLast = -1;   // frames (counted by presents) of its run of pieces
    std::uint64_t piecedAt = 0;              // when it was last drawn in pieces (TickCount)
    // The picture's texels on the processor (blue, green, red, alpha rows), while frames have
    // it blended there; let go when they have not for a while.
    std::vector<unsigned char> texels;
    bool texelsRefused = false;   // the driver would not give them: not asked again
    std::uint64_t texelsAt = 0;   // when a frame last had it blended on the processor
};

// One step of a frame's drawing. Every field is four bytes wide and steps are built from a
// zeroed record, so two frames compare byte for byte.
struct Step {
    int kind = 0;     // ClearStep, QuadStep, LayerBeginStep or LayerEndStep
    int quad = 0;     // the quad's handle
    int blend = 0;    // SDL_BlendMode given to the texture
    int scale = 0;    // SDL_ScaleMode given to the texture
    int meeting = 0;  // QuadMeeting: how the texels meet the pixels below
    Uint32 colour = 0;   // clear colour, or tint and alpha, as SDL_Color bytes
    float x[4] = {}, y[4] = {}, u[4] = {}, v[4] = {};   // the whole quad, as asked for
};
static_assert(sizeof(Step) == 6 * 4 + 16 * 4, "steps compare byte for byte: no padding");
constexpr int ClearStep = 1, QuadStep = 2, LayerBeginStep = 3, LayerEndStep = 4;

SDL_Window* Window = nullptr;
SDL_Renderer* Renderer = nullptr;
bool Windowed = true;
int SurfaceW = 1024, SurfaceH = 768;
std::vector<Quad> Quads(1);   // element 0 is "no quad"
SDL_BlendMode CurrentBlend = SDL_BLENDMODE_BLEND;
SDL_BlendMode OrdinaryBlend = SDL_BLENDMODE_INVALID;   // the custom mode for ordinary alpha blending
int FrameCap = 0;
std::uint64_t LastPresent = 0;
std::string CapturePath;
// Without a display (SDL's offscreen driver) a present swaps nothing, so the driver never
// hands its queued drawing to the GPU on its own and keeps it all in memory: finish each frame.
void (*FinishDrawing)() = nullptr;

std::vector<Step> Pending;   // the frame being written
std::size_t DrawnSteps = 0;  // how many of them the renderer already has (a read-back, a freed quad)
std::vector<Step> Shown;     // the frame last presented
bool ShownValid = false;
// Set by window events that may have spoiled what the window shows: the next frame is presented.
std::atomic<bool> RedrawWanted{true};
// Where the last presented frame went: the window's state, the output's size, and the part of
// it the surface was stretched onto (full screen's letterboxing).
struct Placement {
    Uint32 windowFlags = 0;
    int outputW = 0, outputH = 0;
    SDL_Rect viewport{0, 0, 0, 0};
    float scaleX = 1, scaleY = 1;
    bool operator==(const Placement& o) const {
        return windowFlags == o.windowFlags && outputW == o.outputW && outputH == o.outputH &&
               viewport.x == o.viewport.x && viewport.y == o.viewport.y && viewport.w == o.viewport.w &&
               viewport.h == o.viewport.h && scaleX == o.scaleX && scaleY == o.scaleY;
    }
};
Placement ShownPlacement;
bool SkipUnchanged = true;
int Presents = 0;

QuadMeeting CurrentMeeting = QuadMeeting::Ordinary;   // how the blend mode set last meets the pixels
bool Plain = false;   // every quad drawn whole, as asked for
FrameCheck EachFrameCheck = nullptr;
int OutputW = 0, OutputH = 0;   // the next window's size, when the surface is letterboxed into it

// The kept layer: a copy of the surface as it stood after a frame's clear and layer, and the
// drawing that made it; held for copying where copies are ready, else as a texture.
struct KeptLayer {
    Quad picture;
    CopyPicture copy;
    std::vector<Step> steps;   // the frame's steps from its clear to the layer's end
    Placement placement;
    bool valid = false;
};
KeptLayer Layer;
std::vector<Step> LastLayerSteps;   // the layer as the last frame drawn planned wrote it
int LayerStillFor = 0;              // frames since the layer last changed
// A layer is kept once it has stood still for this many frames: keeping it costs a read-back,
// and a layer that settles slowly (the hub's buttons easing into place) changes every few frames.
constexpr int KeepLayerAfter = 6;
std::atomic<bool> LayerSpoiled{false};   // the renderer lost its textures' contents

// Whether the back buffer still holds the frame last presented when the next one begins, so
// that a frame need only be drawn where it differs from that one.
BackBufferWatch BackWatch{BackBufferWatch::Lost};
std::atomic<bool> BackSpoiled{false};   // the renderer lost what it had drawn
// The picture read just before the last present, for the watch to find again, and where it was.
std::vector<unsigned char> PresentedPicture;
bool PictureToFind = false;
Placement PicturePlacement;

// The window flags whose change means the picture must be shown again: back from minimised or
// hidden, full screen entered or left, the display given back after another program held it.
constexpr Uint32 WindowStateFlags = SDL_WINDOW_SHOWN | SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED |
                                    SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP |
                                    SDL_WINDOW_INPUT_FOCUS;

int SDLCALL WatchWindow(void*, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_MOVED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: RedrawWanted = true; break;
            default: break;
        }
    } else if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET ||
               event->type == SDL_DISPLAYEVENT) {
        RedrawWanted = true;
        if (event->type != SDL_DISPLAYEVENT) {
            LayerSpoiled = true;
            BackSpoiled = true;
        }
    }
    return 1;
}

SDL_BlendFactor ToSdl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SourceColour: return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::DestColour: return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::SourceAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::DestAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    }
    return SDL_BLENDFACTOR_ONE;
}

Quad* Find(int quad) {
    if (quad <= 0 || quad >= static_cast<int>(Quads.size()) || !Quads[quad].texture) return nullptr;
    return &Quads[quad];
}

// Whether the renderer stretches the surface onto its output (full screen's logical size on a
// monitor that is not 1024 x 768).
bool OutputScaled() {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(Renderer, &sx, &sy);
    return sx != 1.0f || sy != 1.0f;
}

Placement CurrentPlacement() {
    Placement p;
    p.windowFlags = SDL_GetWindowFlags(Window) & WindowStateFlags;
    if (SDL_GetRendererOutputSize(Renderer, &p.outputW, &p.outputH) != 0) p.outputW = p.outputH = -1;
    SDL_RenderGetViewport(Renderer, &p.viewport);
    SDL_RenderGetScale(Renderer, &p.scaleX, &p.scaleY);
    return p;
}

void Draw(int quad, Quad& q, const QuadCorner points[4], float u0, float v0, float u1, float v1, SDL_Color colour,
          bool exact = false) {
    if (!Renderer) return;
    // A picture drawn at its own size, unturned, on whole pixels samples its texels' centres:
    // plain sampling gives the same pixels as bilinear filtering, for less work. Stretched onto
    // a larger output the same picture is magnified, and only filtering keeps it smooth.
    const SDL_ScaleMode scale = exact && !OutputScaled() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    // An opaque picture at full alpha blended ordinarily covers what is below: the same pixels
    // come out with blending switched off, and a software renderer fills them much faster.
    SDL_BlendMode mode = CurrentBlend;
    QuadMeeting meeting = CurrentMeeting;
    if (mode == OrdinaryBlend && q.opaque && colour.a == 255) {
        mode = SDL_BLENDMODE_NONE;
        meeting = QuadMeeting::Replace;
    }
    // points: top-left, top-right, bottom-right, bottom-left of the texture
    const float u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
    Step step;
    step.kind = QuadStep;
    step.quad = quad;
    step.blend = static_cast<int>(mode);
    step.scale = static_cast<int>(scale);
    step.meeting = static_cast<int>(meeting);
    std::memcpy(&step.colour, &colour, sizeof step.colour);
    for (int i = 0; i < 4; ++i) {
        step.x[i] = points[i].x;
        step.y[i] = points[i].y;
        step.u[i] = u[i];
        step.v[i] = v[i];
    }
    Pending.push_back(step);
}

void Mark(int kind) {
    if (!Renderer) return;
    Step step;
    step.kind = kind;
    Pending.push_back(step);
}

Quad* StepQuad(const Step& step) {
    if (step.quad <= 0 || step.quad >= static_cast<int>(Quads.size()) || !Quads[step.quad].texture) return nullptr;
    return &Quads[step.quad];
}

bool SameSteps(const std::vector<Step>& a, const Step* b, std::size_t count) {
    return a.size() == count && (count == 0 || std::memcmp(a.data(), b, count * sizeof(Step)) == 0);
}

// Where the drawing goes while a frame is handed over: the renderer's own stretching is off
// and every position is given in output pixels, multiplied by the stretch exactly as the
// renderer would multiply it, so scissors and the kept layer can be placed on whole pixels.
struct Output {
    float scaleX = 1, scaleY = 1;
    SDL_Rect viewport{0, 0, 0, 0};   // in output pixels
    bool fillsOutput = true;         // no letterbox bars around the surface
    int outputH = 0;                 // the whole output's height
};

Output BeginOutput() {
    Output out;
    SDL_RenderGetScale(Renderer, &out.scaleX, &out.scaleY);
    SDL_RenderSetScale(Renderer, 1.0f, 1.0f);
    SDL_RenderGetViewport(Renderer, &out.viewport);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(Renderer, &w, &h) == 0)
        out.fillsOutput = out.viewport.x == 0 && out.viewport.y == 0 && out.viewport.w == w && out.viewport.h == h;
    else
        out.fillsOutput = false;
    out.outputH = h;
    return out;
}

void EndOutput(const Output& out) {
    SDL_RenderSetClipRect(Renderer, nullptr);
    SDL_RenderSetScale(Renderer, out.scaleX, out.scaleY);
}

void Geometry(Quad& q, SDL_BlendMode mode, SDL_ScaleMode scale, const SDL_Vertex* vertices, int count,
              const int* indices, int indexCount) {
    if (q.scale != scale) {
        SDL_RenderFlush(Renderer);   // draws already queued keep the filtering they were given
        SDL_SetTextureScaleMode(q.texture, scale);
        q.scale = scale;
    }
    if (q.blend != mode) {
        SDL_SetTextureBlendMode(q.texture, mode);
        q.blend = mode;
    }
    SDL_RenderGeometry(Renderer, q.texture, vertices, count, indices, indexCount);
}

void Clear(const Step& step) {
    SDL_Color colour;
    std::memcpy(&colour, &step.colour, sizeof colour);
    SDL_SetRenderDrawColor(Renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(Renderer);
}

const int QuadIndices[6] = {0, 1, 2, 0, 2, 3};

// One quad as it was asked for, at corners x, y (output pixels).
void WholeQuad(const Step& step, Quad& q, const float x[4], const float y[4], const float u[4], const float v[4]) {
    SDL_Color colour;
    std::memcpy(&colour, &step.colour, sizeof colour);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {x[i], y[i]};
        vertices[i].color = colour;
        vertices[i].tex_coord = {u[i], v[i]};
    }
    Geometry(q, static_cast<SDL_BlendMode>(step.blend), static_cast<SDL_ScaleMode>(step.scale), vertices, 4,
             QuadIndices, 6);
}

// The plain way: every quad whole, as asked for; a picture blended ordinarily one texel to a
// pixel only over the rectangle that holds its ink (clear texels there change nothing).
void DrawStepPlainly(const Step& step, const Output& out) {
    if (step.kind == ClearStep) {
        Clear(step);
        return;
    }
    if (step.kind != QuadStep) return;
    Quad* found = StepQuad(step);
    if (!found) return;
    Quad& q = *found;
    float x[4], y[4], u[4], v[4];
    for (int i = 0; i < 4; ++i) {
        x[i] = step.x[i];
        y[i] = step.y[i];
        u[i] = step.u[i];
        v[i] = step.v[i];
    }
    if (step.scale == SDL_ScaleModeNearest && static_cast<SDL_BlendMode>(step.blend) == OrdinaryBlend) {
        if (q.inkRight <= q.inkLeft || q.inkBottom <= q.inkTop) return;   // nothing would show
        const float left = x[0], top = y[0];
        const float w = static_cast<float>(q.textureWidth), h = static_cast<float>(q.textureHeight);
        const float l = static_cast<float>(q.inkLeft), t = static_cast<float>(q.inkTop);
        const float r = static_cast<float>(q.inkRight), b = static_cast<float>(q.inkBottom);
        x[0] = x[3] = left + l;
        x[1] = x[2] = left + r;
        y[0] = y[1] = top + t;
        y[2] = y[3] = top + b;
        u[0] = u[3] = l / w;
        u[1] = u[2] = r / w;
        v[0] = v[1] = t / h;
        v[2] = v[3] = b / h;
    }
    for (int i = 0; i < 4; ++i) {
        x[i] *= out.scaleX;
        y[i] *= out.scaleY;
    }
    WholeQuad(step, q, x, y, u, v);
}

void DrawPlainly(std::size_t from, std::size_t to, const Output& out) {
    for (std::size_t i = from; i < to; ++i) DrawStepPlainly(Pending[i], out);
}

// Copies what the surface shows now into the kept layer.
void KeepLayer(const std::vector<Step>& written, const Placement& where, const Output& out) {
    Layer.valid = false;
    const int w = out.viewport.w, h = out.viewport.h;
    if (w <= 0 || h <= 0) return;
    LayerStillFor = 0;   // tried again only after a few more still frames if this fails
    // In the renderer's own byte order, so that neither the read nor the upload converts.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return;
    if (Layer.picture.textureWidth != w || Layer.picture.textureHeight != h) {
        if (Layer.picture.texture) SDL_DestroyTexture(Layer.picture.texture);
        Layer.picture = Quad{};
        Layer.picture.textureWidth = w;
        Layer.picture.textureHeight = h;
        Layer.picture.opaque = true;
        Layer.picture.cells = SolidCells(w, h);
    }
    // ARGB8888 is blue, green, red and alpha bytes: the copy's own order.
    if (PixelCopiesReady() && FillCopyPicture(Layer.copy, w, h, pixels.data())) {
        if (Layer.picture.texture) SDL_DestroyTexture(Layer.picture.texture);
        Layer.picture.texture = nullptr;
    } else {
        FreeCopyPicture(Layer.copy);
        if (!Layer.picture.texture)
            Layer.picture.texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!Layer.picture.texture) return;
        if (SDL_UpdateTexture(Layer.picture.texture, nullptr, pixels.data(), w * 4) != 0) return;
    }
    LayerStillFor = KeepLayerAfter;
    Layer.steps = written;
    Layer.placement = where;
    Layer.valid = true;
}

PlanQuad ToPlan(const Step& step, const Quad& q, const Output& out) {
    PlanQuad p;
    p.meeting = static_cast<QuadMeeting>(step.meeting);
    SDL_Color colour;
    std::memcpy(&colour, &step.colour, sizeof colour);
    for (int i = 0; i < 4; ++i) {
        p.x[i] = step.x[i] * out.scaleX;
        p.y[i] = step.y[i] * out.scaleY;
        p.u[i] = step.u[i];
        p.v[i] = step.v[i];
    }
    p.textureWidth = q.textureWidth;
    p.textureHeight = q.textureHeight;
    p.cells = &q.cells;
    p.alpha = colour.a;
    p.untinted = colour.r == 255 && colour.g == 255 && colour.b == 255;
    p.nearest = step.scale == SDL_ScaleModeNearest;
    return p;
}

// The kept layer as one quad covering the surface, one texel to an output pixel.
PlanQuad LayerPlan(const Output& out) {
    PlanQuad p;
    p.meeting = QuadMeeting::Replace;
    const float w = static_cast<float>(out.viewport.w), h = static_cast<float>(out.viewport.h);
    const float x[4] = {0, w, w, 0}, y[4] = {0, 0, h, h}, u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        p.x[i] = x[i];
        p.y[i] = y[i];
        p.u[i] = u[i];
        p.v[i] = v[i];
    }
    p.textureWidth = out.viewport.w;
    p.textureHeight = out.viewport.h;
    p.cells = &Layer.picture.cells;
    p.nearest = true;
    return p;
}

// What a part of the plan is drawn from: a step of the frame, or the kept layer.
struct PlanSource {
    const Step* step = nullptr;   // nullptr: the kept layer
    Quad* quad = nullptr;
};

// A clear only fills the surface: the driver finishes it quickly before a copy.
bool IsClear(const PlanSource& source) { return source.step && source.step->kind == ClearStep; }

void ClipTo(const PixelRect& r) {
    const SDL_Rect clip{r.left, r.top, r.right - r.left, r.bottom - r.top};
    SDL_RenderSetClipRect(Renderer, &clip);
}

// The part of a frame blended on the processor (BlendOnProcessor), and the picture it is copied from.
struct ProcessorBlending {
    std::vector<unsigned char> pixels;   // the surface, blue, green, red, alpha rows
    CopyPicture picture;
    int framesInARow = 0;                // frames in a row worth blending there
    std::uint64_t usedAt = 0;            // TickCount
};
ProcessorBlending Blended;
constexpr int BlendOnProcessorAfter = 3;

// After this many frames in a row with solid pieces of a picture, the picture is kept for
// copying them; a copy not used for this many milliseconds is let go (a backdrop that went into
// the kept layer, a scene left).
constexpr int CopyPiecesAfter = 20;
constexpr std::uint64_t LetCopyGoAfterMs = 2000;

// The solid piece `rect` of a picture, from texel (texelLeft, texelTop), or its pixels inside
// `area`, copied from `picture`; false where it cannot be copied.
bool CopyPiece(const CopyPicture& picture, const PixelRect& rect, int texelLeft, int texelTop, const PixelRect* area,
               const Output& out) {
    const PixelRect r = area ? Intersect(rect, *area) : rect;
    if (r.Empty()) return true;
    return CopyToOutput(picture, texelLeft + r.left - rect.left, texelTop + r.top - rect.top, r.right - r.left,
                        r.bottom - r.top, out.viewport.x + r.left, out.viewport.y + r.top, out.outputH);
}

// The picture kept for copying `q`'s solid pieces, made once the picture has been drawn in pieces
// for CopyPiecesAfter frames in a row; nullptr until then.
const CopyPicture* PiecesCopy(Quad& q) {
    if (q.piecedLast != Presents) {   // the picture's first piece in this frame
        if (q.piecedLast != Presents - 1) q.piecedSince = Presents;
        q.piecedLast = Presents;
        q.piecedAt = TickCount();
    }
    if (!q.copy.Ready() && !q.copyRefused && Presents - q.piecedSince >= CopyPiecesAfter)
        q.copyRefused = !CopyTextureToPicture(q.copy, q.texture, q.textureWidth, q.textureHeight);
    return q.copy.Ready() ? &q.copy : nullptr;
}

// Lets go of the copies of pictures that have not been drawn in pieces for a while, and hands
// their memory back to the system (the allocator would keep it for the process).
void LetUnusedCopiesGo() {
    const std::uint64_t now = TickCount();
    bool freed = false;
    for (Quad& q : Quads) {
        if (q.copy.Ready() && now - q.piecedAt > LetCopyGoAfterMs) {
            FreeCopyPicture(q.copy);
            freed = true;
        }
        if (!q.texels.empty() && now - q.texelsAt > LetCopyGoAfterMs) {
            std::vector<unsigned char>().swap(q.texels);
            freed = true;
        }
    }
    if (!Blended.pixels.empty() && now - Blended.usedAt > LetCopyGoAfterMs) {
        FreeCopyPicture(Blended.picture);
        std::vector<unsigned char>().swap(Blended.pixels);
        freed = true;
    }
    if (freed) malloc_trim(0);
}

// How a step's pixels are blended on the processor; false for a blend mode it does not know.
bool MixOf(const Step& step, bool solid, PixelMix& mix) {
    switch (static_cast<QuadMeeting>(step.meeting)) {
        case QuadMeeting::Replace: mix = PixelMix::Replace; return true;
        case QuadMeeting::Ordinary: mix = PixelMix::Ordinary; break;
        case QuadMeeting::Multiply: mix = PixelMix::Multiply; break;
        case QuadMeeting::Glow: mix = PixelMix::Glow; break;
        default:
            if (step.blend != static_cast<int>(Compose(BlendFactor::One, BlendFactor::DestColour))) return false;
            mix = PixelMix::SourcePlusDestSquared;
    }
    if (solid) mix = PixelMix::Replace;   // a piece drawn with blending off
    return true;
}

// Which parts of a frame are blended on the processor and copied into the window before the
// renderer draws the rest, where that pays: from the frame's clear on, every picture laid one
// texel to a pixel that no part left to the renderer before it reaches (so drawing it first
// changes nothing), as long as they blend at least half of the pixels drawn, which the
// software renderer's general pixel program makes dear (the lake's two layers of water over
// its bed, the question panel over it). Given `areas`, only their pixels are drawn. Only on
// the renderer whose arithmetic the processor's blending copies, once it has been seen to give
// that renderer's bytes, and only after a few such frames in a row, since the pictures' texels
// must first be read back. `handled` marks the parts drawn that way; false, with `handled`
// empty, where none were.
bool BlendOnProcessor(const std::vector<PlanPart>& parts, const std::vector<PlanSource>& sources,
                      const std::vector<PlanQuad>& plan, const Output& out, const std::vector<PixelRect>* areas,
                      std::vector<char>& handled) {
    handled.clear();
    const int w = out.viewport.w, h = out.viewport.h;
    if (!ProcessorBlendMatchesRenderer() || out.scaleX != 1.0f || out.scaleY != 1.0f || w <= 0 || h <= 0 ||
        plan.empty() || plan[0].meeting != QuadMeeting::Clear || !sources[0].step) {
        Blended.framesInARow = 0;
        return false;
    }
    const PixelRect surface{0, 0, w, h};
    const std::vector<PixelRect> whole{surface};
    const std::vector<PixelRect>& drawn = areas ? *areas : whole;
    long long drawnArea = 0;
    for (const PixelRect& area : drawn) drawnArea += area.Area();
    const Step* clear = nullptr;
    std::vector<PixelRun> runs;
    std::vector<Quad*> pictures;
    std::vector<char> mine(parts.size(), 0);
    std::vector<PixelRect> leftToRenderer;   // where the parts the renderer draws reach
    const auto meetsLeft = [&leftToRenderer](const PixelRect& r) {
        for (const PixelRect& l : leftToRenderer)
            if (!Intersect(r, l).Empty()) return true;
        return false;
    };
    long long blended = 0;
    // Turned and stretched pictures too, once the renderer has been seen to draw them as the
    // processor does: asked the first time one comes, and probed only on a frame drawn whole.
    const DrawingSpace space{w, h, true};
    std::vector<TurnedQuad> turnedQuads;
    turnedQuads.reserve(parts.size());
    int turnsLikeRenderer = -1;
    const auto mayTurn = [&] {
        if (turnsLikeRenderer < 0)
            turnsLikeRenderer = out.fillsOutput && ProcessorCanTurnPictures() &&
                                TurnedPicturesSeenToMatchRenderer(w, h, areas == nullptr);
        return turnsLikeRenderer == 1;
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PlanPart& part = parts[i];
        const PlanSource& source = sources[static_cast<std::size_t>(part.quad)];
        if (IsClear(source)) {
            if (i != 0) break;   // a later clear: the renderer draws the rest
            clear = source.step;
            mine[i] = 1;
            continue;
        }
        const PlanQuad& planned = plan[static_cast<std::size_t>(part.quad)];
        PixelRect pixels;
        int texelLeft = 0, texelTop = 0;
        PixelRun run;
        bool mixable = source.step && source.quad && ExactPlacement(planned, pixels, texelLeft, texelTop) &&
                       MixOf(*source.step, part.solid, run.mix);
        bool turned = false;
        if (!mixable && source.step && source.quad && part.kind != PlanPart::Piece && !planned.nearest &&
            MixOf(*source.step, false, run.mix) && mayTurn()) {
            TurnedQuad quad;
            if (SetUpTurnedQuad(space, planned.x, planned.y, planned.u, planned.v, quad)) {
                turnedQuads.push_back(quad);
                turned = mixable = true;
            }
        }
        PixelRect r;
        if (turned) {
            r = QuadReach(planned.x, planned.y, w, h);
            if (part.kind == PlanPart::Clipped) r = Intersect(r, part.rect);
        } else if (!mixable) {
            r = source.step ? QuadReach(planned.x, planned.y, w, h) : surface;
            if (part.kind != PlanPart::Whole) r = Intersect(r, part.rect);
        } else if (part.kind == PlanPart::Piece) {
            r = Intersect(part.rect, surface);
            texelLeft = part.texelLeft + r.left - part.rect.left;
            texelTop = part.texelTop + r.top - part.rect.top;
        } else {
            r = Intersect(pixels, surface);
            if (part.kind == PlanPart::Clipped) r = Intersect(r, part.rect);
            texelLeft += r.left - pixels.left;
            texelTop += r.top - pixels.top;
        }
        if (r.Empty()) {
            mine[i] = mixable;
            continue;
        }
        if (mixable) {
            const Quad& q = *source.quad;
            mixable = (turned || (texelLeft >= 0 && texelTop >= 0 && texelLeft + (r.right - r.left) <= q.textureWidth &&
                                  texelTop + (r.bottom - r.top) <= q.textureHeight)) &&
                      !meetsLeft(r);
        }
        if (!mixable) {
            // A part the renderer draws over the whole surface (the kept layer, a later clear)
            // leaves nothing after it to the processor.
            if (r.left == 0 && r.top == 0 && r.right == w && r.bottom == h) break;
            leftToRenderer.push_back(r);
            continue;
        }
        mine[i] = 1;
        SDL_Color colour;
        std::memcpy(&colour, &source.step->colour, sizeof colour);
        run.tint = {colour.r, colour.g, colour.b, colour.a};
        run.texelsWide = source.quad->textureWidth;
        run.texelsHigh = source.quad->textureHeight;
        if (turned) run.turned = &turnedQuads.back();
        // One run for each area it meets, its texels moved along with its corner.
        for (const PixelRect& area : drawn) {
            const PixelRect in = Intersect(r, area);
            if (in.Empty()) continue;
            PixelRun piece = run;
            piece.left = in.left;
            piece.top = in.top;
            piece.right = in.right;
            piece.bottom = in.bottom;
            piece.texelLeft = texelLeft + in.left - r.left;
            piece.texelTop = texelTop + in.top - r.top;
            runs.push_back(piece);
            pictures.push_back(source.quad);
            if (run.mix != PixelMix::Replace) blended += in.Area();
        }
    }
    // Small openings cost the renderer little: they are left to it.
    const bool worth = blended * 2 >= drawnArea && blended * 8 >= static_cast<long long>(w) * h;
    Blended.framesInARow = worth ? Blended.framesInARow + 1 : 0;
    if (!worth || Blended.framesInARow < BlendOnProcessorAfter) return false;
    if (!ProcessorBlendSeenToMatchRenderer()) return false;

    const std::uint64_t now = TickCount();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Quad& q = *pictures[i];
        if (q.texels.empty() &&
            (q.texelsRefused || !ReadTexturePixels(q.texture, q.textureWidth, q.textureHeight, q.texels))) {
            q.texelsRefused = true;
            Blended.framesInARow = 0;
            return false;
        }
        q.texelsAt = now;
        runs[i].texels = q.texels.data();
    }
    Blended.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    if (clear) {
        SDL_Color colour;
        std::memcpy(&colour, &clear->colour, sizeof colour);
        const std::uint8_t bgra[4] = {colour.b, colour.g, colour.r, colour.a};
        // Pixels that the frame's first pictures replace before anything blends (the lake's
        // bed) need no clear.
        std::vector<PixelRect> replaced;
        for (const PixelRun& run : runs) {
            if (run.mix != PixelMix::Replace || run.turned) break;
            replaced.push_back({run.left, run.top, run.right, run.bottom});
        }
        for (const PixelRect& area : drawn)
            for (const PixelRect& open : SubtractRects(area, replaced))
                for (int y = open.top; y < open.bottom; ++y) {
                    unsigned char* row = &Blended.pixels[(static_cast<std::size_t>(y) * w + open.left) * 4];
                    for (int x = open.left; x < open.right; ++x, row += 4) std::memcpy(row, bgra, 4);
                }
        if (!areas && !out.fillsOutput) Clear(*clear);   // the letterbox bars
    }
    // Pixels that no run reaches are drawn by the renderer: the planner leaves the clear out
    // only where the frame's solid pictures cover them.
    MixRuns(Blended.pixels.data(), w, runs);
    bool copied = true;
    for (const PixelRect& area : drawn)
        copied = copied &&
                 RefillCopyPicture(Blended.picture, w, h, Blended.pixels.data(), area.left, area.top, area.right,
                                   area.bottom) &&
                 CopyToOutput(Blended.picture, area.left, area.top, area.right - area.left, area.bottom - area.top,
                              out.viewport.x + area.left, out.viewport.y + area.top, out.outputH);
    if (!copied) {
        // Whatever was copied is drawn again by the renderer over it.
        Blended.framesInARow = 0;
        return false;
    }
    Blended.usedAt = now;
    handled = std::move(mine);
    return true;
}

// One part of the plan, all of it, or only its pixels inside `area` (the rest of the surface
// already shows them); true when it was copied. A solid piece is copied only while `mayCopy`:
// a copy made after pictures were drawn waits for the driver to finish drawing them.
bool DrawPart(const PlanPart& part, const PlanSource& source, const PlanQuad& planned, const PixelRect* area,
              const Output& out, bool mayCopy) {
    static const Step layerStep = [] {
        Step s;
        s.kind = QuadStep;
        s.blend = static_cast<int>(SDL_BLENDMODE_NONE);
        s.scale = static_cast<int>(SDL_ScaleModeNearest);
        const SDL_Color white{255, 255, 255, 255};
        std::memcpy(&s.colour, &white, sizeof s.colour);
        return s;
    }();
    const Step& step = source.step ? *source.step : layerStep;
    if (step.kind == ClearStep) {
        if (!area) {
            Clear(step);
            return false;
        }
        // A clear ignores the clip rectangle: the area is filled with its colour, unblended,
        // which writes the very bytes the clear writes.
        SDL_Color colour;
        std::memcpy(&colour, &step.colour, sizeof colour);
        SDL_SetRenderDrawColor(Renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_NONE);
        const SDL_Rect fill{area->left, area->top, area->right - area->left, area->bottom - area->top};
        SDL_RenderFillRect(Renderer, &fill);
        return false;
    }
    Quad& q = *source.quad;
    if (!source.step) {
        // The kept layer covers the surface one texel to a pixel: every part of it is a piece.
        const PixelRect whole{0, 0, q.textureWidth, q.textureHeight};
        const PixelRect r = part.kind == PlanPart::Whole ? whole : part.rect;
        if (CopyPiece(Layer.copy, r, r.left, r.top, area, out)) return true;
        if (!q.texture) {
            // Kept only for copying, and the driver refused the copy: the next frame draws
            // the layer whole again.
            LayerSpoiled = true;
            RedrawWanted = true;
            return false;
        }
    }
    if (part.kind == PlanPart::Piece) {
        SDL_Color colour;
        std::memcpy(&colour, &step.colour, sizeof colour);
        const bool plainCopy = part.solid && colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255;
        if (plainCopy && mayCopy && PixelCopiesReady() && source.step) {
            const CopyPicture* copy = PiecesCopy(q);
            if (copy && CopyPiece(*copy, part.rect, part.texelLeft, part.texelTop, area, out)) return true;
        }
        const float w = static_cast<float>(q.textureWidth), h = static_cast<float>(q.textureHeight);
        // A piece is drawn one texel to a pixel: its part inside the area is a piece too.
        const PixelRect r = area ? Intersect(part.rect, *area) : part.rect;
        if (r.Empty()) return false;
        const int texelLeft = part.texelLeft + r.left - part.rect.left;
        const int texelTop = part.texelTop + r.top - part.rect.top;
        const float left = static_cast<float>(r.left), top = static_cast<float>(r.top);
        const float right = static_cast<float>(r.right), bottom = static_cast<float>(r.bottom);
        const float u0 = static_cast<float>(texelLeft) / w, v0 = static_cast<float>(texelTop) / h;
        const float u1 = static_cast<float>(texelLeft + r.right - r.left) / w;
        const float v1 = static_cast<float>(texelTop + r.bottom - r.top) / h;
        SDL_Vertex vertices[4] = {{{left, top}, colour, {u0, v0}},
                                  {{right, top}, colour, {u1, v0}},
                                  {{right, bottom}, colour, {u1, v1}},
                                  {{left, bottom}, colour, {u0, v1}}};
        const SDL_BlendMode mode = part.solid ? SDL_BLENDMODE_NONE : static_cast<SDL_BlendMode>(step.blend);
        Geometry(q, mode, SDL_ScaleModeNearest, vertices, 4, QuadIndices, 6);
        return false;
    }
    if (area) {
        // Clipped to the area only where the quad reaches out of it: a software renderer
        // fills unclipped quads faster.
        const PixelRect r = part.kind == PlanPart::Clipped ? Intersect(part.rect, *area) : *area;
        const PixelRect reach = QuadReach(planned.x, planned.y, area->right + 2, area->bottom + 2);
        const PixelRect in = Intersect(r, reach);
        if (in.Empty()) return false;
        const bool inside = part.kind == PlanPart::Whole && in.left == reach.left && in.top == reach.top &&
                            in.right == reach.right && in.bottom == reach.bottom;
        if (!inside) ClipTo(r);
        WholeQuad(step, q, planned.x, planned.y, planned.u, planned.v);
        if (!inside) SDL_RenderSetClipRect(Renderer, nullptr);
        return false;
    }
    if (part.kind == PlanPart::Clipped) ClipTo(part.rect);
    WholeQuad(step, q, planned.x, planned.y, planned.u, planned.v);
    if (part.kind == PlanPart::Clipped) SDL_RenderSetClipRect(Renderer, nullptr);
    return false;
}

// Steps from..to planned and drawn. A frame that begins with its clear and a layer either shows
// the kept layer instead of drawing them, or, when the layer has stood still for a few frames,
// draws it whole and keeps it. Given `areas`, only their pixels are drawn (the rest of the
// surface already shows this frame), unless a layer is kept, which needs the whole surface.
void DrawPlanned(std::size_t from, std::size_t to, const Placement& where, const Output& out,
                 const std::vector<PixelRect>* areas) {
    std::vector<PlanQuad> plan;
    std::vector<PlanSource> sources;
    std::size_t start = from, layerEnd = 0;
    bool keep = false;
    std::vector<Step> written;
    if (LayerSpoiled.exchange(false)) Layer.valid = false;
    if (from == 0 && to >= 2 && Pending[0].kind == ClearStep && Pending[1].kind == LayerBeginStep) {
        std::size_t end = 2;
        while (end < to && Pending[end].kind != LayerEndStep) ++end;
        if (end < to) {
            const bool kept = Layer.valid && Layer.placement == where && SameSteps(Layer.steps, Pending.data(), end + 1);
            LayerStillFor = SameSteps(LastLayerSteps, Pending.data(), end + 1) ? LayerStillFor + 1 : 0;
            const bool still = LayerStillFor >= KeepLayerAfter;
            LastLayerSteps.assign(Pending.begin(), Pending.begin() + static_cast<std::ptrdiff_t>(end) + 1);
            if (kept) {
                PlanQuad clear;
                clear.meeting = QuadMeeting::Clear;
                plan.push_back(clear);
                sources.push_back({&Pending[0], nullptr});
                plan.push_back(LayerPlan(out));
                sources.push_back({nullptr, &Layer.picture});
                start = end + 1;
            } else if (still) {
                keep = true;
                layerEnd = end;
                written = LastLayerSteps;
            }
        }
    }
    int barrier = 0;
    for (std::size_t i = start; i < to; ++i) {
        const Step& step = Pending[i];
        if (step.kind == ClearStep) {
            PlanQuad clear;
            clear.meeting = QuadMeeting::Clear;
            plan.push_back(clear);
            sources.push_back({&step, nullptr});
        } else if (step.kind == QuadStep) {
            if (Quad* q = StepQuad(step)) {
                plan.push_back(ToPlan(step, *q, out));
                sources.push_back({&step, q});
            }
        }
        if (keep && i == layerEnd) barrier = static_cast<int>(plan.size());
    }
    if (areas && !keep && areas->empty()) return;
    const std::vector<PlanPart> parts = PlanFrame(plan, out.viewport.w, out.viewport.h, out.fillsOutput, barrier);
    if (areas && !keep) {
        // The areas never meet, so each part can go to every area before the next part: a
        // copy then follows a copy, and the driver need not finish the drawing before each.
        bool mayCopy = true;
        std::vector<char> handled;
        BlendOnProcessor(parts, sources, plan, out, areas, handled);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (!handled.empty() && handled[i]) continue;
            const PlanPart& part = parts[i];
            const PlanSource& source = sources[static_cast<std::size_t>(part.quad)];
            bool copied = true;
            for (const PixelRect& area : *areas)
                copied = DrawPart(part, source, plan[static_cast<std::size_t>(part.quad)], &area, out, mayCopy) && copied;
            mayCopy = mayCopy && (copied || IsClear(source));
        }
        return;
    }
    bool kept = !keep, mayCopy = true;
    std::vector<char> handled;
    if (!keep) BlendOnProcessor(parts, sources, plan, out, nullptr, handled);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!handled.empty() && handled[i]) continue;
        const PlanPart& part = parts[i];
        if (!kept && part.quad >= barrier) {
            KeepLayer(written, where, out);
            kept = true;
        }
        const PlanSource& source = sources[static_cast<std::size_t>(part.quad)];
        const bool copied = DrawPart(part, source, plan[static_cast<std::size_t>(part.quad)], nullptr, out, mayCopy);
        mayCopy = mayCopy && (copied || IsClear(source));
    }
    if (!kept) KeepLayer(written, where, out);
}

// Where each step can change the surface, for comparing two frames drawn on it.
std::vector<FrameStep> Reaches(const std::vector<Step>& steps, const Output& out) {
    std::vector<FrameStep> reaches;
    reaches.reserve(steps.size());
    const PixelRect whole{0, 0, out.viewport.w, out.viewport.h};
    for (const Step& step : steps) {
        FrameStep r;
        if (step.kind == ClearStep) {
            r.reach = whole;
        } else if (step.kind == QuadStep) {
            float x[4], y[4];
            for (int i = 0; i < 4; ++i) {
                x[i] = step.x[i] * out.scaleX;
                y[i] = step.y[i] * out.scaleY;
            }
            r.reach = QuadReach(x, y, out.viewport.w, out.viewport.h);
        } else {
            continue;   // a layer's marks draw nothing
        }
        r.bytes = &step;
        r.size = sizeof step;
        reaches.push_back(r);
    }
    return reaches;
}

// Whether the surface still shows the frame last presented, whole, where this one goes: then
// a whole frame need only be drawn where the two differ.
bool SurfaceShowsLastFrame(const Placement& where) {
    return BackWatch.KeepsFrames() && ShownValid && !RedrawWanted && !BackSpoiled && where == ShownPlacement &&
           !Shown.empty() && Shown.front().kind == ClearStep && DrawnSteps == 0 && !Pending.empty() &&
           Pending.front().kind == ClearStep;
}

// Steps from..to handed to the renderer, in order; with `onlyChanged`, over the frame last
// presented, and only where this one differs from it.
void DrawSteps(std::size_t from, std::size_t to, bool plainly, bool onlyChanged = false) {
    if (!Renderer || from >= to) return;
    const Placement where = CurrentPlacement();
    const Output out = BeginOutput();
    if (plainly) {
        DrawPlainly(from, to, out);
    } else if (onlyChanged && from == 0 && to == Pending.size() && SurfaceShowsLastFrame(where)) {
        const std::vector<PixelRect> areas =
            ChangedAreas(Reaches(Shown, out), Reaches(Pending, out), out.viewport.w, out.viewport.h);
        // Where most of the surface changed, drawing it whole costs less than area by area.
        long long changed = 0;
        for (const PixelRect& area : areas) changed += area.Area();
        const bool most = changed * 3 > 2LL * out.viewport.w * out.viewport.h;
        DrawPlanned(from, to, where, out, most ? nullptr : &areas);
    } else {
        DrawPlanned(from, to, where, out, nullptr);
    }
    EndOutput(out);
}

// Hands the steps the renderer does not have yet to it; `whole`: a whole frame about to be
// presented, drawn only where it differs from the last when the surface still shows that one.
void DrawPending(bool whole = false) {
    DrawSteps(DrawnSteps, Pending.size(), Plain, whole);
    DrawnSteps = Pending.size();
}

// The whole output, letterbox bars and all, as rows of pixels in the renderer's own byte order
// (blue, green, red, alpha), which it reads back without converting them.
bool ReadWholeOutput(std::vector<unsigned char>& bgra, int& width, int& height) {
    if (!Renderer || SDL_GetRendererOutputSize(Renderer, &width, &height) != 0) return false;
    const Output out = BeginOutput();
    SDL_RenderSetViewport(Renderer, nullptr);
    bgra.assign(static_cast<std::size_t>(width) * height * 4, 0);
    const bool read = SDL_RenderReadPixels(Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bgra.data(), width * 4) == 0;
    SDL_RenderSetViewport(Renderer, &out.viewport);
    EndOutput(out);
    return read;
}

// The frame being written would show exactly what the window shows now.
bool SameAsShown() {
    if (!SkipUnchanged || RedrawWanted || !ShownValid || DrawnSteps > 0) return false;
    // Only a frame that begins by clearing the whole back buffer is fully described by its steps.
    if (Pending.empty() || Pending.front().kind != ClearStep || Pending.size() != Shown.size()) return false;
    if (!(CurrentPlacement() == ShownPlacement)) return false;
    return std::memcmp(Pending.data(), Shown.data(), Pending.size() * sizeof(Step)) == 0;
}

Uint8 ClampByte(int v) { return static_cast<Uint8>(v < 0 ? 0 : v > 255 ? 255 : v); }

// When a frame begins: whether the picture read just before the last present is still in the
// back buffer. No judgement where something else may have changed it (the window spoiled or
// resized, this frame partly drawn already).
void FindPresentedPicture() {
    PictureToFind = false;
    std::vector<unsigned char> now;
    int w = 0, h = 0;
    if (!RedrawWanted && !BackSpoiled && DrawnSteps == 0 && CurrentPlacement() == PicturePlacement &&
        ReadWholeOutput(now, w, h))
        BackWatch.Judge(now == PresentedPicture);
    std::vector<unsigned char>().swap(PresentedPicture);
}

}  // namespace

SDL_Window* GameSdlWindow() { return Window; }
bool GameSurfaceWindowed() { return Windowed; }
void GameSurfaceSize(int& width, int& height) {
    width = SurfaceW;
    height = SurfaceH;
}
SDL_Renderer* GameSdlRenderer() { return Renderer; }
void SkipUnchangedFrames(bool skip) { SkipUnchanged = skip; }
int PresentedFrames() { return Presents; }
void DrawPlainly(bool plain) { Plain = plain; }
void CheckEachFrame(FrameCheck check) { EachFrameCheck = check; }
void SetWindowOutputSize(int width, int height) {
    OutputW = width > 0 && height > 0 ? width : 0;
    OutputH = width > 0 && height > 0 ? height : 0;
}
bool ReadShownPixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    if (!Renderer || SDL_GetRendererOutputSize(Renderer, &width, &height) != 0) return false;
    rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    // The whole output: left to itself SDL reads only the viewport, which under full screen's
    // letterboxing is narrower than the rows it is given.
    const SDL_Rect whole{0, 0, width, height};
    return SDL_RenderReadPixels(Renderer, &whole, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
}

bool InitSprites() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming the driver turns SDL's batching off; with it on, quads in a row from one picture in
    // one blend mode go to the driver as one draw (the same triangles in the same order).
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

bool InitQuadDrawing() {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengl") == 0) return true;
    }
    // Without OpenGL, any renderer that draws geometry will do.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    return SDL_GetNumRenderDrivers() > 0;
}

bool OpenGameWindow(const std::string& caption, int width, int height) {
    if (OutputW > 0) {
        width = OutputW;
        height = OutputH;
    }
    Window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    return Window != nullptr;
}

bool OpenDrawingSurface(bool windowed, int width, int height, const std::string& title) {
    Windowed = windowed;
    SurfaceW = width;
    SurfaceH = height;
    if (!windowed) {
        // Desktop full screen, letterboxed to the game's size: no display mode switch.
        Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_SHOWN);
        if (!Window) return false;
        CoverDisplayWithoutWindowManager(Window);
    }
    if (!Window) return false;
    Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_ACCELERATED);
    if (!Renderer) Renderer = SDL_CreateRenderer(Window, -1, 0);
    if (!Renderer) return false;
    StartPixelCopies(Renderer);
    if (!windowed || OutputW > 0) SDL_RenderSetLogicalSize(Renderer, width, height);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0)
        FinishDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    SDL_SetRenderDrawBlendMode(Renderer, SDL_BLENDMODE_NONE);
    // Without a display the surface is a pbuffer, which presenting never swaps; elsewhere the
    // driver is watched.
    BackWatch = BackBufferWatch(driver && std::strcmp(driver, "offscreen") == 0 ? BackBufferWatch::Kept
                                                                                : BackBufferWatch::Watching);
    BackSpoiled = false;
    PictureToFind = false;
    std::vector<unsigned char>().swap(PresentedPicture);
    // Benchmarks switch the shortcut off to show what every frame costs when drawn.
    const char* every = std::getenv("QB_DRAW_EVERY_FRAME");
    SkipUnchanged = !(every && *every && std::strcmp(every, "0") != 0);
    // Tests and benchmarks compare drawing every quad whole with the planned drawing.
    const char* plain = std::getenv("QB_PLAIN_DRAWING");
    Plain = plain && *plain && std::strcmp(plain, "0") != 0;
    Layer.valid = false;
    LastLayerSteps.clear();
    LayerStillFor = 0;
    Pending.clear();
    DrawnSteps = 0;
    ShownValid = false;
    RedrawWanted = true;
    Presents = 0;
    SDL_AddEventWatch(WatchWindow, nullptr);
    return true;
}

// SDL's renderer never culls and always filters as each texture says (linear, set at creation).
void SetQuadCulling(bool) {}
void SetQuadFiltering(bool bilinear) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, bilinear ? "linear" : "nearest");
}

bool SurfaceActive() {
    if (!Window) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0) return true;   // no desktop to lose focus to
    Uint32 flags = SDL_GetWindowFlags(Window);
    if (flags & SDL_WINDOW_MINIMIZED) return false;
    return (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void CloseVideo() {
    SDL_DelEventWatch(WatchWindow, nullptr);
    Pending.clear();
    Shown.clear();
    DrawnSteps = 0;
    ShownValid = false;
    for (Quad& q : Quads) {
        FreeCopyPicture(q.copy);
        if (q.texture) SDL_DestroyTexture(q.texture);
    }
    Quads.assign(1, Quad{});
    FreeCopyPicture(Layer.copy);
    if (Layer.picture.texture) SDL_DestroyTexture(Layer.picture.texture);
    Layer = KeptLayer{};
    FreeCopyPicture(Blended.picture);
    Blended = ProcessorBlending{};
    ForgetProcessorProbe();
    StopPixelCopies();
    LastLayerSteps.clear();
    LayerStillFor = 0;
    if (Renderer) SDL_DestroyRenderer(Renderer);
    if (Window) SDL_DestroyWindow(Window);
    Renderer = nullptr;
    Window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int CreateQuad(const Image& picture) {
    if (!Renderer || picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4)
        return 0;   // a picture shorter than its size says would be read past its end
    SDL_Texture* texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             picture.width, picture.height);
    if (!texture) return 0;
    SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Quad q;
    q.texture = texture;
    q.shape.width = picture.width;
    q.shape.height = picture.height;
    q.textureWidth = picture.width;
    q.textureHeight = picture.height;
    q.opaque = true;
    q.inkLeft = picture.width;
    q.inkTop = picture.height;
    for (int y = 0; y < picture.height; ++y) {
        const unsigned char* row = &picture.rgba[static_cast<std::size_t>(y) * picture.width * 4];
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char alpha = row[x * 4 + 3];
            if (alpha != 255) q.opaque = false;
            if (alpha == 0) continue;
            if (x < q.inkLeft) q.inkLeft = x;
            if (x >= q.inkRight) q.inkRight = x + 1;
            if (y < q.inkTop) q.inkTop = y;
            q.inkBottom = y + 1;
        }
    }
    q.cells = MeasureCells(picture.rgba.data(), picture.width, picture.height);
    Quads.push_back(q);
    return static_cast<int>(Quads.size()) - 1;
}

void FreeQuad(int quad) {
    if (Quad* q = Find(quad)) {
        DrawPending();   // a draw already asked for still shows the picture
        FreeCopyPicture(q->copy);
        SDL_DestroyTexture(q->texture);
        *q = Quad{};
    }
}

int QuadWidth(int quad) {
    Quad* q = Find(quad);
    return q ? q->shape.width : 0;
}

int QuadHeight(int quad) {
    Quad* q = Find(quad);
    return q ? q->shape.height : 0;
}

void SizeQuad(int quad, int width, int height) {
    if (Quad* q = Find(quad)) {
        q->shape.width = width;
        q->shape.height = height;
        q->shape.shaped = false;
    }
}

void TurnQuad(int quad, float degrees, int relative) {
    if (Quad* q = Find(quad)) {
        q->shape.angle = relative ? q->shape.angle + degrees : degrees;
        q->shape.shaped = false;
    }
}

void ShapeQuad(int quad, const QuadCorner corners[4]) {
    if (Quad* q = Find(quad)) {
        for (int i = 0; i < 4; ++i) q->shape.corners[i] = corners[i];
        q->shape.shaped = true;
    }
}

void DrawQuad(int quad, int x, int y, int alpha) {
    Quad* q = Find(quad);
    if (!q) return;
    QuadCorner points[4];
    PlaceQuad(q->shape, static_cast<float>(x), static_cast<float>(y), points);
    const bool exact = !q->shape.shaped && q->shape.angle == 0.0f && q->shape.width == q->textureWidth &&
                       q->shape.height == q->textureHeight;
    Draw(quad, *q, points, 0, 0, 1, 1, SDL_Color{255, 255, 255, ClampByte(alpha)}, exact);
}

void DrawQuadRegion(int quad, const QuadCorner points[4], float u0, float v0, float u1, float v1, unsigned tint,
                    int alpha) {
    Quad* q = Find(quad);
    if (!q) return;
    // points come as top-left, top-right, bottom-left, bottom-right
    const QuadCorner clockwise[4] = {points[0], points[1], points[3], points[2]};
    SDL_Color colour{static_cast<Uint8>(tint >> 16), static_cast<Uint8>(tint >> 8), static_cast<Uint8>(tint),
                     ClampByte(alpha)};
    Draw(quad, *q, clockwise, u0, v0, u1, v1, colour);
}

SDL_BlendMode Compose(BlendFactor source, BlendFactor dest) {
    return SDL_ComposeCustomBlendMode(ToSdl(source), ToSdl(dest), SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

ProbeModes GameModes() {
    return {Compose(BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha),
            Compose(BlendFactor::Zero, BlendFactor::SourceColour),
            Compose(BlendFactor::SourceAlpha, BlendFactor::DestAlpha),
            Compose(BlendFactor::One, BlendFactor::DestColour)};
}

bool ProcessorBlendSeenToMatchRenderer() {
    if (!ProcessorBlendMatchesRenderer()) return false;
    return ProcessorBlendSeenToMatch(Renderer, GameModes());
}

bool TurnedPicturesSeenToMatchRenderer(int width, int height, bool mayDraw) {
    if (!ProcessorBlendSeenToMatchRenderer()) return false;
    return TurnedPicturesSeenToMatch(Renderer, GameModes(), width, height, mayDraw);
}

void SetBlendFactors(BlendFactor source, BlendFactor dest) {
    if (OrdinaryBlend == SDL_BLENDMODE_INVALID)
        OrdinaryBlend = Compose(BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha);
    CurrentBlend = Compose(source, dest);
    if (source == BlendFactor::SourceAlpha && dest == BlendFactor::OneMinusSourceAlpha)
        CurrentMeeting = QuadMeeting::Ordinary;
    else if (source == BlendFactor::Zero && dest == BlendFactor::SourceColour)
        CurrentMeeting = QuadMeeting::Multiply;
    else if (source == BlendFactor::SourceAlpha && dest == BlendFactor::DestAlpha)
        CurrentMeeting = QuadMeeting::Glow;
    else
        CurrentMeeting = QuadMeeting::Other;
}

bool BeginQuads() { return Renderer != nullptr; }
void EndQuads() {}

void BeginLayer() { Mark(LayerBeginStep); }
void EndLayer() { Mark(LayerEndStep); }

void ClearFrame(unsigned colour) {
    if (!Renderer) return;
    Step step;
    step.kind = ClearStep;
    const SDL_Color rgba{static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
                         static_cast<Uint8>((colour >> 16) & 0xFF), 255};
    std::memcpy(&step.colour, &rgba, sizeof step.colour);
    Pending.push_back(step);
}

void CapFrameRate(int framesPerSecond) { FrameCap = framesPerSecond; }

void CaptureNextFrame(const std::string& pngPath) { CapturePath = pngPath; }

void PresentFrame() {
    if (!Renderer) return;
    const bool unchanged = CapturePath.empty() && SameAsShown();
    if (!unchanged && PictureToFind) FindPresentedPicture();
    if (!unchanged && EachFrameCheck && DrawnSteps == 0 && !Pending.empty()) {
        std::vector<unsigned char> plain, planned;
        int w = 0, h = 0;
        bool read = false;
        if (SurfaceShowsLastFrame(CurrentPlacement())) {
            // Drawn the planned way over the last frame, only where it changed, then the plain
            // way over all of it (the check fails on any difference, so the next frame begins
            // over this one as planned drawing left it); the check sees both.
            DrawSteps(0, Pending.size(), false, true);
            read = ReadWholeOutput(planned, w, h);
            DrawSteps(0, Pending.size(), true);
            read = ReadWholeOutput(plain, w, h) && read;
        } else {
            // Drawn the plain way, then, over a surface filled with a colour no frame shows, the
            // planned way.
            DrawSteps(0, Pending.size(), true);
            read = ReadWholeOutput(plain, w, h);
            SDL_SetRenderDrawColor(Renderer, 255, 0, 255, 255);
            SDL_RenderClear(Renderer);
            DrawSteps(0, Pending.size(), false);
            read = ReadWholeOutput(planned, w, h) && read;
        }
        DrawnSteps = Pending.size();
        if (read) EachFrameCheck(plain, planned, w, h);
    }
    if (!unchanged) DrawPending(true);
    if (!CapturePath.empty()) {
        Image shot;
        if (ReadFramePixels(shot.rgba, shot.width, shot.height)) {
            for (std::size_t i = 3; i < shot.rgba.size(); i += 4) shot.rgba[i] = 255;
            EncodePngFile(CapturePath, shot);
        }
        CapturePath.clear();
    }
    if (FrameCap > 0) {
        const std::uint64_t interval = 1000 / static_cast<std::uint64_t>(FrameCap);
        std::uint64_t now = TickCount();
        if (LastPresent != 0 && now - LastPresent < interval) {
            SleepMs(static_cast<int>(interval - (now - LastPresent)));
            now = TickCount();
        }
        LastPresent = now;
    }
    if (!unchanged) {
        const bool differs = !SameSteps(Shown, Pending.data(), Pending.size());
        if (BackWatch.WantsPicture(differs)) {
            int w = 0, h = 0;
            PictureToFind = ReadWholeOutput(PresentedPicture, w, h);
            PicturePlacement = CurrentPlacement();
        }
        SDL_RenderPresent(Renderer);
        if (FinishDrawing) FinishDrawing();
        ++Presents;
        RedrawWanted = false;
        BackSpoiled = false;
        Shown.swap(Pending);
        ShownPlacement = CurrentPlacement();
        ShownValid = ShownPlacement.outputW > 0;
    }
    Pending.clear();
    DrawnSteps = 0;
    LetUnusedCopiesGo();   // also while the screen stands still
}

bool ReadFramePixels(std::vector<unsigned char>& rgba, int& width, int& height) {
    if (!Renderer) return false;
    DrawPending();
    return ReadShownPixels(rgba, width, height);
}
