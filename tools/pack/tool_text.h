// SPDX-License-Identifier: GPL-3.0-or-later
// Texts a person reads, in the tools beside the game (the pack tool, the teacher's program):
// each is marked with _() and looked up in the "quillbrook" gettext catalogue.
#pragma once
#include <libintl.h>

#include <cstdio>
#include <string>

#ifndef _
#define _(text) gettext(text)
#endif
#ifndef N_
#define N_(text) text
#endif

// Opens the catalogues for a tool's own texts and speaks the language the game would speak in
// this environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), whatever locales the machine has.
// Only the character type and the messages follow the environment: numbers are read and
// written the C way.
void StartToolText();

// printf-style formatting into a std::string, for translated patterns with their values.
template <typename... Values>
std::string Format(const char* pattern, Values... values) {
    const int length = std::snprintf(nullptr, 0, pattern, values...);
    if (length <= 0) return std::string();
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(out.data(), out.size(), pattern, values...);
    out.resize(static_cast<std::size_t>(length));
    return out;
}
