// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_add.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "pack_build.h"
#include "pack_check.h"
#include "platform/files.h"
#include "spreadsheet_pack.h"
#include "spreadsheet_template.h"
#include "tool_text.h"

namespace fs = std::filesystem;

namespace {

// mkdtemp fills in the XXXXXX of pattern in place, so on success pattern is the created folder's
// name; an empty string means failure, and every caller checks for it.
std::string MakeTemporaryFolder() {
    std::error_code failed;
    std::string pattern = (fs::temp_directory_path(failed) / "quillbrook-add-XXXXXX").string();
    if (failed) pattern = "/tmp/quillbrook-add-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

std::string FileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

// Ok turns false on an unknown word, a missing OUT, or an option given as the last argument with
// no value; the caller then returns -1 for the usage.
struct Options {
    std::string Path, Out, Name, Title, Font;
    bool Strict = false;
    bool Ok = true;
};

// The arguments after the command: the path (and OUT for build), then options.
Options ReadOptions(const std::vector<std::string>& args, bool wantsOut) {
    Options o;
    // args[0] is the command, so the path is read from index 1.
    std::size_t at = 1;
    if (at < args.size()) o.Path = args[at++];
    if (wantsOut) {
        if (at < args.size()) o.Out = args[at++];
        else o.Ok = false;
    }
    for (; at < args.size(); ++at) {
        const std::string& a = args[at];
        // Any command accepts --name, --title and --font here; "check a.ods --title" ends with no
        // value, is not "--strict", and so clears Ok.
        std::string* value = a == "--name" ? &o.Name : a == "--title" ? &o.Title : a == "--font" ? &o.Font : nullptr;
        if (value && at + 1 < args.size()) *value = args[++at];
        else if (a == "--strict") o.Strict = true;
        else o.Ok = false;
    }
    return o;
}

// ngettext picks the singular or plural sentence by the error count.
std::string NotAddedMessage(const std::string& path, std::size_t errors) {
    return Format(ngettext("%s was not installed: it has %d error (see above)",
                           "%s was not installed: it has %d errors (see above)", errors),
                  path.c_str(), static_cast<int>(errors));
}

}  // namespace

// QBA.ini is tested before pack.txt, so a folder holding both counts as a built Pack; a path that
// is not a folder is judged only by SpreadsheetKindOf.
AddedKind KindOfAdded(const std::string& path) {
    if (IsFolder(path)) {
        const std::string folder = path.back() == '/' ? path : path + "/";
        if (IsFile(folder + "QBA.ini")) return AddedKind::Pack;
        if (IsFile(folder + "pack.txt")) return AddedKind::Source;
        return AddedKind::Unknown;
    }
    if (SpreadsheetKindOf(path) != SpreadsheetKind::None) return AddedKind::Spreadsheet;
    return AddedKind::Unknown;
}

PreparedPack PreparePack(const PackPlaces& places, const std::string& path, const std::string& name,
                         const std::string& title) {
    PreparedPack prepared;
    prepared.Kind = KindOfAdded(path);
    switch (prepared.Kind) {
    case AddedKind::Pack:
    // An empty name takes the default derived from the path.
    case AddedKind::Source: prepared.Name = name.empty() ? PackNameOf(path) : name; break;
    case AddedKind::Spreadsheet: prepared.Name = name.empty() ? PackNameForSpreadsheet(path) : name; break;
    case AddedKind::Unknown:
        prepared.Errors.push_back(
            Format(_("%s is neither a subject pack folder nor a spreadsheet (.ods, .xlsx, .csv or .tsv)"), path.c_str()));
        // Every error also gets an entry in Problems, with an empty Where, so a window lists the
        // same things the tool prints.
        prepared.Problems.push_back({true, "", prepared.Errors.back()});
        return prepared;
    }
    // The name is checked before anything is built, so a bad name leaves no temporary folder
    // behind.
    if (!ValidPackName(prepared.Name)) {
        prepared.Errors.push_back(Format(_("\"%s\" cannot be a pack's name: use letters, digits, '-' and '_' (at most 64)"),
                                         prepared.Name.c_str()));
        prepared.Problems.push_back({true, "", prepared.Errors.back()});
        return prepared;
    }

    // A pack's problem: the file and line, the way the tool prints it and the way a window shows it.
    auto addPack = [&](const std::string& folder, const PackDiagnostic& d) {
        (d.Error ? prepared.Errors : prepared.Warnings).push_back(FormatDiagnostic(folder, d));
        std::string where = d.File;
        if (d.Line > 0) where += Format(_(", line %d"), d.Line);
        prepared.Problems.push_back({d.Error, PrintableMessage(where), PrintableMessage(d.Message)});
    };
    // A built pack is checked where it stands: Temporary stays empty, so DiscardPreparedPack
    // removes nothing of the teacher's.
    if (prepared.Kind == AddedKind::Pack) {
        prepared.Folder = path;
        for (const PackDiagnostic& d : CheckPack(path, places.Font)) addPack(path, d);
        prepared.Ready = prepared.Errors.empty();
        return prepared;
    }

    prepared.Temporary = MakeTemporaryFolder();
    if (prepared.Temporary.empty()) {
        prepared.Errors.push_back(_("cannot make a temporary folder to build the pack in"));
        prepared.Problems.push_back({true, "", prepared.Errors.back()});
        return prepared;
    }
    // The build goes into a subfolder named as the pack, and InstallPreparedPack uses this same
    // path to drop Install's lines about it.
    prepared.Folder = prepared.Temporary + "/" + prepared.Name;
    bool built = false;
    if (prepared.Kind == AddedKind::Source) {
        for (const PackDiagnostic& d : BuildCheckedPack(path, prepared.Folder, places.Font, built)) addPack(path, d);
    } else {
        const std::string file = FileNameOf(path);
        // Spreadsheet findings name only the file, not its full path, with the sheet and row as
        // Where.
        for (const SpreadsheetDiagnostic& d : BuildSpreadsheetPack(path, prepared.Folder, places.Font, title, built)) {
            (d.Error ? prepared.Errors : prepared.Warnings).push_back(FormatSpreadsheetDiagnostic(file, d));
            prepared.Problems.push_back({d.Error, PrintableMessage(DescribePlace(d.Place)), PrintableMessage(d.Message)});
        }
    }
    // Both are needed: the build must report success and leave no error.
    prepared.Ready = built && prepared.Errors.empty();
    return prepared;
}

PackToolResult InstallPreparedPack(const PackPlaces& places, const PreparedPack& prepared) {
    PackToolResult r = InstallPack(places, prepared.Folder, prepared.Name);
    // For a built pack Folder is the teacher's own path, so Install's findings are new and are all
    // kept.
    if (prepared.Kind == AddedKind::Pack) return r;
    // Install checks the built pack once more; its findings were already told in the
    // source's terms, so its lines about the temporary folder are left out.
    std::string kept;
    std::size_t at = 0;
    while (at < r.Err.size()) {
        // Splits r.Err into lines that keep their newline; a last line without one runs to the end
        // of the string.
        std::size_t end = r.Err.find('\n', at);
        end = end == std::string::npos ? r.Err.size() : end + 1;
        const std::string line = r.Err.substr(at, end - at);
        // rfind with position 0 tests whether the line starts with Folder:
        // "/tmp/quillbrook-add-ab12/maths/q.dat: ...\nInstalled\n" keeps only "Installed\n".
        if (line.rfind(prepared.Folder, 0) != 0) kept += line;
        at = end;
    }
    r.Err = kept;
    return r;
}

void DiscardPreparedPack(PreparedPack& prepared) {
    if (!prepared.Temporary.empty()) {
        std::error_code failed;
        fs::remove_all(prepared.Temporary, failed);
    }
    // Reset to the defaults so the same PreparedPack reads as Unknown and not Ready afterwards,
    // and a second call removes nothing.
    prepared = PreparedPack();
}

int RunAddCommand(const std::vector<std::string>& args) {
    // template is recognised only with exactly one file; TemplateKindOf chooses the format from
    // that file's name.
    if (args.size() == 2 && args[0] == "template") {
        std::string problem;
        if (!WriteSpreadsheetTemplate(args[1], TemplateKindOf(args[1]), problem)) {
            std::fprintf(stderr, "quillbrook-pack: %s\n", PrintableMessage(problem).c_str());
            return 1;
        }
        std::printf("%s\n", Format(_("Wrote %s: fill it in and add it with: quillbrook-pack install %s"),
                                   PrintableMessage(args[1]).c_str(), PrintableMessage(args[1]).c_str())
                                .c_str());
        return 0;
    }
    if (args.size() < 2) return -1;
    const AddedKind kind = KindOfAdded(args[1]);
    const std::string& command = args[0];
    // Install of a built pack folder, or build and check of anything but a spreadsheet, returns -1
    // so the other commands take it.
    const bool installs = command == "install" && (kind == AddedKind::Source || kind == AddedKind::Spreadsheet);
    const bool buildsOrChecks = (command == "build" || command == "check") && kind == AddedKind::Spreadsheet;
    if (!installs && !buildsOrChecks) return -1;
    const Options o = ReadOptions(args, command == "build");
    if (!o.Ok) return -1;   // the usage

    if (command == "install") {
        // Preparing and installing are the same two steps the teacher's program uses.
        PreparedPack prepared = PreparePack(FindPackPlaces(), o.Path, o.Name, o.Title);
        // Errors are all printed before warnings, not interleaved as in Problems.
        for (const std::string& line : prepared.Errors) std::fprintf(stderr, "%s\n", line.c_str());
        for (const std::string& line : prepared.Warnings) std::fprintf(stderr, "%s\n", line.c_str());
        int status = 0;
        if (!prepared.Ready) {
            std::fprintf(stderr, "quillbrook-pack: %s\n",
                         NotAddedMessage(PrintableMessage(o.Path), prepared.Errors.size()).c_str());
            status = 1;
        } else {
            const PackToolResult r = InstallPreparedPack(FindPackPlaces(), prepared);
            std::fputs(r.Err.c_str(), stderr);
            std::fputs(r.Out.c_str(), stdout);
            status = r.Status;
        }
        // Runs whether or not the pack went in, so the temporary folder never outlives the
        // command.
        DiscardPreparedPack(prepared);
        return status;
    }

    // --font overrides the font found by FindPackPlaces.
    const std::string font = o.Font.empty() ? FindPackPlaces().Font : o.Font;
    const std::string file = FileNameOf(o.Path);
    if (command == "build") {
        bool built = false;
        for (const SpreadsheetDiagnostic& d : BuildSpreadsheetPack(o.Path, o.Out, font, o.Title, built))
            std::fprintf(stderr, "%s\n", FormatSpreadsheetDiagnostic(file, d).c_str());
        // Exit status comes from the build's own success, not from counting the diagnostics.
        return built ? 0 : 1;
    }

    // check: the pack is built where nobody sees it, and only the findings are kept.
    const std::string temporary = MakeTemporaryFolder();
    if (temporary.empty()) {
        std::fprintf(stderr, "quillbrook-pack: %s\n", _("cannot make a temporary folder to build the pack in"));
        return 1;
    }
    bool built = false;
    int errors = 0, warnings = 0;
    // The built flag is not used here; the result comes from the counts of findings.
    for (const SpreadsheetDiagnostic& d : BuildSpreadsheetPack(o.Path, temporary + "/pack", font, o.Title, built)) {
        std::printf("%s\n", FormatSpreadsheetDiagnostic(file, d).c_str());
        (d.Error ? errors : warnings)++;
    }
    std::error_code failed;
    // The temporary folder is removed before the summary, and a failure to remove it is ignored.
    fs::remove_all(temporary, failed);
    std::printf("%s: %d error%s, %d warning%s\n", PrintableMessage(o.Path).c_str(), errors, errors == 1 ? "" : "s",
                warnings, warnings == 1 ? "" : "s");
    // --strict turns warnings into failure: 0 errors and 2 warnings give 1 with it and 0 without.
    return (errors > 0 || (o.Strict && warnings > 0)) ? 1 : 0;
}
