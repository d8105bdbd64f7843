// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the desktop asks programs to speak, read as gettext programs read them.
#pragma once
#include <string>
#include <vector>

// The language codes asked for, most wanted first: each of LANGUAGE's list ("pl:de"), then the
// locale's language from the first of LC_ALL, LC_MESSAGES and LANG that is set ("pt_BR.UTF-8"
// gives "pt"). The plain "C" or "POSIX" locale asks for the texts as written: English only, as
// gettext then ignores LANGUAGE. Anything that is not a language code is left out; with nothing
// set the list is empty.
std::vector<std::string> LanguagesAskedFor();
