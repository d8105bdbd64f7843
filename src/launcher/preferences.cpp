// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the preferences file. The file is binary despite its name, and may
// have been cut short or edited by hand, so every byte is read with care.
#include "launcher/preferences.h"

#include "app/screen.h"
#include "app/subject_choice.h"
#include "language/language.h"
#include "launcher/startup_window.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/native_window.h"
#include "quiz/notepad.h"

namespace {
const char* const PreferencesFileName = "quillbrook_prefs.ini";
constexpr std::size_t NameOffset = 12;


// A check box kept as "0" or "1"; any other value is not one the box knows.
bool ShowTick(int control, const std::string& value) {
    if (value != "0" && value != "1") return false;
    SetNativeControlState(control, value == "1");
    return true;
}
std::string TickOf(int control) { return NativeControlState(control) ? "1" : "0"; }

// The settings of the block, one line each: the key, the value a parent who never touched the
// setting has (never written), how the window shows a value read from the file (false: not a
// value it knows, and the window keeps its default) and the value the window shows now.
struct BlockSetting {
    const char* key;
    const char* standard;
    bool (*show)(const std::string& value);
    std::string (*shown)();
};

// The subject is kept by the name the game takes as its argument ("science", or a pack
// folder's path), and only when it is not the one the game plays without one.
bool ShowSubject(const std::string& name) {
    const int entry = FindSubjectEntry(name);
    if (name.empty() || entry < 0) return false;   // gone since: the window keeps its choice
    SetNativeControlState(SubjectList, entry);
    return true;
}
std::string SubjectShown() {
    const int entry = NativeControlState(SubjectList);
    if (entry < 0 || entry >= static_cast<int>(SubjectEntries.size()) || entry == DefaultSubjectEntry) return "";
    const std::string& name = SubjectEntries[static_cast<std::size_t>(entry)].Name;
    return name.find_first_of("\r\n") == std::string::npos ? name : std::string();
}

// The language list kept as the language's code; Automatic, the standard, is never written.
bool ShowLanguage(const std::string& code) {
    if (!IsGameLanguage(code)) return false;
    SetNativeControlState(LanguageList, LanguageEntry(code));
    return true;
}

const BlockSetting BlockSettings[] = {
    {"marks", "1", [](const std::string& v) { return ShowTick(AnswerMarksBox, v); },
     [] { return TickOf(AnswerMarksBox); }},
    {"subject", "", ShowSubject, SubjectShown},
    {"language", "", ShowLanguage, [] { return LanguageOfEntry(NativeControlState(LanguageList)); }},
};
}  // namespace

std::string PreferencesPath() {
    // Without a home folder the file has no place: the game's own folder is never written.
    std::string folder = ProfileFolder();
    if (folder.empty()) return std::string();
    if (folder.back() != '/') folder += '/';
    return folder + PreferencesFileName;
}

int PreferenceValue(const std::vector<unsigned char>& bytes, int index) {
    if (index < 0 || index > 2) return 0;
    unsigned value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        std::size_t at = static_cast<std::size_t>(index) * 4 + i;
        if (at < bytes.size()) value |= static_cast<unsigned>(bytes[at]) << (8 * i);
    }
    return static_cast<int>(value);
}

std::string PreferenceName(const std::vector<unsigned char>& bytes) {
    std::string name;
    for (std::size_t at = NameOffset; at < bytes.size(); ++at) {
        unsigned char c = bytes[at];
        if (c == 0 || c == '\r' || c == '\n') break;
        name += static_cast<char>(c);
    }
    return name;
}

std::vector<unsigned char> PreferenceBytes(int muteAudio, int windowed, int studentEntersName,
                                           const std::string& name, const PreferenceSettings& settings) {
    std::vector<unsigned char> bytes;
    bytes.reserve(NameOffset + name.size());
    for (int flag : {muteAudio, windowed, studentEntersName}) {
        bytes.push_back(flag != 0 ? 1 : 0);
        bytes.insert(bytes.end(), 3, 0);
    }
    for (char c : name) bytes.push_back(static_cast<unsigned char>(c));
    if (settings.empty()) return bytes;
    bytes.push_back('\n');
    for (const auto& [key, value] : settings) {
        const std::string line = key + "=" + value + "\n";
        bytes.insert(bytes.end(), line.begin(), line.end());
    }
    return bytes;
}

PreferenceSettings PreferenceBlock(const std::vector<unsigned char>& bytes) {
    PreferenceSettings settings;
    std::size_t at = NameOffset;
    while (at < bytes.size() && bytes[at] != '\n') ++at;
    // Each pass takes one whole line after the line feed at `at`.
    while (at < bytes.size()) {
        const std::size_t start = at + 1;
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\n') ++end;
        if (end == bytes.size()) break;   // no line feed: cut short, so not to be trusted
        std::string line(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                         bytes.begin() + static_cast<std::ptrdiff_t>(end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const std::size_t equals = line.find('='); equals != std::string::npos)
            settings.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        at = end;
    }
    return settings;
}

void ReadPreferences() {
    std::vector<unsigned char> bytes;
    if (PreferencesPath().empty() || !ReadFileLimited(PreferencesPath(), SettingsFileLimit, bytes)) return;
    SetNativeControlState(MuteAudioBox, PreferenceValue(bytes, 0) != 0);
    int windowed = PreferenceValue(bytes, 1) != 0 ? 1 : 0;
    SetNativeControlState(WindowedOption, windowed);
    SetNativeControlState(FullScreenOption, 1 - windowed);
    // The name field always agrees with the box beside it: a ticked box means the student
    // types the name, so the field stays empty and locked; an unticked box means the parent
    // gives the name, so the field must be open for it.
    int ownName = PreferenceValue(bytes, 2) != 0 ? 1 : 0;
    SetNativeControlState(OwnNameBox, ownName);
    SetNativeControlText(NameField, ownName ? std::string() : PreferenceName(bytes));
    EnableNativeControl(NameField, ownName == 0);
    // Unknown keys (a newer version's settings) are passed over.
    for (const auto& [key, value] : PreferenceBlock(bytes))
        for (const BlockSetting& setting : BlockSettings)
            if (key == setting.key) setting.show(value);
}

std::string RememberedLanguage() {
    std::vector<unsigned char> bytes;
    if (PreferencesPath().empty() || !ReadFileLimited(PreferencesPath(), SettingsFileLimit, bytes)) return std::string();
    std::string code;
    for (const auto& [key, value] : PreferenceBlock(bytes))
        if (key == "language" && IsGameLanguage(value)) code = value;
    return code;
}

void WritePreferences() {
    if (PreferencesPath().empty()) return;
    PreferenceSettings changed;
    for (const BlockSetting& setting : BlockSettings)
        if (const std::string value = setting.shown(); value != setting.standard)
            changed.emplace_back(setting.key, value);
    WriteFileSafely(PreferencesPath(), PreferenceBytes(NativeControlState(MuteAudioBox), Windowed,
                                                       NativeControlState(OwnNameBox), StudentName, changed));
}
