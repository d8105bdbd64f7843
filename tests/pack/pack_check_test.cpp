// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged packs give file:line diagnostics that point at the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "child_run.h"
#include "pack_check.h"
#include "pack_fixture.h"

namespace {

namespace fs = std::filesystem;
using pack_test::FontPath;
using pack_test::TempFolder;
using pack_test::WriteGoodPictures;
using pack_test::WritePicture;

struct Expected {
    const char* file;
    int line;
    bool error;
    const char* phrase;
};

// The expected list is compared index by index, so it must follow the order in which CheckPack
// returns the diagnostics.
struct Case {
    const char* fixture;   // folder under tests/fixtures/packs laid over the sound pack
    std::function<void(const fs::path&)> damage;   // further changes to the assembled pack
    std::vector<Expected> expected;
};

// The fixtures hold a few questions only; that warning is tested once, on its own.
bool IsShortRoundWarning(const PackDiagnostic& d) {
    return d.File == "q.dat" && d.Line == 0 && !d.Error && d.Message.find("a round of 20") != std::string::npos;
}

// Gives every diagnostic under the "PACK" prefix, one per line, so a failing case shows the
// checker's whole report.
std::string Describe(const std::vector<PackDiagnostic>& found) {
    std::string out;
    for (const PackDiagnostic& d : found) out += FormatDiagnostic("PACK", d) + "\n";
    return out;
}

// TempFolder wipes and recreates a folder named after the running test, so every case of a test
// starts from an empty folder at the same path.
fs::path Assemble(const char* fixture) {
    fs::path folder = TempFolder("check");
    fs::path fixtures = fs::path(QB_FIXTURES) / "packs";
    // The sound pack is copied first and the named fixture second with overwrite, so a fixture
    // needs only the files it damages; for "sound" the same files are simply copied twice.
    for (const fs::path& from : {fixtures / "sound", fixtures / fixture})
        for (const auto& entry : fs::directory_iterator(from))
            fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    // Pictures are drawn after the copy, so any picture a fixture held is replaced; damaged
    // pictures come from a case's damage step instead.
    WriteGoodPictures(folder);
    return folder;
}

TEST(PackCheck, DamagedPacksAreReportedAtTheFaultyLine) {
    // The first case, the sound pack untouched, expects no diagnostics, so in every other case the
    // diagnostics can only come from that case's changes.
    const Case cases[] = {
        {"sound", nullptr, {}},
        {"cut_short", nullptr, {{"q.dat", 9, true, "cut short by the end of the file: it has 4 of its 7 lines"}}},
        {"right_answer",
         nullptr,
         {{"q.dat", 3, true, "must be 1, 2, 3 or 4 (reads as 0)"},
          {"q.dat", 10, true, "must be 1, 2, 3 or 4 (reads as 5)"},
          {"q.dat", 17, true, "must be 1, 2, 3 or 4 (reads as 0)"}}},
        {"empty_texts",
         nullptr,
         {{"q.dat", 2, true, "the question is empty"},
          {"q.dat", 6, true, "answer 3 is empty"},
          {"q.dat", 14, true, "answer 4 is the same as answer 1"}}},
        {"board",
         nullptr,
         {{"q.dat", 2, true, "runs off the bottom of the blackboard"},
          {"q.dat", 9, false, "takes 7 lines on the blackboard"},
          {"q.dat", 16, false, "\"Supercalifragilisticexpialidocious?\" is wider than the blackboard"}}},
        {"long_answer",
         nullptr,
         {{"q.dat", 4, true, "answer 1 is too long: it must shrink to scale 0.55"},
          {"q.dat", 5, false, "answer 2 shrinks to scale 0.7"}}},
        {"glyphs",
         nullptr,
         {{"q.dat", 2, true, "no glyph for byte 0x81"}, {"q.dat", 5, true, "no glyph for a tab"}}},
        {"codepage", nullptr, {{"QBA.ini", 1, true, "U+2713"}, {"QBA.ini", 8, true, "U+2192"}}},
        {"descriptor_short",
         nullptr,
         {{"QBA.ini", 4, true, "line missing"},
          {"QBA.ini", 5, true, "line missing"},
          {"QBA.ini", 6, true, "line missing"},
          {"QBA.ini", 7, true, "line missing"},
          {"QBA.ini", 8, true, "line missing: line 8 holds the tip of game 5"}}},
        {"descriptor_values",
         nullptr,
         {{"QBA.ini", 1, true, "the subject's name is empty"},
          {"QBA.ini", 3, true, "lives must be at least 1 (reads as 0)"},
          {"QBA.ini", 4, false, "a second \"=\" ends the value"},
          {"QBA.ini", 5, false, "the tip of game 2 is empty"},
          {"QBA.ini", 6, true, "no \"=\""}}},
        {"lives_text",
         nullptr,
         {{"QBA.ini", 3, false, "12 lives"}, {"QBA.ini", 3, false, "\"12 hearts\" gives 12"}}},
        {"empty_questions", nullptr, {{"q.dat", 0, true, "holds no questions"}}},
        {"sound",
         [](const fs::path& p) {
             fs::remove(p / "QBA.ini");
             fs::remove(p / "q.dat");
         },
         {{"QBA.ini", 0, true, "Failed to read QBA.ini"}, {"q.dat", 0, true, "cannot be read"}}},
        {"sound",
         [](const fs::path& p) {
             fs::remove(p / "subject.png");
             // Drawn at 300 pixels where the game needs 360, which must be an error.
             WritePicture(p / "revis02.png", 300, false, false);
             // WritePicture's pure black block is 4 by 5 pixels, the 20 pixels the expected
             // warning counts.
             WritePicture(p / "revis03.png", 360, false, true);
             // Cut to 40 bytes, the file no longer reads as a PNG picture.
             std::filesystem::resize_file(p / "revis04.png", 40);
         },
         {{"subject.png", 0, true, "missing"},
          {"revis02.png", 0, true, "is 300 x 300 pixels; the game draws it at 360 x 360"},
          {"revis03.png", 0, false, "20 pure black pixels"},
          {"revis04.png", 0, true, "not a PNG picture"}}},
        {"sound",
         [](const fs::path& p) { WritePicture(p / "subject.png", 380, false, false); },
         {{"subject.png", 0, false, "has no alpha channel"}}},
    };
    for (const Case& c : cases) {
        fs::path folder = Assemble(c.fixture);
        // The damage runs after Assemble, so it sees the complete pack, good pictures included.
        if (c.damage) c.damage(folder);
        std::vector<PackDiagnostic> found = CheckPack(folder.string(), FontPath());
        std::erase_if(found, IsShortRoundWarning);
        // Every failing expectation below then carries the fixture name and the full report.
        SCOPED_TRACE(std::string(c.fixture) + ":\n" + Describe(found));
        // An assertion keeps the index loop within both vectors; when it fails it leaves the test,
        // so later cases do not run and the folder stays until the next TempFolder call wipes it.
        ASSERT_EQ(found.size(), c.expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].File, c.expected[i].file) << i;
            EXPECT_EQ(found[i].Line, c.expected[i].line) << i;
            EXPECT_EQ(found[i].Error, c.expected[i].error) << i;
            // Substring match: the expected phrase need only be a part of the message.
            EXPECT_NE(found[i].Message.find(c.expected[i].phrase), std::string::npos) << i;
        }
        fs::remove_all(folder);
    }
}

// The lives line of the sound pack replaced by each value: a row of hearts wider than the
// screen cannot be shown and is an error; a long row that still fits is a warning.
TEST(PackCheck, LivesThatCannotBeShownAreAnError) {
    // Lives cases: the value written after "Lives=", the errors and warnings it must give, and a
    // phrase of the first diagnostic; 9 gives nothing, 10 to 26 a warning, 27 and above an error,
    // and the last three rows show that a value too large for an int reads as 2147483647 and that
    // a "$" hexadecimal value is accepted.
    struct LivesCase {
        const char* value;
        int errors, warnings;
        const char* phrase;   // of the first diagnostic; "" when there is none
    } cases[] = {
        {"9", 0, 0, ""},
        {"10", 0, 1, "10 lives: more than 9 hearts"},
        {"26", 0, 1, "26 lives: more than 9 hearts"},
        {"27", 1, 0, "27 lives cannot be shown: a row of more than 26 hearts"},
        {"1000000000", 1, 0, "1000000000 lives cannot be shown"},
        {"99999999999999", 1, 0, "2147483647 lives cannot be shown"},
        {"$7FFFFFFF", 1, 0, "2147483647 lives cannot be shown"},
        {"-2147483648", 1, 0, "lives must be at least 1 (reads as -2147483648)"},
    };
    for (const LivesCase& c : cases) {
        fs::path folder = Assemble("sound");
        std::ofstream(folder / "QBA.ini", std::ios::binary | std::ios::trunc)
            << "Subject=Birds\r\nVersion=1\r\nLives=" << c.value
            << "\r\nTip1=Walk.\r\nTip2=Fire.\r\nTip3=Fly.\r\nTip4=Sail.\r\nTip5=Click.\r\n";
        std::vector<PackDiagnostic> found = CheckPack(folder.string(), FontPath());
        std::erase_if(found, IsShortRoundWarning);
        SCOPED_TRACE(std::string("Lives=") + c.value + ":\n" + Describe(found));
        int errors = 0, warnings = 0;
        for (const PackDiagnostic& d : found) {
            // Any diagnostic outside the lives line, in another file or on another line, fails the
            // case.
            EXPECT_EQ(d.File, "QBA.ini");
            EXPECT_EQ(d.Line, 3);
            (d.Error ? errors : warnings)++;
        }
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(warnings, c.warnings);
        // An empty phrase, as for "9", skips the check of the first message.
        if (*c.phrase) {
            // Stops before found[0] is read from an empty report.
            ASSERT_FALSE(found.empty());
            EXPECT_NE(found[0].Message.find(c.phrase), std::string::npos);
        }
        fs::remove_all(folder);
    }
}

// An empty font path must give a font error first, and the check of q.dat must still go on far
// enough to give the short-round warning.
TEST(PackCheck, ShortQuestionFileAndMissingFontAreReported) {
    fs::path folder = Assemble("sound");
    std::vector<PackDiagnostic> found = CheckPack(folder.string(), "");
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].File, "Helv20.tf");
    EXPECT_TRUE(found[0].Error);
    bool shortRound = false;
    for (const PackDiagnostic& d : found) shortRound = shortRound || IsShortRoundWarning(d);
    EXPECT_TRUE(shortRound);
    fs::remove_all(folder);
}

// The prefix and the file are joined with "/", then ":line" follows unless the line is 0, then
// "error" or "warning" and the message.
TEST(PackCheck, DiagnosticsReadAsFileLineMessage) {
    EXPECT_EQ(FormatDiagnostic("game/subject", {"q.dat", 15, true, "answer 2 is empty"}),
              "game/subject/q.dat:15: error: answer 2 is empty");
    EXPECT_EQ(FormatDiagnostic("game/subject", {"subject.png", 0, false, "has no alpha channel"}),
              "game/subject/subject.png: warning: has no alpha channel");
}

// FindPackFont looks for Helv20.tf in the folder above the pack and gives an empty string when
// none is there.
TEST(PackCheck, FontIsFoundInTheGameFolderBesideThePack) {
    fs::path game = TempFolder("font");
    fs::create_directories(game / "subject");
    EXPECT_EQ(FindPackFont((game / "subject").string()), "");
    fs::copy_file(FontPath(), game / "Helv20.tf");
    // Compared as paths, so the check does not depend on how the returned string spells its
    // separators.
    EXPECT_EQ(fs::path(FindPackFont((game / "subject").string())), game / "Helv20.tf");
    fs::remove_all(game);
}

}  // namespace

namespace {

// The checker speaks the user's language: each line of its report is one whole sentence of
// the catalogue, the labels and the counts in that language's own forms.
TEST(PackCheck, TheReportIsInTheUsersLanguage) {
    // The empty_texts fixture gives three errors, the removed revis03.png a fourth, and its two
    // questions the one short-round warning, the "4 errors, 1 warning" of the English summary.
    const fs::path pack = Assemble("empty_texts");
    fs::remove(pack / "revis03.png");
    struct LanguageCase {
        const char* language;
        // Starting each expected line at the ':' keeps the check independent of the temporary
        // folder in front of the file name.
        std::vector<std::string> lines;   // each found in the report, from the ':' before the line number on
    };
    // Only English checks the summary line, and the Greek entry leaves out the duplicate-answer
    // line.
    const LanguageCase cases[] = {
        {"en",
         {":6: error: answer 3 is empty\n", ":14: error: answer 4 is the same as answer 1\n",
          "revis03.png: error: missing: the game shows nothing in its place\n",
          "q.dat: warning: only 2 questions: a round of 20 asks some of them twice\n", ": 4 errors, 1 warning\n"}},
        {"pl",
         {":6: błąd: odpowiedź 3 jest pusta\n", ":14: błąd: odpowiedź 4 jest taka sama jak odpowiedź 1\n",
          "revis03.png: błąd: brak pliku: gra nie pokazuje niczego w jego miejscu\n",
          "q.dat: ostrzeżenie: tylko 2 pytania: runda z 20 pytań zadaje niektóre dwa razy\n"}},
        {"ru",
         {":6: ошибка: ответ 3 пустой\n", ":14: ошибка: ответ 4 совпадает с ответом 1\n",
          "revis03.png: ошибка: отсутствует: игра ничего не показывает на его месте\n",
          "q.dat: предупреждение: всего 2 вопроса: раунд из 20 задаёт некоторые дважды\n"}},
        {"el",
         {":6: σφάλμα: η απάντηση 3 είναι κενή\n",
          "revis03.png: σφάλμα: λείπει: το παιχνίδι δεν δείχνει τίποτα στη θέση του\n",
          "q.dat: προειδοποίηση: μόνο 2 ερωτήσεις: ένας γύρος 20 ερωτήσεων κάνει κάποιες δύο φορές\n"}},
    };
    for (const LanguageCase& c : cases) {
        // The tool runs as a child process, and only the LANGUAGE variable picks the catalogue its
        // report uses.
        const pack_test::ChildResult run =
            pack_test::RunPackTool({"check", pack.string(), "--font", FontPath()}, {std::string("LANGUAGE=") + c.language});
        // Stops before Status is read from a run that did not exit.
        ASSERT_TRUE(run.Exited) << c.language;
        // The report holds errors, so the tool must exit with status 1.
        EXPECT_EQ(run.Status, 1) << c.language;
        for (const std::string& line : c.lines)
            EXPECT_NE(run.Output.find(line), std::string::npos) << c.language << ": " << line << "\n" << run.Output;
    }
}

}  // namespace
