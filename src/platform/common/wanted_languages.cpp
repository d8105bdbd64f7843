// The languages the environment asks for, in gettext's order of the variables.
#include <cstdlib>

#include "platform/translation.h"

namespace {
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool IsPlainLocale(const std::string& locale) { return locale == "C" || locale == "POSIX"; }
}  // namespace

std::vector<std::string> WantedLanguages() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Variable(name);
        if (!locale.empty()) break;
    }
    std::vector<std::string> wanted;
    // Someone who asks for the plain "C" locale wants the texts as written, whatever LANGUAGE says.
    if (IsPlainLocale(locale)) return {locale};
    const std::string list = Variable("LANGUAGE");
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) wanted.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    if (!locale.empty()) wanted.push_back(locale);
    return wanted;
}
