// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/pack_language.h"

#include <vector>

#include "content/text_lines.h"
#include "platform/files.h"

// Counts the leading small letters, then accepts the code bare or followed by exactly one
// separator and two capitals: "pt_BR" has 2 letters, its size 5 is 2 + 3, '_' is at index 2, and
// "BR" is in capitals.
bool IsLanguageCode(const std::string& code) {
    // Two or three small letters, and perhaps a country in capitals: "en", "fr", "pt_BR".
    std::size_t letters = 0;
    while (letters < code.size() && code[letters] >= 'a' && code[letters] <= 'z') ++letters;
    if (letters < 2 || letters > 3) return false;
    if (letters == code.size()) return true;
    if (code.size() != letters + 3 || (code[letters] != '_' && code[letters] != '-')) return false;
    for (std::size_t i = letters + 1; i < code.size(); ++i)
        if (code[i] < 'A' || code[i] > 'Z') return false;
    return true;
}

std::string DescriptorLanguage(const unsigned char* data, std::size_t size) {
    // The line is the pack tool's own, plain ASCII: it is read from the bytes as they are.
    TextCursor cursor{data, size, 0, 1};
    std::string line;
    // Reads up to the ninth line; a text that ends sooner has no language line and gives "".
    for (int n = 1; n <= DescriptorLanguageLine; ++n) {
        if (AtEndOfText(cursor)) return std::string();
        line = ReadTextLine(cursor);
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return std::string();
    std::string label = TrimSpaces(line.substr(0, equals));
    for (char& c : label)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string code = LineValue(line);
    if (label != "language" || !IsLanguageCode(code)) return std::string();
    return code;
}

std::string PackLanguage(const std::string& packFolder, bool cameWithGame) {
    std::string path = packFolder;
    if (!path.empty() && path.back() != '/') path += '/';
    std::vector<unsigned char> bytes;
    if (!ReadFileLimited(path + "QBA.ini", SettingsFileLimit, bytes)) return std::string();
    const std::string code = DescriptorLanguage(bytes.data(), bytes.size());
    // A readable descriptor without a valid code gives "en" for the game's own packs and "" for
    // any other; an unreadable one has already given "" above either way.
    return code.empty() && cameWithGame ? "en" : code;
}
