// SPDX-License-Identifier: GPL-3.0-or-later
// Where the results book lies. The results folder is the local one,
// $XDG_DATA_HOME/quillbrook/results/ (~/.local/share/quillbrook/results/), unless a settings
// file names another: "results_folder=/path" in the user's $XDG_CONFIG_HOME/quillbrook/settings.ini
// (~/.config/...), which the teacher's program writes, else in the system's
// $XDG_CONFIG_DIRS/quillbrook/settings.ini (/etc/xdg/...), where an administrator points a
// whole room of computers at one shared folder.
#pragma once
#include <string>
#include <string_view>
#include <vector>

std::string LocalResultsFolder();     // ends in '/'; "" when the system names no home folder
// Where records wait when the results folder is another one that cannot be written: a
// folder of the local one, emptied into the results folder when it can be written again.
std::string WaitingResultsFolder();
std::string UserSettingsPath();
std::vector<std::string> SystemSettingsPaths();

// The value of `key` in a settings file's text: "key=value" lines, spaces around either side
// ignored; lines starting with '#' or ';' and [section] lines are left alone.
bool SettingValue(std::string_view text, std::string_view key, std::string& value);
// The text with `key` set to `value` (its line replaced, or added at the end), or with the
// key's lines taken out when `value` is empty. Every other line stays as it was.
std::string TextWithSetting(std::string_view text, std::string_view key, const std::string& value);

struct ResultsFolderSetting {
    std::string Folder;   // ends in '/'
    std::string From;     // the settings file that named it; "" for the local folder
};
// The results folder in force: the user's setting, else the system's, else the local folder.
// "~/" at the start means the home folder; a relative path is taken from the home folder.
ResultsFolderSetting ReadResultsFolderSetting();
inline constexpr const char* ResultsFolderKey = "results_folder";

// "<host>-<user>": a machine's and user's files, in letters, digits, '.', '_' and '-'.
std::string RecordFileStem(const std::string& machine, const std::string& account);
inline std::string RoundsFileName(const std::string& stem) { return stem + "-rounds.csv"; }
inline std::string AnswersFileName(const std::string& stem) { return stem + "-answers.csv"; }
// In the waiting folder: when and why the records there could not reach the results folder.
inline std::string StatusFileName(const std::string& stem) { return stem + "-status.txt"; }
