// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_text.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "language/language.h"
#include "platform/files.h"

#ifndef QB_LOCALE_FROM_TOOL
#define QB_LOCALE_FROM_TOOL "../share/locale"
#endif

namespace {
bool PlainLocale(const char* name) { return !name || !std::strcmp(name, "C") || !std::strcmp(name, "POSIX"); }
}  // namespace

void StartToolText() {
    std::setlocale(LC_CTYPE, "");
    // gettext ignores its language list in the plain "C" locale (and a locale the machine has
    // not generated leaves it there): "C.UTF-8" is always there.
    if (PlainLocale(std::setlocale(LC_MESSAGES, "")) || PlainLocale(std::setlocale(LC_MESSAGES, nullptr)))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    // The language the game itself would speak in this environment.
    setenv("LANGUAGE", LanguageFromEnvironment().c_str(), 1);
    // Installed, the catalogues lie where the desktop keeps them; in a build, in the game's folder.
    std::string folder = ProgramFolder() + QB_LOCALE_FROM_TOOL;
#ifdef QB_BUILD_LOCALE_DIR
    if (!IsFolder(folder)) folder = QB_BUILD_LOCALE_DIR;
#endif
    bindtextdomain("quillbrook", folder.c_str());
    bind_textdomain_codeset("quillbrook", "UTF-8");
    textdomain("quillbrook");
}
