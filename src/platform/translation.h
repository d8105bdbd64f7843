// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words in the reader's language: gettext catalogues of the text domain
// "quillbrook", one per language (<folder>/<ll>/LC_MESSAGES/quillbrook.mo), always read as
// UTF-8. Texts are marked in the sources with _() where they are read and N_() where a table
// holds them for later; the .pot template is made from those marks.
#pragma once
#include <string>
#include <vector>

// Where the catalogues lie. Only the messages follow the environment's locale: numbers and
// everything else keep the rules the game's readers were written for.
void StartTranslation(const std::string& catalogueFolder);
// The language to translate into, by its code ("pl", "de"); "en" gives the texts as written.
void SetTranslationLanguage(const std::string& code);
// The text in the chosen language; the text itself when its catalogue lacks it.
const char* Translate(const char* text);

#define _(text) Translate(text)
#define N_(text) text
