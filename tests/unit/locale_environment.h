// SPDX-License-Identifier: GPL-3.0-or-later
// The four variables gettext reads the language from, set for one test and put back after it.
#pragma once
#include <stdlib.h>

#include <map>
#include <string>

class LocaleEnvironment {
public:
    // Only variables that are set now get recorded. An absent one stays out of saved_, and that
    // absence tells the destructor to unset it.
    LocaleEnvironment() {
        for (const char* name : Names)
            if (const char* value = getenv(name)) saved_[name] = value;
    }
    // All four names are put back, whether or not Set touched them: a name with no entry in saved_
    // is unset, and any other is overwritten with its recorded value.
    ~LocaleEnvironment() {
        for (const char* name : Names) {
            const auto found = saved_.find(name);
            if (found == saved_.end())
                unsetenv(name);
            else
                setenv(name, found->second.c_str(), 1);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    // nullptr unsets a variable.
    static void Set(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
        // The order must match Names: language goes to LANGUAGE, lcAll to LC_ALL, lcMessages to
        // LC_MESSAGES and lang to LANG.
        const char* values[] = {language, lcAll, lcMessages, lang};
        for (int i = 0; i < 4; ++i) {
            if (values[i])
                setenv(Names[i], values[i], 1);
            else
                unsetenv(Names[i]);
        }
    }

private:
    static constexpr const char* Names[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> saved_;
};
