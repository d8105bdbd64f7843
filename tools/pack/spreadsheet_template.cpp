// SPDX-License-Identifier: GPL-3.0-or-later
// Writing spreadsheets: the smallest .ods and .xlsx files that LibreOffice and Excel open as
// they would their own (libzip writes the archive), and .csv. Every cell of the template's
// columns is formatted as text, so that an answer such as "3/4" or "1-2" stays as typed
// instead of becoming a date.
#include "spreadsheet_template.h"

#include <zip.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tool_text.h"

namespace {

// Returns the extension with its leading dot, with only ASCII capitals lowered, so "Quiz.XLSX"
// gives ".xlsx"; a name with no extension gives an empty string.
std::string LowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

// Makes text fit for XML element content and attribute values: the four markup characters become
// entities, and bytes below 0x20 other than tab and newline are dropped, carriage return included.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // The cast to unsigned char keeps the bytes of UTF-8 sequences, which are negative where
        // plain char is signed, from being taken for control characters.
        default:
            // XML 1.0 has no place for other control characters.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

// BoldRows holds row numbers counted from 1, so callers pass their zero-based index plus one.
bool IsBold(const TemplateSheet& sheet, int row) {
    for (int bold : sheet.BoldRows)
        if (bold == row) return true;
    return false;
}

// Turns a zero-based column index into letters in bijective base 26: 0 gives "A", 25 gives "Z",
// and 26 starts n at 27, so (27-1)%26 = 0 puts the last "A", then n becomes 1 and puts the first
// "A", giving "AA".
std::string ColumnName(std::size_t column) {
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

// An .ods paragraph: runs of spaces are written as text:s, as the format keeps only one.
std::string OdsText(const std::string& text) {
    // A space becomes text:s when it starts or ends the text or is followed by another space, and
    // the whole run is counted; a lone space inside is kept as is. So "a  b" gives "a", text:s
    // with c="2", then "b".
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' && (i == 0 || (i + 1 < text.size() && text[i + 1] == ' ') || i + 1 == text.size())) {
            std::size_t run = 0;
            while (i + run < text.size() && text[i + run] == ' ') ++run;
            out += "<text:s text:c=\"" + std::to_string(run) + "\"/>";
            i += run;
        } else if (text[i] == '\n') {
            // A newline closes the current paragraph and opens another; the caller supplies the
            // outer text:p tags, so each line of a cell becomes its own paragraph.
            out += "</text:p><text:p>";
            ++i;
        } else {
            // Characters are escaped one at a time; UTF-8 bytes pass through unchanged.
            out += Escaped(std::string(1, text[i]));
            ++i;
        }
    }
    return out;
}

// "Text" is a data style whose only content is the cell's text, and both cell styles use it, so
// whatever is typed in these cells stays text; TextCell also wraps, BoldCell sets bold.
std::string OdsContent(const std::vector<TemplateSheet>& sheets) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\">\n"
        "<office:automatic-styles>\n"
        "<number:text-style style:name=\"Text\"><number:text-content/></number:text-style>\n"
        "<style:style style:name=\"TextCell\" style:family=\"table-cell\" style:data-style-name=\"Text\">"
        "<style:table-cell-properties fo:wrap-option=\"wrap\"/></style:style>\n"
        "<style:style style:name=\"BoldCell\" style:family=\"table-cell\" style:data-style-name=\"Text\">"
        "<style:text-properties fo:font-weight=\"bold\"/></style:style>\n";
    // One column style per sheet and column, named co<sheet>_<column> so names never clash across
    // sheets; widths get two decimals, so 8.0 becomes "8.00cm".
    for (std::size_t s = 0; s < sheets.size(); ++s)
        for (std::size_t c = 0; c < sheets[s].ColumnWidths.size(); ++c)
            xml += "<style:style style:name=\"co" + std::to_string(s) + "_" + std::to_string(c) +
                   "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
                   Format("%.2f", sheets[s].ColumnWidths[c]) + "cm\"/></style:style>\n";
    xml += "</office:automatic-styles>\n<office:body>\n<office:spreadsheet>\n";
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const TemplateSheet& sheet = sheets[s];
        xml += "<table:table table:name=\"" + Escaped(sheet.Name) + "\">\n";
        // Each column takes TextCell as its default cell style, so cells below the written rows in
        // these columns are text too.
        for (std::size_t c = 0; c < sheet.ColumnWidths.size(); ++c)
            xml += "<table:table-column table:style-name=\"co" + std::to_string(s) + "_" + std::to_string(c) +
                   "\" table:default-cell-style-name=\"TextCell\"/>\n";
        for (std::size_t r = 0; r < sheet.Rows.size(); ++r) {
            // BoldRows counts from 1, hence r + 1: the template's header, the fourth entry of
            // Rows, is bold row 4.
            const bool bold = IsBold(sheet, static_cast<int>(r) + 1);
            xml += "<table:table-row>";
            for (const std::string& cell : sheet.Rows[r]) {
                const std::string style = bold ? "BoldCell" : "TextCell";
                // Empty cells are still written, without a value, so that later cells keep their
                // column.
                if (cell.empty())
                    xml += "<table:table-cell table:style-name=\"" + style + "\"/>";
                else
                    xml += "<table:table-cell table:style-name=\"" + style +
                           "\" office:value-type=\"string\"><text:p>" + OdsText(cell) + "</text:p></table:table-cell>";
            }
            // A row with no cells still gets one bare cell, as an ODF table row holds at least one
            // cell.
            if (sheet.Rows[r].empty()) xml += "<table:table-cell/>";
            xml += "</table:table-row>\n";
        }
        xml += "</table:table>\n";
    }
    xml += "</office:spreadsheet>\n</office:body>\n</office:document-content>\n";
    return xml;
}

// Lists the package root with the spreadsheet media type and the single content part; no
// styles.xml or meta.xml is written.
const char* const OdsManifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

// cellXfs index 1 is bold text and index 2 plain text; numFmtId 49 is the built-in "@" text
// format. The first two fills, none and gray125, are the pair the format reserves ahead of any
// other.
const char* const XlsxStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
    "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"49\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"49\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>\n";

// Uses inline strings, so no shared-strings part is needed. Widths go from centimetres to
// character widths by a factor of five: 8.0 cm gives "40.0". Each col carries style 2, so empty
// cells in those columns are text as well.
std::string XlsxSheet(const TemplateSheet& sheet) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!sheet.ColumnWidths.empty()) {
        xml += "<cols>";
        for (std::size_t c = 0; c < sheet.ColumnWidths.size(); ++c)
            xml += "<col min=\"" + std::to_string(c + 1) + "\" max=\"" + std::to_string(c + 1) + "\" width=\"" +
                   Format("%.1f", sheet.ColumnWidths[c] * 5.0) + "\" customWidth=\"1\" style=\"2\"/>";
        xml += "</cols>";
    }
    xml += "<sheetData>";
    for (std::size_t r = 0; r < sheet.Rows.size(); ++r) {
        const std::string number = std::to_string(r + 1);
        xml += "<row r=\"" + number + "\">";
        // Index 1 is bold text and 2 plain text, in the order XlsxStyles lists them.
        const char* style = IsBold(sheet, static_cast<int>(r) + 1) ? "1" : "2";
        for (std::size_t c = 0; c < sheet.Rows[r].size(); ++c) {
            // Empty cells are left out; each written cell names its own reference, such as "B5",
            // so the gap shifts no later cell.
            if (sheet.Rows[r][c].empty()) continue;
            // xml:space="preserve" keeps leading and trailing spaces of an answer.
            xml += "<c r=\"" + ColumnName(c) + number + "\" s=\"" + style + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
                   Escaped(sheet.Rows[r][c]) + "</t></is></c>";
        }
        xml += "</row>";
    }
    xml += "</sheetData></worksheet>\n";
    return xml;
}

// After the first failed Add, Ok stays false and later Adds return false without touching the
// archive.
struct ZipWriter {
    zip_t* Archive = nullptr;
    std::deque<std::string> Kept;   // libzip reads each part's bytes only when the archive closes
    bool Ok = true;

    bool Add(const std::string& name, std::string bytes, bool stored) {
        if (!Archive || !Ok) return false;
        // A deque never moves its elements on push_back, so the pointers handed to earlier sources
        // stay valid until zip_close; a vector could reallocate under them.
        Kept.push_back(std::move(bytes));
        // The final 0 tells libzip not to free the buffer, which Kept owns.
        zip_source_t* source = zip_source_buffer(Archive, Kept.back().data(), Kept.back().size(), 0);
        if (!source) return Ok = false;
        const zip_int64_t index = zip_file_add(Archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // When zip_file_add fails the source still belongs to the caller and must be freed here;
        // on success the archive owns it.
        if (index < 0) {
            zip_source_free(source);
            return Ok = false;
        }
        if (stored) zip_set_file_compression(Archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        return true;
    }
};

// Moves a file written beside `path` into its place, so a failure never leaves half a spreadsheet.
bool MoveIntoPlace(const std::string& temporary, const std::string& path, std::string& problem) {
    // std::filesystem::rename replaces a file already at path; on failure the temporary is deleted
    // and a translated message goes to problem.
    std::error_code failed;
    std::filesystem::rename(temporary, path, failed);
    if (!failed) return true;
    std::remove(temporary.c_str());
    problem = Format(_("%s cannot be written"), path.c_str());
    return false;
}

// firstStored: the first part is stored unpacked (an .ods file's mimetype).
bool WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& parts, bool firstStored,
              std::string& problem) {
    // Written beside the file and moved into place, so a failure never leaves half a spreadsheet.
    const std::string temporary = path + ".part";
    int error = 0;
    ZipWriter writer;
    // ZIP_TRUNCATE empties any file already at the temporary name.
    writer.Archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!writer.Archive) {
        problem = Format(_("%s cannot be written"), path.c_str());
        return false;
    }
    // The result of each Add is not checked here; writer.Ok records the first failure and is
    // checked once below.
    for (std::size_t i = 0; i < parts.size(); ++i) writer.Add(parts[i].first, parts[i].second, firstStored && i == 0);
    // zip_close is where libzip reads the kept buffers and writes the archive, so it must run
    // while writer, and with it Kept, is still alive.
    if (!writer.Ok || zip_close(writer.Archive) != 0) {
        // zip_discard frees an archive without writing it.
        if (writer.Archive && !writer.Ok) zip_discard(writer.Archive);
        std::remove(temporary.c_str());
        problem = Format(_("%s cannot be written"), path.c_str());
        return false;
    }
    return MoveIntoPlace(temporary, path, problem);
}

// Quotes a field only when it holds a comma, quote, CR or LF, doubling each quote inside: 1,5
// becomes "1,5" and a"b becomes "a""b".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

// Case is ignored, so "Quiz.CSV" gives Csv; any other extension, or none, falls back to Ods.
TemplateKind TemplateKindOf(const std::string& path) {
    const std::string extension = LowerExtension(path);
    if (extension == ".xlsx") return TemplateKind::Xlsx;
    if (extension == ".csv") return TemplateKind::Csv;
    return TemplateKind::Ods;
}

// Each text goes through _(), so the template comes out in the current language; the bare numbers
// of the first example are not translated.
std::vector<TemplateSheet> SpreadsheetTemplate() {
    TemplateSheet questions;
    questions.Name = _("Questions");
    questions.Rows = {
        {_("# One question a row: the question in column A, the right answer in column B and three wrong answers in "
           "columns C, D and E. The game puts the answers on its four colours itself.")},
        {_("# Column F is optional: a short fact for the revision pages. Rows that start with # are notes for you "
           "and are left out.")},
        {_("Title"), _("My subject")},
        {_("Question"), _("Right answer"), _("Wrong answer"), _("Wrong answer"), _("Wrong answer"), _("Note")},
        {_("What is 7 x 8?"), "56", "54", "48", "64", _("7 x 8 = 56")},
        {_("Which planet do we live on?"), _("Earth"), _("Mars"), _("Venus"), _("Jupiter"),
         _("We live on the planet Earth.")},
        {_("What do bees make?"), _("Honey"), _("Milk"), _("Bread"), _("Juice")},
    };
    // The header row (Question, Right answer, ...) is row 4, after the two note rows and the title
    // row.
    questions.BoldRows = {4};
    // Centimetres for columns A to F: the question and note columns are twice as wide as the
    // answers.
    questions.ColumnWidths = {8.0, 4.0, 4.0, 4.0, 4.0, 8.0};

    TemplateSheet notes;
    notes.Name = _("Notes");
    notes.Rows = {
        {_("# Revision pages (you may leave this sheet as it is): write a heading row, then the page's lines below "
           "it, and leave one empty row between pages. Up to five pages; the pages you do not write are made from "
           "your questions.")},
        {_("# A row of one cell is a line (start it with * for a bullet or ! for an important line); a row of "
           "several cells is a row of a table.")},
    };
    notes.ColumnWidths = {8.0, 8.0, 8.0};
    return {questions, notes};
}

bool WriteSpreadsheet(const std::string& path, TemplateKind kind, const std::vector<TemplateSheet>& sheets,
                      std::string& problem) {
    // Only sheets[0] is written, as a CSV holds one sheet; an empty list gives a file holding the
    // byte-order mark alone.
    if (kind == TemplateKind::Csv) {
        // UTF-8 with a byte-order mark, which Excel needs to read it as UTF-8; the first sheet only.
        std::string text = "\xEF\xBB\xBF";
        if (!sheets.empty())
            for (const auto& row : sheets[0].Rows) {
                // Cells are joined by commas with no trailing comma and each row ends in CRLF;
                // rows of different lengths stay uneven.
                for (std::size_t c = 0; c < row.size(); ++c) text += (c ? "," : "") + CsvField(row[c]);
                text += "\r\n";
            }
        // Written beside the file and moved into place, as the zip formats are.
        const std::string temporary = path + ".part";
        {
            // Binary mode keeps the "\r\n" endings from being translated again where text mode
            // converts newlines.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << text;
            out.flush();
            // The stream's state covers the open, the write and the flush; the block closes the
            // file before MoveIntoPlace renames it.
            if (!out) {
                std::remove(temporary.c_str());
                problem = Format(_("%s cannot be written"), path.c_str());
                return false;
            }
        }
        return MoveIntoPlace(temporary, path, problem);
    }
    std::vector<std::pair<std::string, std::string>> parts;
    if (kind == TemplateKind::Ods) {
        // The mimetype comes first and unpacked: that is how a program knows the file's kind.
        parts.push_back({"mimetype", "application/vnd.oasis.opendocument.spreadsheet"});
        parts.push_back({"META-INF/manifest.xml", OdsManifest});
        parts.push_back({"content.xml", OdsContent(sheets)});
        // Passing true stores the first part, the mimetype, uncompressed.
        return WriteZip(path, parts, true, problem);
    }
    // The defaults cover .rels and .xml parts; the overrides give the workbook, the styles and,
    // below, each worksheet their own content types.
    std::string types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    std::string workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    std::string rels = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // Sheet n, from 1, gets sheetId n, relationship id rIdn and part xl/worksheets/sheetn.xml,
    // tying the workbook entry, its relationship and its part together.
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const std::string n = std::to_string(s + 1);
        types += "<Override PartName=\"/xl/worksheets/sheet" + n +
                 ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        workbook += "<sheet name=\"" + Escaped(sheets[s].Name) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/sheet" + n + ".xml\"/>";
    }
    types += "</Types>\n";
    workbook += "</sheets></workbook>\n";
    // The styles relationship takes the next free id: with two sheets, rId1 and rId2 are the
    // sheets and rId3 is the styles.
    rels += "<Relationship Id=\"rId" + std::to_string(sheets.size() + 1) +
            "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
            "Target=\"styles.xml\"/></Relationships>\n";
    parts.push_back({"[Content_Types].xml", types});
    // This rId1 lives in the package's own relationships file, so it does not clash with the
    // workbook's rId1.
    parts.push_back({"_rels/.rels",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" "
                     "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                     "Target=\"xl/workbook.xml\"/></Relationships>\n"});
    parts.push_back({"xl/workbook.xml", workbook});
    parts.push_back({"xl/_rels/workbook.xml.rels", rels});
    parts.push_back({"xl/styles.xml", XlsxStyles});
    for (std::size_t s = 0; s < sheets.size(); ++s)
        parts.push_back({"xl/worksheets/sheet" + std::to_string(s + 1) + ".xml", XlsxSheet(sheets[s])});
    // No part of an .xlsx is stored unpacked.
    return WriteZip(path, parts, false, problem);
}

bool WriteSpreadsheetTemplate(const std::string& path, TemplateKind kind, std::string& problem) {
    return WriteSpreadsheet(path, kind, SpreadsheetTemplate(), problem);
}
