#include "results/csv_line.h"

#include <cstring>

namespace {

// The Unicode character of a Windows-1252 byte 0x80..0x9F (0 where the code page has none).
constexpr unsigned short High1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The length of a well-formed UTF-8 character at text[at], 0 when there is none.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(at + k) & 0xC0) != 0x80) return 0;
    if (length == 3) {
        const unsigned code = (lead & 0x0Fu) << 12 | (byte(at + 1) & 0x3Fu) << 6;
        if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)) return 0;  // over-long, or a surrogate
    }
    if (length == 4) {
        const unsigned code = (lead & 0x07u) << 18 | (byte(at + 1) & 0x3Fu) << 12;
        if (code < 0x10000 || code > 0x10FFFF) return 0;
    }
    return length;
}

void AppendCodePoint(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string CsvField(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    bool quote = false;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const std::size_t length = Utf8Length(text, at);
        if (length > 1) {
            clean.append(text, at, length);
            at += length;
            continue;
        }
        ++at;
        if (c == '\r' || c == '\n') {
            clean += ' ';
        } else if (c >= 0x80) {
            // Not UTF-8: a byte of Windows-1252 text.
            const unsigned code = c < 0xA0 ? High1252[c - 0x80] : c;
            AppendCodePoint(clean, code ? code : '?');
        } else {
            if (c == ',' || c == '"' || c < 0x20 || c == 0x7F) quote = true;
            clean += static_cast<char>(c);
        }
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
            fields.push_back(line.substr(at, end - at));
            at = end + 1;
        }
        fields.push_back(line.substr(at));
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
            fields.emplace_back(scratch.data() + start, scratch.size() - start);
            if (at == line.size()) return true;
            if (line[at] != ',') return false;  // text after the closing quote
            ++at;
        } else {
            const void* comma = at < line.size() ? std::memchr(line.data() + at, ',', line.size() - at) : nullptr;
            const std::size_t end =
                comma ? static_cast<std::size_t>(static_cast<const char*>(comma) - line.data()) : line.size();
            const std::string_view field = line.substr(at, end - at);
            if (field.find('"') != std::string_view::npos) return false;  // a stray quote
            fields.push_back(field);
            if (!comma) return true;
            at = end + 1;
        }
    }
}
