// SPDX-License-Identifier: GPL-3.0-or-later
// The checker says when a pack's right answers can be guessed without reading: a colour right
// too often or too seldom, or a simple rule from the last right colour that beats chance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pack_build.h"
#include "pack_check.h"
#include "pack_fixture.h"
#include "pack_guess.h"

namespace {

namespace fs = std::filesystem;

// Right colours from the step each question takes from the one before (1 is the colour after
// it), starting at blue.
std::vector<int> FromSteps(const std::vector<int>& steps) {
    // Colours run 1 to 4 (blue, yellow, red, green, by the warnings below) and wrap, so step 0
    // repeats a colour and step 3 gives the one before; from blue, steps {1, 2} give (0+1)%4+1 =
    // 2, then (1+2)%4+1 = 4.
    std::vector<int> colours;
    int colour = 1;
    for (int step : steps) {
        colour = (colour - 1 + step) % 4 + 1;
        colours.push_back(colour);
    }
    return colours;
}

// Concatenates part `times` times; zero times gives an empty list.
std::vector<int> Repeat(const std::vector<int>& part, int times) {
    std::vector<int> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Each character becomes its digit value; no check is made, so only digits make sense here.
std::vector<int> Digits(const std::string& digits) {
    std::vector<int> colours;
    for (char c : digits) colours.push_back(c - '0');
    return colours;
}

// A shuffled file with each colour right six times and no step rule above 7 of 24.
const std::vector<int> Balanced = Digits("233443423421112442321113");

// Each question is its label, its text, the right colour, four answers and a blank line, so the
// right colour is the third line of each block.
std::string QuestionFile(const std::vector<int>& colours) {
    std::string text;
    for (std::size_t i = 0; i < colours.size(); ++i)
        text += "Q" + std::to_string(i + 1) + "\r\nWhich one?\r\n" + std::to_string(colours[i]) +
                "\r\nAnt\r\nBee\r\nCat\r\nDog\r\n\r\n";
    return text;
}

// True when any warning contains the phrase.
bool Has(const std::vector<std::string>& warnings, const std::string& phrase) {
    for (const std::string& w : warnings)
        if (w.find(phrase) != std::string::npos) return true;
    return false;
}

// StepHits[s] counts questions whose right colour is s steps on from the one before, with the last
// question counted before the first: {1, 2, 3} gives 1→2 and 2→3 at step 1 and 3→1 at step 2; with
// 0 and 5 dropped, {1, 0, 2, 5} leaves {1, 2}, so 1→2 is step 1 and 2→1 step 3.
TEST(PackGuess, ScoresCountRoundTheFileAndLeaveOutAnswersThatAreNoColour) {
    GuessScores cycle = ScoreGuessing({1, 2, 3, 4});
    EXPECT_EQ(cycle.StepHits[1], 4) << "green to blue, from the last question round to the first, counts";
    GuessScores three = ScoreGuessing({1, 2, 3});
    EXPECT_EQ(three.StepHits[1], 2);
    EXPECT_EQ(three.StepHits[2], 1) << "red to blue is two on";
    GuessScores invalid = ScoreGuessing({1, 0, 2, 5});
    EXPECT_EQ(invalid.Questions, 2);
    EXPECT_EQ(invalid.ColourRight[1], 1);
    EXPECT_EQ(invalid.ColourRight[2], 1);
    EXPECT_EQ(invalid.StepHits[1], 1);
    EXPECT_EQ(invalid.StepHits[3], 1);
    EXPECT_EQ(ScoreGuessing({}).Questions, 0);
}

// The colour limits lie at 35 % and 15 % of the questions, the step rule's at 7 of 20, and seven
// questions are too few to judge.
TEST(PackGuess, WarningsStartJustPastTheLimits) {
    const std::string uneven = "colours are uneven", after = "the colour after the last";
    struct Case {
        const char* what;
        std::vector<int> colours;
        // A reference to one of the two strings above, which outlive the array.
        const std::string& phrase;
        bool warned;
    } cases[] = {
        // 20 questions: 7 (35 %) is at the limit, 8 (40 %) past it; 3 (15 %) at it, 2 (10 %) below.
        {"blue right 7 of 20", Digits("11111112222223333444"), uneven, false},
        {"blue right 8 of 20", Digits("11111111222223333444"), uneven, true},
        {"green right 3 of 20", Digits("11111122222233333444"), uneven, false},
        {"green right 2 of 20", Digits("11111122222233333344"), uneven, true},
        {"the colour after, 7 of 20",
         FromSteps({1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 3}), after, false},
        {"the colour after, 8 of 20",
         FromSteps({1, 0, 1, 0, 1, 3, 1, 0, 2, 1, 0, 3, 1, 0, 2, 1, 3, 0, 1, 3}), after, true},
        {"7 questions, all blue: too few to judge", Digits("1111111"), uneven, false},
        {"8 questions, all blue", Digits("11111111"), uneven, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Has(GuessingWarnings(c.colours), c.phrase), c.warned) << c.what;
}

// A pack from the sound descriptor, a question file built from the colours and good pictures.
fs::path PackWith(const std::vector<int>& colours) {
    fs::path folder = pack_test::TempFolder("guess");
    fs::copy_file(fs::path(QB_FIXTURES) / "packs" / "sound" / "QBA.ini", folder / "QBA.ini");
    std::ofstream(folder / "q.dat", std::ios::binary) << QuestionFile(colours);
    pack_test::WriteGoodPictures(folder);
    return folder;
}

TEST(PackGuess, CheckerWarnsWithTheFiguresWhenAPackCanBeGuessed) {
    struct Case {
        const char* what;
        std::vector<int> colours;
        std::vector<const char*> warnings;   // a phrase of each warning, in order
    } cases[] = {
        {"blue, yellow, red, green, blue...",
         Repeat({1, 2, 3, 4}, 6),
         {"the right answer is the colour after the last question's (blue, yellow, red, green, blue...) in 24 of "
          "24 questions, in file order: a child who learns that scores 100% without reading"}},
        {"always blue",
         Repeat({1}, 20),
         {"blue 20 (100%), yellow 0 (0%), red 0 (0%), green 0 (0%) of 20 questions; a child who always picks blue "
          "scores 100%",
          "the same colour as the last question's in 20 of 20 questions"}},
        {"shuffled, each colour a quarter", Balanced, {}},
    };
    for (const Case& c : cases) {
        fs::path folder = PackWith(c.colours);
        std::vector<PackDiagnostic> found = CheckPack(folder.string(), pack_test::FontPath());
        std::string all;
        for (const PackDiagnostic& d : found) all += FormatDiagnostic("PACK", d) + "\n";
        SCOPED_TRACE(std::string(c.what) + ":\n" + all);
        // With 20 or 24 questions no short-round warning appears, so the count is exact without
        // filtering; always blue gives two warnings, colour and step 0, and the balanced file
        // gives none.
        ASSERT_EQ(found.size(), c.warnings.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].File, "q.dat");
            EXPECT_EQ(found[i].Line, 0);
            // A guessable pack still only warns.
            EXPECT_FALSE(found[i].Error) << "a guessable pack still works";
            EXPECT_NE(found[i].Message.find(c.warnings[i]), std::string::npos) << i;
        }
        fs::remove_all(folder);
    }
}

// Twenty questions, each right colour one before the last (step 3), counting round from the last
// to the first.
TEST(PackGuess, BuildWarnsAtTheQuestionsSource) {
    fs::path source = pack_test::TempFolder("guess_source");
    std::ofstream(source / "pack.txt") << "name: Birds\ntip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n";
    std::ofstream(source / "questions.txt") << QuestionFile(Repeat({4, 3, 2, 1}, 5));
    for (int n = 1; n <= 5; ++n) std::ofstream(source / ("revision" + std::to_string(n) + ".txt")) << "Birds\nText.\n";
    bool built = false;
    std::vector<PackDiagnostic> found =
        BuildCheckedPack(source.string(), (source / "out").string(), pack_test::FontPath(), built);
    EXPECT_TRUE(built) << "a warning does not stop the build";
    ASSERT_EQ(found.size(), 1u);
    // The warning names the source questions.txt, not the built q.dat.
    EXPECT_EQ(found[0].File, "questions.txt");
    EXPECT_NE(found[0].Message.find("the colour before the last question's (green, red, yellow, blue, green...) in "
                                    "20 of 20 questions"),
              std::string::npos)
        << found[0].Message;
    fs::remove_all(source);
}

}  // namespace
