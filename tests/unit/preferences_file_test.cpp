// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file: what a file on disk does to the options window, the exact bytes
// the window writes, and where the file lives.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/reset.h"
#include "games/answer_marks.h"
#include "launcher/preferences.h"
#include "launcher/startup_window.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "quiz/notepad.h"

namespace {
using Bytes = std::vector<unsigned char>;

Bytes Concat(Bytes head, const std::string& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class PreferencesFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qb-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        Folder = pattern;
        Restart();
    }
    void TearDown() override {
        SetWorkingFolder("");
        std::filesystem::remove_all(Folder);
    }
    void Restart() {
        FakePlatformReset();
        ResetGameState();
        StudentName.clear();
        FakeSetProfileFolder(Folder);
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
    static const FakeControl& Control(int n) { return FakeNativeControls().at(static_cast<std::size_t>(n)); }

    std::string Folder;
};

TEST_F(PreferencesFileTest, FileSetsTheWindowsControls) {
    const Bytes head = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};   // not muted, windowed, parent gives the name
    struct Case {
        const char* what;
        Bytes file;
        int mute, windowed, ownName;
        std::string name;
    };
    const Case cases[] = {
        {"muted, full screen, Ann", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A', 'n', 'n'}, 1, 0, 0, "Ann"},
        {"the defaults in 12 bytes", {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, 0, 1, 1, ""},
        // A short file: the second integer is made of bytes 4 and 5 only (256), the third is 0.
        {"6 bytes", {7, 0, 0, 0, 0, 1}, 1, 1, 0, ""},
        {"0 bytes", {}, 0, 0, 0, ""},
        {"name ends at CR", Concat(head, "Ann\rBob"), 0, 1, 0, "Ann"},
        {"name ends at LF", Concat(head, "Ann\nBob"), 0, 1, 0, "Ann"},
        {"name ends at CRLF", Concat(head, "Ann\r\nBob"), 0, 1, 0, "Ann"},
        {"name ends at a zero byte", Concat(head, std::string("Ann\0Bob", 7)), 0, 1, 0, "Ann"},
        {"line end before the name", Concat(head, "\nAnn"), 0, 1, 0, ""},
        {"blanks and Windows-1252 kept", Concat(head, " Zo\xEB "), 0, 1, 0, " Zo\xEB "},
        {"any non-zero value ticks", {2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80}, 1, 1, 1, ""},
        // A ticked box means the student types the name: a name in the file is not used.
        {"ticked box with a name", Concat({0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "Zoe"), 0, 1, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        WritePrefs(c.file);
        BuildStartupWindow();
        EXPECT_EQ(Control(MuteAudioBox).state, c.mute);
        EXPECT_EQ(Control(WindowedOption).state, c.windowed);
        EXPECT_EQ(Control(FullScreenOption).state, 1 - c.windowed);
        EXPECT_EQ(Control(OwnNameBox).state, c.ownName);
        EXPECT_EQ(Control(NameField).text, c.name);
        // The field is open exactly when the box says the parent gives the name.
        EXPECT_EQ(Control(NameField).enabled, c.ownName == 0);
        CloseNativeWindow();
    }
}

TEST_F(PreferencesFileTest, WindowWritesItsChoicesByteForByte) {
    struct Case {
        const char* what;
        Bytes before;   // the file from an earlier run, if any
        std::function<void()> user;
        Bytes after;
        std::string studentName;
    };
    const Case cases[] = {
        {"muted, full screen, Ann", {},
         [] {
             FakeClickControl(MuteAudioBox);
             FakeClickControl(FullScreenOption);
             FakeClickControl(OwnNameBox);
             FakeTypeText(NameField, "Ann");
         },
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x41, 0x6E, 0x6E}, "Ann"},
        {"the defaults", {}, [] {}, {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, ""},
        {"blanks kept as typed", {},
         [] {
             FakeClickControl(OwnNameBox);
             FakeTypeText(NameField, "  Ann Lee ");
         },
         Concat({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "  Ann Lee "), "  Ann Lee "},
        {"a longer old file leaves no trace", Concat({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "Bartholomew"),
         [] { FakeClickControl(OwnNameBox); }, {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, ""},
        {"odd values are written as 0 and 1", Concat({2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, "Ann"),
         [] {}, Concat({1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "Ann"), "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        std::filesystem::remove(PrefsPath());
        if (!c.before.empty()) WritePrefs(c.before);
        c.user();
        FakeClickControl(StartButton);
        EXPECT_EQ(RunStartupWindow(), StartGame);
        EXPECT_EQ(PrefsBytes(), c.after);
        EXPECT_EQ(StudentName, c.studentName);
        // The safe write leaves only the finished file behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder), {}), 1);
    }
}

// Newer settings follow the name in a block of "key=value" lines after a line feed. Older
// files have no block and read as every newer setting at its default: the numbers on.
TEST_F(PreferencesFileTest, SettingsBlockAfterTheNameSetsTheNewerControls) {
    const Bytes head = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};   // not muted, windowed, parent gives the name
    const Bytes ownName = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    struct Case {
        const char* what;
        Bytes file;
        int marks;
        std::string name;
    };
    const Case cases[] = {
        {"an older file with a name", Concat(head, "Ann"), 1, "Ann"},
        {"an older file of 12 bytes", ownName, 1, ""},
        {"an older file cut short", {1, 0, 0}, 1, ""},
        {"numbers off, empty name", Concat(ownName, "\nmarks=0\n"), 0, ""},
        {"numbers off after a name", Concat(head, "Ann\nmarks=0\n"), 0, "Ann"},
        {"numbers on, written out", Concat(head, "Ann\nmarks=1\n"), 1, "Ann"},
        {"lines ended by CR LF", Concat(head, "Ann\r\nmarks=0\r\n"), 0, "Ann"},
        {"an unknown key before it", Concat(head, "Ann\nlanguage=fr\nmarks=0\n"), 0, "Ann"},
        {"a line without '='", Concat(head, "Ann\nmarks\nmarks=0\n"), 0, "Ann"},
        {"a bad value keeps the default", Concat(head, "Ann\nmarks=off\n"), 1, "Ann"},
        {"an empty value keeps the default", Concat(head, "Ann\nmarks=\n"), 1, "Ann"},
        {"a bad value after a good one", Concat(head, "Ann\nmarks=0\nmarks=2\n"), 0, "Ann"},
        {"the later good value wins", Concat(head, "Ann\nmarks=0\nmarks=1\n"), 1, "Ann"},
        {"blanks are not trimmed", Concat(head, "Ann\n marks = 0\n"), 1, "Ann"},
        {"cut short in the line", Concat(head, "Ann\nmarks=0"), 1, "Ann"},
        {"cut short in the key", Concat(head, "Ann\nmar"), 1, "Ann"},
        {"cut short after the line feed", Concat(head, "Ann\n"), 1, "Ann"},
        {"the name ended by a zero byte", Concat(head, std::string("Ann\0x\nmarks=0\n", 14)), 0, "Ann"},
        {"no line feed, only a zero byte", Concat(head, std::string("Ann\0marks=0\n", 13)), 1, "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        WritePrefs(c.file);
        BuildStartupWindow();
        EXPECT_EQ(Control(AnswerMarksBox).state, c.marks);
        EXPECT_EQ(Control(NameField).text, c.name);
        EXPECT_EQ(Control(MuteAudioBox).state, PreferenceValue(c.file, 0) != 0) << "the integers read as before";
        CloseNativeWindow();
    }
}

// The block is written only for settings that differ from their defaults, so a parent who
// leaves the numbers on writes exactly what older versions wrote.
TEST_F(PreferencesFileTest, TheBlockIsWrittenOnlyForChangedSettings) {
    const Bytes ownName = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    struct Case {
        const char* what;
        Bytes before;
        std::function<void()> user;
        Bytes after;
        int shown;   // ShowAnswerMarks once the window has closed
    };
    const Case cases[] = {
        {"numbers off, empty name", {}, [] { FakeClickControl(AnswerMarksBox); }, Concat(ownName, "\nmarks=0\n"), 0},
        {"numbers off after a name", {},
         [] {
             FakeClickControl(OwnNameBox);
             FakeTypeText(NameField, "Ann");
             FakeClickControl(AnswerMarksBox);
         },
         Concat({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "Ann\nmarks=0\n"), 0},
        {"numbers left on", {}, [] {}, ownName, 1},
        {"numbers turned on again: the block goes", Concat(ownName, "\nmarks=0\n"),
         [] { FakeClickControl(AnswerMarksBox); }, ownName, 1},
        {"numbers left off", Concat(ownName, "\nmarks=0\n"), [] {}, Concat(ownName, "\nmarks=0\n"), 0},
        {"unknown and bad lines are not kept", Concat(ownName, "\nwallpaper=stars\nmarks=x\n"), [] {}, ownName, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        std::filesystem::remove(PrefsPath());
        if (!c.before.empty()) WritePrefs(c.before);
        c.user();
        FakeClickControl(StartButton);
        EXPECT_EQ(RunStartupWindow(), StartGame);
        EXPECT_EQ(PrefsBytes(), c.after);
        EXPECT_EQ(ShowAnswerMarks, c.shown);
    }
}

// The block's reader and writer know nothing of the settings: every key comes back, in order.
TEST(PreferenceBlock, ReadsBackWhatItWrites) {
    const PreferenceSettings settings = {{"marks", "0"}, {"language", "fr"}, {"subject", "science pack"}};
    const Bytes bytes = PreferenceBytes(1, 0, 0, "Zo\xEB", settings);
    EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.end()),
              Concat({}, "Zo\xEB\nmarks=0\nlanguage=fr\nsubject=science pack\n"));
    EXPECT_EQ(PreferenceBlock(bytes), settings);
    EXPECT_EQ(PreferenceName(bytes), "Zo\xEB");
    // Without settings, the bytes of older versions; a value may itself hold '='.
    EXPECT_EQ(PreferenceBytes(0, 1, 1, "", {}).size(), 12u);
    EXPECT_TRUE(PreferenceBlock(PreferenceBytes(0, 1, 1, "Ann", {})).empty());
    EXPECT_EQ(PreferenceBlock(Concat(Bytes(12, 0), "\na=b=c\n")), (PreferenceSettings{{"a", "b=c"}}));
}

TEST_F(PreferencesFileTest, FileLivesInTheHomeFolderAndNeverInTheGamesFolder) {
    SetWorkingFolder(Folder + "/game");
    FakeSetProfileFolder(Folder);
    EXPECT_EQ(PreferencesPath(), Folder + "/quillbrook_prefs.ini");
    FakeSetProfileFolder(Folder + "/");
    EXPECT_EQ(PreferencesPath(), Folder + "/quillbrook_prefs.ini");
    // A backslash in the home folder's path is a character of the path like any other.
    std::filesystem::create_directory(Folder + "/a\\b");
    FakeSetProfileFolder(Folder + "/a\\b");
    FakeClickControl(MuteAudioBox);
    FakeClickControl(StartButton);
    RunStartupWindow();
    EXPECT_TRUE(std::filesystem::exists(Folder + "/a\\b/quillbrook_prefs.ini"));
    FakePlatformReset();
    FakeSetProfileFolder(Folder + "/a\\b");
    FakeUseCloseBox();
    RunStartupWindow();
    EXPECT_EQ(Control(MuteAudioBox).state, 1);

    // Without a home folder there is no preferences file: the game's folder, which may be shared
    // by every user, is neither written nor read.
    std::filesystem::create_directory(Folder + "/game");
    const Bytes muted = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::ofstream(Folder + "/game/quillbrook_prefs.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(muted.data()), static_cast<std::streamsize>(muted.size()));
    FakePlatformReset();
    FakeSetProfileFolder("");
    EXPECT_EQ(PreferencesPath(), "");
    FakeClickControl(FullScreenOption);
    FakeClickControl(StartButton);
    RunStartupWindow();
    EXPECT_EQ(Control(MuteAudioBox).state, 0) << "the file beside the game was not read";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder + "/game"), {}), 1);
    std::ifstream in(Folder + "/game/quillbrook_prefs.ini", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), muted)
        << "nor was it written";
}

TEST_F(PreferencesFileTest, AFileThatCannotBeWrittenIsQuietlySkipped) {
    FakeSetProfileFolder(Folder + "/no-such-folder");
    FakeClickControl(MuteAudioBox);
    FakeClickControl(StartButton);
    EXPECT_EQ(RunStartupWindow(), StartGame);
    EXPECT_FALSE(std::filesystem::exists(Folder + "/no-such-folder"));
    EXPECT_TRUE(FakeMessages().empty());
}
}  // namespace
