// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include "platform/asked_languages.h"
#include "platform/files.h"
#include "platform/translation.h"

#ifndef QB_LOCALE_FROM_DATA
// Used relative to the working folder when it has no locale/ folder of its own.
#define QB_LOCALE_FROM_DATA "../../locale/"
#endif

const GameLanguage GameLanguages[GameLanguageCount] = {
    {"de", "Deutsch"},   {"el", "Ελληνικά"}, {"en", "English"},    {"es", "Español"},
    {"fr", "Français"},  {"it", "Italiano"}, {"nl", "Nederlands"}, {"pl", "Polski"},
    {"pt", "Português"}, {"ru", "Русский"},  {"uk", "Українська"},
};

std::string LanguageChoice;
std::string Language = "en";

bool IsGameLanguage(const std::string& code) {
    for (const GameLanguage& language : GameLanguages)
        if (code == language.code) return true;
    return false;
}

// Entries are offset by one because entry 0 is Automatic: "de" gives 1, "uk" gives 11, and "" or
// an unknown code gives 0.
int LanguageEntry(const std::string& code) {
    for (int i = 0; i < GameLanguageCount; ++i)
        if (code == GameLanguages[i].code) return i + 1;
    return 0;
}

std::string LanguageOfEntry(int entry) {
    // Entry 0 and numbers out of range both give "", which UseLanguage treats as automatic.
    return entry >= 1 && entry <= GameLanguageCount ? GameLanguages[entry - 1].code : "";
}

std::string LanguageFromEnvironment() {
    for (const std::string& code : LanguagesAskedFor())
        if (IsGameLanguage(code)) return code;
    return "en";
}

std::vector<std::string> SubjectLanguagesWanted() {
    // An explicit choice replaces the environment's whole list with a single code.
    if (!LanguageChoice.empty()) return {LanguageChoice};
    return LanguagesAskedFor();
}

void UseLanguage(const std::string& choice) {
    // A code the game does not speak is cleared, so Language falls back to the environment, and
    // the translation layer gets the result.
    LanguageChoice = IsGameLanguage(choice) ? choice : std::string();
    Language = LanguageChoice.empty() ? LanguageFromEnvironment() : LanguageChoice;
    SetTranslationLanguage(Language);
}

std::string CatalogueFolder() {
    const std::string own = WorkingFolder() + "locale/";
    if (IsFolder(own)) return own;
    return WorkingFolder() + QB_LOCALE_FROM_DATA;
}

std::string LetteredPicture(const std::string& gamePath) {
    if (Language == "en") return gamePath;
    // Game paths separate folders with backslashes; a path without one stays English.
    const std::size_t slash = gamePath.rfind('\\');
    if (slash == std::string::npos) return gamePath;
    // The code becomes a folder before the last backslash: "a\b\x.png" with "fr" gives
    // "a\b\fr\x.png".
    const std::string own = gamePath.substr(0, slash + 1) + Language + gamePath.substr(slash);
    // The file is checked at its resolved place, but the game-form path is what is returned.
    return IsFile(ResolveGamePath(own)) ? own : gamePath;
}

// Only the two variables are reset; SetTranslationLanguage is not called here.
void ResetLanguage() {
    LanguageChoice.clear();
    Language = "en";
}
