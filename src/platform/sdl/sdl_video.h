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
