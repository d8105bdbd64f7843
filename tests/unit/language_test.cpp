// SPDX-License-Identifier: GPL-3.0-or-later
// The game's language: taken from the environment as gettext programs take it, or chosen;
// the values filled into translated texts; the lettered pictures of the language in use; the
// translated texts the game draws.
#include "language/language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/catalogue.h"
#include "app/reset.h"
#include "content/subject_descriptor.h"
#include "language/fill_in.h"
#include "locale_environment.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/translation.h"
#include "quiz/grading.h"
#include "quiz/judgement.h"
#include "quiz/notepad.h"
#include "quiz/rounds.h"
#include "temp_folder.h"

namespace {

// Each test starts from a reset platform and game state. TearDown clears the working folder so
// that a folder set by one test does not carry into the next.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
    }
    void TearDown() override { SetWorkingFolder(""); }
    LocaleEnvironment environment_;
};

// One environment to try: LANGUAGE, LC_ALL, LC_MESSAGES and LANG, where nullptr leaves a variable
// unset. It also holds the language code expected back and the reason printed on failure.
struct EnvironmentCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* spoken;
    const char* why;
};

// The cases trace the rules. The first non-empty locale variable is chosen in the order LC_ALL,
// LC_MESSAGES, LANG. If it is C or POSIX, with or without a codeset, the answer is English.
// Otherwise LANGUAGE's list is scanned for a code the game speaks, skipping empty and unknown
// entries, and failing that the locale's language part before _, . or @ is used, falling back to
// en. For example, "cs:sk:nl" with en_US gives nl, and ja_JP in LC_ALL gives en even though LANG
// is German.
TEST_F(LanguageTest, TakenFromTheEnvironmentAsGettextTakesIt) {
    const EnvironmentCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en", "nothing set"},
        {nullptr, nullptr, nullptr, "pl_PL.UTF-8", "pl", "LANG alone"},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt", "a country the game has no catalogue of: its language"},
        {nullptr, nullptr, nullptr, "de_AT@euro", "de", "a variant after the country"},
        {nullptr, nullptr, "el_GR.UTF-8", "fr_FR.UTF-8", "el", "LC_MESSAGES before LANG"},
        {nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru", "LC_ALL before both"},
        {nullptr, "", "", "it_IT.UTF-8", "it", "a variable set empty counts as unset"},
        {nullptr, "ja_JP.UTF-8", nullptr, "de_DE.UTF-8", "en",
         "only the first locale variable set counts, even in a language the game lacks"},
        {"uk:ru", nullptr, nullptr, "en_GB.UTF-8", "uk", "LANGUAGE before the locale"},
        {"cs:sk:nl", nullptr, nullptr, "en_US.UTF-8", "nl", "LANGUAGE's languages the game lacks are passed over"},
        {"cs", nullptr, nullptr, "es_ES.UTF-8", "es", "then the locale"},
        {"en:pl", nullptr, nullptr, "pl_PL.UTF-8", "en", "English asked for first is English"},
        {"fr", nullptr, nullptr, nullptr, "fr", "LANGUAGE alone is heard"},
        {"pl", nullptr, nullptr, "C", "en", "the C locale outweighs LANGUAGE"},
        {"pl", "POSIX", nullptr, "pl_PL.UTF-8", "en", "so does POSIX, from LC_ALL"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en", "the C locale with a codeset"},
        {nullptr, nullptr, nullptr, "sr_RS@latin", "en", "a language the game lacks"},
        {"::", nullptr, nullptr, "nl_BE.UTF-8", "nl", "an empty LANGUAGE list"},
    };
    // Each case passes all four variables, so no case leans on the one before it.
    for (const EnvironmentCase& c : cases) {
        LocaleEnvironment::Set(c.language, c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(LanguageFromEnvironment(), c.spoken) << c.why;
    }
}

// UseLanguage("") means Automatic. The choice stays empty and Language and the translation
// catalogue follow the environment.
TEST_F(LanguageTest, ChoiceOutweighsTheEnvironment) {
    LocaleEnvironment::Set(nullptr, nullptr, nullptr, "pl_PL.UTF-8");
    UseLanguage("");
    EXPECT_EQ(LanguageChoice, "");
    EXPECT_EQ(Language, "pl");
    EXPECT_EQ(FakeTranslationLanguage(), "pl");

    UseLanguage("el");
    EXPECT_EQ(LanguageChoice, "el");
    EXPECT_EQ(Language, "el");
    EXPECT_EQ(FakeTranslationLanguage(), "el");

    UseLanguage("en");
    EXPECT_EQ(Language, "en") << "English can be chosen over the environment's Polish";

    // A remembered choice the game no longer speaks falls back to the environment.
    UseLanguage("xx");
    EXPECT_EQ(LanguageChoice, "");
    EXPECT_EQ(Language, "pl");
}

// In Automatic mode the wanted subject languages are LANGUAGE's list and then the locale's
// language, cs included although the game lacks it. A chosen language gives only itself.
TEST_F(LanguageTest, TheChosenLanguagePicksTheSubjectsTranslation) {
    LocaleEnvironment::Set("cs:pl", nullptr, nullptr, "de_DE.UTF-8");
    UseLanguage("");
    // Automatic: every language asked for, even one the game's words lack (a Czech subject).
    EXPECT_EQ(SubjectLanguagesWanted(), (std::vector<std::string>{"cs", "pl", "de"}));
    UseLanguage("el");
    EXPECT_EQ(SubjectLanguagesWanted(), (std::vector<std::string>{"el"}));
    UseLanguage("en");
    EXPECT_EQ(SubjectLanguagesWanted(), (std::vector<std::string>{"en"})) << "English chosen plays the subject as it is";
}

TEST_F(LanguageTest, EveryLanguageHasItsCatalogue) {
    // Blank lines and lines starting with # are skipped. English has no catalogue, yet it still
    // counts as a game language.
    std::ifstream linguas(std::string(QB_SOURCE_DIR) + "/po/LINGUAS");
    std::set<std::string> catalogues;
    for (std::string code; std::getline(linguas, code);)
        if (!code.empty() && code[0] != '#') catalogues.insert(code);
    std::set<std::string> spoken;
    for (const GameLanguage& language : GameLanguages)
        if (std::string(language.code) != "en") spoken.insert(language.code);
    EXPECT_EQ(catalogues, spoken);
    EXPECT_TRUE(IsGameLanguage("en"));
}

// The values are "300" and "Ann". %s takes the next value in order, %N$s takes the Nth counting
// from 1, and %% gives %. A lone % or another conversion such as %d stays as text, and a
// placeholder with no value left becomes empty.
TEST_F(LanguageTest, FillInPutsValuesInPlace) {
    const struct {
        const char* pattern;
        const char* filled;
    } cases[] = {
        {"Score: %s", "Score: 300"},        {"Accuracy: %s%%", "Accuracy: 300%"},
        {"%2$s then %1$s", "Ann then 300"}, {"%s and %s and %s", "300 and Ann and "},
        {"100% sure", "100% sure"},         {"ends with %", "ends with %"},
        {"%d stays", "%d stays"},           {"%9$s", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FillIn(c.pattern, {"300", "Ann"}), c.filled) << c.pattern;
}

// LetteredPicture keeps the backslash form and inserts the language folder only when that file
// exists under the working folder. English, a missing file and a missing language folder all give
// the path back unchanged.
TEST_F(LanguageTest, LetteredPicturesOfTheLanguageInUseFallBackToEnglish) {
    TempFolder folder;
    folder.WritePicture("graph/correct.png", 400, 400);
    folder.WritePicture("graph/pl/correct.png", 400, 400);
    SetWorkingFolder(folder.path.string());

    EXPECT_EQ(LetteredPicture("graph\\correct.png"), "graph\\correct.png") << "English";
    UseLanguage("pl");
    EXPECT_EQ(LetteredPicture("graph\\correct.png"), "graph\\pl\\correct.png");
    EXPECT_EQ(LetteredPicture("graph\\wrong.png"), "graph\\wrong.png") << "a Polish picture that is missing";
    UseLanguage("ru");
    EXPECT_EQ(LetteredPicture("graph\\correct.png"), "graph\\correct.png") << "a language without its folder";
}

// In the built game, every catalogue file marked lettered needs its own version in each
// non-English language, decoding with the same mode at English's width and height.
TEST_F(LanguageTest, BuiltGameHasEveryLetteredPictureInEveryLanguageAtItsSize) {
    SetWorkingFolder(QB_GAME_DIR);
    int lettered = 0;
    for (const CatalogueFile& f : CatalogueFiles()) {
        if (!f.lettered) continue;
        ++lettered;
        Image english;
        ASSERT_TRUE(DecodePngFile(f.path, f.mode, english)) << f.path;
        for (const GameLanguage& language : GameLanguages) {
            if (std::string(language.code) == "en") continue;
            UseLanguage(language.code);
            const std::string own = LetteredPicture(f.path);
            ASSERT_NE(own, f.path) << language.code << " has no " << f.path;
            Image picture;
            ASSERT_TRUE(DecodePngFile(own, f.mode, picture)) << own;
            EXPECT_EQ(picture.width, english.width) << own;
            EXPECT_EQ(picture.height, english.height) << own;
        }
    }
    // The feedback words, the hub's buttons, the name page and its OK, the report cards, the chalk.
    EXPECT_EQ(lettered, 18);
}

// The report's lines are joined with ';', counts are padded to two digits and a '---' line comes
// before Accuracy. Translation goes through the installed catalogue, while the English text is the
// untranslated source.
TEST_F(LanguageTest, ReportCardAndScoreSpeakTheLanguageInUse) {
    FakeSetCatalogue("pl", {{"Name: %s", "Imię: %s"},
                            {"Questions Complete: %s/20", "Ukończone pytania: %s/20"},
                            {"Correct: %s", "Dobrze: %s"},
                            {"Incorrect: %s", "Źle: %s"},
                            {"Accuracy: %s%%", "Skuteczność: %s%%"}});
    StudentName = "Łucja";
    QuestionNumber = 7;
    CorrectCount = 6;
    WrongCount = 3;
    EXPECT_EQ(BuildReportText(), "Name: Łucja;Questions Complete: 06/20;Correct: 06;Incorrect: 03;---;Accuracy: 71%");
    UseLanguage("pl");
    EXPECT_EQ(BuildReportText(), "Imię: Łucja;Ukończone pytania: 06/20;Dobrze: 06;Źle: 03;---;Skuteczność: 71%");
}

}  // namespace
