// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its data and which subject pack an argument chooses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "app/game.h"
#include "app/reset.h"
#include "app/screen.h"
#include "app/subject_choice.h"
#include "content/question_bank.h"
#include "launcher/startup_window.h"
#include "quiz/judgement.h"
#include "content/windows1252.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/asked_languages.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace {

std::string Descriptor(const std::string& subject) {
    return "Subject=" + subject + "\r\nVersion=1\r\nLives=3\r\nTip1=a\r\nTip2=b\r\nTip3=c\r\nTip4=d\r\nTip5=e\r\n";
}

std::string Questions(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += std::to_string(i) + "\r\nQ" + std::to_string(i) + "?\r\n1\r\nA\r\nB\r\nC\r\nD\r\n";
    return text;
}

// Sets an environment variable for one test and puts the old value back afterwards.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> old;
    ScopedEnv(const std::string& n, const char* value) : name(n) {
        if (const char* v = std::getenv(n.c_str())) old = v;
        if (value) setenv(n.c_str(), value, 1);
        else unsetenv(n.c_str());
    }
    ~ScopedEnv() {
        if (old) setenv(name.c_str(), old->c_str(), 1);
        else unsetenv(name.c_str());
    }
};

class SubjectChoice : public ::testing::Test {
protected:
    TempFolder data;   // the game's data folder
    TempFolder user;   // $XDG_DATA_HOME
    TempFolder elsewhere;
    TempFolder profile;
    std::optional<ScopedEnv> xdg;

    void WritePack(const TempFolder& where, const std::string& folder, const std::string& subject, int questions) {
        where.Write(folder + "/QBA.ini", Descriptor(subject));
        where.Write(folder + "/q.dat", Questions(questions));
    }

    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
        data.Copy(std::string(QB_GAME_DIR) + "/Helv20.tf", "Helv20.tf");
        WritePack(data, "subject", "Maths", 4);
        WritePack(data, "subjects/maths", "Maths", 4);
        WritePack(data, "subjects/geography", "Geography", 5);
        WritePack(data, "subjects/science", "Science", 6);
        data.Write("subjects/halfpack/QBA.ini", Descriptor("Half"));
        WritePack(user, "quillbrook/subjects/science", "My Science", 7);
        WritePack(user, "quillbrook/subjects/history", "History", 8);
        user.Write("quillbrook/subjects/broken/notes.txt", "not a pack");
        WritePack(elsewhere, "pack", "Music", 9);
        xdg.emplace("XDG_DATA_HOME", user.path.c_str());
        SetWorkingFolder(data.path.string());
    }
    void TearDown() override {
        ShutDownGame();
        SetWorkingFolder("");
    }
};

TEST_F(SubjectChoice, ArgumentsChooseThePackOrSayWhatIsWrong) {
    const std::string installed = data.Path("subjects/"), mine = user.Path("quillbrook/subjects/");
    struct Case {
        std::vector<std::string> arguments;
        std::string folder;    // the chosen pack, when it is chosen
        std::string message;   // otherwise a part of the "Error" message
    };
    const Case cases[] = {
        {{}, "", ""},
        {{"geography"}, installed + "geography/", ""},
        {{"science"}, mine + "science/", ""},   // the user's own pack comes first
        {{"history"}, mine + "history/", ""},
        {{elsewhere.Path("pack")}, elsewhere.Path("pack") + "/", ""},
        {{elsewhere.Path("pack") + "/"}, elsewhere.Path("pack") + "/", ""},
        {{"nosuch"}, "", "There is no subject pack named \"nosuch\". Looked for the folders:\n" + mine + "nosuch\n" +
                             installed + "nosuch\nInstalled subjects: geography, history, maths, science.\n"
                             "A pack folder anywhere else is given by its path, for example ./nosuch."},
        {{"broken"}, "", "The folder " + mine + "broken is not a subject pack: it has no QBA.ini."},
        {{"halfpack"}, "", "The folder " + installed + "halfpack is not a subject pack: it has no q.dat."},
        {{elsewhere.Path("none")}, "", "There is no subject pack folder " + elsewhere.Path("none") + "."},
        {{elsewhere.Path("")}, "", "is not a subject pack: it has no QBA.ini."},
        {{""}, "", "There is no subject pack named \"\"."},
        {{"science", "maths"}, "", "one subject at a time"},
        {{"sci\xff\xfe" "ence"}, "", "There is no subject pack named \"sci??ence\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments[0]);
        FakePlatformReset();
        SetSubjectFolder("left over");
        const bool chosen = ChooseSubject(c.arguments);
        EXPECT_EQ(chosen, c.message.empty());
        EXPECT_EQ(SubjectFolder(), c.folder);
        if (chosen) {
            EXPECT_TRUE(FakeMessages().empty());
        } else {
            ASSERT_EQ(FakeMessages().size(), 1u);
            EXPECT_EQ(FakeMessages()[0].title, "Error");
            EXPECT_NE(FakeMessages()[0].text.find(c.message), std::string::npos) << FakeMessages()[0].text;
            const std::string& text = FakeMessages()[0].text;
            EXPECT_TRUE(IsValidUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
        }
    }
}

TEST_F(SubjectChoice, TheChosenPackIsWhatTheGamePlays) {
    const std::pair<std::vector<std::string>, std::pair<const char*, int>> cases[] = {
        {{}, {"Quillbrook Rizizer - Maths", 4}},
        {{"geography"}, {"Quillbrook Rizizer - Geography", 5}},
        {{"science"}, {"Quillbrook Rizizer - My Science", 7}},
        {{elsewhere.Path("pack")}, {"Quillbrook Rizizer - Music", 9}},
    };
    for (const auto& [arguments, expected] : cases) {
        SCOPED_TRACE(expected.first);
        FakePlatformReset();
        ResetGameState();
        FakeSetProfileFolder(profile.path.string());
        ASSERT_TRUE(ChooseSubject(arguments));
        FakeClickControl(10);   // "Start >>"
        ASSERT_TRUE(StartProgram());
        EXPECT_EQ(FakeSurfaceTitle(), expected.first);
        EXPECT_EQ(QuestionCount, expected.second);
        ShutDownGame();
    }
}

// The options window's list: a pack given by its path, the user's packs, then the game's,
// with the subject the game plays without an argument found among them.
TEST_F(SubjectChoice, TheListHoldsEveryInstalledSubjectAndKnowsTheOneLoaded) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> names, titles;
        int defaultEntry, loadedEntry;
    };
    const std::string music = elsewhere.Path("pack");
    const Case cases[] = {
        // subject/ is a copy of the maths pack: that entry is the default.
        {{}, {"history", "science", "geography", "maths"}, {"History", "My Science", "Geography", "Maths"}, 3, 3},
        {{"geography"}, {"history", "science", "geography", "maths"}, {"History", "My Science", "Geography", "Maths"}, 3, 2},
        {{"science"}, {"history", "science", "geography", "maths"}, {"History", "My Science", "Geography", "Maths"}, 3, 1},
        {{music}, {music, "history", "science", "geography", "maths"}, {"Music", "History", "My Science", "Geography", "Maths"}, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments[0]);
        ResetGameState();
        ASSERT_TRUE(ChooseSubject(c.arguments));
        ListSubjectEntries();
        ASSERT_EQ(SubjectEntries.size(), c.names.size());
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(SubjectEntries[i].Name, c.names[i]);
            EXPECT_EQ(SubjectEntries[i].Title, c.titles[i]);
            EXPECT_EQ(SubjectEntryLabel(static_cast<int>(i)), c.titles[i]);
        }
        EXPECT_EQ(DefaultSubjectEntry, c.defaultEntry);
        EXPECT_EQ(LoadedSubjectEntry, c.loadedEntry);
    }

    // A subject/ that is none of the packs is listed as the first of the game's, without a name;
    // titles that two entries share are told apart by the pack's name.
    WritePack(data, "subject", "Physics", 3);
    WritePack(user, "quillbrook/subjects/geo2", "Geography", 2);
    ResetGameState();
    ASSERT_TRUE(ChooseSubject({}));
    ListSubjectEntries();
    ASSERT_EQ(SubjectEntries.size(), 6u);
    EXPECT_EQ(SubjectEntries[3].Name, "");
    EXPECT_EQ(SubjectEntries[3].Title, "Physics");
    EXPECT_EQ(DefaultSubjectEntry, 3);
    EXPECT_EQ(LoadedSubjectEntry, 3);
    EXPECT_EQ(SubjectEntryLabel(0), "Geography (geo2)");
    EXPECT_EQ(SubjectEntryLabel(4), "Geography (geography)");
    EXPECT_EQ(FindSubjectEntry("geography"), 4);
    EXPECT_EQ(FindSubjectEntry("nosuch"), -1);
}

TEST_F(SubjectChoice, ChoosingAnotherEntryPlaysIt) {
    ASSERT_TRUE(ChooseSubject({}));
    ListSubjectEntries();
    EXPECT_FALSE(UseSubjectEntry(LoadedSubjectEntry));   // the subject loaded already
    EXPECT_EQ(SubjectFolder(), "");
    EXPECT_TRUE(UseSubjectEntry(FindSubjectEntry("geography")));
    EXPECT_EQ(SubjectFolder(), data.Path("subjects/geography/"));
    EXPECT_FALSE(UseSubjectEntry(-1));
    EXPECT_FALSE(UseSubjectEntry(99));
}

// The options window's subject chooser, as a parent uses it.
class SubjectChooser : public SubjectChoice {
protected:
    void SetUp() override {
        SubjectChoice::SetUp();
        FakeSetProfileFolder(profile.path.string());
    }
    // One run of the game's start as far as the hub: the options window's script first.
    bool Start(const std::vector<std::string>& arguments, const std::function<void()>& script,
               const std::vector<std::string>& languages = {}) {
        ShutDownGame();
        FakePlatformReset();
        ResetGameState();
        SubjectLanguages = languages;
        FakeSetProfileFolder(profile.path.string());
        if (!ChooseSubject(arguments)) return false;
        script();
        return StartProgram();
    }
    std::string Prefs() const {
        std::ifstream in(profile.Path("quillbrook_prefs.ini"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static const FakeControl& Control(int n) { return FakeNativeControls().at(static_cast<std::size_t>(n)); }
    static int Entry(const std::string& name) { return FindSubjectEntry(name); }
};

TEST_F(SubjectChooser, ListsEverySubjectAndPlaysTheOneChosen) {
    ASSERT_TRUE(Start({}, [] { FakeClickControl(StartButton); }));
    EXPECT_EQ(Control(SubjectList).choices, (std::vector<std::string>{"History", "My Science", "Geography", "Maths"}));
    EXPECT_EQ(Control(SubjectList).state, 3);   // the subject without an argument: maths
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Maths");
    // The parent who never touches the list keeps exactly the file older versions wrote.
    EXPECT_EQ(Prefs().size(), 12u);

    // Geography chosen: it plays, with its own lives and questions, and is remembered.
    ASSERT_TRUE(Start({}, [] {
        FakeChooseEntry(SubjectList, 2);
        FakeClickControl(StartButton);
    }));
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Geography");
    EXPECT_EQ(QuestionCount, 5);
    EXPECT_EQ(Lives, 3);
    EXPECT_EQ(SubjectFolder(), data.Path("subjects/geography/"));
    EXPECT_EQ(Prefs().substr(12), "\nsubject=geography\n");

    // Next time it is chosen already; a subject named on the command line comes first.
    ASSERT_TRUE(Start({}, [] { FakeClickControl(StartButton); }));
    EXPECT_EQ(Control(SubjectList).state, Entry("geography"));
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Geography");
    ASSERT_TRUE(Start({"science"}, [] { FakeClickControl(StartButton); }));
    EXPECT_EQ(Control(SubjectList).state, Entry("science"));
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - My Science");
    EXPECT_EQ(Prefs().substr(12), "\nsubject=science\n");

    // Back to the default subject: the block goes, and the file is the old one again.
    ASSERT_TRUE(Start({}, [] {
        FakeChooseEntry(SubjectList, 3);
        FakeClickControl(StartButton);
    }));
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Maths");
    EXPECT_EQ(Prefs().size(), 12u);
}

// A subject in the language asked for is a pack named after it and the language.
TEST_F(SubjectChoice, TheSubjectIsPlayedInTheLanguageAskedFor) {
    WritePack(data, "subjects/maths-pl", "Matematyka", 4);
    WritePack(data, "subjects/maths-ru", "Математика", 4);
    data.Write("subjects/maths-uk/QBA.ini", Descriptor("Half"));   // no questions: not a pack
    WritePack(data, "subjects/science-pl", "Przyroda", 6);
    WritePack(user, "quillbrook/subjects/history-pl", "Historia", 8);
    const std::string installed = data.Path("subjects/"), mine = user.Path("quillbrook/subjects/");
    struct Case {
        std::vector<std::string> languages, arguments;
        std::string folder, translated;
        const char* loaded;    // the options window's entry, by name
        const char* standard;  // the entry played without an argument
    };
    const Case cases[] = {
        {{"pl"}, {}, installed + "maths-pl/", "maths-pl", "maths-pl", "maths-pl"},
        {{"ru", "pl"}, {}, installed + "maths-ru/", "maths-ru", "maths-ru", "maths-ru"},
        {{"cs", "pl"}, {}, installed + "maths-pl/", "maths-pl", "maths-pl", "maths-pl"},  // no Czech maths
        {{"en", "pl"}, {}, "", "", "maths", "maths"},       // English first: the subject as it is
        {{}, {}, "", "", "maths", "maths"},
        {{"uk"}, {}, "", "", "maths", "maths"},             // an incomplete pack is no translation
        {{"pl"}, {"maths"}, installed + "maths-pl/", "maths-pl", "maths-pl", "maths"},
        {{"pl"}, {"maths-ru"}, installed + "maths-ru/", "", "maths-ru", "maths"},
        {{"pl"}, {"geography"}, installed + "geography/", "", "geography", "maths"},
        {{"pl"}, {"science"}, mine + "science/", "", "science", "maths"},  // the user's own pack first
        {{"pl"}, {"history"}, mine + "history-pl/", "history-pl", "history-pl", "maths"},
        {{"pl"}, {elsewhere.Path("pack")}, elsewhere.Path("pack") + "/", "", nullptr, "maths"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.languages.empty() ? std::string("-") : c.languages[0]) + " " +
                     (c.arguments.empty() ? std::string("(none)") : c.arguments[0]));
        ResetGameState();
        SubjectLanguages = c.languages;
        ASSERT_TRUE(ChooseSubject(c.arguments));
        EXPECT_EQ(SubjectFolder(), c.folder);
        EXPECT_EQ(TranslatedSubject, c.translated);
        ListSubjectEntries();
        EXPECT_EQ(LoadedSubjectEntry, c.loaded ? FindSubjectEntry(c.loaded) : 0);
        EXPECT_EQ(DefaultSubjectEntry, FindSubjectEntry(c.standard));
    }
}

TEST(AskedLanguages, ReadAsGettextReadsTheEnvironment) {
    struct Case {
        const char *language, *all, *messages, *lang;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, {}},
        {nullptr, nullptr, nullptr, "pl_PL.UTF-8", {"pl"}},
        {nullptr, nullptr, "ru_RU.UTF-8", "pl_PL.UTF-8", {"ru"}},
        {nullptr, "el_GR.UTF-8", "ru_RU.UTF-8", "pl_PL.UTF-8", {"el"}},
        {nullptr, "", "", "de_DE", {"de"}},                          // empty is not set
        {"uk:de", nullptr, nullptr, "fr_FR.UTF-8", {"uk", "de", "fr"}},
        {"pl", nullptr, nullptr, "C", {"en"}},                       // the plain locale wins
        {"pl", "POSIX", nullptr, "fr_FR.UTF-8", {"en"}},
        {"pl", nullptr, nullptr, "C.UTF-8", {"pl"}},
        {"::../x:Polish:pt_BR@euro", nullptr, nullptr, "", {"pt"}},   // only language codes
        {"es", nullptr, nullptr, nullptr, {"es"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.all ? c.all : "-") + " " +
                     (c.messages ? c.messages : "-") + " " + (c.lang ? c.lang : "-"));
        ScopedEnv language("LANGUAGE", c.language), all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages),
            lang("LANG", c.lang);
        EXPECT_EQ(LanguagesAskedFor(), c.codes);
    }
}

// The subject in the desktop's language is the default: it plays, and a parent who picks the
// English one has that remembered.
TEST_F(SubjectChooser, TheDefaultSubjectIsTheOneInTheLanguageAskedFor) {
    WritePack(data, "subjects/maths-pl", "Matematyka", 9);
    ASSERT_TRUE(Start({}, [] { FakeClickControl(StartButton); }, {"pl"}));
    EXPECT_EQ(Control(SubjectList).state, Entry("maths-pl"));
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Matematyka");
    EXPECT_EQ(QuestionCount, 9);
    EXPECT_EQ(Prefs().size(), 12u);

    ASSERT_TRUE(Start({}, [] {
        FakeChooseEntry(SubjectList, 3);   // Maths, the English one
        FakeClickControl(StartButton);
    }, {"pl"}));
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Maths");
    EXPECT_EQ(Prefs().substr(12), "\nsubject=maths\n");
    ASSERT_TRUE(Start({}, [] { FakeClickControl(StartButton); }, {"pl"}));
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Maths");

    // "maths" named on the command line is played in Polish too.
    ASSERT_TRUE(Start({"maths"}, [] { FakeClickControl(StartButton); }, {"pl"}));
    EXPECT_EQ(Control(SubjectList).state, Entry("maths-pl"));
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Matematyka");
}

TEST_F(SubjectChooser, ARememberedSubjectThatIsGoneLeavesTheDefault) {
    profile.Write("quillbrook_prefs.ini", std::string("\0\0\0\0\1\0\0\0\1\0\0\0", 12) + "\nsubject=nosuch\nmarks=0\n");
    ASSERT_TRUE(Start({}, [] { FakeClickControl(StartButton); }));
    EXPECT_EQ(Control(SubjectList).state, 3);
    EXPECT_EQ(Control(AnswerMarksBox).state, 0);   // the other settings are read as before
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Maths");
}

TEST_F(SubjectChooser, TheTeachersToolsOpenBesideTheWindowAndWhatTheyAddCanBeChosen) {
    // The teacher's tools add a subject while the window waits; when they end, it is listed.
    ASSERT_TRUE(Start({}, [this] {
        FakeLaunchedProgramDoes([this] { WritePack(user, "quillbrook/subjects/birds", "Birds", 2); });
        FakeClickControl(TeacherToolsButton);
        FakeEndLaunchedProgram();
        FakeChooseEntry(SubjectList, 0);
        FakeClickControl(StartButton);
    }));
    ASSERT_EQ(FakeLaunchedPrograms().size(), 1u);
    const std::string& program = FakeLaunchedPrograms()[0].program;
    EXPECT_EQ(program.substr(program.size() - 18), "quillbrook-teacher");
    EXPECT_EQ(Control(SubjectList).choices.front(), "Birds");
    EXPECT_EQ(FakeSurfaceTitle(), "Quillbrook Rizizer - Birds");
    EXPECT_EQ(QuestionCount, 2);

    // Without them the parent is told, and the window stays.
    ASSERT_TRUE(Start({}, [] {
        FakeFailLaunches(true);
        FakeClickControl(TeacherToolsButton);
        FakeClickControl(StartButton);
    }));
    ASSERT_EQ(FakeMessages().size(), 1u);
    EXPECT_EQ(FakeMessages()[0].title, "Teacher's Tools");
    EXPECT_NE(FakeMessages()[0].text.find("quillbrook-teacher"), std::string::npos);
}

TEST_F(SubjectChoice, UserPacksFollowTheDataHomeOrTheHomeFolder) {
    ScopedEnv home("HOME", "/home/ann");
    const std::pair<const char*, const char*> cases[] = {
        {"/srv/data", "/srv/data/"},
        {"/srv/data/", "/srv/data/"},
        {"relative/data", "/home/ann/.local/share/"},   // only an absolute path counts
        {"", "/home/ann/.local/share/"},
        {nullptr, "/home/ann/.local/share/"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value ? value : "(unset)");
        ScopedEnv set("XDG_DATA_HOME", value);
        EXPECT_EQ(UserDataFolder(), expected);
        EXPECT_EQ(SubjectSearchFolders().front(), std::string(expected) + "quillbrook/subjects/");
    }
    ScopedEnv noData("XDG_DATA_HOME", nullptr);
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_EQ(UserDataFolder(), "");
    EXPECT_EQ(SubjectSearchFolders(), std::vector<std::string>{data.Path("subjects/")});
}

TEST(GameFolder, FoundBesideTheProgramOrInTheInstalledPlace) {
    TempFolder tree;
    tree.Write("build/game/Helv20.tf", "font");
    tree.Write("lonely/games/readme", "");
    tree.Write("prefix/games/readme", "");
    tree.Write(std::string("prefix/games/") + DataFolderFromProgram + "Helv20.tf", "font");
    EXPECT_EQ(FindGameFolder(tree.Path("build/game")), tree.Path("build/game/"));
    EXPECT_EQ(FindGameFolder(tree.Path("prefix/games/")),
              (tree.path / "prefix/games" / DataFolderFromProgram).lexically_normal().string());
    EXPECT_EQ(FindGameFolder(tree.Path("lonely/games")), tree.Path("lonely/games/"));
    // The installed data folder has no ".." left in it: it is shown in messages.
    EXPECT_EQ(FindGameFolder(tree.Path("prefix/games/")).find(".."), std::string::npos);
}

TEST(GameFolder, SubjectPathsGoToTheChosenPack) {
    SetWorkingFolder("/data");
    EXPECT_EQ(ResolveGamePath("subject\\q.dat"), "/data/subject/q.dat");
    SetSubjectFolder("/home/ann/packs/history");
    EXPECT_EQ(ResolveGamePath("subject\\q.dat"), "/home/ann/packs/history/q.dat");
    EXPECT_EQ(ResolveGamePath("subject\\revis01.png"), "/home/ann/packs/history/revis01.png");
    EXPECT_EQ(ResolveGamePath("graph\\boom.png"), "/data/graph/boom.png");
    EXPECT_EQ(ResolveGamePath("subjects\\x"), "/data/subjects/x");
    EXPECT_EQ(ResolveGamePath("docs\\subjects.html"), "/data/docs/subjects.html");
    SetWorkingFolder("/other");   // a new working folder brings its own subject/ again
    EXPECT_EQ(SubjectFolder(), "");
    EXPECT_EQ(ResolveGamePath("subject\\q.dat"), "/other/subject/q.dat");
    SetWorkingFolder("");
}

}  // namespace
