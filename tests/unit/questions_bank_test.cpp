// SPDX-License-Identifier: GPL-3.0-or-later
// The question file: seven-line blocks, blank lines only before a header, blocks
// cut short by the end of the file, reloading, and the messages for unusable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/random.h"
#include "app/reset.h"
#include "content/question_bank.h"
#include "content/subject_descriptor.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "temp_folder.h"

using namespace std::string_literals;

namespace {

// Feeds the bytes to ParseQuestions and hands back the block places it reports. The questions
// themselves are read afterwards from the globals QuestionBank and QuestionCount.
std::vector<QuestionBlockPlace> Parse(const std::string& bytes) {
    std::vector<QuestionBlockPlace> places;
    ParseQuestions(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &places);
    return places;
}

// Builds one seven-line block: header, question text, right-choice line, then the four answers.
// Every line, the last included, ends in "\n".
std::string Block(const std::string& header, const std::string& text, const std::string& right, const char* a1,
                  const char* a2, const char* a3, const char* a4) {
    return header + "\n" + text + "\n" + right + "\n" + a1 + "\n" + a2 + "\n" + a3 + "\n" + a4 + "\n";
}

// Resets the fake platform and the game state before each test, so a bank filled by an earlier
// test cannot leak into the next one.
class Questions : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
    }
};

// Lines holding only spaces count as blank, so neither the gap between the blocks nor the tail
// adds a question. The bank starts at index 1, so QuestionBank[1] is the first block.
TEST_F(Questions, BlankLinesBetweenBlocksAndAtTheEndAddNothing) {
    Parse(Block("1", "What is 2 + 2?", "2", "3", "4", "5", "6") + "\n  \n\n" +
          Block("2", "What is 3 + 3?", "4", "5", "7", "8", "6") + "\n\n   \n");
    ASSERT_EQ(QuestionCount, 2);
    EXPECT_EQ(QuestionBank[1].Text, "What is 2 + 2?");
    EXPECT_EQ(QuestionBank[1].RightChoice, 2);
    EXPECT_EQ(QuestionBank[2].ChoiceTexts[4], "6");
    EXPECT_EQ(QuestionBank[2].RightChoice, 4);
}

// Each case is parsed alone and must give exactly one question. A line of tabs is not blank, so it
// is taken as a header. A file that ends right after its header still counts a question, with
// RightChoice 0 and empty texts.
TEST_F(Questions, LinesOfABlockAreReadAsTheyCome) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        int right;
        std::string answers[4];
    } cases[] = {
        {"right answer with words after it", Block("Q", "Which?", " 3 (the red one)", "a", "b", "c", "d"), "Which?", 3,
         {"a", "b", "c", "d"}},
        {"blank answer stays in its place", Block("Q", "Which?", "1", "a", "", "c", "d"), "Which?", 1, {"a", "", "c", "d"}},
        {"blank question text is not skipped", Block("Q", "   ", "2", "a", "b", "c", "d"), "", 2, {"a", "b", "c", "d"}},
        {"spaces trimmed, tabs kept", Block("Q", "  Hi \t ", "\t4", " a ", "\tb", "c  ", "d"), "Hi \t", 4,
         {"a", "\tb", "c", "d"}},
        {"semicolons stored as written", Block("Q", "What is 7 x 8?;Think of 7 x 4 first.", "1", "56", "54", "48", "64"),
         "What is 7 x 8?;Think of 7 x 4 first.", 1, {"56", "54", "48", "64"}},
        {"a line of tabs is a header", "\t\nWhich?\n2\na\nb\nc\nd", "Which?", 2, {"a", "b", "c", "d"}},
        {"file ends right after a header", "\n\nQuestion 1\n", "", 0, {"", "", "", ""}},
        {"file ends inside the answers", "Q\nHalf?\n2\nyes", "Half?", 2, {"yes", "", "", ""}},
        {"mixed line ends, a zero byte among them", "Q\r\nWhich?\r3\na\r\nb\0c\nd"s, "Which?", 3, {"a", "b", "c", "d"}},
    };
    // Every Parse replaces what the previous case left. So QuestionCount must be 1 again for each
    // case, not a running total.
    for (const Case& c : cases) {
        Parse(c.file);
        ASSERT_EQ(QuestionCount, 1) << c.name;
        EXPECT_EQ(QuestionBank[1].Text, c.text) << c.name;
        EXPECT_EQ(QuestionBank[1].RightChoice, c.right) << c.name;
        // Choices are stored from ChoiceTexts[1] to [4], while the case's answers array starts at
        // 0, hence k - 1.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(QuestionBank[1].ChoiceTexts[k], c.answers[k - 1]) << c.name << " answer " << k;
    }
}

TEST_F(Questions, PlacesGiveTheHeaderLineAndHowMuchOfTheBlockTheFileHad) {
    std::vector<QuestionBlockPlace> places =
        Parse("\n" + Block("1", "A?", "1", "a", "b", "c", "d") + "\n\n" + "2\nB?\n1\na\nb\nc\nd" + "\n\n3\nC?\n2\n");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].HeaderLine, 2);
    EXPECT_EQ(places[0].LinesPresent, 6);
    EXPECT_EQ(places[1].HeaderLine, 11);
    EXPECT_EQ(places[1].LinesPresent, 6);   // the last line has no line end and still counts
    EXPECT_EQ(places[2].HeaderLine, 19);
    EXPECT_EQ(places[2].LinesPresent, 2);
}

// Parsing again with fewer blocks overwrites only the first slots. QuestionCount says how many are
// live; slots past it keep their old text.
TEST_F(Questions, ReloadWithFewerQuestionsOverwritesAndKeepsTheBanksSize) {
    std::string five;
    for (int i = 1; i <= 5; ++i) five += Block("Q", "Old " + std::to_string(i), "1", "a", "b", "c", "d");
    Parse(five);
    ASSERT_EQ(QuestionCount, 5);
    // The bank's size after five questions, compared after the smaller reload to show nothing was
    // shrunk.
    std::size_t size = QuestionBank.size();

    Parse(Block("Q", "New 1", "2", "a", "b", "c", "d") + Block("Q", "New 2", "3", "a", "b", "c", "d"));
    EXPECT_EQ(QuestionCount, 2);
    EXPECT_EQ(QuestionBank.size(), size);
    EXPECT_EQ(QuestionBank[1].Text, "New 1");
    EXPECT_EQ(QuestionBank[2].RightChoice, 3);
    EXPECT_EQ(QuestionBank[3].Text, "Old 3");   // no longer used, but not thrown away
}

// Gives each test a throwaway folder with a "subject" subfolder and makes it the working folder.
// LoadQuestions then finds subject/q.dat there.
class QuestionFile : public Questions {
protected:
    TempFolder temp;   // the working folder, removed after the test
    std::filesystem::path folder = temp.path;
    void SetUp() override {
        Questions::SetUp();
        std::filesystem::create_directories(folder / "subject");
        SetWorkingFolder(folder.string());
    }
    // Points the working folder away from the temp folder, which is removed after the test.
    void TearDown() override { SetWorkingFolder(""); }
    // Writes in binary mode so the line ends are stored exactly as given.
    void Write(const std::string& bytes) { std::ofstream(folder / "subject" / "q.dat", std::ios::binary) << bytes; }
};

// Across 60 seeds, the cursor after loading must land on each of the three questions at least
// once, and never outside 1 to 3. No message may be shown.
TEST_F(QuestionFile, LoadsTheFileAndPutsTheCursorOnOneOfItsQuestions) {
    Write(Block("1", "A?", "1", "a", "b", "c", "d") + Block("2", "B?", "2", "a", "b", "c", "d") +
          Block("3", "C?", "3", "a", "b", "c", "d"));
    std::set<int> cursors;
    for (unsigned seed = 0; seed < 60; ++seed) {
        SeedRandom(seed);
        ASSERT_TRUE(LoadQuestions(QuestionFilePath));
        ASSERT_EQ(QuestionCount, 3);
        cursors.insert(QuestionCursor);
    }
    EXPECT_EQ(cursors, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(FakeMessages().empty());
}

// Question files that cannot be used: each with the message the game shows for it.
struct UnusableFile {
    const char* name;
    bool write;   // false: there is no file at all
    std::string bytes;
    std::string message;
};
// Shared by the two tests below. Each entry is what the folder holds, and the single error text
// that must follow.
const UnusableFile UnusableFiles[] = {
    {"missing file", false, "", "Could not read question file.. subject\\q.dat"},
    {"empty file", true, "", "The question file holds no questions: subject\\q.dat"},
    {"only blank lines", true, "\r\n   \n\n", "The question file holds no questions: subject\\q.dat"},
};

// The file is removed before each case, so a case with write false really finds no file. Messages
// are cleared so that exactly one new message can be checked.
TEST_F(QuestionFile, UnusableFilesAreReportedWithThePath) {
    for (const UnusableFile& c : UnusableFiles) {
        std::filesystem::remove(folder / "subject" / "q.dat");
        if (c.write) Write(c.bytes);
        FakeMessages().clear();
        EXPECT_FALSE(LoadQuestions("subject\\q.dat")) << c.name;
        EXPECT_EQ(QuestionCount, 0) << c.name;
        ASSERT_EQ(FakeMessages().size(), 1u) << c.name;
        EXPECT_EQ(FakeMessages()[0].title, "Error") << c.name;
        EXPECT_EQ(FakeMessages()[0].text, c.message) << c.name;
    }
}

// A file caught half saved while the game runs must not take away the questions it has.
TEST_F(QuestionFile, ReloadOfAnUnusableFileKeepsTheBankAndItsCursor) {
    // Seven known questions are loaded before each unusable case, so the reload can be checked
    // against them.
    std::string seven;
    for (int i = 1; i <= 7; ++i) seven += Block("Q", "Kept " + std::to_string(i), "2", "a", "b", "c", "d");
    for (const UnusableFile& c : UnusableFiles) {
        SCOPED_TRACE(c.name);
        Write(seven);
        ASSERT_TRUE(LoadQuestions(QuestionFilePath));
        // An unusual cursor value, so the check below shows that a failed reload leaves the cursor
        // alone.
        QuestionCursor = 6;
        std::filesystem::remove(folder / "subject" / "q.dat");
        if (c.write) Write(c.bytes);
        FakeMessages().clear();
        EXPECT_FALSE(ReloadQuestions(QuestionFilePath));
        ASSERT_EQ(FakeMessages().size(), 1u);
        EXPECT_EQ(FakeMessages()[0].text, c.message);
        EXPECT_EQ(QuestionCount, 7);
        EXPECT_EQ(QuestionCursor, 6);
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(QuestionBank[i].Text, "Kept " + std::to_string(i));
    }

    // A usable file replaces the bank as at start-up.
    Write(Block("Q", "New", "3", "a", "b", "c", "d"));
    FakeMessages().clear();
    // A usable reload returns true and replaces the bank. With one question the cursor can only be
    // 1.
    EXPECT_TRUE(ReloadQuestions(QuestionFilePath));
    EXPECT_TRUE(FakeMessages().empty());
    EXPECT_EQ(QuestionCount, 1);
    EXPECT_EQ(QuestionCursor, 1);
    EXPECT_EQ(QuestionBank[1].Text, "New");
}

}  // namespace

namespace {

// Fills the bank, moves the cursor and path, and parses a descriptor, then checks that
// ResetGameState undoes it all. Afterwards the bank holds one slot, the unused slot 0, and the
// path is back to "subject\\q.dat".
TEST(SubjectContentReset, BankAndDescriptorReturnToTheirStartUpState) {
    FakePlatformReset();
    ResetGameState();
    std::string file = "Q\nA?\n1\na\nb\nc\nd\nQ\nB?\n2\na\nb\nc\nd\n";
    ParseQuestions(reinterpret_cast<const unsigned char*>(file.data()), file.size());
    QuestionCursor = 2;
    QuestionFilePath = "elsewhere\\q.dat";
    // The descriptor sets the values the reset must clear; the test then checks StartLives and
    // TipText slots 1 and 5.
    std::string descriptor = "S=Birds\nV=1\nL=4\nT=walk\nT=\nT=\nT=\nT=click\n";
    ParseSubjectDescriptor(reinterpret_cast<const unsigned char*>(descriptor.data()), descriptor.size());
    ResetGameState();
    EXPECT_EQ(StartLives, 0);
    EXPECT_EQ(TipText[1], "");
    EXPECT_EQ(TipText[5], "");
    EXPECT_EQ(QuestionCount, 0);
    EXPECT_EQ(QuestionCursor, 0);
    EXPECT_EQ(QuestionBank.size(), 1u);
    EXPECT_EQ(QuestionFilePath, "subject\\q.dat");
}

}  // namespace
