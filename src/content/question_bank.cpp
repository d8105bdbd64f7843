// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/question_bank.h"

#include "app/random.h"
#include "content/text_lines.h"
#include "content/windows1252.h"
#include "language/fill_in.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/translation.h"

std::vector<BankQuestion> QuestionBank(1);
int QuestionCount = 0;
int QuestionCursor = 0;
std::string QuestionFilePath = "subject\\q.dat";

int ParseQuestions(const unsigned char* data, std::size_t size, std::vector<QuestionBlockPlace>* places) {
    std::string text = SubjectFileText(data, size);
    TextCursor cursor = StartText(text);
    QuestionCount = 0;
    if (places) places->clear();
    // The end of the file is only tested before a header: once a header is found,
    // the block's six lines are taken as they come, blank or missing.
    while (!AtEndOfText(cursor)) {
        QuestionBlockPlace place;
        place.HeaderLine = cursor.LineNumber;
        if (TrimSpaces(ReadTextLine(cursor)).empty()) continue;
        if (QuestionCount == MostQuestions) return place.HeaderLine;
        ++QuestionCount;
        if (static_cast<int>(QuestionBank.size()) <= QuestionCount) QuestionBank.resize(QuestionCount + 1);
        int linesLeft = cursor.LineNumber;
        BankQuestion& question = QuestionBank[QuestionCount];
        question.Text = CappedLine(TrimSpaces(ReadTextLine(cursor)));
        question.RightChoice = ReadInteger(ReadTextLine(cursor));
        for (int k = 1; k <= 4; ++k) question.ChoiceTexts[k] = CappedLine(TrimSpaces(ReadTextLine(cursor)));
        if (places) {
            // ReadTextLine counts a line only while there is one to read.
            place.LinesPresent = cursor.LineNumber - linesLeft;
            places->push_back(place);
        }
    }
    return 0;
}

namespace {

// Reads and parses the file; the messages say what went wrong. With keepOld, a failure leaves
// the bank and its count exactly as they were.
bool ReadQuestionFile(const std::string& path, bool keepOld) {
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadWholeFile(path, bytes, QuestionFileLimit, &why)) {
        if (!keepOld) QuestionCount = 0;
        ShowMessageBox(_("Error"),
                       // TRANSLATORS: %s is the question file's place, such as subject\q.dat.
                       FillIn(_("Could not read question file.. %s"), {path}) + (why.empty() ? "" : ": " + why));
        return false;
    }
    // A file without a single block writes no entry, so the old questions are still in place.
    const int oldCount = QuestionCount;
    ParseQuestions(bytes.data(), bytes.size());
    if (QuestionCount == 0) {
        if (keepOld) QuestionCount = oldCount;
        ShowMessageBox(_("Error"), FillIn(_("The question file holds no questions: %s"), {path}));
        return false;
    }
    QuestionCursor = Random(QuestionCount - 1) + 1;
    return true;
}

}  // namespace

bool LoadQuestions(const std::string& path) { return ReadQuestionFile(path, false); }

bool ReloadQuestions(const std::string& path) { return ReadQuestionFile(path, true); }

void ResetQuestionBank() {
    QuestionBank.assign(1, BankQuestion());
    QuestionCount = 0;
    QuestionCursor = 0;
    QuestionFilePath = "subject\\q.dat";
}
