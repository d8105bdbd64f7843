// SPDX-License-Identifier: GPL-3.0-or-later
// The pack tool's reading of pack.txt on any bytes: every problem points at a line the file
// has, and a file read without problems gives a QBA.ini that the game reads back as the
// same name, lives and tips.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/screen.h"
#include "content/subject_descriptor.h"
#include "content/text_lines.h"
#include "content/windows1252.h"
#include "pack_check.h"
#include "pack_source.h"
#include "quiz/tip.h"

namespace {

bool PlainAscii(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c >= 0x7F) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    PackSource pack;
    std::vector<SourceProblem> problems;
    ParsePackSettings(bytes, pack, problems);

    const std::string text(bytes.begin(), bytes.end());
    TextCursor cursor = StartText(text);
    int lines = 0;
    while (!AtEndOfText(cursor)) {
        ReadTextLine(cursor);
        ++lines;
    }
    for (const SourceProblem& p : problems) {
        if (p.File != "pack.txt" || p.Line < 0 || p.Line > lines) __builtin_trap();
        const std::string shown = PrintableMessage(p.Message);
        for (unsigned char c : shown)
            if (c < 0x20 || c == 0x7F) __builtin_trap();
    }
    for (int n = 1; n <= 8; ++n)
        if (pack.SettingLine[n] < 0 || pack.SettingLine[n] > lines) __builtin_trap();
    if (!problems.empty()) return 0;

    // Read without problems: the game's descriptor reader gets the settings back.
    if (pack.Name.empty() || pack.Lives < 1 || pack.Lives > 9) __builtin_trap();
    const std::string descriptor = DescriptorFileText(pack);
    ParseSubjectDescriptor(reinterpret_cast<const unsigned char*>(descriptor.data()), descriptor.size());
    if (StartLives != pack.Lives) __builtin_trap();
    if (PlainAscii(descriptor)) {
        if (WindowTitle != "Quillbrook Rizizer - " + pack.Name) __builtin_trap();
        for (int n = 1; n <= 5; ++n)
            if (TipText[n] != pack.Tips[n]) __builtin_trap();
    }
    return 0;
}
