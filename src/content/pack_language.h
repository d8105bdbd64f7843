// SPDX-License-Identifier: GPL-3.0-or-later
// The language a subject pack is written in. A built pack records it on the ninth line of its
// QBA.ini, "Language=<code>". The game takes the descriptor's first eight lines by position and
// never looks further, so older games play such a pack as before, and older packs simply have
// no such line.
#pragma once
#include <cstddef>
#include <string>

constexpr int DescriptorLanguageLine = 9;

// A language code as "language:" takes it and packs record it: two or three small letters, as
// ISO 639 gives them, and perhaps a country in capitals: "en", "pl", "el", "pt_BR" (or "pt-BR").
bool IsLanguageCode(const std::string& code);

// The code on the descriptor's ninth line; "" when that line is missing, is not a
// "Language=" line, or holds no language code.
std::string DescriptorLanguage(const unsigned char* data, std::size_t size);

// The language of the pack in packFolder, as a list of subjects shows it. The game's own
// packs are all English unless they say otherwise (they were built before the line existed);
// for any other pack without it the language is not given: "".
std::string PackLanguage(const std::string& packFolder, bool cameWithGame);
