#include "pack_install.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/screen.h"
#include "content/pack_language.h"
#include "content/subject_descriptor.h"
#include "content/windows1252.h"
#include "pack_check.h"
#include "platform/files.h"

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

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteText(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code failed;
    fs::rename(temporary, path, failed);
    if (failed) std::remove(temporary.c_str());
    return !failed;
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

std::string PackSubjectName(const std::string& packFolder) {
    const std::string bytes = ReadText(WithSlash(packFolder) + "QBA.ini");
    if (bytes.empty()) return std::string();
    ParseSubjectDescriptor(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    std::string title = WindowTitle;
    if (title.compare(0, TitleStart.size(), TitleStart) == 0) title.erase(0, TitleStart.size());
    return title;   // UTF-8: the descriptor's reader converts an old pack's Windows-1252
}

PackToolResult InstallPack(const PackPlaces& places, const std::string& packFolder, const std::string& name) {
    PackToolResult r;
    auto fail = [&](const std::string& message) {
        r.Err += "quillbrook-pack: " + message + "\n";
        r.Status = 1;
        return r;
    };
    if (places.UserPacks.empty()) return fail("the user's data folder is unknown (neither $XDG_DATA_HOME nor $HOME is set)");
    if (!IsFolder(packFolder)) return fail("there is no pack folder " + packFolder);
    if (!ValidPackName(name))
        return fail("\"" + name + "\" cannot be a pack's name: use letters, digits, '-' and '_' (at most 64), "
                    "or choose one with --name NAME");

    int errors = 0;
    for (const PackDiagnostic& d : CheckPack(packFolder, places.Font)) {
        r.Err += FormatDiagnostic(packFolder, d) + "\n";
        errors += d.Error;
    }
    if (errors > 0)
        return fail(packFolder + " was not installed: it has " + std::to_string(errors) + " error" +
                    (errors == 1 ? "" : "s") + " (see above)");

    // The pack goes in under a temporary name and then takes the place of an older copy.
    const std::string target = places.UserPacks + name;
    const std::string incoming = places.UserPacks + "." + name + ".new";
    std::error_code failed;
    fs::remove_all(incoming, failed);
    fs::create_directories(incoming, failed);
    if (failed) return fail("cannot make the folder " + incoming + ": " + failed.message());
    for (const char* file : PackFiles) {
        const std::string from = WithSlash(packFolder) + file;
        if (!IsFile(from)) continue;
        fs::copy_file(from, incoming + "/" + file, fs::copy_options::overwrite_existing, failed);
        if (failed) {
            fs::remove_all(incoming, failed);
            return fail("cannot copy " + from + " into " + incoming);
        }
    }
    const bool replaced = IsFolder(target);
    fs::remove_all(target, failed);
    fs::rename(incoming, target, failed);
    if (failed) {
        fs::remove_all(incoming, failed);
        return fail("cannot put the pack into " + target);
    }

    const std::string subject = PackSubjectName(target);
    fs::create_directories(places.UserLaunchers, failed);
    if (!WriteText(LauncherPath(places, name), LauncherText(name, subject, places.Game)))
        r.Err += "quillbrook-pack: warning: the menu launcher " + LauncherPath(places, name) + " could not be written\n";

    r.Out += (replaced ? "Replaced " : "Installed ") + (subject.empty() ? name : subject) + " as \"" + name +
             "\" in " + target + "\n";
    if (!places.InstalledPacks.empty() && IsFolder(places.InstalledPacks + name))
        r.Out += "It plays instead of the game's own " + name + " pack while it is installed.\n";
    r.Out += "Start it from the menu (Quillbrook Rizizer: " + (subject.empty() ? name : subject) + ") or with: " +
             LauncherArgument(places.Game) + " " + name + "\n";
    return r;
}

PackToolResult ListPacks(const PackPlaces& places) {
    PackToolResult r;
    // Name, subject, language ("-" when the pack does not say) and where the pack lies.
    auto show = [&](const std::string& folder, bool cameWithGame) {
        int count = 0;
        if (folder.empty()) return count;
        for (const std::string& name : FolderNames(folder)) {
            if (!IsFile(folder + name + "/QBA.ini")) continue;
            const std::string language = PackLanguage(folder + name, cameWithGame);
            r.Out += Column(name, 16) + Column(PackSubjectName(folder + name), 28) +
                     Column(language.empty() ? "-" : language, 3) +
                     (cameWithGame ? "installed with the game" : "yours") + "\n";
            ++count;
        }
        return count;
    };
    if (show(places.UserPacks, false) == 0) r.Out += "(no packs of your own in " + places.UserPacks + ")\n";
    show(places.InstalledPacks, true);
    return r;
}

PackToolResult RemovePack(const PackPlaces& places, const std::string& name) {
    PackToolResult r;
    if (ValidPackName(name) && !places.UserPacks.empty() && IsFolder(places.UserPacks + name)) {
        std::error_code failed;
        fs::remove_all(places.UserPacks + name, failed);
        if (failed) {
            r.Err = "quillbrook-pack: cannot remove " + places.UserPacks + name + ": " + failed.message() + "\n";
            r.Status = 1;
            return r;
        }
        const std::string launcher = LauncherPath(places, name);
        if (ReadText(launcher).find(LauncherMark + name + "\n") != std::string::npos) fs::remove(launcher, failed);
        r.Out = "Removed the pack \"" + name + "\" and its menu launcher.\n";
        return r;
    }
    r.Status = 1;
    if (ValidPackName(name) && !places.InstalledPacks.empty() && IsFolder(places.InstalledPacks + name))
        r.Err = "quillbrook-pack: \"" + name + "\" came with the game; it goes only when the game is removed\n";
    else
        r.Err = "quillbrook-pack: you have no pack named \"" + name + "\" (see quillbrook-pack list)\n";
    return r;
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
