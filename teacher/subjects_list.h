// SPDX-License-Identifier: GPL-3.0-or-later
// The subjects the game can play, as the teacher's "Subjects" page lists them: the user's own
// packs first, then the game's own, each with its name, language, number of questions and place.
#pragma once
#include <string>
#include <vector>

#include "pack_install.h"

struct TeacherSubject {
    std::string Name;        // the pack's folder name, which the game takes as its argument
    std::string Title;       // the subject's name from its QBA.ini, UTF-8
    std::string Language;    // the language's name for people; "" when the pack does not say
    int Questions = -1;      // -1 when its question file cannot be read
    std::string Folder;
    bool Yours = false;      // one of the user's own packs (which can be removed)
    bool Replaced = false;   // one of the game's packs, which a pack of the user's of the same name replaces
};

std::vector<TeacherSubject> ListSubjects(const PackPlaces& places);

// The language code a built pack keeps as its ninth QBA.ini line ("Language=fr"); "" without one.
std::string PackLanguageCode(const std::string& packFolder);
// A language's name for people ("French" for "fr", "Portuguese (Brazil)" for "pt_BR"); the
// code itself for a language the list does not know.
std::string LanguageName(const std::string& code);
