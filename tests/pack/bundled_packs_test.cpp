// The packs that come with the game cannot be played without reading. Over each built question
// file, as the game reads it: every colour is right in 22 % to 28 % of the questions; no simple
// rule guesses more than 30 % over the whole file or 35 % over any 20 questions in a row (the
// 25 % of chance plus 5 and 10 points); and any 20 questions in a row touch the topics of all
// five revision pages. The game asks the file in order, round from the last question to the
// first, and a round of 20 starts anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "content/question_bank.h"
#include "content/subject_content.h"
#include "content/text_lines.h"

namespace {

constexpr int Round = 20;

struct Question {
    int Colour = 0;   // 1 blue, 2 yellow, 3 red, 4 green
    int Page = 0;     // the revision page its header names: "Question 7: Tens and ones (page 4)"
};

// The revision page in the brackets that end a header; 0 when there is none.
int PageOfHeader(const std::string& header) {
    std::size_t open = header.rfind('(');
    if (open == std::string::npos || header.empty() || header.back() != ')') return 0;
    std::size_t digit = header.find_first_of("0123456789", open);
    return digit == std::string::npos ? 0 : ReadInteger(header.substr(digit));
}

std::vector<Question> ReadPack(const std::string& name) {
    std::ifstream in(std::string(QB_BINARY_DIR) + "/subjects/" + name + "/q.dat", std::ios::binary);
    std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    for (TextCursor cursor = StartText(file); !AtEndOfText(cursor);) lines.push_back(ReadTextLine(cursor));
    ResetSubjectContent();
    std::vector<QuestionBlockPlace> places;
    ParseQuestions(reinterpret_cast<const unsigned char*>(file.data()), file.size(), &places);
    std::vector<Question> questions;
    for (int q = 1; q <= QuestionCount; ++q)
        questions.push_back({QuestionBank[q].RightChoice, PageOfHeader(lines[places[q - 1].HeaderLine - 1])});
    return questions;
}

// A rule guesses a colour from the last question's right colour alone.
struct Rule {
    const char* name;
    int (*guess)(int last);
};
const Rule Rules[] = {
    {"always blue", [](int) { return 1; }},
    {"always yellow", [](int) { return 2; }},
    {"always red", [](int) { return 3; }},
    {"always green", [](int) { return 4; }},
    {"the same as last time", [](int last) { return last; }},
    {"the colour after the last one", [](int last) { return last % 4 + 1; }},
    {"two colours after the last one", [](int last) { return (last + 1) % 4 + 1; }},
    {"the colour before the last one", [](int last) { return (last + 2) % 4 + 1; }},
};

class BundledPack : public ::testing::TestWithParam<const char*> {};

TEST_P(BundledPack, EachColourIsRightAboutAQuarterOfTheTime) {
    std::vector<Question> questions = ReadPack(GetParam());
    const int n = static_cast<int>(questions.size());
    ASSERT_GE(n, Round);
    for (int colour = 1; colour <= 4; ++colour) {
        int right = 0;
        for (const Question& q : questions) right += q.Colour == colour;
        EXPECT_GE(100 * right, 22 * n) << "colour " << colour << " is right in " << right << " of " << n;
        EXPECT_LE(100 * right, 28 * n) << "colour " << colour << " is right in " << right << " of " << n;
    }
}

TEST_P(BundledPack, NoSimpleRuleBeatsChanceOverTheFileOrAnyRound) {
    std::vector<Question> questions = ReadPack(GetParam());
    const int n = static_cast<int>(questions.size());
    ASSERT_GE(n, Round);
    for (const Rule& rule : Rules) {
        // hit[i]: the rule, told the right colour of the question before (round from the last
        // to the first), guesses question i.
        std::vector<int> hit(n);
        int hits = 0;
        for (int i = 0; i < n; ++i)
            hits += hit[i] = rule.guess(questions[(i + n - 1) % n].Colour) == questions[i].Colour;
        EXPECT_LE(100 * hits, 30 * n) << rule.name << " guesses " << hits << " of " << n << " questions";
        for (int first = 0; first < n; ++first) {
            int inRound = 0;
            for (int k = 0; k < Round; ++k) inRound += hit[(first + k) % n];
            EXPECT_LE(100 * inRound, 35 * Round)
                << rule.name << " guesses " << inRound << " of the 20 questions from question " << first + 1;
        }
    }
}

TEST_P(BundledPack, AnyTwentyQuestionsInARowTouchEveryRevisionPage) {
    std::vector<Question> questions = ReadPack(GetParam());
    const int n = static_cast<int>(questions.size());
    ASSERT_GE(n, Round);
    for (int i = 0; i < n; ++i) {
        EXPECT_GE(questions[i].Page, 1) << "question " << i + 1 << "'s header names no revision page";
        EXPECT_LE(questions[i].Page, 5) << "question " << i + 1;
    }
    for (int first = 0; first < n; ++first) {
        std::set<int> pages;
        for (int k = 0; k < Round; ++k) pages.insert(questions[(first + k) % n].Page);
        EXPECT_EQ(pages, (std::set<int>{1, 2, 3, 4, 5})) << "the 20 questions from question " << first + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, BundledPack, ::testing::Values("maths", "science", "geography"));

}  // namespace
