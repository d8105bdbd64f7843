// SPDX-License-Identifier: GPL-3.0-or-later
// The question file "subject\q.dat" and the bank of questions read from it.
// The file is a run of seven-line blocks: a header (any non-blank text), the
// question, the number of the right answer (1..4) and the four answers, blue,
// yellow, red and green. Blank lines may stand only before a header.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct BankQuestion {
    std::string Text;
    std::string ChoiceTexts[5];   // 1..4 in choice order blue, yellow, red, green; element 0 unused
    int RightChoice = 0;          // outside 1..4 every choice is wrong
};

extern std::vector<BankQuestion> QuestionBank;   // 1..QuestionCount in file order; element 0 unused
extern int QuestionCount;
extern int QuestionCursor;            // index of the question presented last
extern std::string QuestionFilePath;  // "subject\q.dat"

// Where a block stands in its file, for the pack checker's messages.
struct QuestionBlockPlace {
    int HeaderLine = 0;     // line number of the block's header, from 1
    int LinesPresent = 0;   // how many of the six lines after the header the file still had
};

// No school has more questions to a subject than this; a file with more is read only up to
// here, so that it cannot cost the game unbounded memory and time.
constexpr int MostQuestions = 10000;

// Fills the bank from index 1 with the blocks of a file's bytes and sets QuestionCount.
// The bank grows when needed and never shrinks. When places is given, it receives
// one entry per block. Gives 0, or the header line of the first block beyond MostQuestions
// (that block and the rest of the file are not read).
int ParseQuestions(const unsigned char* data, std::size_t size, std::vector<QuestionBlockPlace>* places = nullptr);
// Reads the question file at a game path into the bank and puts QuestionCursor on a
// random question. A file that cannot be read, or that holds no question, is reported
// in a message box and gives false: the game cannot go on without questions.
bool LoadQuestions(const std::string& path);
// The same while the game runs (F6): the file may be caught half saved. A file that cannot be
// read, or that holds no question, is reported and leaves the bank, QuestionCount and
// QuestionCursor as they were, so the game goes on with the questions it had.
bool ReloadQuestions(const std::string& path);

void ResetQuestionBank();
