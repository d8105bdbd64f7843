// SPDX-License-Identifier: GPL-3.0-or-later
// A pack's language: "language:" in pack.txt, kept as the ninth line of the built QBA.ini and
// read back by the reader the game and the pack tool share; and the tips a pack leaves out,
// filled at build time with the game's own tips in the pack's language.
#include <gtest/gtest.h>
#include <libintl.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/game_tips.h"
#include "content/pack_language.h"
#include "app/screen.h"
#include "content/subject_descriptor.h"
#include "pack_build.h"
#include "pack_fixture.h"
#include "pack_source.h"
#include "pack_tips.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Language(const std::string& descriptor) {
    return DescriptorLanguage(reinterpret_cast<const unsigned char*>(descriptor.data()), descriptor.size());
}

const std::string EightLines =
    "Subject=Maths\r\nVersion=1\r\nLives=3\r\nTip1=a\r\nTip2=b\r\nTip3=c\r\nTip4=d\r\nTip5=e\r\n";

TEST(PackLanguage, TheNinthLineOfTheDescriptorGivesIt) {
    const std::pair<std::string, std::string> cases[] = {
        {EightLines + "Language=pl\r\n", "pl"},
        {EightLines + "Language=el", "el"},                      // no line end after it
        {EightLines + "language = uk \n", "uk"},                // label in any case, spaces around
        {EightLines + "Language=cs\r\n", "cs"},                 // a language the game does not speak
        {EightLines, ""},                                       // an older pack: not given
        {EightLines + "\r\n", ""},
        {EightLines + "Language=\r\n", ""},
        {EightLines + "Language=Polish\r\n", ""},               // not a code
        {EightLines + "Language=pt_BR\r\n", "pt_BR"},           // a country too
        {EightLines + "Language=pt-BR\r\n", "pt-BR"},
        {EightLines + "Language=PL\r\n", ""},                   // not as a code is written
        {EightLines + "Language=pl_pl\r\n", ""},
        {EightLines + "Notes=pl\r\n", ""},                      // another label
        {EightLines + "Notes=x\r\nLanguage=pl\r\n", ""},        // the tenth line is not looked at
        {"Subject=Maths\r\nLanguage=pl\r\n", ""},               // nor a line before the ninth
        {"", ""},
    };
    for (const auto& [descriptor, code] : cases) EXPECT_EQ(Language(descriptor), code) << descriptor;
}

TEST(PackLanguage, AGamesOwnPackWithoutItIsEnglish) {
    const fs::path folder = pack_test::TempFolder("language");
    WriteAll(folder / "polish/QBA.ini", EightLines + "Language=pl\r\n");
    WriteAll(folder / "old/QBA.ini", EightLines);
    fs::create_directories(folder / "empty");
    struct Case {
        const char* pack;
        bool cameWithGame;
        const char* code;
    } cases[] = {
        {"polish", false, "pl"}, {"polish", true, "pl"}, {"old", false, ""},
        {"old", true, "en"},     {"empty", true, ""},    {"empty", false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PackLanguage((folder / c.pack).string(), c.cameWithGame), c.code) << c.pack << " " << c.cameWithGame;
    EXPECT_EQ(PackLanguage((folder / "polish/").string(), false), "pl");   // a trailing '/'
    fs::remove_all(folder);
}

// A source folder whose pack.txt is given; the questions and pages are the smallest that build.
fs::path Source(const std::string& settings) {
    const fs::path source = pack_test::TempFolder("source");
    WriteAll(source / "pack.txt", settings);
    WriteAll(source / "questions.txt", "Q1\nWhat is 3 x 4?\n2\n7\n12\n34\n1\n");
    for (int n = 1; n <= 5; ++n) WriteAll(source / ("revision" + std::to_string(n) + ".txt"), "Sums\nText.\n");
    return source;
}

const std::string FiveTips = "tip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n";

TEST(PackLanguage, TheBuildKeepsItAfterTheEightLinesTheGameReads) {
    struct Case {
        const char* setting;   // the language line of pack.txt, "" for none
        const char* ninth;     // the built descriptor's ninth line, "" for none
    } cases[] = {
        {"", ""},
        {"language: pl\n", "Language=pl\r\n"},
        {"language: pt_BR\n", "Language=pt_BR\r\n"},
        {"Language:  ru  \n", "Language=ru\r\n"},
        {"language: cs\n", "Language=cs\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        const fs::path source = Source(std::string("name: Sums\n") + c.setting + "lives: 3\n" + FiveTips);
        std::vector<SourceProblem> problems;
        ASSERT_TRUE(BuildPack(source.string(), (source / "out").string(), problems));
        const std::string built = ReadAll(source / "out" / "QBA.ini");
        // The game's eight lines are as they always were, byte for byte.
        EXPECT_EQ(built, "Subject=Sums\r\nVersion=1\r\nLives=3\r\nTip1=a\r\nTip2=b\r\nTip3=c\r\nTip4=d\r\nTip5=e\r\n" +
                             std::string(c.ninth));
        const std::string ninth = c.ninth;
        EXPECT_EQ(Language(built), ninth.empty() ? "" : ninth.substr(9, ninth.size() - 11));
        // The game reads the same values with the line as without it.
        ParseSubjectDescriptor(reinterpret_cast<const unsigned char*>(built.data()), built.size());
        EXPECT_EQ(WindowTitle, "Quillbrook Rizizer - Sums");
        EXPECT_EQ(StartLives, 3);
        EXPECT_EQ(TipText[5], "e");
        fs::remove_all(source);
    }
}

TEST(PackLanguage, ASettingThatIsNoLanguageCodeIsReportedAtItsLine) {
    for (const char* value : {"Polish", "PL", "pl_pl", "p", "", "po-lish", "fr ca"}) {
        SCOPED_TRACE(value);
        const fs::path source = Source(std::string("name: Sums\nlanguage: ") + value + "\n" + FiveTips);
        std::vector<SourceProblem> problems;
        EXPECT_FALSE(BuildPack(source.string(), (source / "out").string(), problems));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].File, "pack.txt");
        EXPECT_EQ(problems[0].Line, 2);
        EXPECT_NE(problems[0].Message.find("language must be a code such as"), std::string::npos)
            << problems[0].Message;
        EXPECT_FALSE(fs::exists(source / "out"));
        fs::remove_all(source);
    }
}

// A gettext catalogue (.mo) holding the given translations, written as the format wants:
// the texts sorted, a header entry first, no hash table.
void WriteCatalogue(const fs::path& path, std::map<std::string, std::string> texts) {
    texts[""] = "Content-Type: text/plain; charset=UTF-8\n";
    const std::uint32_t count = static_cast<std::uint32_t>(texts.size());
    const std::uint32_t originals = 28, translations = originals + 8 * count;
    std::uint32_t offset = translations + 8 * count;
    std::vector<std::uint32_t> words = {0x950412de, 0, count, originals, translations, 0, offset};
    std::string strings;
    std::vector<std::uint32_t> originalTable, translationTable;
    for (const auto& [original, translation] : texts) {
        originalTable.insert(originalTable.end(), {static_cast<std::uint32_t>(original.size()), offset});
        strings += original + '\0';
        offset += static_cast<std::uint32_t>(original.size()) + 1;
    }
    for (const auto& [original, translation] : texts) {
        translationTable.insert(translationTable.end(), {static_cast<std::uint32_t>(translation.size()), offset});
        strings += translation + '\0';
        offset += static_cast<std::uint32_t>(translation.size()) + 1;
    }
    words.insert(words.end(), originalTable.begin(), originalTable.end());
    words.insert(words.end(), translationTable.begin(), translationTable.end());
    std::string bytes;
    for (std::uint32_t w : words)
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((w >> shift) & 0xFF);
    WriteAll(path, bytes + strings);
}

// The game's own tips in a made-up Polish catalogue, and a French one that knows only two of them.
class GameTipsFill : public ::testing::Test {
protected:
    fs::path catalogues;
    std::string polish[6] = {"", "Idź i skacz.", "Strzelaj do klejnotu.", "Leć plecakiem.", "Płyń łodzią.",
                             "Otwórz trumnę różdżką."};
    void SetUp() override {
        catalogues = pack_test::TempFolder("catalogues");
        std::map<std::string, std::string> pl, fr;
        for (int n = 1; n <= 5; ++n) pl[GameTips[n]] = polish[n];
        fr[GameTips[1]] = "Marche et saute.";
        fr[GameTips[4]] = "Navigue.";
        WriteCatalogue(catalogues / "pl/LC_MESSAGES/quillbrook.mo", pl);
        WriteCatalogue(catalogues / "fr/LC_MESSAGES/quillbrook.mo", fr);
    }
    void TearDown() override { fs::remove_all(catalogues); }
};

TEST_F(GameTipsFill, EachLeftOutTipIsTheGamesOwnInThePacksLanguage) {
    struct Case {
        const char* language;
        std::vector<int> given;       // the tips pack.txt gives ("mine N")
        std::vector<std::string> tips;   // the tips after the build fills the others; "EN" = the English one
        const char* warned;           // a part of the warning, "" for none
    } cases[] = {
        {"", {}, {"EN", "EN", "EN", "EN", "EN"}, ""},                 // no language: the game's English tips
        {"en", {2, 4}, {"EN", "mine 2", "EN", "mine 4", "EN"}, ""},
        {"pl", {}, {polish[1], polish[2], polish[3], polish[4], polish[5]}, ""},
        {"pl_PL", {}, {polish[1], polish[2], polish[3], polish[4], polish[5]}, ""},   // the language's catalogue
        {"pl", {1, 3, 5}, {"mine 1", polish[2], "mine 3", polish[4], "mine 5"}, ""},
        {"pl", {1, 2, 3, 4, 5}, {"mine 1", "mine 2", "mine 3", "mine 4", "mine 5"}, ""},
        // A catalogue that lacks some: those are English, and the author is told which.
        {"fr", {}, {"Marche et saute.", "EN", "EN", "Navigue.", "EN"}, "\"fr\": the pack leaves out tip2, tip3, tip5"},
        {"fr", {2, 3}, {"Marche et saute.", "mine 2", "mine 3", "Navigue.", "EN"}, "leaves out tip5, which"},
        {"fr-CA", {1, 2, 3, 5}, {"mine 1", "mine 2", "mine 3", "Navigue.", "mine 5"}, ""},
        {"en_GB", {}, {"EN", "EN", "EN", "EN", "EN"}, ""},
        // No catalogue of the language at all.
        {"cs", {3}, {"EN", "EN", "mine 3", "EN", "EN"}, "\"cs\": the pack leaves out tip1, tip2, tip4, tip5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.given.size()));
        PackSource pack;
        pack.Language = c.language;
        for (int n : c.given) {
            pack.TipGiven[n] = true;
            pack.Tips[n] = "mine " + std::to_string(n);
        }
        const std::string warning = FillMissingTips(pack, catalogues.string());
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(pack.Tips[n], c.tips[n - 1] == "EN" ? std::string(GameTips[n]) : c.tips[n - 1]) << "tip " << n;
        if (*c.warned == 0) EXPECT_EQ(warning, "");
        else EXPECT_NE(warning.find(c.warned), std::string::npos) << warning;
    }
}

TEST_F(GameTipsFill, TheLookUpLeavesTheEnvironmentAsItFoundIt) {
    const char* old = std::getenv("LANGUAGE");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("LANGUAGE", "de:fr", 1);
    // A program around the look-up (the teacher's program) speaks through the same domain.
    bindtextdomain("quillbrook", "/the/programs/own/locale");
    EXPECT_EQ(GameTipIn(5, "pl", catalogues.string()), polish[5]);
    EXPECT_STREQ(std::getenv("LANGUAGE"), "de:fr");
    EXPECT_STREQ(bindtextdomain("quillbrook", nullptr), "/the/programs/own/locale");
    EXPECT_EQ(GameTipIn(5, "fr", catalogues.string()), "");   // the French catalogue lacks it
    EXPECT_EQ(GameTipIn(1, "fr", catalogues.string()), "Marche et saute.");
    EXPECT_EQ(GameTipIn(1, "en", ""), GameTips[1]);
    EXPECT_EQ(GameTipIn(1, "pl", ""), "");                     // no catalogues at all
    EXPECT_EQ(GameTipIn(0, "pl", catalogues.string()), "");
    EXPECT_EQ(GameTipIn(6, "pl", catalogues.string()), "");
    unsetenv("LANGUAGE");
    EXPECT_EQ(GameTipIn(2, "pl", catalogues.string()), polish[2]);
    EXPECT_EQ(std::getenv("LANGUAGE"), nullptr);
    if (saved) setenv("LANGUAGE", saved->c_str(), 1);
}

TEST_F(GameTipsFill, TheBuildFillsThemAndWarnsOnlyWhenTheyStayEnglish) {
    // A pack without a language gets the English tips with no word said; one whose language has
    // no catalogue gets them too, with a warning at pack.txt; both are built.
    const std::pair<std::string, bool> cases[] = {{"", false}, {"language: cs\n", true}};
    for (const auto& [setting, warned] : cases) {
        SCOPED_TRACE(setting);
        const fs::path source = Source("name: Sums\n" + setting + "tip2: my own tip\n");
        bool built = false;
        std::vector<PackDiagnostic> found =
            BuildCheckedPack(source.string(), (source / "out").string(), pack_test::FontPath(), built,
                             catalogues.string());
        EXPECT_TRUE(built);
        int warnings = 0;
        for (const PackDiagnostic& d : found) {
            EXPECT_FALSE(d.Error) << d.Message;
            if (d.File == "pack.txt" && d.Message.find("game's own tips") != std::string::npos) ++warnings;
        }
        EXPECT_EQ(warnings, warned ? 1 : 0);
        const std::string descriptor = ReadAll(source / "out" / "QBA.ini");
        ParseSubjectDescriptor(reinterpret_cast<const unsigned char*>(descriptor.data()), descriptor.size());
        EXPECT_EQ(TipText[1], GameTips[1]);
        EXPECT_EQ(TipText[2], "my own tip");
        EXPECT_EQ(TipText[5], GameTips[5]);
        fs::remove_all(source);
    }
}

TEST_F(GameTipsFill, AnEmptyTipIsTheAuthorsAndStaysEmpty) {
    PackSource pack;
    std::vector<SourceProblem> problems;
    const std::string settings = "name: Sums\nlanguage: pl\ntip3:\n";
    ParsePackSettings(std::vector<unsigned char>(settings.begin(), settings.end()), pack, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(FillMissingTips(pack, catalogues.string()), "");
    EXPECT_EQ(pack.Tips[3], "");
    EXPECT_EQ(pack.Tips[4], polish[4]);
}

}  // namespace
