// SPDX-License-Identifier: GPL-3.0-or-later
// The pack tool's reading of a questions source on any bytes: the q.dat it writes keeps every
// line where it was, so the game reads the same blocks from it, and the checks the build runs
// on it (code page, blocks, blackboard and buttons with a small font) never fail on the input
// and never point at a line the file does not have.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/question_bank.h"
#include "content/text_lines.h"
#include "content/windows1252.h"
#include "pack_check.h"
#include "pack_fuzz_font.h"
#include "pack_source.h"
#include "platform/fake/fake_platform.h"

namespace {

int LineCount(const std::string& text) {
    TextCursor cursor = StartText(text);
    int lines = 0;
    while (!AtEndOfText(cursor)) {
        ReadTextLine(cursor);
        ++lines;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!pack_fuzz::LoadSmallFont()) __builtin_trap();
    PackSource pack;
    pack.Questions.assign(data, data + size);
    const std::string written = QuestionFileText(pack);
    const std::string source(reinterpret_cast<const char*>(data), size);
    const int lines = LineCount(source);
    // Line for line as the game reads the source: a byte order mark alone is no line to it.
    if (LineCount(written) != LineCount(SubjectFileText(data, size))) __builtin_trap();

    // The game's reading of the source and of what the build writes: the same blocks at the same lines.
    std::vector<QuestionBlockPlace> fromSource, fromWritten;
    ParseQuestions(data, size, &fromSource);
    const std::vector<BankQuestion> sourceBank(QuestionBank.begin(), QuestionBank.begin() + QuestionCount + 1);
    ParseQuestions(reinterpret_cast<const unsigned char*>(written.data()), written.size(), &fromWritten);
    if (fromSource.size() != fromWritten.size()) __builtin_trap();
    for (std::size_t i = 0; i < fromSource.size(); ++i) {
        if (fromSource[i].HeaderLine != fromWritten[i].HeaderLine ||
            fromSource[i].LinesPresent != fromWritten[i].LinesPresent)
            __builtin_trap();
        const BankQuestion &a = sourceBank[i + 1], &b = QuestionBank[i + 1];
        if (a.Text != b.Text || a.RightChoice != b.RightChoice) __builtin_trap();
        for (int k = 1; k <= 4; ++k)
            if (a.ChoiceTexts[k] != b.ChoiceTexts[k]) __builtin_trap();
    }

    // The build's checks.
    std::vector<PackDiagnostic> found = CheckQuestionFile("questions.txt", pack.Questions);
    bool error = false;
    for (const PackDiagnostic& d : found) {
        if (d.Line < 0 || d.Line > lines) __builtin_trap();
        error = error || d.Error;
        const std::string shown = PrintableMessage(FormatDiagnostic("pack", d));
        for (unsigned char c : shown)
            if (c < 0x20 || c == 0x7F) __builtin_trap();
        if (!IsValidUtf8(reinterpret_cast<const unsigned char*>(shown.data()), shown.size())) __builtin_trap();
    }
    // A file the game would refuse never passes.
    if (fromSource.empty() && !error) __builtin_trap();
    FakeDraws().clear();
    return 0;
}
