// SPDX-License-Identifier: GPL-3.0-or-later
// RFC 4180 lines as the results book writes and reads them: fields separated by commas, a
// field in double quotes when it holds a comma, a quote or a control character (a quote inside
// doubled), lines ending in CR LF. A record never spans lines: texts lose their line breaks
// when written, so that a line torn by a power cut spoils nothing but itself.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The field as it goes into a line: valid UTF-8 (bytes that are not, as in files written before
// the game spoke UTF-8, are read as Windows-1252), line breaks turned into spaces, quoted when
// needed, and after an apostrophe when a spreadsheet would take it for a formula (a name typed
// as "=HYPERLINK(…)" stays a name when the teacher opens the file).
std::string CsvField(std::string_view text);
// The fields as one line, with its CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

// Splits one line (its line end already taken off) into its fields, each as it was before
// CsvField (the apostrophe before a formula-like text taken off). Unquoted fields are views
// into `line`; quoted ones are unescaped into `scratch`, which must not change while the views
// are used. False when the line is not a whole record: a quote left open (a torn line) or
// text after a closing quote.
bool SplitCsvLine(std::string_view line, std::vector<std::string_view>& fields, std::string& scratch);

// Calls `take(line)` for each complete line of `text` (up to its last line feed), with the
// line end (LF or CR LF) taken off; a byte-order mark at the start is skipped. Returns the
// number of bytes after the last line feed: a torn last line, or a line still being written.
template <typename Take>
std::size_t ForEachCompleteLine(std::string_view text, Take take) {
    std::size_t at = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    for (;;) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return text.size() - at;
        std::size_t stop = end;
        if (stop > at && text[stop - 1] == '\r') --stop;
        take(text.substr(at, stop - at));
        at = end + 1;
    }
}
