// SPDX-License-Identifier: GPL-3.0-or-later
// Translation for tests: the texts as written, or a small catalogue a test gives per language.
#include <map>

#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"
#include "platform/translation.h"

namespace {
// One catalogue per language code, each mapping a text as written to its translation.
std::map<std::string, std::map<std::string, std::string>> Catalogues;
std::string Language = "en";
std::string Folder;
}  // namespace

void ResetFakeTranslation() {
    Catalogues.clear();
    Language = "en";
    Folder.clear();
}

void FakeSetCatalogue(const std::string& code, const std::map<std::string, std::string>& texts) {
    // Replaces the whole catalogue for that code. Pointers that Translate gave out of the old one
    // no longer hold.
    Catalogues[code] = texts;
}

const std::string& FakeTranslationLanguage() { return Language; }
const std::string& FakeCatalogueFolder() { return Folder; }

void StartTranslation(const std::string& catalogueFolder) { Folder = catalogueFolder; }

void SetTranslationLanguage(const std::string& code) { Language = code; }

// Looks up the current language, then the text. For example, with Language "fr" and {"Yes":
// "Oui"}, "Yes" gives "Oui" while "No" comes back as the same pointer. A language with no
// catalogue returns every text unchanged.
const char* Translate(const char* text) {
    const auto catalogue = Catalogues.find(Language);
    if (catalogue == Catalogues.end()) return text;
    const auto found = catalogue->second.find(text);
    return found == catalogue->second.end() ? text : found->second.c_str();
}
