// SPDX-License-Identifier: GPL-3.0-or-later
// The words the forge letters on pictures, in the language being drawn. They come from the
// game's own catalogues (gettext, text domain "quillbrook"), so that a picture says what the
// game's texts say; xgettext gathers them from the _() marks below into the same template.
#pragma once
#include <string>
#include <vector>

// Opens the compiled catalogues (<folder>/<ll>/LC_MESSAGES/quillbrook.mo).
void StartWords(const std::string& catalogueFolder);
// The language to letter in; "en" letters the words as written.
void SetWordsLanguage(const std::string& code);
const std::string& WordsLanguage();
// The word in the language being drawn; the word itself when the catalogue lacks it.
const char* Word(const char* english);

#define _(text) Word(text)
#define N_(text) text
