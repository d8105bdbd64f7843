// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_build.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pack_pictures.h"
#include "pack_tips.h"
#include "tool_text.h"

namespace {

namespace fs = std::filesystem;

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string PageName(int n) { return "revis0" + std::to_string(n) + ".png"; }

const char* const PackFiles[] = {"QBA.ini",     "q.dat",       "subject.png", "revis01.png",
                                 "revis02.png", "revis03.png", "revis04.png", "revis05.png"};

// Writes every file of the pack into folder; problems that stopped it are added.
bool WritePackFiles(const PackSource& pack, const std::string& folder, std::vector<SourceProblem>& problems) {
    bool ok = true;
    if (!WriteText(folder + "/QBA.ini", DescriptorFileText(pack))) {
        problems.push_back({"QBA.ini", 0, Format(_("cannot be written in %s"), folder.c_str())});
        ok = false;
    }
    if (!WriteText(folder + "/q.dat", QuestionFileText(pack))) {
        problems.push_back({"q.dat", 0, Format(_("cannot be written in %s"), folder.c_str())});
        ok = false;
    }
    if (!DrawSubjectPicture(pack.Name, pack.Picture, folder + "/subject.png")) {
        problems.push_back({"subject.png", 0, Format(_("cannot be written in %s"), folder.c_str())});
        ok = false;
    }
    // The five pages share one text size, so that they do not change size from one to the next.
    double pageText = RevisionPagesTextSize(pack.Pages + 1, 5);
    for (int n = 1; n <= 5; ++n) {
        std::string problem;
        if (!DrawRevisionPage(pack.Pages[n], pageText > 0 ? pageText : SmallestRevisionText,
                              folder + "/" + PageName(n), problem)) {
            problems.push_back({"revision" + std::to_string(n) + ".txt", 0, problem});
            ok = false;
        }
    }
    return ok;
}

// A problem of a built file, told as the place in the source it comes from: QBA.ini's lines
// come from pack.txt's settings, q.dat is questions.txt line for line, revisN.png is drawn
// from revisionN.txt. The emblem is the tool's own drawing: its path is the built one.
void TellFromSource(PackDiagnostic& d, const PackSource& pack, const std::string& packFolder) {
    if (d.File == "QBA.ini") {
        d.File = "pack.txt";
        d.Line = d.Line >= 1 && d.Line <= 9 ? pack.SettingLine[d.Line] : 0;
    } else if (d.File == "q.dat") {
        d.File = "questions.txt";
    } else if (d.File.size() == 11 && d.File.rfind("revis0", 0) == 0) {
        d.File = "revision" + d.File.substr(6, 1) + ".txt";
        d.Line = 0;
    } else if (d.File == "subject.png") {
        d.File = packFolder + "/subject.png";
    }
}

int FileRank(const std::string& file) {
    if (file == "pack.txt") return 0;
    if (file == "questions.txt") return 1;
    if (file.rfind("revision", 0) == 0) return 2;
    return 3;
}

}  // namespace

std::vector<PackDiagnostic> BuildCheckedPack(const std::string& sourceFolder, const std::string& packFolder,
                                             const std::string& fontPath, bool& built,
                                             const std::string& catalogueFolder) {
    built = false;
    PackSource pack;
    std::vector<SourceProblem> problems;
    if (!ReadPackSource(sourceFolder, pack, problems)) {
        std::vector<PackDiagnostic> found;
        for (const SourceProblem& p : problems) found.push_back({p.File, p.Line, true, p.Message});
        return found;
    }
    return BuildCheckedPackSource(pack, packFolder, fontPath, built, catalogueFolder);
}

std::vector<PackDiagnostic> BuildCheckedPackSource(const PackSource& source, const std::string& packFolder,
                                                   const std::string& fontPath, bool& built,
                                                   const std::string& catalogueFolder) {
    built = false;
    std::vector<PackDiagnostic> found;
    auto addProblems = [&](const std::vector<SourceProblem>& problems) {
        for (const SourceProblem& p : problems) found.push_back({p.File, p.Line, true, p.Message});
    };
    std::vector<SourceProblem> problems;
    // A tip the pack leaves out is the game's own, in the pack's language.
    PackSource pack = source;
    const std::string tips = FillMissingTips(pack, catalogueFolder.empty() ? FindGameCatalogues() : catalogueFolder);
    if (!tips.empty()) found.push_back({"pack.txt", 0, false, tips});

    // The pack is built beside its folder and checked there, so a faulty build never
    // replaces a good pack.
    std::string folder = packFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const std::string staging = folder == "/" ? "/.building" : folder + ".building";
    std::error_code error;
    fs::remove_all(staging, error);
    fs::create_directories(staging, error);
    if (error) {
        found.push_back({staging, 0, true, Format(_("cannot make the folder: %s"), error.message().c_str())});
        return found;
    }
    if (!WritePackFiles(pack, staging, problems)) {
        addProblems(problems);
        fs::remove_all(staging, error);
        return found;
    }

    // The built files are UTF-8 and keep every character of the source, so the checks below
    // find each character the font lacks at its own line.
    std::string font = fontPath.empty() ? FindPackFont(packFolder) : fontPath;
    for (PackDiagnostic d : CheckPack(staging, font)) {
        if (font.empty() && d.File == "Helv20.tf") {
            d.Error = false;
            d.Message = _("the game's font was not found beside the pack: the checks that measure text were left "
                          "out; name it with --font");
        }
        TellFromSource(d, pack, packFolder);
        found.push_back(d);
    }
    std::stable_sort(found.begin(), found.end(), [](const PackDiagnostic& a, const PackDiagnostic& b) {
        int ra = FileRank(a.File), rb = FileRank(b.File);
        if (ra != rb) return ra < rb;
        if (a.File != b.File) return a.File < b.File;
        return a.Line < b.Line;
    });

    bool clean = std::none_of(found.begin(), found.end(), [](const PackDiagnostic& d) { return d.Error; });
    if (clean) {
        fs::create_directories(packFolder, error);
        if (error) {
            found.push_back({packFolder, 0, true, Format(_("cannot make the folder: %s"), error.message().c_str())});
            clean = false;
        }
        for (const char* file : PackFiles) {
            if (!clean) break;
            fs::rename(staging + "/" + file, packFolder + "/" + file, error);
            if (error) {
                found.push_back({packFolder + "/" + file, 0, true, Format(_("cannot be written: %s"), error.message().c_str())});
                clean = false;
            }
        }
    }
    fs::remove_all(staging, error);
    built = clean;
    return found;
}

bool BuildPack(const std::string& sourceFolder, const std::string& packFolder, std::vector<SourceProblem>& problems) {
    bool built = false;
    for (const PackDiagnostic& d : BuildCheckedPack(sourceFolder, packFolder, "", built))
        if (d.Error) problems.push_back({d.File, d.Line, d.Message});
    return built;
}

int RunBuildCommand(const std::string& sourceFolder, const std::string& packFolder, const std::string& fontPath) {
    bool built = false;
    for (const PackDiagnostic& d : BuildCheckedPack(sourceFolder, packFolder, fontPath, built))
        std::fprintf(stderr, "%s\n", FormatDiagnostic(sourceFolder, d).c_str());
    return built ? 0 : 1;
}
