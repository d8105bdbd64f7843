// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the processor's blending (processor_blend.h) gives this renderer's very bytes, seen
// rather than assumed: a small picture is blended over another by the renderer on a target of
// its own, in every blend mode the processor takes and with a tint and fades, read back and
// compared with MixPixels. Another version of the driver that rounded differently would fail
// it, and its frames would be left to the renderer.
#pragma once
#include <SDL2/SDL.h>

// The renderer's blend modes for the processor's mixes, in PixelMix's order after Replace.
struct ProbeModes {
    SDL_BlendMode ordinary, multiply, glow, sourcePlusDestSquared;
};

// Probed once per renderer; later calls give the first answer.
bool ProcessorBlendSeenToMatch(SDL_Renderer* renderer, const ProbeModes& modes);
// Whether turned, stretched and filtered pictures drawn on the window, whose whole output is
// `width` x `height` pixels, come out as processor_turned.h gives them: a few turned quads of a
// small picture drawn into the window's back buffer in the glow and ordinary blends, read back
// and compared. Only asked with `mayDraw` while the frame being drawn covers the whole back
// buffer afterwards; until then the answer is no. Probed once per renderer and size.
bool TurnedPicturesSeenToMatch(SDL_Renderer* renderer, const ProbeModes& modes, int width, int height, bool mayDraw);
// Forgets the answers (the renderer is gone).
void ForgetProcessorProbe();
