// SPDX-License-Identifier: GPL-3.0-or-later
// quillbrook-pack: builds subject packs from their source and checks built packs.
//   quillbrook-pack build SOURCE OUT [--font FILE]
//   quillbrook-pack check PACK [--font FILE] [--strict]
//   quillbrook-pack build SPREADSHEET OUT [--title TITLE] [--font FILE]
//   quillbrook-pack check SPREADSHEET [--title TITLE] [--font FILE] [--strict]
//   quillbrook-pack template FILE.ods|FILE.xlsx|FILE.csv
//   quillbrook-pack install PACK [--name NAME] [--title TITLE] | list | remove NAME   (the user's own packs)
#include <cstdio>
#include <string>
#include <vector>

#include "pack_add.h"
#include "pack_build.h"
#include "pack_check.h"
#include "pack_install.h"
#include "tool_text.h"

namespace {

int Usage() {
    // The command lines stay as they are typed; what each command does is the user's language.
    std::fputs("usage: quillbrook-pack build SOURCE OUT [--font FILE]\n"
               "       quillbrook-pack check PACK [--font FILE] [--strict]\n"
               "       quillbrook-pack build SPREADSHEET OUT [--title TITLE] [--font FILE]\n"
               "       quillbrook-pack check SPREADSHEET [--title TITLE] [--font FILE] [--strict]\n"
               "       quillbrook-pack template FILE.ods|FILE.xlsx|FILE.csv\n",
               stderr);
    // TRANSLATORS: the help under the command lines of quillbrook-pack. Keep the command
    // words at the start of the lines (build, check) and the words in capitals (OUT) as they are
    // typed, and keep the seven-space indent of the lines that go on.
    std::fputs(_("build  writes QBA.ini, q.dat, subject.png and revis01..05.png into OUT when\n"
                 "       the pack passes every check of check (its errors keep OUT as it was)\n"
                 "check  reports every problem of a built pack as file:line: message;\n"
                 "       the font is the game's own Helv20.tf unless --font names it;\n"
                 "       --strict counts warnings as errors\n"),
               stderr);
    std::fputs("       quillbrook-pack install PACK [--name NAME] [--title TITLE]\n"
               "       quillbrook-pack list\n"
               "       quillbrook-pack remove NAME\n",
               stderr);
    // TRANSLATORS: the help under the install, list, remove and template commands. Keep the
    // command words at the start of the lines and the words in capitals (PACK, NAME, TITLE) as
    // they are typed.
    std::fputs(_("install checks PACK and copies it into your own packs, with a menu launcher;\n"
                 "       the game then plays it by its folder's name (or NAME). PACK may also be\n"
                 "       a pack's source folder or a spreadsheet (.ods, .xlsx, .csv, .tsv): it is\n"
                 "       built first; TITLE names a spreadsheet's subject\n"
                 "list   shows the packs the game can play by name\n"
                 "remove takes one of your own packs out again\n"
                 "template writes a spreadsheet to fill in: one question a row, the question\n"
                 "       in column A, the right answer in B, three wrong answers in C, D and E\n"),
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    StartToolText();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (const int status = RunAddCommand(args); status >= 0) return status;   // spreadsheets and pack sources
    if (const int status = RunUserPackCommand(args); status >= 0) return status;
    if (args.size() == 3 && args[0] == "build") return RunBuildCommand(args[1], args[2], "");
    if (args.size() == 5 && args[0] == "build" && args[3] == "--font") return RunBuildCommand(args[1], args[2], args[4]);
    if (args.size() >= 2 && args[0] == "check") {
        std::string pack = args[1], font;
        bool strict = false;
        for (std::size_t i = 2; i < args.size(); ++i) {
            if (args[i] == "--font" && i + 1 < args.size())
                font = args[++i];
            else if (args[i] == "--strict")
                strict = true;
            else
                return Usage();
        }
        // The game's own font, never one that came with the pack.
        if (font.empty()) font = FindPackPlaces().Font;
        std::vector<PackDiagnostic> found = CheckPack(pack, font);
        int errors = 0, warnings = 0;
        for (const PackDiagnostic& d : found) {
            std::printf("%s\n", FormatDiagnostic(pack, d).c_str());
            (d.Error ? errors : warnings)++;
        }
        // TRANSLATORS: the checker's last line is "<pack>: 1 error, 2 warnings"; these are its two counts.
        const std::string errorCount = Format(ngettext("%d error", "%d errors", static_cast<unsigned long>(errors)), errors);
        const std::string warningCount =
            Format(ngettext("%d warning", "%d warnings", static_cast<unsigned long>(warnings)), warnings);
        std::printf("%s: %s, %s\n", PrintableMessage(pack).c_str(), errorCount.c_str(), warningCount.c_str());
        return (errors > 0 || (strict && warnings > 0)) ? 1 : 0;
    }
    return Usage();
}
