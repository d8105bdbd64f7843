// SPDX-License-Identifier: GPL-3.0-or-later
// Filling values into a translated text. Texts with values are written like printf's
// ("Correct: %s", "Accuracy: %s%%"), so that msgfmt checks every translation keeps them;
// a translation may reorder them as "%2$s ... %1$s".
#pragma once
#include <initializer_list>
#include <string>

// Replaces each "%s" by the next value and "%N$s" by value N (counted from 1); "%%" is one "%".
// A placeholder without a value becomes empty; any other "%" stays as written.
std::string FillIn(const std::string& pattern, std::initializer_list<std::string> values);
