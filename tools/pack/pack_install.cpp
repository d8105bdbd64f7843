// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "app/screen.h"
#include "content/pack_language.h"
#include "content/subject_descriptor.h"
#include "content/windows1252.h"
#include "pack_check.h"
#include "platform/files.h"
#include "tool_text.h"

#ifndef QB_GAME_FROM_TOOL
#define QB_GAME_FROM_TOOL "../games/quillbrook"
#endif
#ifndef QB_DATA_FROM_TOOL
#define QB_DATA_FROM_TOOL "../share/games/quillbrook/"
#endif

namespace fs = std::filesystem;

namespace {

const char* const PackFiles[] = {"QBA.ini", "q.dat", "subject.png", "revis01.png", "revis02.png",
                                 "revis03.png", "revis04.png", "revis05.png"};
// Written into every launcher this tool makes, so that remove never deletes another one.
const char* const LauncherMark = "X-Quillbrook-Pack=";
const std::string TitleStart = "Quillbrook Rizizer - ";

std::string WithSlash(const std::string& folder) {
    if (!folder.empty() && folder.back() != '/') return folder + '/';
    return folder;
}

std::string LauncherPath(const PackPlaces& places, const std::string& name) {
    return places.UserLaunchers + "quillbrook-" + name + ".desktop";
}

// A small text file (a descriptor, a launcher): "" when it is not a regular file within the
// settings' limit, so that a named pipe or a device in its place cannot hold the tool.
std::string ReadText(const std::string& path) {
    std::vector<unsigned char> bytes;
    ReadFileLimited(path, SettingsFileLimit, bytes);
    return std::string(bytes.begin(), bytes.end());
}

bool WriteText(const std::string& path, const std::string& text) {
    return WriteFileSafely(path, std::vector<unsigned char>(text.begin(), text.end()));
}

// A new file of the installed pack: made afresh (never through a link left in its place) with
// mode 0644 within the umask, whatever mode the pack's own file had.
bool WriteNewFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& why) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = true;
    for (std::size_t at = 0; ok && at < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) at += static_cast<std::size_t>(n);
    }
    ok = fsync(fd) == 0 && ok;
    if (!ok) why = std::strerror(errno);
    ok = close(fd) == 0 && ok;
    return ok;
}

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Every line the tool prints with its control characters escaped: folder names and subject
// names come from packs, and a pack must not steer the terminal.
std::string PrintableLines(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out += PrintableMessage(text.substr(start, end - start));
        if (end < text.size()) out += '\n';
        start = end + 1;
    }
    return out;
}

PackToolResult Printable(PackToolResult r) {
    r.Out = PrintableLines(r.Out);
    r.Err = PrintableLines(r.Err);
    return r;
}

// A desktop file's string value: a backslash and the line breaks written as escapes.
std::string DesktopString(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out;
}

// The text followed by spaces to fill width columns; a UTF-8 character takes one column.
std::string Column(const std::string& text, std::size_t width) {
    std::size_t characters = 0;
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return text + std::string(characters < width ? width - characters : 0, ' ') + ' ';
}

std::string FirstExisting(const std::vector<std::string>& candidates) {
    for (const std::string& c : candidates)
        if (!c.empty() && (IsFile(c) || IsFolder(c))) return fs::path(c).lexically_normal().string();
    return std::string();
}

}  // namespace

PackPlaces FindPackPlaces() {
    PackPlaces places;
    const std::string user = UserDataFolder();
    if (!user.empty()) {
        places.UserPacks = user + "quillbrook/subjects/";
        places.UserLaunchers = user + "applications/";
    }
    const std::string tool = ProgramFolder();
    std::string data = FirstExisting({tool.empty() ? "" : tool + QB_DATA_FROM_TOOL + "Helv20.tf",
#ifdef QB_BUILD_GAME_DIR
                                      std::string(QB_BUILD_GAME_DIR) + "/Helv20.tf",
#endif
                                     });
    if (!data.empty()) {
        places.Font = data;
        places.InstalledPacks = WithSlash(fs::path(data).parent_path().string()) + "subjects/";
    }
    places.Game = FirstExisting({tool.empty() ? "" : tool + QB_GAME_FROM_TOOL,
#ifdef QB_BUILD_GAME_DIR
                                 std::string(QB_BUILD_GAME_DIR) + "/quillbrook",
#endif
                                });
    if (places.Game.empty()) places.Game = "quillbrook";   // on the $PATH, we hope
    return places;
}

bool ValidPackName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name[0] == '-') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

std::string PackNameOf(const std::string& packFolder) {
    std::error_code failed;
    fs::path path = fs::absolute(fs::path(packFolder), failed).lexically_normal();
    if (!path.has_filename()) path = path.parent_path();
    return path.filename().string();
}

std::string LauncherArgument(const std::string& argument) {
    // Inside double quotes a launcher needs \ before " ` $ and \; as a desktop-file string
    // each of those backslashes is written twice. "%" is doubled everywhere.
    bool plain = !argument.empty();
    for (char c : argument)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
              c == '-' || c == '_' || c == '+' || c == ','))
            plain = false;
    if (plain) return argument;
    std::string out = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$') out += "\\\\";
        else if (c == '\\') out += "\\\\\\";
        if (c == '%') out += '%';
        out += c;
    }
    return out + "\"";
}

std::string LauncherText(const std::string& name, const std::string& subjectName, const std::string& game) {
    const std::string subject = DesktopString(subjectName.empty() ? name : subjectName);
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Quillbrook Rizizer: " + subject + "\n"
           "GenericName=Learning game\n"
           "Comment=" + subject + " questions answered in five arcade games\n"
           "Exec=" + LauncherArgument(game) + " " + LauncherArgument(name) + "\n"
           "Icon=quillbrook\n"
           "Terminal=false\n"
           "Categories=Education;Game;KidsGame;\n"
           "Keywords=quiz;school;learning;teacher;\n" +
           LauncherMark + name + "\n";
}

std::string ShellArgument(const std::string& argument) {
    bool plain = !argument.empty();
    for (char c : argument)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
              c == '-' || c == '_' || c == '+' || c == ',' || c == ':' || c == '@' || c == '%'))
            plain = false;
    if (plain) return argument;
    // Inside single quotes a POSIX shell takes every character as it is but the quote itself,
    // which is closed, given escaped, and opened again.
    std::string out = "'";
    for (char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string PackSubjectName(const std::string& packFolder) {
    const std::string bytes = ReadText(WithSlash(packFolder) + "QBA.ini");
    if (bytes.empty()) return std::string();
    ParseSubjectDescriptor(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    std::string title = WindowTitle;
    if (title.compare(0, TitleStart.size(), TitleStart) == 0) title.erase(0, TitleStart.size());
    return title;   // UTF-8: the descriptor's reader converts an old pack's Windows-1252
}

namespace {

PackToolResult InstallCheckedCopy(const PackPlaces& places, const std::string& packFolder, const std::string& name) {
    PackToolResult r;
    auto fail = [&](const std::string& message) {
        r.Err += "quillbrook-pack: " + message + "\n";
        r.Status = 1;
        return r;
    };
    if (places.UserPacks.empty()) return fail(_("the user's data folder is unknown (neither $XDG_DATA_HOME nor $HOME is set)"));
    if (!IsFolder(packFolder)) return fail(Format(_("there is no pack folder %s"), packFolder.c_str()));
    if (!ValidPackName(name))
        // TRANSLATORS: %s is the name asked for; keep --name NAME as it is typed.
        return fail(Format(_("\"%s\" cannot be a pack's name: use letters, digits, '-' and '_' (at most 64), or choose "
                             "one with --name NAME"),
                           name.c_str()));

    // The pack's files are copied into a private folder first; that copy is what is checked and
    // then put in place, so what is installed is exactly what passed the check, whatever
    // happens to the pack's folder meanwhile. The copies are new plain files of the user's own.
    // The folders made for it, deepest first: a refused pack leaves none of them behind.
    std::error_code failed;
    std::vector<fs::path> made;
    for (fs::path f = fs::path(places.UserPacks).parent_path(); !f.empty() && f != f.root_path() &&
                                                                 !fs::exists(fs::symlink_status(f, failed));
         f = f.parent_path())
        made.push_back(f);
    failed.clear();
    fs::create_directories(places.UserPacks, failed);
    // TRANSLATORS: the first %s is a folder, the second the system's reason.
    if (failed) return fail(Format(_("cannot make the folder %s: %s"), places.UserPacks.c_str(), failed.message().c_str()));
    std::string incoming = places.UserPacks + "." + name + ".XXXXXX";
    auto discard = [&] {
        fs::remove_all(incoming, failed);
        for (const fs::path& f : made) fs::remove(f, failed);   // only while empty
    };
    if (!mkdtemp(incoming.data())) {
        const std::string reason = std::strerror(errno);
        incoming.clear();
        discard();
        return fail(Format(_("cannot make a folder in %s: %s"), places.UserPacks.c_str(), reason.c_str()));
    }
    std::vector<std::pair<std::string, std::string>> unread;   // a file that is there but was not read, and why
    for (const char* file : PackFiles) {
        std::vector<unsigned char> bytes;
        std::string why;
        if (!ReadFileLimited(WithSlash(packFolder) + file, PackFileLimit(file), bytes, &why)) {
            if (!why.empty()) unread.emplace_back(file, why);
            continue;   // the check of the copy says what the game does without it
        }
        if (!WriteNewFile(incoming + "/" + file, bytes, why)) {
            discard();
            return fail(Format(_("cannot write %s: %s"), (incoming + "/" + file).c_str(), why.c_str()));
        }
    }

    int errors = 0;
    for (PackDiagnostic d : CheckPack(incoming, places.Font)) {
        // The copy lacks a file that could not be read: the check says what the game does then,
        // and the reason is told with it.
        for (const auto& [file, why] : unread)
            if (d.File == file && d.Line == 0 && d.Error) {
                const std::size_t colon = d.Message.find(':');
                if (colon == std::string::npos) {
                    d.Message = Format(_("cannot be read (%s)"), why.c_str());
                } else {
                    const std::size_t rest = d.Message.find_first_not_of(' ', colon + 1);
                    d.Message = Format(_("cannot be read (%s): %s"), why.c_str(),
                                       rest == std::string::npos ? "" : d.Message.c_str() + rest);
                }
            }
        r.Err += FormatDiagnostic(packFolder, d) + "\n";
        errors += d.Error;
    }
    if (errors > 0) {
        discard();
        // TRANSLATORS: %s is the pack's folder, %d its errors, each reported on the lines above.
        return fail(Format(ngettext("%s was not installed: it has %d error (see above)",
                                    "%s was not installed: it has %d errors (see above)", static_cast<unsigned long>(errors)),
                           packFolder.c_str(), errors));
    }

    // The pack takes the place of an older copy.
    const std::string target = places.UserPacks + name;
    chmod(incoming.c_str(), 0755 & ~CurrentUmask());
    const bool replaced = fs::exists(fs::symlink_status(target, failed));   // (a missing one is no failure)
    failed.clear();
    if (replaced) fs::remove_all(target, failed);
    if (!failed) fs::rename(incoming, target, failed);
    if (failed) {
        const std::string reason = failed.message();
        discard();
        return fail(Format(_("cannot put the pack into %s: %s"), target.c_str(), reason.c_str()));
    }

    const std::string subject = PackSubjectName(target);
    fs::create_directories(places.UserLaunchers, failed);
    if (!WriteText(LauncherPath(places, name), LauncherText(name, subject, places.Game)))
        r.Err += std::string("quillbrook-pack") + _(": warning: ") +
                 Format(_("the menu launcher %s could not be written"), LauncherPath(places, name).c_str()) + "\n";

    const std::string shown = subject.empty() ? name : subject;
    // TRANSLATORS: the subject's name, the pack's name and the folder it was put in.
    r.Out += Format(replaced ? _("Replaced %s as \"%s\" in %s") : _("Installed %s as \"%s\" in %s"), shown.c_str(),
                    name.c_str(), target.c_str()) +
             "\n";
    if (!places.InstalledPacks.empty() && IsFolder(places.InstalledPacks + name))
        r.Out += Format(_("It plays instead of the game's own %s pack while it is installed."), name.c_str()) + "\n";
    // TRANSLATORS: the first %s is the subject's name as the menu shows it, the second a command line.
    r.Out += Format(_("Start it from the menu (Quillbrook Rizizer: %s) or with: %s"), shown.c_str(),
                    (ShellArgument(places.Game) + " " + name).c_str()) +
             "\n";
    return r;
}

}  // namespace

PackToolResult InstallPack(const PackPlaces& places, const std::string& packFolder, const std::string& name) {
    return Printable(InstallCheckedCopy(places, packFolder, name));
}

PackToolResult ListPacks(const PackPlaces& places) {
    PackToolResult r;
    // Name, subject, language ("-" when the pack does not say) and where the pack lies.
    auto show = [&](const std::string& folder, bool cameWithGame) {
        int count = 0;
        if (folder.empty()) return count;
        for (const std::string& name : FolderNames(folder)) {
            // A folder whose name starts with '.' is an install under way (or cut short).
            if (name[0] == '.' || !IsFile(folder + name + "/QBA.ini")) continue;
            const std::string language = PackLanguage(folder + name, cameWithGame);
            r.Out += Column(PrintableMessage(name), 16) + Column(PrintableMessage(PackSubjectName(folder + name)), 28) +
                     Column(language.empty() ? "-" : language, 3) +
                     // TRANSLATORS: the last column of "quillbrook-pack list": where a pack came from.
                     (cameWithGame ? _("installed with the game") : _("yours")) + "\n";
            ++count;
        }
        return count;
    };
    if (show(places.UserPacks, false) == 0) r.Out += Format(_("(no packs of your own in %s)"), places.UserPacks.c_str()) + "\n";
    show(places.InstalledPacks, true);
    return Printable(r);
}

PackToolResult RemovePack(const PackPlaces& places, const std::string& name) {
    PackToolResult r;
    if (ValidPackName(name) && !places.UserPacks.empty() && IsFolder(places.UserPacks + name)) {
        std::error_code failed;
        fs::remove_all(places.UserPacks + name, failed);
        if (failed) {
            r.Err = "quillbrook-pack: " +
                    Format(_("cannot remove %s: %s"), (places.UserPacks + name).c_str(), failed.message().c_str()) + "\n";
            r.Status = 1;
            return Printable(r);
        }
        const std::string launcher = LauncherPath(places, name);
        if (ReadText(launcher).find(LauncherMark + name + "\n") != std::string::npos) fs::remove(launcher, failed);
        r.Out = Format(_("Removed the pack \"%s\" and its menu launcher."), name.c_str()) + "\n";
        return Printable(r);
    }
    r.Status = 1;
    if (ValidPackName(name) && !places.InstalledPacks.empty() && IsFolder(places.InstalledPacks + name))
        r.Err = "quillbrook-pack: " + Format(_("\"%s\" came with the game; it goes only when the game is removed"),
                                             name.c_str()) + "\n";
    else
        // TRANSLATORS: keep "quillbrook-pack list" as it is typed.
        r.Err = "quillbrook-pack: " + Format(_("you have no pack named \"%s\" (see quillbrook-pack list)"), name.c_str()) +
                "\n";
    return Printable(r);
}

int RunUserPackCommand(const std::vector<std::string>& args) {
    PackToolResult r;
    if (args.size() == 1 && args[0] == "list") {
        r = ListPacks(FindPackPlaces());
    } else if (args.size() == 2 && args[0] == "remove") {
        r = RemovePack(FindPackPlaces(), args[1]);
    } else if ((args.size() == 2 || (args.size() == 4 && args[2] == "--name")) && args[0] == "install") {
        r = InstallPack(FindPackPlaces(), args[1], args.size() == 4 ? args[3] : PackNameOf(args[1]));
    } else {
        return -1;
    }
    std::fputs(r.Err.c_str(), stderr);
    std::fputs(r.Out.c_str(), stdout);
    return r.Status;
}
