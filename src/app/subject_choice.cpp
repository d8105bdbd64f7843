// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the working folder and the subject pack when the game starts.
#include "app/subject_choice.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "content/text_lines.h"
#include "content/windows1252.h"
#include "language/fill_in.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/translation.h"

#ifndef QB_DATA_FROM_PROGRAM
#define QB_DATA_FROM_PROGRAM "../share/games/quillbrook/"
#endif

const char* const DataFolderFromProgram = QB_DATA_FROM_PROGRAM;
std::vector<SubjectEntry> SubjectEntries;
std::string SubjectArgument;
int LoadedSubjectEntry = -1;
int DefaultSubjectEntry = -1;
std::vector<std::string> SubjectLanguages;
std::string TranslatedSubject;

namespace {

std::string WithSlash(const std::string& folder) {
    if (!folder.empty() && folder.back() != '/') return folder + '/';
    return folder;
}

// Message boxes show UTF-8; a name typed in another encoding must not garble the whole text,
// so each byte that does not belong to a UTF-8 character is shown as "?".
std::string Printable(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool whole = length > 0 && i + length <= text.size() && !(length == 1 && lead < 0x20);
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (whole && length == 2 && lead < 0xC2) whole = false;   // an over-long form
        if (whole) {
            out.append(text, i, length);
            i += length;
        } else {
            out += '?';
            ++i;
        }
    }
    return out;
}

bool Fail(const std::string& message) {
    ShowMessageBox(_("Error"), message);
    return false;
}

// A pack folder holds at least the descriptor and the question file; "" names the first
// of them that is missing.
const char* MissingPackFile(const std::string& folder) {
    for (const char* file : {"QBA.ini", "q.dat"})
        if (!IsFile(WithSlash(folder) + file)) return file;
    return "";
}

bool UsePack(const std::string& folder) {
    const std::string missing = MissingPackFile(folder);
    if (!missing.empty())
        return Fail(FillIn(_("The folder %s is not a subject pack: it has no %s."), {Printable(folder), missing}));
    SetSubjectFolder(folder);
    return true;
}

std::string InstalledSubjectsFolder() { return WorkingFolder() + "subjects/"; }

bool IsPathArgument(const std::string& choice) {
    return choice.find('/') != std::string::npos || choice == "." || choice == "..";
}

std::vector<unsigned char> PackFile(const std::string& folder, const char* file) {
    std::vector<unsigned char> bytes;
    // A system path (a '\\' in it is no separator), read within its kind's limit.
    const std::size_t limit = std::string(file) == "q.dat" ? QuestionFileLimit : SettingsFileLimit;
    if (!ReadFileLimited(folder + file, limit, bytes)) bytes.clear();
    return bytes;
}

// The subject's name, the first value of the pack's QBA.ini, read without touching the
// descriptor the game has loaded.
std::string PackTitle(const std::string& folder) {
    const std::vector<unsigned char> bytes = PackFile(folder, "QBA.ini");
    const std::string text = SubjectFileText(bytes.data(), bytes.size());
    TextCursor cursor = StartText(text);
    return LineValue(ReadTextLine(cursor));
}

// Two folders hold the same pack: one is the other (a link), or they hold the same
// descriptor and questions (a build's subject/ is a copy of its default pack).
bool SamePack(const std::string& a, const std::string& b) {
    std::error_code failed;
    if (std::filesystem::equivalent(a, b, failed)) return true;
    return PackFile(a, "QBA.ini") == PackFile(b, "QBA.ini") && PackFile(a, "q.dat") == PackFile(b, "q.dat");
}

}  // namespace

std::string FindGameFolder(const std::string& programFolder) {
    const std::string here = WithSlash(programFolder);
    if (IsFile(here + "Helv20.tf") || IsFolder(here + "subject") || IsFolder(here + "graph")) return here;
    // The program's own path has no links left in it, so ".." can be taken off by the letter.
    const std::string installed = std::filesystem::path(here + DataFolderFromProgram).lexically_normal().string();
    if (IsFolder(installed)) return WithSlash(installed);
    return here;
}

std::vector<std::string> SubjectSearchFolders() {
    std::vector<std::string> folders;
    const std::string user = UserDataFolder();
    if (!user.empty()) folders.push_back(user + "quillbrook/subjects/");
    folders.push_back(InstalledSubjectsFolder());
    return folders;
}

namespace {

// The pack of subject "name" written in the first language asked for that has one
// ("maths-pl"), looked for in folder; "" when none is there. English is the subject itself:
// a language asked for after it is not looked for.
std::string TranslationIn(const std::string& folder, const std::string& name) {
    if (name.empty()) return std::string();
    for (const std::string& code : SubjectLanguages) {
        if (code == "en") break;
        if (*MissingPackFile(folder + name + "-" + code) == 0) return name + "-" + code;
    }
    return std::string();
}

bool UseTranslation(const std::string& folder, const std::string& translation) {
    TranslatedSubject = translation;
    return UsePack(folder + translation);
}

// The installed pack that the working folder's own subject/ is a copy of (or a link to): the
// name of the subject the game plays without an argument; "" when it is none of them.
std::string DefaultSubjectName() {
    const std::string own = WorkingFolder() + "subject/";
    if (*MissingPackFile(own) != 0) return std::string();
    for (const std::string& folder : SubjectSearchFolders())
        for (const std::string& name : FolderNames(folder))
            if (*MissingPackFile(folder + name) == 0 && SamePack(own, folder + name + "/")) return name;
    return std::string();
}

bool ChooseSubjectFolder(const std::vector<std::string>& arguments) {
    SetSubjectFolder("");
    TranslatedSubject.clear();
    if (arguments.empty()) {
        // The default subject in the language asked for, the user's copy first.
        const std::string name = DefaultSubjectName();
        for (const std::string& folder : SubjectSearchFolders()) {
            const std::string translation = TranslationIn(folder, name);
            if (!translation.empty()) return UseTranslation(folder, translation);
        }
        return true;
    }
    if (arguments.size() > 1)
        return Fail(_("Quillbrook Rizizer plays one subject at a time: give one pack name (such as science) "
                      "or the folder of one pack."));

    const std::string& choice = arguments[0];
    if (IsPathArgument(choice)) {
        if (!IsFolder(choice)) return Fail(FillIn(_("There is no subject pack folder %s."), {Printable(choice)}));
        return UsePack(choice);
    }

    std::string looked;
    for (const std::string& folder : SubjectSearchFolders()) {
        // A user's own pack of that name stands before the game's translations of it.
        const std::string translation = TranslationIn(folder, choice);
        if (!translation.empty()) return UseTranslation(folder, translation);
        const std::string pack = folder + choice;
        if (!choice.empty() && IsFolder(pack)) return UsePack(pack);
        looked += '\n';
        looked += Printable(pack);
    }
    std::set<std::string> names;
    for (const std::string& folder : SubjectSearchFolders())
        for (const std::string& name : FolderNames(folder))
            if (*MissingPackFile(folder + name) == 0) names.insert(name);
    std::string installed;
    for (const std::string& name : names) {
        installed += installed.empty() ? " " : ", ";
        installed += name;
    }
    if (!installed.empty()) installed += '.';
    // Built piece by piece: GCC 12 at -O3 warns falsely about "text" + std::string temporaries.
    std::string message =
        FillIn(_("There is no subject pack named \"%s\". Looked for the folders:"), {Printable(choice)});
    message += looked;
    message += '\n';
    if (installed.empty()) {
        message += _("No subject packs are installed.");
    } else {
        message += _("Installed subjects:");
        message += Printable(installed);
    }
    if (!choice.empty()) {
        message += '\n';
        message += FillIn(_("A pack folder anywhere else is given by its path, for example %s."),
                          {"./" + Printable(choice)});
    }
    return Fail(message);
}

}  // namespace

bool ChooseSubject(const std::vector<std::string>& arguments) {
    SubjectArgument.clear();
    if (!ChooseSubjectFolder(arguments)) return false;
    if (!arguments.empty()) SubjectArgument = arguments[0];
    return true;
}

int FindSubjectEntry(const std::string& name) {
    for (std::size_t i = 0; i < SubjectEntries.size(); ++i)
        if (SubjectEntries[i].Name == name) return static_cast<int>(i);
    return -1;
}

void ListSubjectEntries() {
    SubjectEntries.clear();
    LoadedSubjectEntry = DefaultSubjectEntry = -1;
    // A pack folder given by its path is listed by that path, first.
    if (IsPathArgument(SubjectArgument)) {
        std::error_code failed;
        const std::string folder = WithSlash(std::filesystem::absolute(SubjectArgument, failed).lexically_normal().string());
        SubjectEntries.push_back({SubjectArgument, PackTitle(folder), folder});
    }
    // The user's packs, then the game's; a name listed once is not listed again, as the game
    // plays the first pack of that name it finds.
    std::size_t usersEnd = SubjectEntries.size();
    const std::vector<std::string> folders = SubjectSearchFolders();
    for (std::size_t f = 0; f < folders.size(); ++f) {
        for (const std::string& name : FolderNames(folders[f])) {
            const std::string pack = folders[f] + name + "/";
            if (*MissingPackFile(pack) != 0 || FindSubjectEntry(name) >= 0) continue;
            SubjectEntries.push_back({name, PackTitle(pack), pack});
        }
        if (f + 1 < folders.size()) usersEnd = SubjectEntries.size();
    }
    // The working folder's own subject/, the subject without an argument: usually one of the
    // game's packs (an installed game links it, a build copies it), otherwise the first of them.
    const std::string own = WorkingFolder() + "subject/";
    if (*MissingPackFile(own) == 0) {
        for (std::size_t i = 0; i < SubjectEntries.size() && DefaultSubjectEntry < 0; ++i)
            if (SamePack(own, SubjectEntries[i].Folder)) DefaultSubjectEntry = static_cast<int>(i);
        if (DefaultSubjectEntry < 0) {
            SubjectEntries.insert(SubjectEntries.begin() + static_cast<std::ptrdiff_t>(usersEnd), {"", PackTitle(own), ""});
            DefaultSubjectEntry = static_cast<int>(usersEnd);
        }
    }
    LoadedSubjectEntry = SubjectArgument.empty() ? DefaultSubjectEntry : FindSubjectEntry(SubjectArgument);
    // Played in the language asked for: that pack is the one loaded, and without an argument
    // it is the default too (a parent who picks the English one has it remembered).
    const int translated = TranslatedSubject.empty() ? -1 : FindSubjectEntry(TranslatedSubject);
    if (translated >= 0) {
        if (SubjectArgument.empty()) DefaultSubjectEntry = translated;
        LoadedSubjectEntry = translated;
    }
}

std::string SubjectEntryLabel(int n) {
    if (n < 0 || n >= static_cast<int>(SubjectEntries.size())) return std::string();
    const SubjectEntry& entry = SubjectEntries[static_cast<std::size_t>(n)];
    if (entry.Title.empty()) return entry.Name;
    for (std::size_t i = 0; i < SubjectEntries.size(); ++i)
        if (static_cast<int>(i) != n && SubjectEntries[i].Title == entry.Title && !entry.Name.empty())
            return entry.Title + " (" + entry.Name + ")";
    return entry.Title;
}

bool UseSubjectEntry(int n) {
    if (n < 0 || n >= static_cast<int>(SubjectEntries.size()) || n == LoadedSubjectEntry) return false;
    SetSubjectFolder(SubjectEntries[static_cast<std::size_t>(n)].Folder);
    LoadedSubjectEntry = n;
    return true;
}

void ResetSubjectChoice() {
    SubjectEntries.clear();
    SubjectArgument.clear();
    LoadedSubjectEntry = DefaultSubjectEntry = -1;
    SubjectLanguages.clear();
    TranslatedSubject.clear();
}
