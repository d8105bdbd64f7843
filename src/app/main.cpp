// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/translation.h"

#ifndef QB_VERSION
// Used when the build gives no version, so --version still prints a line.
#define QB_VERSION "unknown"
#endif

int main(int argc, char** argv) {
    // argv[0] is left out of the arguments. It still reaches ChooseWorkingFolder and RunGame as
    // the program's path.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Asked from a terminal: answer there, without opening any window.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        // The working folder and the language are set first so that the usage text comes out
        // translated.
        ChooseWorkingFolder(argv[0]);
        StartLanguage();
        std::fputs(_("usage: quillbrook [SUBJECT]\n"
                     "Plays the subject pack SUBJECT: the name of an installed pack (such as science),\n"
                     "looked up in ~/.local/share/quillbrook/subjects/ and then among the packs installed\n"
                     "with the game, or the path of a pack folder (with a '/', such as ./history).\n"
                     "Without SUBJECT the game plays its default subject.\n"),
                   stdout);
        return 0;
    }
    // Only a lone, exact argument is taken as an option. Anything else, even --help beside a
    // subject, is passed on to RunGame.
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::printf("Quillbrook Rizizer %s\n", QB_VERSION);
        return 0;
    }
    RunGame(argv[0], arguments);
    return 0;
}
