// SPDX-License-Identifier: GPL-3.0-or-later
// The options window's language list: what it offers, how a choice rewrites the window at
// once and applies to the game, and how the preferences file remembers it (only a choice
// other than Automatic is written, so the file of a parent who never touches it stays as it was).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/reset.h"
#include "language/language.h"
#include "launcher/preferences.h"
#include "launcher/startup_window.h"
#include "locale_environment.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "quiz/notepad.h"

namespace {
using Bytes = std::vector<unsigned char>;

// The preferences file's bytes after the window runs with nothing changed and Automatic kept; any
// text block is appended after them.
const Bytes Defaults = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

// For example, WithBlock("\nlanguage=de\n") gives these 12 bytes followed by the block's 13
// characters.
Bytes WithBlock(const std::string& block) {
    Bytes bytes = Defaults;
    bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

// Each test gets its own temporary profile folder. The environment is set to Polish, so Automatic
// resolves to pl.
class LanguageChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qb-language-XXXXXX";
        // mkdtemp fills in the XXXXXX in place; if it fails, the test stops here.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        Folder = pattern;
        Restart();
        LocaleEnvironment::Set(nullptr, nullptr, nullptr, "pl_PL.UTF-8");
    }
    void TearDown() override {
        SetWorkingFolder("");
        std::filesystem::remove_all(Folder);
    }
    // Restart mimics a fresh program start that keeps the folder's files. It resets the platform
    // and game state, points the profile back at Folder and installs the German catalogue that the
    // window's rewriting is checked against.
    void Restart() {
        FakePlatformReset();
        ResetGameState();
        StudentName.clear();
        FakeSetProfileFolder(Folder);
        FakeSetCatalogue("de", {{"Quit", "Beenden"},
                                {"Automatic", "Automatisch"},
                                {"Quillbrook Learning Rizizer - Parent & Teachers Panel",
                                 "Quillbrook Learning Rizizer - Für Eltern und Lehrkräfte"},
                                {"Click to close the application.", "Klicken, um das Programm zu beenden."}});
    }
    std::string PrefsPath() const { return Folder + "/quillbrook_prefs.ini"; }
    Bytes PrefsBytes() const {
        std::ifstream in(PrefsPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WritePrefs(const Bytes& bytes) const {
        std::ofstream out(PrefsPath(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // .at throws if the window made fewer controls than n.
    static const FakeControl& Control(int n) { return FakeNativeControls().at(static_cast<std::size_t>(n)); }

    std::string Folder;
    LocaleEnvironment environment_;
};

// Entry 0 is Automatic, and each language follows in its own name. LanguageEntry and
// LanguageOfEntry must round-trip for every game language.
TEST_F(LanguageChoiceTest, ListsAutomaticThenEveryLanguageInItsOwnName) {
    FakeUseCloseBox();
    RunStartupWindow();
    EXPECT_EQ(Control(LanguageList).choices,
              (std::vector<std::string>{"Automatic", "Deutsch", "Ελληνικά", "English", "Español", "Français", "Italiano",
                                        "Nederlands", "Polski", "Português", "Русский", "Українська"}));
    EXPECT_EQ(Control(LanguageList).state, 0) << "Automatic";
    EXPECT_EQ(Control(LanguageLabel).text, "Language");
    EXPECT_FALSE(Control(LanguageList).toolTip.empty());
    EXPECT_EQ(Language, "pl") << "Automatic follows the environment";
    EXPECT_EQ(PrefsBytes(), Defaults) << "Automatic is not written";
    for (const GameLanguage& language : GameLanguages)
        EXPECT_EQ(LanguageOfEntry(LanguageEntry(language.code)), language.code);
}

// The choice is scripted before Start is clicked; the controls read afterwards show that the
// window rewrote itself in German. Only a non-Automatic choice adds the language block to the
// file.
TEST_F(LanguageChoiceTest, AChoiceRewritesTheWindowAndIsRemembered) {
    FakeChooseEntry(LanguageList, LanguageEntry("de"));
    FakeClickControl(StartButton);
    EXPECT_EQ(RunStartupWindow(), StartGame);
    // The window spoke German as soon as German was chosen.
    EXPECT_EQ(FakeNativeWindowCaption(), "Quillbrook Learning Rizizer - Für Eltern und Lehrkräfte");
    EXPECT_EQ(Control(QuitButton).text, "Beenden");
    EXPECT_EQ(Control(QuitButton).toolTip, "Klicken, um das Programm zu beenden.");
    EXPECT_EQ(Control(LanguageList).choices.front(), "Automatisch");
    EXPECT_EQ(Control(LanguageList).state, LanguageEntry("de")) << "the choice stays chosen while the list is rewritten";
    EXPECT_EQ(Language, "de");
    EXPECT_EQ(LanguageChoice, "de");
    EXPECT_EQ(PrefsBytes(), WithBlock("\nlanguage=de\n"));

    // The next start speaks German before the window opens, over the environment's Polish.
    Restart();
    SetWorkingFolder(Folder);
    // StartLanguage reads the remembered choice, so Language is de before the window runs.
    StartLanguage();
    EXPECT_EQ(Language, "de");
    FakeClickControl(StartButton);
    RunStartupWindow();
    EXPECT_EQ(Control(LanguageList).state, LanguageEntry("de"));
    EXPECT_EQ(Control(QuitButton).text, "Beenden");
    EXPECT_EQ(PrefsBytes(), WithBlock("\nlanguage=de\n")) << "written back unchanged";

    // Automatic again: the environment's language, and the file loses its block.
    Restart();
    StartLanguage();
    // Entry 0 is Automatic: Language returns to the environment's pl and the block leaves the
    // file.
    FakeChooseEntry(LanguageList, 0);
    FakeClickControl(StartButton);
    RunStartupWindow();
    EXPECT_EQ(Language, "pl");
    EXPECT_EQ(LanguageChoice, "");
    EXPECT_EQ(PrefsBytes(), Defaults);
}

// Other settings in the block, such as marks=0, are kept, and the file is written back byte for
// byte.
TEST_F(LanguageChoiceTest, TheFileKeepsTheLanguageBesideOtherSettings) {
    WritePrefs(WithBlock("\nmarks=0\nlanguage=uk\n"));
    EXPECT_EQ(RememberedLanguage(), "uk");
    FakeClickControl(StartButton);
    RunStartupWindow();
    EXPECT_EQ(Control(LanguageList).state, LanguageEntry("uk"));
    EXPECT_EQ(Language, "uk") << "a remembered language applies even when the start-up did not read it first";
    EXPECT_EQ(PrefsBytes(), WithBlock("\nmarks=0\nlanguage=uk\n"));
}

TEST_F(LanguageChoiceTest, ALanguageTheGameDoesNotSpeakIsPassedOver) {
    // An unknown code, an empty value, the wrong case and a line with no final newline are all
    // rejected. Each leaves the list on Automatic and Language on pl, and the whole block is
    // dropped so the file returns to Defaults.
    for (const char* block : {"\nlanguage=xx\n", "\nlanguage=\n", "\nlanguage=PL\n", "\nlanguage=pl"}) {
        SCOPED_TRACE(block);
        Restart();
        WritePrefs(WithBlock(block));
        EXPECT_EQ(RememberedLanguage(), "");
        FakeClickControl(StartButton);
        RunStartupWindow();
        EXPECT_EQ(Control(LanguageList).state, 0);
        EXPECT_EQ(Language, "pl");
        EXPECT_EQ(PrefsBytes(), Defaults);
    }
}

}  // namespace
