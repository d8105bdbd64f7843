// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own tips for the tip lines a pack leaves out, in the pack's language. They come
// from the game's gettext catalogues (<folder>/<ll>/LC_MESSAGES/quillbrook.mo), the same
// words the game itself speaks in that language, and are English where no catalogue has them.
#pragma once
#include <string>

#include "pack_source.h"

// The game's catalogues: those installed beside the tool, else those of the build it belongs
// to; "" when neither is there.
std::string FindGameCatalogues();

// The game's own tip of game 1..5 in language, from the catalogues in catalogueFolder; ""
// when the catalogues have no such translation. English ("en") is the tip as written.
std::string GameTipIn(int game, const std::string& language, const std::string& catalogueFolder);

// Gives each tip the pack leaves out the game's own tip in the pack's language (English for a
// pack that gives none). Returns a warning for the pack's author when a tip had to be taken in
// English although the pack is written in another language; "" otherwise.
std::string FillMissingTips(PackSource& pack, const std::string& catalogueFolder);
