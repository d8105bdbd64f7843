// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/results_places.h"

#include <cstdlib>

#include "platform/files.h"

namespace {

// Spaces, tabs and CR are stripped from both ends, so a settings file saved with CR LF endings
// still matches its keys; a line of nothing but those characters becomes an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Whether a line sets `key`, and its value.
bool LineSets(std::string_view line, std::string_view key, std::string_view& value) {
    // Comment lines ('#', ';') and section headers are never taken as settings, even when they
    // contain '='. The key is compared after trimming and so is the value, so "  results_folder =
    // /srv/marks  " sets "/srv/marks". A line without '=' sets nothing.
    line = Trim(line);
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') return false;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trim(line.substr(0, equals)) != key) return false;
    value = Trim(line.substr(equals + 1));
    return true;
}

// An empty folder stays empty rather than becoming "/".
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string Home() {
    const char* home = std::getenv("HOME");
    // When HOME is unset or empty the root folder stands in, so the result always ends in '/'.
    return home && *home ? WithSlash(home) : std::string("/");
}

// A folder as a settings file may name it: absolute, "~/..." or relative to the home folder.
std::string FolderFromSetting(const std::string& value) {
    // Callers pass only non-empty values (ReadResultsFolderSetting skips empty ones), so value[0]
    // exists. For example, with HOME=/home/ana, "marks" gives "/home/ana/marks/" and "~/marks"
    // gives the same.
    if (value[0] == '/') return WithSlash(value);
    if (value == "~") return Home();
    if (value.compare(0, 2, "~/") == 0) return WithSlash(Home() + value.substr(2));
    return WithSlash(Home() + value);
}

}  // namespace

std::string LocalResultsFolder() {
    const std::string data = UserDataFolder();
    return data.empty() ? std::string() : data + "quillbrook/results/";
}

std::string WaitingResultsFolder() {
    const std::string local = LocalResultsFolder();
    return local.empty() ? std::string() : local + "waiting/";
}

std::string UserSettingsPath() {
    const std::string config = UserConfigFolder();
    return config.empty() ? std::string() : config + "quillbrook/settings.ini";
}

std::vector<std::string> SystemSettingsPaths() {
    std::vector<std::string> paths;
    for (const std::string& folder : SystemConfigFolders()) paths.push_back(folder + "quillbrook/settings.ini");
    return paths;
}

// The text is split on '\n' only; a CR left at a line's end is removed by Trim. `value` is left
// unchanged when no line sets the key.
bool SettingValue(std::string_view text, std::string_view key, std::string& value) {
    bool found = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view set;
        if (LineSets(text.substr(start, end - start), key, set)) {
            value.assign(set);  // the last line that sets it wins
            found = true;
        }
        start = end + 1;
    }
    return found;
}

// The first line that sets the key is replaced in place and any later ones are dropped. For
// example, "a=1\nresults_folder=x\nresults_folder=y" with value "z" becomes
// "a=1\nresults_folder=z\n". A last line without '\n' keeps lacking it, unless a new setting has
// to be appended after it.
std::string TextWithSetting(std::string_view text, std::string_view key, const std::string& value) {
    std::string out;
    bool written = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool lastLine = end == std::string_view::npos;
        if (lastLine) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        std::string_view old;
        if (LineSets(line, key, old)) {
            if (!value.empty() && !written) {
                out.append(key).append("=").append(value).append("\n");
                written = true;
            }
        } else {
            out.append(line);
            if (!lastLine) out += '\n';
        }
        start = end + 1;
    }
    if (!value.empty() && !written) {
        if (!out.empty() && out.back() != '\n') out += '\n';
        out.append(key).append("=").append(value).append("\n");
    }
    return out;
}

ResultsFolderSetting ReadResultsFolderSetting() {
    std::vector<std::string> files;
    // The user's file comes before the system's, and system files keep the order
    // SystemSettingsPaths gives. The first file that gives a non-empty value wins. Missing,
    // unreadable or oversized files and empty values fall through to the next file.
    if (const std::string user = UserSettingsPath(); !user.empty()) files.push_back(user);
    for (const std::string& path : SystemSettingsPaths()) files.push_back(path);
    for (const std::string& path : files) {
        std::vector<unsigned char> bytes;
        std::string value;
        if (!IsFile(path) || !ReadWholeFile(path, bytes, SettingsFileLimit)) continue;
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (SettingValue(text, ResultsFolderKey, value) && !value.empty()) return {FolderFromSetting(value), path};
    }
    return {LocalResultsFolder(), std::string()};
}

std::string RecordFileStem(const std::string& machine, const std::string& account) {
    std::string stem = machine + "-" + account;
    for (char& c : stem) {
        // Every byte outside ASCII letters, digits, '.', '_' and '-' becomes one '_'. So a
        // two-byte UTF-8 letter turns into "__", and machine "pc 7" with account "ana" gives
        // "pc_7-ana".
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (!plain) c = '_';
    }
    if (!stem.empty() && stem[0] == '.') stem[0] = '_';  // never a hidden file
    return stem;
}
