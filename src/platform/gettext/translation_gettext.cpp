// SPDX-License-Identifier: GPL-3.0-or-later
// Translation through the C library's gettext. The language is given to gettext as the
// LANGUAGE list, which gettext reads at every lookup; its messages locale must then be
// anything but the plain "C" locale, in which gettext ignores LANGUAGE. The locales a machine
// has generated do not matter: "C.UTF-8" is always there.
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/translation.h"

namespace {
const char* const Domain = "quillbrook";

bool PlainLocale(const char* name) {
    return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}
}  // namespace

void StartTranslation(const std::string& catalogueFolder) {
    std::setlocale(LC_CTYPE, "");
    if (PlainLocale(std::setlocale(LC_MESSAGES, "")) || PlainLocale(std::setlocale(LC_MESSAGES, nullptr)))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    bindtextdomain(Domain, catalogueFolder.c_str());
    bind_textdomain_codeset(Domain, "UTF-8");
    textdomain(Domain);
}

void SetTranslationLanguage(const std::string& code) {
    setenv("LANGUAGE", code.c_str(), 1);
    // Naming the domain again tells gettext that the catalogues it has looked in may change.
    textdomain(Domain);
}

const char* Translate(const char* text) { return dgettext(Domain, text); }
