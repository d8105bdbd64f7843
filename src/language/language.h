// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: chosen in the options window or taken from the environment,
// it picks the catalogue of the game's words, its lettered pictures and its own tips.
#pragma once
#include <string>
#include <vector>

struct GameLanguage {
    const char* code;     // as the catalogues and picture folders are named
    const char* ownName;  // the language's name in itself, as the options window lists it
};

// Every language the game speaks, in the order the options window lists them (by own name).
constexpr int GameLanguageCount = 11;
extern const GameLanguage GameLanguages[GameLanguageCount];

extern std::string LanguageChoice;  // "" = automatic (from the environment), or a code
extern std::string Language;        // the language in use: "en" when nothing else fits

bool IsGameLanguage(const std::string& code);
// The options window's language list: entry 0 is Automatic, then GameLanguages in order.
// The entry that stands for a code ("" for Automatic, or a code the game lacks: 0), and the
// code an entry stands for ("" for Automatic or a number outside the list).
int LanguageEntry(const std::string& code);
std::string LanguageOfEntry(int entry);
// The first language the environment asks for that the game speaks; "en" when none.
std::string LanguageFromEnvironment();
// The languages whose translation of a subject plays by default, most wanted first: the one
// chosen in the options window, else those the environment asks for (a subject may be written
// in a language the game's own words are not).
std::vector<std::string> SubjectLanguagesWanted();
// Sets LanguageChoice and the language in use; a code the game does not speak counts as "".
void UseLanguage(const std::string& choice);
// Where the catalogues lie for the working folder: its own locale/ (a build or an unpacked
// tree), otherwise the installed share/locale/ beside the installed program.
std::string CatalogueFolder();
// A lettered picture of the language in use: "graph\correct.png" gives "graph\pl\correct.png"
// when that file is there, else the English picture itself.
std::string LetteredPicture(const std::string& gamePath);
void ResetLanguage();
