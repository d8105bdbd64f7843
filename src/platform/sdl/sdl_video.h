// SPDX-License-Identifier: GPL-3.0-or-later
// What the SDL services share among themselves (never seen by game code).
#pragma once
#include <SDL2/SDL.h>

#include <vector>

SDL_Window* GameSdlWindow();
SDL_Renderer* GameSdlRenderer();
bool GameSurfaceWindowed();
void GameSurfaceSize(int& width, int& height);   // the game's logical surface
// On an X display without a window manager nobody makes a full-screen window fill the display:
// this places it over the whole display. Elsewhere (a window manager, another video driver) it
// does nothing.
void CoverDisplayWithoutWindowManager(SDL_Window* window);

// A frame drawn exactly like the one last presented is not drawn or presented again.
// Benchmarks switch that off (also with QB_DRAW_EVERY_FRAME=1) to show what every frame costs.
void SkipUnchangedFrames(bool skip);
int PresentedFrames();   // frames handed to the window since the surface opened
// The back buffer as it stands, without the drawing of the frame being written: after a
// present, what the window shows (offscreen, where a present swaps nothing).
bool ReadShownPixels(std::vector<unsigned char>& rgba, int& width, int& height);

// Every quad drawn whole, as it was asked for, with no kept layer: the plain way, which gives
// the same pixels as the planned drawing for more work. Tests and benchmarks compare the two
// (QB_PLAIN_DRAWING=1 also asks for it when the surface opens).
void DrawPlainly(bool plain);
// Whether pictures may be blended on the processor: the renderer is the one whose arithmetic
// the processor copies (pixel_copies.h), and a probe drawn on it gave the processor's bytes.
bool ProcessorBlendSeenToMatchRenderer();
// Whether turned and stretched pictures may be blended on the processor too, on a window whose
// output is `width` x `height`: probed in the back buffer only when `mayDraw` (a frame about to
// be drawn whole); no until it has been.
bool TurnedPicturesSeenToMatchRenderer(int width, int height, bool mayDraw);
// Tests: every frame presented is drawn both ways and the two pictures of the whole output
// (rows of pixels as blue, green, red and alpha bytes, letterbox bars included) are handed to
// `check`; nullptr stops it.
using FrameCheck = void (*)(const std::vector<unsigned char>& plain, const std::vector<unsigned char>& planned,
                            int width, int height);
void CheckEachFrame(FrameCheck check);
// The size the next game window opens at, with the surface letterboxed into it as full screen
// letterboxes it on such a monitor: screenshots and tests of a stretched surface without a
// display. 0 x 0: the surface's own size.
void SetWindowOutputSize(int width, int height);
