// SPDX-License-Identifier: GPL-3.0-or-later
// Installing, listing and removing a user's own packs, and the launchers written for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "pack_fixture.h"
#include "pack_install.h"

namespace fs = std::filesystem;

namespace {

// A missing file reads as an empty string, since the stream fails and both iterators are at the
// end.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Each test gets a fresh root holding the user's packs and launchers, which are not created here,
// so the tests can see that a refused install leaves nothing behind.
class PackInstall : public ::testing::Test {
protected:
    fs::path root;
    PackPlaces places;

    void SetUp() override {
        root = pack_test::TempFolder("install");
        // Both folder strings end in "/", since the tests append pack and launcher names directly.
        places.UserPacks = (root / "data/quillbrook/subjects/").string();
        places.UserLaunchers = (root / "data/applications/").string();
        places.InstalledPacks = std::string(QB_BINARY_DIR) + "/subjects/";
        places.Font = pack_test::FontPath();
        // The game path has a space, so the launcher's Exec line must quote it.
        places.Game = "/opt/school games/quillbrook";
    }
    void TearDown() override { fs::remove_all(root); }

    // A teacher's pack: the built science pack under another subject name.
    fs::path TeacherPack(const std::string& folder, const std::string& firstLine) {
        // A copy of the built science pack, its first descriptor line replaced and an extra notes
        // file added.
        const fs::path pack = root / folder;
        fs::create_directories(pack);
        for (const auto& entry : fs::directory_iterator(places.InstalledPacks + "science"))
            fs::copy_file(entry.path(), pack / entry.path().filename());
        std::string descriptor = Read(pack / "QBA.ini");
        // The substring starts at the first '\n', so a firstLine ending in "\r" keeps the CRLF
        // line end whole.
        Write(pack / "QBA.ini", firstLine + descriptor.substr(descriptor.find('\n')));
        Write(pack / "notes.txt", "the teacher's own notes");
        return pack;
    }
    std::string Launcher(const std::string& name) const { return places.UserLaunchers + "quillbrook-" + name + ".desktop"; }
};

TEST_F(PackInstall, ACheckedPackGoesInWithItsLauncherAndComesOutAgain) {
    const fs::path pack = TeacherPack("history", "Subject=History\r");
    PackToolResult r = InstallPack(places, pack.string(), "history");
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_NE(r.Out.find("Installed History as \"history\""), std::string::npos) << r.Out;
    const fs::path installed = places.UserPacks + "history";
    // Each of the pack's files must match its source byte for byte.
    for (const char* file : {"QBA.ini", "q.dat", "subject.png", "revis01.png", "revis05.png"})
        EXPECT_EQ(Read(installed / file), Read(pack / file)) << file;
    EXPECT_FALSE(fs::exists(installed / "notes.txt"));   // only the pack's own files
    // After a successful install no ".history.new" folder is left among the user's packs.
    EXPECT_FALSE(fs::exists(places.UserPacks + ".history.new"));
    const std::string launcher = Read(Launcher("history"));
    // The '\n' on both sides makes each check match a whole launcher line; Exec quotes the game
    // path and passes the pack name.
    EXPECT_NE(launcher.find("\nName=Quillbrook Rizizer: History\n"), std::string::npos) << launcher;
    EXPECT_NE(launcher.find("\nExec=\"/opt/school games/quillbrook\" history\n"), std::string::npos) << launcher;
    EXPECT_NE(launcher.find("\nCategories=Education;Game;KidsGame;\n"), std::string::npos);

    // Again with a changed pack: it replaces the old copy.
    Write(pack / "QBA.ini", "Subject=History and Kings\r\n" + Read(pack / "QBA.ini").substr(Read(pack / "QBA.ini").find('\n') + 1));
    r = InstallPack(places, pack.string(), "history");
    ASSERT_EQ(r.Status, 0) << r.Err;
    // Installing under a name already in use reports "Replaced" and rewrites the launcher's Name.
    EXPECT_NE(r.Out.find("Replaced History and Kings"), std::string::npos) << r.Out;
    EXPECT_NE(Read(Launcher("history")).find("Name=Quillbrook Rizizer: History and Kings\n"), std::string::npos);

    r = ListPacks(places);
    EXPECT_EQ(r.Status, 0);
    // The language: not given in the teacher's copy, English for the game's own packs built
    // before their QBA.ini recorded it.
    EXPECT_NE(r.Out.find("history          History and Kings            -   yours\n"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("science          Science                      en  installed with the game\n"),
              std::string::npos) << r.Out;

    r = RemovePack(places, "history");
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_FALSE(fs::exists(installed));
    EXPECT_FALSE(fs::exists(Launcher("history")));
    // A second removal of the same name fails with status 1 and names the missing pack.
    r = RemovePack(places, "history");
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("you have no pack named \"history\""), std::string::npos);
    EXPECT_NE(ListPacks(places).Out.find("(no packs of your own in "), std::string::npos);
}

TEST_F(PackInstall, PacksWithErrorsOrBadNamesAreRefused) {
    const fs::path broken = TeacherPack("broken", "Subject=Broken\r");
    std::string questions = Read(broken / "q.dat");
    const std::size_t third = questions.find('\n', questions.find('\n') + 1) + 1;   // the first right answer
    // The answer is replaced up to its '\r' by 7, outside 1 to 4, which makes the pack's single
    // error.
    questions.replace(third, questions.find('\r', third) - third, "7");
    Write(broken / "q.dat", questions);
    const fs::path good = TeacherPack("good", "Subject=Good\r");

    struct Case {
        fs::path pack;
        std::string name, message;
    };
    // A broken pack gives the checker's file:line report and a summary; a missing folder and each
    // bad name are refused before anything is written.
    const Case cases[] = {
        {broken, "broken", "/q.dat:3: error: "},
        {broken, "broken", "was not installed: it has 1 error (see above)"},
        {root / "missing", "missing", "there is no pack folder"},
        {good, "my pack", "\"my pack\" cannot be a pack's name"},
        {good, "-x", "cannot be a pack's name"},
        {good, "../escape", "cannot be a pack's name"},
        {good, "", "cannot be a pack's name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + ": " + c.message);
        const PackToolResult r = InstallPack(places, c.pack.string(), c.name);
        EXPECT_EQ(r.Status, 1);
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
        // A refused install creates neither folder.
        EXPECT_FALSE(fs::exists(places.UserPacks)) << "nothing is installed";
        EXPECT_FALSE(fs::exists(places.UserLaunchers));
    }
    PackPlaces noHome = places;
    noHome.UserPacks.clear();
    // With no folder for the user's packs, installing fails.
    EXPECT_EQ(InstallPack(noHome, good.string(), "good").Status, 1);
}

TEST_F(PackInstall, RemoveTakesOnlyTheUsersOwnPacksAndLaunchers) {
    // A pack that came with the game cannot be removed, nor reached with "../", and its files
    // stay.
    const PackToolResult bundled = RemovePack(places, "science");
    EXPECT_EQ(bundled.Status, 1);
    EXPECT_NE(bundled.Err.find("came with the game"), std::string::npos) << bundled.Err;
    EXPECT_TRUE(fs::exists(places.InstalledPacks + "science/q.dat"));
    EXPECT_EQ(RemovePack(places, "../science").Status, 1);
    EXPECT_TRUE(fs::exists(places.InstalledPacks + "science/q.dat"));

    // A launcher of the same file name that this tool did not write stays.
    fs::create_directories(places.UserPacks + "music");
    fs::create_directories(places.UserLaunchers);
    // RemovePack deletes the pack folder and succeeds but keeps a launcher file whose contents it
    // did not write.
    Write(Launcher("music"), "[Desktop Entry]\nName=Someone else's\n");
    EXPECT_EQ(RemovePack(places, "music").Status, 0);
    EXPECT_FALSE(fs::exists(places.UserPacks + "music"));
    EXPECT_TRUE(fs::exists(Launcher("music")));

    // A user's pack named like a bundled one is played instead of it, and says so.
    const PackToolResult shadow = InstallPack(places, TeacherPack("science", "Subject=Our Science\r").string(), "science");
    EXPECT_EQ(shadow.Status, 0) << shadow.Err;
    EXPECT_NE(shadow.Out.find("instead of the game's own science pack"), std::string::npos) << shadow.Out;
}

TEST(PackNames, NamesAndLauncherArguments) {
    // Accepted names use letters, digits, '-' and '_'; rejected ones start with '-' or '.', hold
    // spaces, '/', ';' or non-ASCII, or are empty.
    for (const char* good : {"history", "Year-3_maths", "a", "x2"}) EXPECT_TRUE(ValidPackName(good)) << good;
    for (const char* bad : {"", "-h", "my pack", "a/b", "..", ".hidden", "caf\xc3\xa9", "a;b"})
        EXPECT_FALSE(ValidPackName(bad)) << bad;
    // 64 characters is the longest name accepted.
    EXPECT_FALSE(ValidPackName(std::string(65, 'a')));
    EXPECT_TRUE(ValidPackName(std::string(64, 'a')));

    // The name is the folder's last part, with a trailing "/" or "/." ignored, and "." stands for
    // the current directory.
    EXPECT_EQ(PackNameOf("/tmp/packs/history"), "history");
    EXPECT_EQ(PackNameOf("/tmp/packs/history/"), "history");
    EXPECT_EQ(PackNameOf("/tmp/packs/history/."), "history");
    EXPECT_EQ(PackNameOf("."), fs::current_path().filename().string());

    // As written in the desktop file: quoting of the launcher's rules, then string escapes.
    const std::pair<const char*, const char*> arguments[] = {
        {"/usr/games/quillbrook", "/usr/games/quillbrook"},
        {"science", "science"},
        {"/opt/my games/q", "\"/opt/my games/q\""},
        {"a\"b", "\"a\\\\\"b\""},
        {"a\\b", "\"a\\\\\\\\b\""},
        {"$HOME", "\"\\\\$HOME\""},
        {"`x`", "\"\\\\`x\\\\`\""},
        {"100%", "\"100%%\""},
        {"it's", "\"it's\""},
        {"", "\"\""},
    };
    // Plain arguments stay bare; others are double-quoted with a backslash before '"', '\\', '$'
    // and '`', then every backslash is doubled as a string escape and '%' becomes "%%", so $HOME
    // ends up as "\\$HOME".
    for (const auto& [argument, written] : arguments) EXPECT_EQ(LauncherArgument(argument), written) << argument;
}

TEST(PackNames, SubjectNameIsReadAsUtf8) {
    const fs::path folder = pack_test::TempFolder("names");
    Write(folder / "QBA.ini", "Subject= G\xe9ographie \r\nVersion=1\r\n");   // Windows-1252
    // The single-byte letter of an old file comes back as UTF-8, and the spaces around the value
    // are trimmed.
    EXPECT_EQ(PackSubjectName(folder.string()), "G\xc3\xa9ographie");
    Write(folder / "QBA.ini", "Subject=Back\\slash\r\n");
    // A backslash in the subject is doubled on the launcher's Name line.
    EXPECT_NE(LauncherText("x", PackSubjectName(folder.string()), "/g").find("Name=Quillbrook Rizizer: Back\\\\slash\n"),
              std::string::npos);
    // A folder with no descriptor gives an empty subject name.
    EXPECT_EQ(PackSubjectName((folder / "none").string()), "");
    fs::remove_all(folder);
}

}  // namespace
