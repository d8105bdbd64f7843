// SPDX-License-Identifier: GPL-3.0-or-later
// Whole pixels copied one to one into the window with OpenGL's framebuffer blit. A software
// renderer (Mesa's llvmpipe) draws a quad that copies a picture through its pixel program,
// about twenty times the cost of a memory copy; a blit from a picture stored as the window
// stores its pixels (blue, green, red, alpha bytes) is that memory copy. A graphics card does
// the blit in hardware. Either way the pixels are the picture's own, as the quad gives them.
//
// Only for SDL's OpenGL renderer drawing into the window; anywhere else copies are not ready
// and the quads are drawn as before.
#pragma once
#include <SDL2/SDL.h>

#include <vector>

// A picture kept in the window's own byte order, ready to be copied.
struct CopyPicture {
    unsigned texture = 0, framebuffer = 0;
    int width = 0, height = 0;
    bool Ready() const { return framebuffer != 0; }
};

// Looks for what copies need on the renderer's OpenGL context; false (and copies are not
// ready) on any other renderer or where the blit is missing.
bool StartPixelCopies(SDL_Renderer* renderer);
void StopPixelCopies();
bool PixelCopiesReady();
// Whether the renderer is Mesa's llvmpipe, whose 8-bit blending MixPixels (processor_blend.h)
// reproduces byte for byte: only there may pictures be blended on the processor.
bool ProcessorBlendMatchesRenderer();

// Makes `picture` width x height from rows of blue, green, red and alpha bytes (replacing what
// it held); false, with nothing kept, when the driver refuses.
bool FillCopyPicture(CopyPicture& picture, int width, int height, const unsigned char* bgra);
// Makes `picture` a copy of an SDL texture of the renderer, width x height.
bool CopyTextureToPicture(CopyPicture& picture, SDL_Texture* texture, int width, int height);
void FreeCopyPicture(CopyPicture& picture);
// Replaces the pixels left..right-1, top..bottom-1 of `picture`, made width x height before,
// with those of `bgra`, rows of the whole picture; makes it anew, whole, where it is not ready
// or another size. False, with nothing kept, when the driver refuses.
bool RefillCopyPicture(CopyPicture& picture, int width, int height, const unsigned char* bgra, int left, int top,
                       int right, int bottom);
// The texels of an SDL texture of the renderer, width x height, as blue, green, red, alpha
// rows; false where they cannot be read.
bool ReadTexturePixels(SDL_Texture* texture, int width, int height, std::vector<unsigned char>& bgra);

// Copies the picture's pixels from (fromX, fromY), width x height, to the output at (toX, toY),
// both counted from the top-left corner; the output is outputHeight pixels high. Drawing
// already queued is handed to the driver first, so the copy lands in drawing order. False, with
// nothing drawn, where the renderer is not drawing into the window.
bool CopyToOutput(const CopyPicture& picture, int fromX, int fromY, int width, int height, int toX, int toY,
                  int outputHeight);
