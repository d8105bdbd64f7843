// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_tips.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "content/game_tips.h"
#include "platform/files.h"
#include "tool_text.h"

#ifndef QB_LOCALE_FROM_TOOL
#define QB_LOCALE_FROM_TOOL "../share/locale/"
#endif

namespace {

const char* const Domain = "quillbrook";

// What a look-up changes, put back after it: the LANGUAGE list, the messages locale and where
// the domain's catalogues are bound (the program around may speak its own language through them).
struct SavedLanguage {
    std::optional<std::string> language;
    std::string messages, bound, codeset;
    SavedLanguage() {
        if (const char* value = std::getenv("LANGUAGE")) language = value;
        if (const char* locale = std::setlocale(LC_MESSAGES, nullptr)) messages = locale;
        if (const char* folder = bindtextdomain(Domain, nullptr)) bound = folder;
        if (const char* set = bind_textdomain_codeset(Domain, nullptr)) codeset = set;
    }
    ~SavedLanguage() {
        if (language) setenv("LANGUAGE", language->c_str(), 1);
        else unsetenv("LANGUAGE");
        std::setlocale(LC_MESSAGES, messages.empty() ? "C" : messages.c_str());
        if (!bound.empty()) bindtextdomain(Domain, bound.c_str());
        if (!codeset.empty()) bind_textdomain_codeset(Domain, codeset.c_str());
    }
};

// The catalogue's folder name for a language code: "pt_BR" as it is when there is one for it,
// else the language alone ("pt"); "" when there is none.
std::string CatalogueLanguage(std::string code, const std::string& folder) {
    for (char& c : code)
        if (c == '-') c = '_';
    for (const std::string& name : {code, code.substr(0, code.find('_'))})
        if (!name.empty() && IsFile(folder + "/" + name + "/LC_MESSAGES/" + Domain + ".mo")) return name;
    return std::string();
}

}  // namespace

std::string FindGameCatalogues() {
    std::vector<std::string> candidates;
    const std::string tool = ProgramFolder();
    if (!tool.empty()) candidates.push_back(tool + QB_LOCALE_FROM_TOOL);
#ifdef QB_BUILD_GAME_DIR
    candidates.push_back(std::string(QB_BUILD_GAME_DIR) + "/locale/");
#endif
    for (const std::string& folder : candidates)
        if (IsFolder(folder)) return std::filesystem::path(folder).lexically_normal().string();
    return std::string();
}

std::string GameTipIn(int game, const std::string& language, const std::string& catalogueFolder) {
    if (game < 1 || game > 5) return std::string();
    const char* english = GameTips[game];
    if (language == "en" || language.rfind("en_", 0) == 0 || language.rfind("en-", 0) == 0) return english;
    const std::string catalogue = catalogueFolder.empty() ? std::string() : CatalogueLanguage(language, catalogueFolder);
    if (catalogue.empty()) return std::string();
    // gettext takes the language from LANGUAGE, which it ignores while the messages locale is
    // the plain "C" one; "C.UTF-8" is always there and lets it be heard.
    SavedLanguage saved;
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", catalogue.c_str(), 1);
    bindtextdomain(Domain, catalogueFolder.c_str());
    bind_textdomain_codeset(Domain, "UTF-8");
    const char* text = dgettext(Domain, english);
    // gettext gives back the text it was asked for when the catalogue lacks it.
    return text == english ? std::string() : std::string(text);
}

std::string FillMissingTips(PackSource& pack, const std::string& catalogueFolder) {
    const std::string language = pack.Language.empty() ? "en" : pack.Language;
    std::string inEnglish;
    for (int n = 1; n <= 5; ++n) {
        if (pack.TipGiven[n]) continue;
        std::string tip = GameTipIn(n, language, catalogueFolder);
        if (tip.empty()) {
            tip = GameTips[n];
            inEnglish += (inEnglish.empty() ? "" : ", ") + ("tip" + std::to_string(n));
        }
        pack.Tips[n] = tip;
    }
    if (inEnglish.empty()) return std::string();
    // TRANSLATORS: the first %s is a language code such as "pl"; the second lists the tips left
    // out, such as "tip1, tip3".
    return Format(_("the game's own tips were not found in \"%s\": the pack leaves out %s, which get the English "
                    "ones; write them in pack.txt"),
                  language.c_str(), inEnglish.c_str());
}
