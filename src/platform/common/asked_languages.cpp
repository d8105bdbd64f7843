// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/asked_languages.h"

#include <cstdlib>

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// "pt_BR.UTF-8@euro" asks for "pt": two or three small letters before the country, codeset
// and variant. Anything else ("", "../x", "Polish") is no language and gives "".
std::string LanguageOf(const std::string& wanted) {
    const std::string code = wanted.substr(0, wanted.find_first_of("_.@"));
    if (code.size() < 2 || code.size() > 3) return std::string();
    for (char c : code)
        if (c < 'a' || c > 'z') return std::string();
    return code;
}

}  // namespace

std::vector<std::string> LanguagesAskedFor() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Variable(name);
        if (!locale.empty()) break;
    }
    if (locale == "C" || locale == "POSIX") return {"en"};
    std::vector<std::string> codes;
    const std::string list = Variable("LANGUAGE") + ":" + locale;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::string code = LanguageOf(list.substr(start, end - start));
        if (!code.empty()) codes.push_back(code);
        start = end + 1;
    }
    return codes;
}
