#include "content/pack_language.h"

#include <vector>

#include "content/text_lines.h"
#include "platform/files.h"

bool IsLanguageCode(const std::string& code) {
    if (code.size() < 2 || code.size() > 3) return false;
    for (char c : code)
        if (c < 'a' || c > 'z') return false;
    return true;
}

std::string DescriptorLanguage(const unsigned char* data, std::size_t size) {
    // The line is the pack tool's own, plain ASCII: it is read from the bytes as they are.
    TextCursor cursor{data, size, 0, 1};
    std::string line;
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
    if (!ReadWholeFile(path + "QBA.ini", bytes)) return std::string();
    const std::string code = DescriptorLanguage(bytes.data(), bytes.size());
    return code.empty() && cameWithGame ? "en" : code;
}
