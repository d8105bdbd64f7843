// SPDX-License-Identifier: GPL-3.0-or-later
// Packs from the internet are untrusted. Each hostile pack of the table goes through the pack
// tool's check and install and through the game (start-up and F6). None of them may hang,
// crash or exhaust either program; each is refused with a message that names the file and
// says why, or, where it is harmless, played and installed without its harm. Every run
// happens in a child process with a hang guard (child_run.h), so a fault fails its case
// instead of the whole test run.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/game.h"
#include "app/keys.h"
#include "app/reset.h"
#include "child_run.h"
#include "content/question_bank.h"
#include "launcher/startup_window.h"
#include "quiz/rounds.h"
#include "pack_fixture.h"
#include "pack_install.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "platform/pictures.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The built science pack: a clean pack that every hostile case spoils in one place.
const fs::path GoodPack = fs::path(QB_BINARY_DIR) / "subjects" / "science";

void CopyGoodPack(const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(GoodPack)) fs::copy_file(entry.path(), to / entry.path().filename());
}

std::string Questions(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "Q\r\nWhat is " + std::to_string(i) + "?\r\n1\r\nA\r\nB\r\nC\r\nD\r\n";
    return text;
}

mode_t Umask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// A font whose every character is one pixel wide: any text fits anywhere with it.
std::string NarrowFont(const fs::path& scratch) {
    std::string file = "\x54\x83\x7C\x31\x2E\x30\x30\x7C";
    auto put = [&](int v) {
        file += static_cast<char>(v & 0xFF);
        file += static_cast<char>((v >> 8) & 0xFF);
    };
    for (int code = 32; code < 256; ++code)
        for (int v : {code, 0, 0, 1, 14, 0, 0, 1, 1}) put(v);
    put(0);
    Image atlas;
    atlas.width = atlas.height = 8;
    atlas.rgba.assign(8 * 8 * 4, 255);
    EncodePngFile((scratch / "atlas.png").string(), atlas);
    return file + Read(scratch / "atlas.png");
}

// Where one case lives: a game folder whose subject/ is the pack, the user's home and data
// folder, and a victim file that nothing may write.
struct Places {
    fs::path root, game, pack, data, home, victim;
};

struct Hostile {
    const char* name;
    // Spoils the good pack at places.pack (or lays packs beside it); gives the folder the
    // tool is handed.
    std::function<fs::path(const Places&)> make;
    bool unprivileged = false;   // permission bits must count: run as nobody when the tests run as root
    int checkStatus = 1;
    std::vector<std::string> check = {};     // in check's output
    int installStatus = 1;
    std::vector<std::string> install = {};   // in install's output
    std::vector<std::string> game = {};      // in the game's report after "Start >>"; empty: not played
    // Makes the file that replaces q.dat before F6; with it, the phrases of the report after F6.
    std::function<void(const fs::path&)> reloadFile = nullptr;
    std::vector<std::string> reload = {};
    bool checkWithItsOwnFontOnly = false;   // check is not told the font (--font)
    std::string installName = "hostile";    // "" installs under the folder's own name
    std::function<void(const Places&)> after = nullptr;   // further checks once all ran
};

const std::string QuestionMessage = "Could not read question file.. subject\\q.dat";
const std::string Fifo = "it is a named pipe, not a regular file";
const std::string Device = "it is a device, not a regular file";
const std::string TooLarge = "it is larger than 8 MiB";

fs::path Spoil(const Places& p, const char* file, const std::function<void(const fs::path&)>& make) {
    fs::remove(p.pack / file);
    make(p.pack / file);
    return p.pack;
}

void MakeFifo(const fs::path& p) { mkfifo(p.c_str(), 0644); }
void LinkToZero(const fs::path& p) { fs::create_symlink("/dev/zero", p); }
void SparseQuestions(const fs::path& p) {
    Write(p, Questions(30));
    fs::resize_file(p, std::uintmax_t(2) << 30);
}
void ZeroPadded(const fs::path& p) { Write(p, Questions(30) + std::string(std::size_t(4) << 20, '\0')); }
void TooManyQuestions(const fs::path& p) { Write(p, Questions(10001)); }
void LongLine(const fs::path& p) {
    std::string questions = Questions(30);
    questions.replace(questions.find("What is 1?"), 10, std::string(std::size_t(4) << 20, 'a') + "?");
    Write(p, questions);
}

std::vector<Hostile> HostilePacks() {
    return {
        {.name = "named pipe as a picture",
         .make = [](const Places& p) { return Spoil(p, "revis01.png", MakeFifo); },
         .check = {"revis01.png: error: cannot be read (" + Fifo + ")"},
         .install = {"revis01.png: error: cannot be read (" + Fifo + ")", "was not installed"},
         .game = {"started=1", "revision=0,1,1,1,1"}},
        {.name = "named pipe as the question file",
         .make = [](const Places& p) { return Spoil(p, "q.dat", MakeFifo); },
         .check = {"q.dat: error: cannot be read (" + Fifo + ")"},
         .install = {"q.dat: error: cannot be read (" + Fifo + ")", "was not installed"},
         .game = {"started=0", "[" + QuestionMessage + ": " + Fifo + "]"},
         .reloadFile = MakeFifo,
         .reload = {"[" + QuestionMessage + ": " + Fifo + "]", "kept=1"}},
        {.name = "link to /dev/zero as the question file",
         .make = [](const Places& p) { return Spoil(p, "q.dat", LinkToZero); },
         .check = {"q.dat: error: cannot be read (" + Device + ")"},
         .install = {"q.dat: error: cannot be read (" + Device + ")", "was not installed"},
         .game = {"started=0", "[" + QuestionMessage + ": " + Device + "]"},
         .reloadFile = LinkToZero,
         .reload = {"[" + QuestionMessage + ": " + Device + "]", "kept=1"}},
        {.name = "link loop as a picture",
         .make = [](const Places& p) {
             return Spoil(p, "revis02.png", [](const fs::path& f) { fs::create_symlink("revis02.png", f); });
         },
         .check = {"revis02.png: error: cannot be read (it is a loop of symbolic links)"},
         .install = {"revis02.png: error: cannot be read (it is a loop of symbolic links)", "was not installed"},
         .game = {"started=1", "revision=1,0,1,1,1"}},
        {.name = "pack folder without search permission",
         .make = [](const Places& p) {
             fs::permissions(p.pack, fs::perms::owner_read | fs::perms::owner_write);
             return p.pack;
         },
         .unprivileged = true,
         .check = {"QBA.ini: error: cannot be read (permission denied)", "q.dat: error: cannot be read (permission denied)"},
         .install = {"QBA.ini: error: cannot be read (permission denied)", "was not installed"},
         .game = {"started=0", "[Failed to read QBA.ini: permission denied]"}},
        {.name = "huge sparse question file",
         .make = [](const Places& p) { return Spoil(p, "q.dat", SparseQuestions); },
         .check = {"q.dat: error: cannot be read (" + TooLarge},
         .install = {"q.dat: error: cannot be read (" + TooLarge, "was not installed"},
         .game = {"started=0", "[" + QuestionMessage + ": " + TooLarge},
         .reloadFile = SparseQuestions,
         .reload = {"[" + QuestionMessage + ": " + TooLarge, "kept=1"}},
        // The game reads a zero byte as a line end, as it always has: such a file still plays.
        {.name = "question file padded with zero bytes",
         .make = [](const Places& p) { return Spoil(p, "q.dat", ZeroPadded); },
         .check = {"q.dat:211: error: 4194304 zero bytes, the first here: a text file has none"},
         .install = {"q.dat:211: error: 4194304 zero bytes", "was not installed"},
         .game = {"started=1", "messages=[]", "questions=30"},
         .reloadFile = ZeroPadded,
         .reload = {"messages=[]", "questions=30"}},
        {.name = "too many questions",
         .make = [](const Places& p) { return Spoil(p, "q.dat", TooManyQuestions); },
         .check = {"q.dat:70001: error: more than 10000 questions: the game reads the first 10000"},
         .install = {"q.dat:70001: error: more than 10000 questions", "was not installed"},
         .game = {"started=1", "messages=[]", "questions=10000"},
         .reloadFile = TooManyQuestions,
         .reload = {"messages=[]", "questions=10000"}},
        // A text of megabytes would cost the game seconds and gigabytes to draw every frame.
        {.name = "a question of 4 MiB",
         .make = [](const Places& p) { return Spoil(p, "q.dat", LongLine); },
         .check = {"q.dat:2: error: the line is 4194305 bytes long: the game keeps only its first 4096"},
         .install = {"q.dat:2: error: the line is 4194305 bytes long", "was not installed"},
         .game = {"started=1", "messages=[]", "questions=30", "longest=4096"},
         .reloadFile = LongLine,
         .reload = {"messages=[]", "questions=30", "longest=4096"}},
        // A good pack at dl/a/hist and a broken one at dl\a/hist: the tool reads, checks and
        // copies the folder it was given, by the letter.
        {.name = "backslash in the pack's path",
         .make = [](const Places& p) {
             CopyGoodPack(p.root / "dl/a/hist");
             CopyGoodPack(p.root / "dl\\a/hist");
             Write(p.root / "dl\\a/hist/QBA.ini", "Subject=Broken\r\nVersion=1\r\nLives=0\r\n");
             return p.root / "dl\\a/hist";
         },
         .check = {"dl\\a/hist/QBA.ini:3: error: lives must be at least 1"},
         .install = {"lives must be at least 1", "was not installed"}},
        {.name = "world-writable and setuid files",
         .make = [](const Places& p) {
             fs::permissions(p.pack / "q.dat", fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                                   ~fs::perms::others_exec);
             fs::permissions(p.pack / "revis01.png", fs::perms::set_uid | fs::perms::owner_all |
                                                         fs::perms::group_read | fs::perms::group_exec |
                                                         fs::perms::others_read | fs::perms::others_exec);
             fs::permissions(p.pack, fs::perms::all | fs::perms::sticky_bit);
             return p.pack;
         },
         .checkStatus = 0,
         .installStatus = 0,
         .install = {"Installed Science as \"hostile\""},
         .game = {"started=1", "messages=[]"}},
        // Names the tool and the game write through: a link planted there points at the victim.
        {.name = "links planted at the temporary names",
         .make = [](const Places& p) {
             fs::create_directories(p.data / "applications");
             fs::create_symlink(p.victim, p.data / "applications/quillbrook-hostile.desktop.new");
             fs::create_symlink(p.victim, p.home / "quillbrook_prefs.ini.new");
             return p.pack;
         },
         .checkStatus = 0,
         .installStatus = 0,
         .install = {"Installed Science"},
         .game = {"started=1"},
         .after = [](const Places& p) {
             EXPECT_EQ(Read(p.victim), "the victim's own words");
             EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p.home / "quillbrook_prefs.ini")));
             EXPECT_EQ(fs::file_size(p.home / "quillbrook_prefs.ini"), 12u);
             EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p.data / "applications/quillbrook-hostile.desktop")));
         }},
        // Escape sequences in a folder's name (clear the screen, retitle the terminal) and in
        // an installed pack's subject name reach no terminal raw.
        {.name = "escape sequences in names",
         .make = [](const Places& p) {
             const fs::path mine = p.data / "quillbrook/subjects/\x1b]0;owned\x07";
             fs::create_directories(mine);
             Write(mine / "QBA.ini", "Subject=\x1b[2JWiped\r\n");
             const fs::path pack = p.root / "\x1b[2J\x1b]0;title\x07";
             CopyGoodPack(pack);
             return pack;
         },
         .checkStatus = 0,
         .check = {"\\x1B[2J\\x1B]0;title\\x07: 0 errors"},
         .install = {"\"\\x1B[2J\\x1B]0;title\\x07\" cannot be a pack's name"},
         .installName = "",
         .after = [](const Places& p) {
             const pack_test::ChildResult list =
                 pack_test::RunPackTool({"list"}, {"XDG_DATA_HOME=" + p.data.string()});
             EXPECT_NE(list.Output.find("\\x1B]0;owned\\x07"), std::string::npos) << list.Describe();
             EXPECT_NE(list.Output.find("\\x1B[2JWiped"), std::string::npos) << list.Describe();
             for (unsigned char c : list.Output) EXPECT_TRUE(c >= 0x20 || c == '\n') << list.Describe();
         }},
        // A font shipped in the pack, with one-pixel letters, would let any text pass.
        {.name = "a font inside the pack",
         .make = [](const Places& p) {
             const fs::path pack = p.root / "download/science";   // no font beside it
             CopyGoodPack(pack);
             Write(pack / "Helv20.tf", NarrowFont(p.root));
             // Answer 1 of the first question (line 4) far too long for its button.
             std::string questions = Read(pack / "q.dat");
             std::size_t at = 0;
             for (int line = 1; line < 4; ++line) at = questions.find('\n', at) + 1;
             questions.insert(at, "A very long answer, which no button could show at a size a child can read, ");
             Write(pack / "q.dat", questions);
             return pack;
         },
         .check = {"q.dat:4: error: answer 1 is too long"},
         .install = {"q.dat:4: error: answer 1 is too long", "was not installed"},
         .checkWithItsOwnFontOnly = true},
    };
}

// The game on the fake platform with the pack as its default subject (the working folder's
// subject/): its report after "Start >>", and after F6 once q.dat was replaced.
std::string PlayReport(bool started) {
    std::string report = "started=" + std::to_string(started ? 1 : 0) + " messages=[";
    for (std::size_t i = 0; i < FakeMessages().size(); ++i) report += (i ? "|" : "") + FakeMessages()[i].text;
    report += "] questions=" + std::to_string(QuestionCount) + " revision=";
    for (int n = 1; n <= 5; ++n) report += std::string(n > 1 ? "," : "") + (RevisionQuad[n] != 0 ? "1" : "0");
    std::size_t longest = 0;
    for (int q = 1; q <= QuestionCount; ++q) longest = std::max(longest, QuestionBank[q].Text.size());
    return report + " longest=" + std::to_string(longest);
}

void TapKey(int key) {
    FakeSetKey(key, true);
    RunFrame();
    FakeSetKey(key, false);
    RunFrame();
}

int PlayGame(const Places& p, const std::function<void(const fs::path&)>& reloadFile, std::string& report) {
    FakePlatformReset();
    ResetGameState();
    SetWorkingFolder(p.game.string());
    FakeSetProfileFolder(p.home.string());
    FakeClickControl(StartButton);
    const bool started = BeginGame({});
    report = PlayReport(started);
    if (!reloadFile) return 0;
    if (!started) {
        report += " (the good pack did not start)";
        return 1;
    }
    const int count = QuestionCount;
    const std::string shown = QuestionText;
    fs::remove(p.pack / "q.dat");
    reloadFile(p.pack / "q.dat");
    FakeMessages().clear();
    TapKey(KeyF6);
    report = PlayReport(true) + " kept=" + std::to_string(QuestionCount == count && QuestionText == shown ? 1 : 0);
    return 0;
}

bool HasAll(const std::string& text, const std::vector<std::string>& phrases) {
    for (const std::string& p : phrases)
        if (text.find(p) == std::string::npos) return false;
    return true;
}

bool Printable(const std::string& text) {
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\n') || c == 0x7F) return false;
    return true;
}

class HostilePack : public ::testing::Test {
protected:
    fs::path top;

    void SetUp() override {
        top = pack_test::TempFolder("hostile");
        fs::permissions(top, fs::perms::all);   // the user nobody works in it too
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(top, ignored);
    }
    // A fresh game folder with the good pack as its subject/, a home, a data folder and a victim.
    Places Fresh(const std::string& name) {
        Places p;
        p.root = top / name;
        std::error_code ignored;
        fs::remove_all(p.root, ignored);
        p.game = p.root / "game";
        p.pack = p.game / "subject";
        p.data = p.root / "data";
        p.home = p.root / "home";
        p.victim = p.root / "victim";
        CopyGoodPack(p.pack);
        fs::create_directories(p.data);
        fs::create_directories(p.home);
        for (const fs::path& f : {p.root, p.game, p.pack, p.data, p.home}) fs::permissions(f, fs::perms::all);
        fs::copy_file(pack_test::FontPath(), p.game / "Helv20.tf");
        Write(p.victim, "the victim's own words");
        return p;
    }
};

TEST_F(HostilePack, NoProgramHangsCrashesOrIsFooledByIt) {
    const mode_t mask = Umask();
    for (const Hostile& h : HostilePacks()) {
        SCOPED_TRACE(h.name);
        const Places p = Fresh("case");
        const fs::path handed = h.make(p);
        const std::vector<std::string> user = {"XDG_DATA_HOME=" + p.data.string(), "HOME=" + p.home.string()};

        std::vector<std::string> checkArgs = {"check", handed.string()};
        if (!h.checkWithItsOwnFontOnly) checkArgs.insert(checkArgs.end(), {"--font", pack_test::FontPath()});
        const pack_test::ChildResult check = pack_test::RunPackTool(checkArgs, user, h.unprivileged);
        EXPECT_TRUE(check.Exited && check.Status == h.checkStatus && HasAll(check.Output, h.check)) << check.Describe();
        EXPECT_TRUE(Printable(check.Output)) << check.Describe();

        std::vector<std::string> installArgs = {"install", handed.string()};
        if (!h.installName.empty()) installArgs.insert(installArgs.end(), {"--name", h.installName});
        const pack_test::ChildResult install = pack_test::RunPackTool(installArgs, user, h.unprivileged);
        EXPECT_TRUE(install.Exited && install.Status == h.installStatus && HasAll(install.Output, h.install))
            << install.Describe();
        EXPECT_TRUE(Printable(install.Output)) << install.Describe();
        const fs::path installed = p.data / "quillbrook/subjects/hostile";
        const fs::path launcher = p.data / "applications/quillbrook-hostile.desktop";
        if (h.installStatus != 0) {
            EXPECT_FALSE(fs::exists(installed)) << "nothing is installed";
            EXPECT_FALSE(fs::exists(launcher));
        } else {
            // Installed files are the user's own plain files: no write permission for others, no
            // special bits, whatever the pack's files had.
            EXPECT_EQ(fs::status(installed).permissions(), static_cast<fs::perms>(0755 & ~mask));
            EXPECT_EQ(fs::status(launcher).permissions(), static_cast<fs::perms>(0644 & ~mask));
            for (const auto& entry : fs::directory_iterator(installed)) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry.path()))) << entry.path();
                EXPECT_EQ(fs::status(entry.path()).permissions(), static_cast<fs::perms>(0644 & ~mask)) << entry.path();
                EXPECT_EQ(Read(entry.path()), Read(handed / entry.path().filename())) << entry.path();
            }
            for (const auto& entry : fs::directory_iterator(p.data / "quillbrook/subjects"))
                EXPECT_EQ(entry.path().filename(), "hostile") << "no temporary folder is left behind";
        }

        if (!h.game.empty()) {
            const pack_test::ChildResult played = pack_test::RunInChild(
                [&](std::string& report) { return PlayGame(p, nullptr, report); }, h.unprivileged);
            EXPECT_TRUE(played.Exited && played.Status == 0 && HasAll(played.Output, h.game)) << played.Describe();
        }
        if (h.after) h.after(p);
        fs::permissions(p.pack, fs::perms::all);

        if (!h.reloadFile) continue;
        // F6 while the good pack plays, once its question file was replaced by this one.
        const Places again = Fresh("reload");
        const pack_test::ChildResult reloaded = pack_test::RunInChild(
            [&](std::string& report) { return PlayGame(again, h.reloadFile, report); });
        EXPECT_TRUE(reloaded.Exited && reloaded.Status == 0 && HasAll(reloaded.Output, h.reload))
            << reloaded.Describe();
    }
}

// A path longer than the system takes is a message naming the file, not an abort.
TEST_F(HostilePack, AnOverlongPathIsAMessage) {
    std::string path = top.string();
    while (path.size() < 4100) path += "/folder";
    const pack_test::ChildResult check = pack_test::RunPackTool({"check", path, "--font", pack_test::FontPath()});
    EXPECT_TRUE(check.Exited && check.Status == 1) << check.Describe();
    EXPECT_NE(check.Output.find("/folder/QBA.ini: error: cannot be read (the path is too long)"), std::string::npos)
        << check.Describe();
    const pack_test::ChildResult install =
        pack_test::RunPackTool({"install", path, "--name", "long"}, {"XDG_DATA_HOME=" + (top / "data").string()});
    EXPECT_TRUE(install.Exited && install.Status == 1) << install.Describe();
    EXPECT_FALSE(fs::exists(top / "data/quillbrook/subjects/long"));
}

// A backslash is a separator only in the game's own asset names: the game's font in a folder
// whose name holds one is found, and a font at the path it would be mistaken for (one-pixel
// letters here) is never taken instead.
TEST_F(HostilePack, TheFontIsReadByItsPathAsGiven) {
    const Places p = Fresh("font");
    fs::create_directories(top / "games\\quillbrook");
    fs::copy_file(pack_test::FontPath(), top / "games\\quillbrook/Helv20.tf");
    fs::create_directories(top / "games/narrow");
    Write(top / "games/narrow/Helv20.tf", NarrowFont(p.root));
    struct Case {
        fs::path font;
        int status;
        std::string said;
    };
    for (const Case& c : {Case{top / "games\\quillbrook/Helv20.tf", 0, ": 0 errors"},
                          Case{top / "games\\narrow/Helv20.tf", 1, "cannot be loaded as the game's font"}}) {
        SCOPED_TRACE(c.font.string());
        const pack_test::ChildResult check = pack_test::RunPackTool({"check", p.pack.string(), "--font", c.font.string()});
        EXPECT_TRUE(check.Exited && check.Status == c.status) << check.Describe();
        EXPECT_NE(check.Output.find(c.said), std::string::npos) << check.Describe();
    }
}

// The hint after an install is pasted into a shell: the shell must read back exactly the
// program's path and the pack's name, whatever characters the path holds.
TEST_F(HostilePack, TheHintToStartThePackIsQuotedForTheShell) {
    const Places p = Fresh("hint");
    PackPlaces places;
    places.UserPacks = (p.data / "quillbrook/subjects/").string();
    places.UserLaunchers = (p.data / "applications/").string();
    places.Font = pack_test::FontPath();
    for (const std::string game : {"/usr/games/quillbrook", "/opt/my games/quillbrook", "/opt/$(echo owned)/`echo x`/q",
                                   "/opt/it's \\ \"quoted\"/$HOME/q", "/opt/100%/q"}) {
        SCOPED_TRACE(game);
        places.Game = game;
        const PackToolResult r = InstallPack(places, p.pack.string(), "science");
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::size_t at = r.Out.find("or with: ");
        ASSERT_NE(at, std::string::npos) << r.Out;
        const std::string hint = r.Out.substr(at + 9, r.Out.find('\n', at) - at - 9);
        const fs::path script = p.root / "hint.sh";
        Write(script, "printf '%s\\n' " + hint + "\n");
        FILE* shell = popen(("sh " + script.string()).c_str(), "r");
        ASSERT_NE(shell, nullptr);
        std::string words;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, shell)) words += buffer;
        pclose(shell);
        EXPECT_EQ(words, game + "\nscience\n") << hint;
    }
}

}  // namespace
