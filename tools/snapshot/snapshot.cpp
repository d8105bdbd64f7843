// SPDX-License-Identifier: GPL-3.0-or-later
// snapshot: plays the real program with a script and writes chosen frames as PNG files.
//
//   snapshot [--game FOLDER] [--out FOLDER] [--display] [--output WxH] [--plain] SCRIPT
//
// The game's frames are drawn by the real renderer; the pointer, the keys and the clock are
// scripted, so every run gives the same pictures. Without --display it needs no X server.
// --output opens the window at that size with the game letterboxed into it, as full screen
// shows it on such a monitor; --plain draws every picture whole, as it was asked for (the same
// pixels, for more work).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "play.h"
#include "platform/sdl/sdl_video.h"
#include "platform/video.h"
#include "script.h"

namespace {

std::string OutFolder = ".";

int Usage() {
    std::fprintf(stderr, "usage: snapshot [--game FOLDER] [--out FOLDER] [--display] [--output WxH] [--plain] SCRIPT\n%s",
                 ScriptCommandsHelp);
    return 2;
}

void Shot(const std::string& name) { CaptureNextFrame(OutFolder + "/" + name + ".png"); }

}  // namespace

int main(int argc, char** argv) {
    std::string gameFolder = ".", scriptPath;
    bool display = false, plain = false;
    int outputW = 0, outputH = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--game" && i + 1 < argc) gameFolder = argv[++i];
        else if (arg == "--out" && i + 1 < argc) OutFolder = argv[++i];
        else if (arg == "--display") display = true;
        else if (arg == "--plain") plain = true;
        else if (arg == "--output" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &outputW, &outputH) != 2 || outputW <= 0 || outputH <= 0) return Usage();
        } else if (!arg.empty() && arg[0] == '-') return Usage();
        else scriptPath = arg;
    }
    if (scriptPath.empty()) return Usage();
    std::ifstream file(scriptPath);
    if (!file) {
        std::fprintf(stderr, "snapshot: cannot read the script %s\n", scriptPath.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<ScriptCommand> script;
    std::string error;
    if (!ReadScript(text.str(), script, error)) {
        std::fprintf(stderr, "snapshot: %s: %s\n", scriptPath.c_str(), error.c_str());
        return 1;
    }
    if (!display) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (plain) setenv("QB_PLAIN_DRAWING", "1", 1);
    SetWindowOutputSize(outputW, outputH);

    if (!StartScriptedGame(gameFolder)) {
        std::fprintf(stderr, "snapshot: the game did not start\n");
        ShutDownGame();
        return 1;
    }
    for (const ScriptCommand& command : script)
        if (!PlayScriptCommand(command, Shot)) {
            std::fprintf(stderr, "snapshot: the game ended at line %d\n", command.line);
            break;
        }
    ShutDownGame();
    return 0;
}
