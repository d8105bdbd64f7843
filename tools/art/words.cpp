// SPDX-License-Identifier: GPL-3.0-or-later
#include "words.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>

namespace {
const char* const kDomain = "quillbrook";
std::string Language = "en";
}  // namespace

void StartWords(const std::string& catalogueFolder) {
  // gettext ignores the language list in the plain "C" locale; "C.UTF-8" is on every machine.
  std::setlocale(LC_MESSAGES, "C.UTF-8");
  bindtextdomain(kDomain, catalogueFolder.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
  textdomain(kDomain);
}

void SetWordsLanguage(const std::string& code) {
  Language = code;
  setenv("LANGUAGE", code.c_str(), 1);
  textdomain(kDomain);  // gettext looks at its catalogues afresh
}

const std::string& WordsLanguage() { return Language; }

const char* Word(const char* english) {
  if (Language == "en" || *english == 0) return english;
  return dgettext(kDomain, english);
}
