// SPDX-License-Identifier: GPL-3.0-or-later
// Which kind of spreadsheet a file is, reading it whole, and the text files (.csv, .tsv).
#include "spreadsheet_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "content/utf8_text.h"
#include "content/windows1252.h"
#include "spreadsheet_parts.h"
#include "tool_text.h"

namespace {

// The text after the last dot, lowered in ASCII only; a dot that sits before the last slash
// belongs to a folder, so "notes.d/questions" gives "" rather than "d/questions".
std::string LowerExtension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

// Only a regular file is read, and only up to the size limit: a FIFO or a device named
// like a spreadsheet must not hang or flood the tool.
bool ReadRegularFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& problem) {
    // O_NONBLOCK keeps the open itself from waiting on a FIFO with no writer; fstat on the same
    // descriptor then refuses anything that is not a regular file.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = Format(_("it cannot be opened (%s)"), std::strerror(errno));
        return false;
    }
    struct stat info;
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!ok) {
        problem = _("it is not an ordinary file");
    } else if (static_cast<std::uint64_t>(info.st_size) > LargestSpreadsheetFile) {
        problem = Format(_("it is larger than %d MB, far more than a class's questions"),
                         static_cast<int>(LargestSpreadsheetFile >> 20));
        ok = false;
    }
    if (ok) {
        bytes.clear();
        unsigned char buffer[65536];
        for (;;) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            // A read cut short by a signal is tried again, not taken as an error.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                problem = Format(_("it cannot be read (%s)"), std::strerror(errno));
                ok = false;
                break;
            }
            if (got == 0) break;
            if (bytes.size() + static_cast<std::size_t>(got) > LargestSpreadsheetFile) {
                problem = Format(_("it is larger than %d MB, far more than a class's questions"),
                                 static_cast<int>(LargestSpreadsheetFile >> 20));
                ok = false;
                break;
            }
            bytes.insert(bytes.end(), buffer, buffer + got);
        }
    }
    // Reached on every path once open succeeded, so the descriptor is closed whether or not the
    // file was read.
    close(fd);
    return ok;
}

// Reading starts at byte 2, past the byte-order mark, and an odd trailing byte is dropped. A
// surrogate pair joins into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600.
std::string Utf16AsUtf8(const std::vector<unsigned char>& bytes, bool littleEndian) {
    std::string out;
    auto unit = [&](std::size_t at) -> std::uint32_t {
        return littleEndian ? (bytes[at] | (bytes[at + 1] << 8)) : ((bytes[at] << 8) | bytes[at + 1]);
    };
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        std::uint32_t c = unit(at);
        if (c >= 0xD800 && c <= 0xDBFF && at + 3 < bytes.size()) {
            const std::uint32_t low = unit(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;   // a lone half of a pair
        AppendUtf8(out, c);
    }
    return out;
}

// One record of delimited text, from `at`; moves `at` past its line end.
std::vector<std::string> ReadRecord(const std::string& text, std::size_t& at, char separator) {
    // Starts with one empty field, so an empty line gives a single empty cell. A quote opens
    // quoting only at the start of a field and only once in it; after it closes, a further quote
    // is kept as text. Line ends inside quotes stay in the cell. Text past LargestCellText is
    // skipped, not cut off early, so the record still ends at its own line end.
    std::vector<std::string> fields(1);
    bool quoted = false, wasQuoted = false;
    while (at < text.size()) {
        const char c = text[at];
        if (quoted) {
            if (c == '"') {
                if (at + 1 < text.size() && text[at + 1] == '"') {
                    fields.back() += '"';
                    ++at;
                } else {
                    quoted = false;
                }
            } else if (fields.back().size() < LargestCellText) {
                fields.back() += c;
            }
            ++at;
            continue;
        }
        if (c == '\r' || c == '\n') {
            // CR LF counts as one line end; a lone CR or LF also ends the record.
            at += (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
            return fields;
        }
        if (c == separator) {
            fields.emplace_back();
            wasQuoted = false;
        } else if (c == '"' && fields.back().empty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (fields.back().size() < LargestCellText) {
            fields.back() += c;
        }
        ++at;
    }
    // Text that ends without a line end, or inside an unclosed quote, still gives its last record.
    return fields;
}

// How regular the rows are with this separator: the rows of the most common width of at
// least two fields count, the others do not. A separator that splits nothing scores 0.
int ShapeScore(const std::string& text, char separator) {
    std::vector<int> widths;
    std::size_t at = 0;
    // Only the first 200 records are sampled, and widths are capped at 64, so the quadratic count
    // below stays small.
    for (int rows = 0; at < text.size() && rows < 200; ++rows) {
        const std::vector<std::string> record = ReadRecord(text, at, separator);
        if (record.size() > 1) widths.push_back(static_cast<int>(std::min<std::size_t>(record.size(), 64)));
    }
    int best = 0;
    for (int width : widths) {
        const int count = static_cast<int>(std::count(widths.begin(), widths.end(), width));
        // Four answers need at least five fields: a separator that gives those wins.
        best = std::max(best, count * (width >= 5 ? 4 : 1) + width);
    }
    return best;
}

}  // namespace

std::string ColumnLetters(int column) {
    std::string letters;
    // Bijective base 26: column 27 gives n = 28, then 'B' from (28 - 1) % 26 = 1, then n = 1 gives
    // 'A', so "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

SpreadsheetKind SpreadsheetKindOf(const std::string& path) {
    // Only the name is looked at; ReadSpreadsheet trusts the bytes over it for zip files.
    const std::string extension = LowerExtension(path);
    if (extension == "ods") return SpreadsheetKind::Ods;
    if (extension == "xlsx") return SpreadsheetKind::Xlsx;
    if (extension == "csv" || extension == "txt") return SpreadsheetKind::Csv;
    if (extension == "tsv" || extension == "tab") return SpreadsheetKind::Tsv;
    return SpreadsheetKind::None;
}

std::string TextFileAsUtf8(const std::vector<unsigned char>& bytes) {
    // A UTF-16 text is recognised only by its byte-order mark. A UTF-8 mark is dropped when the
    // rest is valid UTF-8; otherwise all the bytes are read as Windows-1252.
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return Utf16AsUtf8(bytes, true);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return Utf16AsUtf8(bytes, false);
    std::size_t start = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
    if (IsValidUtf8(bytes.data() + start, bytes.size() - start)) return std::string(bytes.begin() + static_cast<long>(start), bytes.end());
    return Windows1252ToUtf8(bytes.data(), bytes.size());
}

void ReadDelimitedText(const std::vector<unsigned char>& bytes, char separator, Workbook& book) {
    book = Workbook();
    const std::string text = TextFileAsUtf8(bytes);
    // Each candidate is scored in turn, and with strict ">" a tie keeps the earlier one, so comma
    // beats semicolon beats tab.
    if (separator == 0) {
        int best = -1;
        for (char candidate : {',', ';', '\t'}) {
            const int score = ShapeScore(text, candidate);
            if (score > best) {
                best = score;
                separator = candidate;
            }
        }
    }
    Sheet sheet;
    std::size_t at = 0;
    // The number advances for every record, blank or not, even though PutRow drops rows with no
    // text, so each kept row keeps the number of its record.
    for (int number = 1; at < text.size(); ++number) {
        std::vector<std::string> fields = ReadRecord(text, at, separator);
        SheetRow row;
        row.Number = number;
        for (std::size_t c = 0; c < fields.size(); ++c) PutCell(row, static_cast<int>(c), fields[c]);
        PutRow(sheet, std::move(row));
        // Stops once the sheet holds MostSheetRows kept rows; blank records do not count toward
        // it.
        if (sheet.Rows.size() >= static_cast<std::size_t>(MostSheetRows)) break;
    }
    book.Sheets.push_back(std::move(sheet));
}

bool ReadSpreadsheet(const std::string& path, Workbook& book, std::string& problem) {
    book = Workbook();
    std::vector<unsigned char> bytes;
    if (!ReadRegularFile(path, bytes, problem)) return false;
    // "PK\3\4" opens a zip archive; such a file goes to the zipped readers whatever its extension
    // says.
    const bool zipped = bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 && bytes[3] == 4;
    const SpreadsheetKind kind = SpreadsheetKindOf(path);
    if (zipped) {
        if (!ReadZippedSpreadsheet(bytes, book, problem)) return false;
        for (const Sheet& sheet : book.Sheets)
            if (sheet.TooLarge) {
                problem = Format(_("its sheet \"%s\" holds more than %d MB of text, far more than a class's questions"),
                                 sheet.Name.c_str(), static_cast<int>(LargestSheetText >> 20));
                return false;
            }
        return true;
    }
    // These four bytes open the compound file an old .xls is, so its teacher gets told how to save
    // it instead of seeing garbled text.
    if (bytes.size() >= 4 && bytes[0] == 0xD0 && bytes[1] == 0xCF && bytes[2] == 0x11 && bytes[3] == 0xE0) {
        problem = _("it is an old Excel .xls file: open it and save it as .xlsx or .ods first");
        return false;
    }
    if (kind == SpreadsheetKind::Ods || kind == SpreadsheetKind::Xlsx) {
        problem = _("it is not a spreadsheet file: an .ods or .xlsx file is a zip archive, and this one is not");
        return false;
    }
    // A zero byte means binary data, except in UTF-16, where most characters hold one; a first
    // byte of 0xFF or 0xFE, as its byte-order mark begins, lets the file through.
    if (std::find(bytes.begin(), bytes.end(), 0) != bytes.end() && !(bytes.size() >= 2 && (bytes[0] == 0xFF || bytes[0] == 0xFE))) {
        problem = _("it is not a text file (it holds zero bytes): save it as .ods, .xlsx or .csv");
        return false;
    }
    // Any other name, even one of kind None, is read as text, and the separator is chosen from its
    // shape unless the name says tab.
    ReadDelimitedText(bytes, kind == SpreadsheetKind::Tsv ? '\t' : 0, book);
    return true;
}
