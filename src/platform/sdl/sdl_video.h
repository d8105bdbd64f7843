// What the SDL services share among themselves (never seen by game code).
#pragma once
#include <SDL2/SDL.h>

#include <vector>

SDL_Window* GameSdlWindow();
SDL_Renderer* GameSdlRenderer();
bool GameSurfaceWindowed();
void GameSurfaceSize(int& width, int& height);   // the game's logical surface

// A frame drawn exactly like the one last presented is not drawn or presented again.
// Benchmarks switch that off (also with QB_DRAW_EVERY_FRAME=1) to show what every frame costs.
void SkipUnchangedFrames(bool skip);
int PresentedFrames();   // frames handed to the window since the surface opened
// The back buffer as it stands, without the drawing of the frame being written: after a
// present, what the window shows (offscreen, where a present swaps nothing).
bool ReadShownPixels(std::vector<unsigned char>& rgba, int& width, int& height);
