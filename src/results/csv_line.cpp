// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/csv_line.h"

#include <cstdint>
#include <cstring>

#include "content/utf8_text.h"

namespace {

// A text a spreadsheet would take for a formula when the teacher opens the file: one that
// starts with "=" or "@", or with "+" or "-" before anything but a number ("-5" stays a
// number). Such a field is written after an apostrophe, which spreadsheets show as text and
// SplitCsvLine takes off again; a text that itself starts with an apostrophe before one of
// those signs gets one more, so every text reads back as it was written.
bool ReadAsFormula(std::string_view text) {
    if (text.empty()) return false;
    if (text[0] == '\'') return ReadAsFormula(text.substr(1));
    if (text[0] == '=' || text[0] == '@') return true;
    if (text[0] != '+' && text[0] != '-') return false;
    if (text.size() == 1) return false;
    const char next = text[1];
    return !(next >= '0' && next <= '9') && next != '.' && next != ',' && next != ' ';
}

// The apostrophe ReadAsFormula put before a field, taken off.
std::string_view WithoutFormulaGuard(std::string_view field) {
    return field.size() > 1 && field[0] == '\'' && ReadAsFormula(field.substr(1)) ? field.substr(1) : field;
}

}  // namespace

std::string CsvField(std::string_view text) {
    std::string clean;
    clean.reserve(text.size() + 1);
    if (ReadAsFormula(text)) clean += '\'';
    bool quote = false;
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t c = ReadCharacter(text.data(), text.size(), at);
        if (c == '\r' || c == '\n') c = ' ';
        // The five bytes Windows-1252 leaves unused are no characters a teacher could read.
        if (c >= 0x80 && c < 0xA0) c = '?';
        if (c == ',' || c == '"' || c < 0x20 || c == 0x7F) quote = true;
        AppendUtf8(clean, c);
    }
    if (!quote) return clean;
    std::string quoted = "\"";
    for (char c : clean) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += CsvField(fields[i]);
    }
    line += "\r\n";
    return line;
}

bool SplitCsvLine(std::string_view line, std::vector<std::string_view>& fields, std::string& scratch) {
    fields.clear();
    // Most lines hold no quote at all: their fields are the text between the commas.
    if (line.find('"') == std::string_view::npos) {
        std::size_t at = 0;
        for (;;) {
            const void* comma = std::memchr(line.data() + at, ',', line.size() - at);
            if (!comma) break;
            const auto end = static_cast<std::size_t>(static_cast<const char*>(comma) - line.data());
            fields.push_back(WithoutFormulaGuard(line.substr(at, end - at)));
            at = end + 1;
        }
        fields.push_back(WithoutFormulaGuard(line.substr(at)));
        return true;
    }
    scratch.clear();
    scratch.reserve(line.size());  // views into it stay valid: it never grows past this
    std::size_t at = 0;
    for (;;) {
        if (at < line.size() && line[at] == '"') {
            const std::size_t start = scratch.size();
            ++at;
            for (;;) {
                const std::size_t quote = line.find('"', at);
                if (quote == std::string_view::npos) return false;  // left open: a torn line
                scratch.append(line.data() + at, quote - at);
                at = quote + 1;
                if (at < line.size() && line[at] == '"') {
                    scratch += '"';
                    ++at;
                    continue;
                }
                break;
            }
            fields.push_back(WithoutFormulaGuard({scratch.data() + start, scratch.size() - start}));
            if (at == line.size()) return true;
            if (line[at] != ',') return false;  // text after the closing quote
            ++at;
        } else {
            const void* comma = at < line.size() ? std::memchr(line.data() + at, ',', line.size() - at) : nullptr;
            const std::size_t end =
                comma ? static_cast<std::size_t>(static_cast<const char*>(comma) - line.data()) : line.size();
            const std::string_view field = line.substr(at, end - at);
            if (field.find('"') != std::string_view::npos) return false;  // a stray quote
            fields.push_back(WithoutFormulaGuard(field));
            if (!comma) return true;
            at = end + 1;
        }
    }
}
