// SPDX-License-Identifier: GPL-3.0-or-later
// Plays snapshot scripts on the real program: the start-up with scripted options, and one
// script command at a time. The snapshot tool and the tests that compare frames share it.
#pragma once
#include <string>

#include "script.h"

// The usage text: every command a script can give.
extern const char* const ScriptCommandsHelp;

// Starts the game in gameFolder as the options window's "Start >>" would, with the scripted
// clock, pointer and keyboard and the random numbers seeded with 1. False (with the messages
// on standard error) when the game does not start.
bool StartScriptedGame(const std::string& gameFolder);

// Runs one command; `shot` is called with a shot's name just before its frame is run (nullptr:
// a shot only runs its frame). False once the game has ended.
bool PlayScriptCommand(const ScriptCommand& command, void (*shot)(const std::string& name));
