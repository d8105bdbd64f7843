// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher/results_settings.h"

#include <glib.h>

#include "results/csv_line.h"
#include "results/record_time.h"
#include "results/results_places.h"
#include "teacher/results_i18n.h"

namespace {

// Returns "" both when the file cannot be read and when it is empty, so a settings file that does
// not exist yet reads as an empty one.
std::string ReadText(const std::string& path) {
    gchar* contents = nullptr;
    gsize length = 0;
    if (!g_file_get_contents(path.c_str(), &contents, &length, nullptr)) return std::string();
    std::string text(contents, length);
    g_free(contents);
    return text;
}

// A name that is exactly the ending does not count, because the comparison is strict:
// "-rounds.csv" alone is not taken as a rounds file.
bool EndsWith(const std::string& name, const std::string& end) {
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// A missing settings file reads as "", so TextWithSetting then builds the text from the one
// setting alone. The folder holding the file is created first, because g_file_set_contents does
// not create parent folders.
std::string SaveResultsFolder(const std::string& folder) {
    const std::string path = UserSettingsPath();
    if (path.empty()) return _("There is no home folder to keep the setting in.");
    const std::string text = TextWithSetting(ReadText(path), ResultsFolderKey, folder);
    gchar* parent = g_path_get_dirname(path.c_str());
    const bool made = g_mkdir_with_parents(parent, 0755) == 0;
    g_free(parent);
    GError* error = nullptr;
    // Without a GError (the folder could not be made), the message ends at the path.
    if (!made || !g_file_set_contents(path.c_str(), text.c_str(), static_cast<gssize>(text.size()), &error)) {
        std::string message = _("The setting could not be saved in ") + path;
        if (error) {
            message += std::string(": ") + error->message;
            g_error_free(error);
        }
        return message;
    }
    return std::string();
}

// Folder and entry are joined with no separator between them, so WaitingResultsFolder is expected
// to return a path ending in one.
WaitingRecords ReadWaitingRecords() {
    WaitingRecords waiting;
    const std::string folder = WaitingResultsFolder();
    if (folder.empty()) return waiting;
    GDir* dir = g_dir_open(folder.c_str(), 0, nullptr);
    if (!dir) return waiting;
    while (const gchar* entry = g_dir_read_name(dir)) {
        const std::string name = entry;
        if (EndsWith(name, "-rounds.csv") || EndsWith(name, "-answers.csv")) {
            ForEachCompleteLine(ReadText(folder + name), [&](std::string_view line) {
                // Each complete data line counts as one waiting record, and the "round," header
                // lines are left out.
                if (!line.empty() && line.substr(0, 6) != "round,") ++waiting.Records;
            });
        } else if (EndsWith(name, "-status.txt")) {
            // "<time> <folder>: <why>", as the game writes it.
            std::string note = ReadText(folder + name);
            while (!note.empty() && (note.back() == '\n' || note.back() == '\r')) note.pop_back();
            const std::size_t space = note.find(' ');
            WallClockTime since;
            // Only a first word that ParseRecordTime accepts is rewritten into local "YYYY-MM-DD
            // HH:MM" time; otherwise the note is kept as written.
            if (space != std::string::npos && ParseRecordTime(std::string_view(note).substr(0, space), since)) {
                const CalendarTime c = LocalCalendar(since);
                char when[32];
                g_snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute);
                note = std::string(when) + " " + note.substr(space + 1);
            }
            if (!note.empty()) waiting.Notes.push_back(note);
        }
    }
    g_dir_close(dir);
    return waiting;
}

// The results folder is always first, even when the setting is empty. The local and waiting
// folders are added only when the local folder exists and differs from it, so one folder is never
// read twice.
std::vector<std::string> FoldersToRead() {
    const ResultsFolderSetting setting = ReadResultsFolderSetting();
    std::vector<std::string> folders = {setting.Folder};
    const std::string local = LocalResultsFolder();
    if (!local.empty() && local != setting.Folder) {
        folders.push_back(local);
        folders.push_back(WaitingResultsFolder());
    }
    return folders;
}
