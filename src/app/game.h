// SPDX-License-Identifier: GPL-3.0-or-later
// The program's spine: start-up, the frame loop and shutdown.
#pragma once
#include <string>
#include <vector>

extern int QuitRequested;   // set by the hub's exit button; the loop ends after this frame

// Runs the whole program: start-up, the frame loop, shutdown. The working folder is found
// from the program's own place (programPath when the system cannot say); the arguments
// choose the subject pack (see ChooseSubject).
void RunGame(const char* programPath, const std::vector<std::string>& arguments);

// The same in steps, for tests and tools.
// Finds the working folder from the program's own place (programPath when the system cannot say).
void ChooseWorkingFolder(const char* programPath);
// Opens the catalogues of the working folder and speaks the language the preferences file
// remembers, or else the one the environment asks for.
void StartLanguage();
// What the program does once its working folder is known: fresh state, a seed of its own,
// the stop signals caught, the subject chosen, and start-up; false when the program ends.
bool BeginGame(const std::vector<std::string>& arguments);
bool StartProgram();     // false when start-up ended the program (a message, or Quit)
bool RunFrame();      // one pass of the frame loop; false when the program ends
void ShutDownGame();
