// SPDX-License-Identifier: GPL-3.0-or-later
#include "subjects_list.h"

#include <algorithm>

#include "content/pack_language.h"
#include "content/question_bank.h"
#include "content/subject_content.h"
#include "platform/files.h"
#include "tool_text.h"

namespace {

// A language code paired with its English name. The N_ marks it for translation; the lookup
// translates it.
struct KnownLanguage {
    const char* Code;
    const char* Name;
};
const KnownLanguage Languages[] = {
    {"en", N_("English")},    {"fr", N_("French")},    {"de", N_("German")},     {"es", N_("Spanish")},
    {"it", N_("Italian")},    {"pt", N_("Portuguese")}, {"nl", N_("Dutch")},     {"pl", N_("Polish")},
    {"el", N_("Greek")},      {"ru", N_("Russian")},   {"uk", N_("Ukrainian")},  {"cs", N_("Czech")},
    {"sk", N_("Slovak")},     {"ro", N_("Romanian")},  {"tr", N_("Turkish")},    {"hu", N_("Hungarian")},
    {"sv", N_("Swedish")},    {"da", N_("Danish")},    {"nb", N_("Norwegian")},  {"fi", N_("Finnish")},
    {"hr", N_("Croatian")},   {"sr", N_("Serbian")},   {"sl", N_("Slovenian")},  {"bg", N_("Bulgarian")},
    {"lt", N_("Lithuanian")}, {"lv", N_("Latvian")},   {"et", N_("Estonian")},   {"vi", N_("Vietnamese")},
    {"ca", N_("Catalan")},    {"ga", N_("Irish")},     {"cy", N_("Welsh")},      {"kk", N_("Kazakh")},
};

// The question count comes from shared state: ResetSubjectContent clears it and ParseQuestions
// sets QuestionCount. A pack's count is therefore read right after parsing, before the next pack
// is parsed. Returns -1 when ReadFileLimited fails.
int CountQuestions(const std::string& folder) {
    std::vector<unsigned char> bytes;
    if (!ReadFileLimited(folder + "q.dat", QuestionFileLimit, bytes)) return -1;
    ResetSubjectContent();
    ParseQuestions(bytes.data(), bytes.size(), nullptr);
    return QuestionCount;
}

// Only subfolders holding a QBA.ini count as packs. The title falls back to the folder name, and a
// missing language code is left blank for the user's packs.
void AddFrom(const std::string& folder, bool yours, std::vector<TeacherSubject>& list) {
    if (folder.empty()) return;
    for (const std::string& name : FolderNames(folder)) {
        const std::string pack = folder + name + "/";
        if (!IsFile(pack + "QBA.ini")) continue;
        TeacherSubject s;
        s.Name = name;
        s.Title = PackSubjectName(pack);
        if (s.Title.empty()) s.Title = name;
        const std::string code = PackLanguageCode(pack);
        // The game's own packs that say nothing are the English ones it has always had.
        s.Language = !code.empty() ? LanguageName(code) : yours ? std::string() : std::string(_("English"));
        s.Questions = CountQuestions(pack);
        s.Folder = pack;
        s.Yours = yours;
        list.push_back(s);
    }
}

}  // namespace

std::string PackLanguageCode(const std::string& packFolder) { return PackLanguage(packFolder, false); }

std::string LanguageName(const std::string& code) {
    // The code before any "_" or "-" is looked up. The rest goes in brackets, so "pt_BR" gives
    // "Portuguese (BR)", "fr" gives "French", and an unknown "xx_YY" comes back unchanged.
    const std::string language = code.substr(0, code.find_first_of("_-"));
    for (const KnownLanguage& known : Languages)
        if (language == known.Code) {
            std::string name = _(known.Name);
            if (language.size() < code.size()) name += " (" + code.substr(language.size() + 1) + ")";
            return name;
        }
    return code;
}

// The user's packs come first. Each game pack whose folder name matches any of them is marked
// Replaced, so with "maths" in both places, the game's "maths" gets Replaced = true.
std::vector<TeacherSubject> ListSubjects(const PackPlaces& places) {
    std::vector<TeacherSubject> list;
    AddFrom(places.UserPacks, true, list);
    const std::size_t yours = list.size();
    AddFrom(places.InstalledPacks, false, list);
    for (std::size_t i = yours; i < list.size(); ++i)
        list[i].Replaced = std::any_of(list.begin(), list.begin() + static_cast<long>(yours),
                                       [&](const TeacherSubject& s) { return s.Name == list[i].Name; });
    return list;
}
