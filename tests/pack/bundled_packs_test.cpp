// SPDX-License-Identifier: GPL-3.0-or-later
// The packs that come with the game cannot be played without reading. Over each built question
// file, as the game reads it: every colour is right in 22 % to 28 % of the questions; no simple
// rule guesses more than 30 % over the whole file or 35 % over any 20 questions in a row (the
// 25 % of chance plus 5 and 10 points); and any 20 questions in a row touch the topics of all
// five revision pages. The game asks the file in order, round from the last question to the
// first, and a round of 20 starts anywhere. Every pack under subjects/ is held to it, the maths
// pack in each language as much as the English one; and each translation asks the English pack's
// sums in the same order, with the same right colours, in its country's way of writing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/question_bank.h"
#include "content/subject_content.h"
#include "content/text_lines.h"
#include "pack_check.h"
#include "platform/fake/fake_platform.h"
#include "render/font.h"
#include "render/text.h"

namespace {

constexpr int Round = 20;

struct Question {
    int Colour = 0;      // 1 blue, 2 yellow, 3 red, 4 green
    int Page = 0;        // the revision page its header names: "Question 7: Tens and ones (page 4)"
    std::string Topic;   // the header's topic, between its first ":" and the brackets: "Tens and ones"
    std::string Text;
    std::string Answers[5];   // 1..4
};

// The revision page in the brackets that end a header; 0 when there is none.
int PageOfHeader(const std::string& header) {
    std::size_t open = header.rfind('(');
    if (open == std::string::npos || header.empty() || header.back() != ')') return 0;
    std::size_t digit = header.find_first_of("0123456789", open);
    return digit == std::string::npos ? 0 : ReadInteger(header.substr(digit));
}

std::string TopicOfHeader(const std::string& header) {
    const std::size_t colon = header.find(':'), open = header.rfind('(');
    if (colon == std::string::npos || open == std::string::npos || open < colon) return std::string();
    return TrimSpaces(header.substr(colon + 1, open - colon - 1));
}

// Every pack under subjects/, by its folder's name.
std::vector<std::string> PackNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QB_SOURCE_DIR) / "subjects"))
        if (std::filesystem::exists(entry.path() / "pack.txt")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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
    for (int q = 1; q <= QuestionCount; ++q) {
        const std::string& header = lines[places[q - 1].HeaderLine - 1];
        Question question{QuestionBank[q].RightChoice, PageOfHeader(header), TopicOfHeader(header), QuestionBank[q].Text, {}};
        for (int k = 1; k <= 4; ++k) question.Answers[k] = QuestionBank[q].ChoiceTexts[k];
        questions.push_back(question);
    }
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

class BundledPack : public ::testing::TestWithParam<std::string> {};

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

// The heading of a revision page in the pack's source: its first line that is not a note.
std::string PageHeading(const std::string& pack, int page) {
    std::ifstream in(std::filesystem::path(QB_SOURCE_DIR) / "subjects" / pack / ("revision" + std::to_string(page) + ".txt"));
    std::string line;
    while (std::getline(in, line)) {
        line = TrimSpaces(line);
        if (!line.empty() && line[0] != '#') return line;
    }
    return std::string();
}

TEST_P(BundledPack, EachHeaderNamesItsTopicAsItsRevisionPageIsHeaded) {
    std::vector<Question> questions = ReadPack(GetParam());
    ASSERT_FALSE(questions.empty());
    std::map<int, std::string> headings;
    for (int page = 1; page <= 5; ++page) headings[page] = PageHeading(GetParam(), page);
    for (std::size_t i = 0; i < questions.size(); ++i)
        EXPECT_EQ(questions[i].Topic, headings[questions[i].Page]) << "question " << i + 1;
}

// The signs a sum is written with, in any of the packs' languages.
bool IsSign(const std::string& word) {
    for (const char* sign : {"+", "-", "−", "×", "·", ":", "÷", "="})
        if (word == sign) return true;
    return false;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

TEST_P(BundledPack, NoSumIsBrokenAcrossTheBlackboardsLines) {
    std::vector<Question> questions = ReadPack(GetParam());
    ASSERT_FALSE(questions.empty());
    FakePlatformReset();
    ResetFonts();
    ASSERT_NE(LoadFont(MainFont, std::string(QB_GAME_DIR) + "/Helv20.tf"), nullptr);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        // The lines as the panel settles on them: the wrap marks its breaks with ";".
        std::string text = questions[i].Text;
        for (int frame = 0; frame < 16; ++frame)
            text = DrawTextWrapped(MainFont, BoardTextX, BoardTextY, text, BoardTextWidth, 255, 0xFFFFFF, BoardTextScale,
                                   FontDefault);
        std::vector<std::vector<std::string>> lines;
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(';', start), text.size());
            lines.push_back(Words(text.substr(start, end - start)));
            start = end + 1;
        }
        for (std::size_t k = 1; k < lines.size(); ++k) {
            if (lines[k - 1].empty() || lines[k].empty()) continue;
            EXPECT_FALSE(IsSign(lines[k - 1].back()) || IsSign(lines[k].front()))
                << "question " << i + 1 << " breaks a sum: " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, BundledPack, ::testing::ValuesIn(PackNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// ---- The maths pack in each language ----

struct Convention {
    const char* language;
    const char* times;   // the multiplication sign its schools teach
};
const Convention Conventions[] = {
    {"de", "·"}, {"el", "×"}, {"es", "×"}, {"fr", "×"}, {"it", "×"},
    {"nl", "×"}, {"pl", "·"}, {"pt", "×"}, {"ru", "·"}, {"uk", "·"},
};

// The whole numbers in a text, in order ("4,5" gives 4 and 5).
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::size_t end = text.find_first_not_of("0123456789", i);
        if (end == std::string::npos) end = text.size();
        numbers.push_back(std::stoi(text.substr(i, end - i)));
        i = end;
    }
    return numbers;
}

// An answer as a number of halves: "4½" in English, "4,5" with a decimal comma; -1 otherwise.
int Halves(const std::string& answer) {
    const std::size_t digits = answer.find_first_not_of("0123456789");
    if (digits == 0 || answer.empty()) return -1;
    const int whole = std::stoi(answer.substr(0, digits));
    if (digits == std::string::npos) return 2 * whole;
    const std::string rest = answer.substr(digits);
    return rest == "½" || rest == ",5" ? 2 * whole + 1 : -1;
}

class TranslatedMaths : public ::testing::TestWithParam<Convention> {};

TEST_P(TranslatedMaths, AsksTheEnglishSumsInTheSameOrderWithTheSameRightColours) {
    const std::string pack = std::string("maths-") + GetParam().language;
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(QB_SOURCE_DIR) / "subjects" / pack / "pack.txt"));
    const std::vector<Question> english = ReadPack("maths"), translated = ReadPack(pack);
    ASSERT_EQ(translated.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1) + ": " + translated[i].Text);
        EXPECT_EQ(translated[i].Colour, english[i].Colour);
        EXPECT_EQ(translated[i].Page, english[i].Page);
        for (int k = 1; k <= 4; ++k) {
            ASSERT_GE(Halves(english[i].Answers[k]), 0) << english[i].Answers[k];
            EXPECT_EQ(Halves(translated[i].Answers[k]), Halves(english[i].Answers[k])) << "answer " << k;
        }
        // The same numbers, though a language may put them in another order.
        std::vector<int> a = Numbers(english[i].Text), b = Numbers(translated[i].Text);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(b, a);
    }
}

TEST_P(TranslatedMaths, WritesTheSumsTheWayItsSchoolsDo) {
    const Convention& convention = GetParam();
    const std::string pack = std::string("maths-") + convention.language;
    const std::string other = std::string(convention.times) == "×" ? "·" : "×";
    const std::vector<Question> english = ReadPack("maths"), translated = ReadPack(pack);
    ASSERT_EQ(translated.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1) + ": " + translated[i].Text);
        EXPECT_EQ(translated[i].Text.find(other), std::string::npos);
        if (english[i].Text.find("×") != std::string::npos) {
            EXPECT_NE(translated[i].Text.find(convention.times), std::string::npos);
        }
        // Taking away with the minus sign, a half with the decimal comma.
        EXPECT_EQ(translated[i].Text.find(" - "), std::string::npos);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(translated[i].Answers[k].find("½"), std::string::npos);
    }
    for (int page = 1; page <= 5; ++page) {
        std::ifstream in(std::filesystem::path(QB_SOURCE_DIR) / "subjects" / pack / ("revision" + std::to_string(page) + ".txt"));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find(other), std::string::npos) << "revision page " << page;
        EXPECT_EQ(text.find("½"), std::string::npos) << "revision page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedMaths, ::testing::ValuesIn(Conventions),
                         [](const ::testing::TestParamInfo<Convention>& info) { return std::string(info.param.language); });

}  // namespace
