// SPDX-License-Identifier: GPL-3.0-or-later
// Excel's .xlsx (Office Open XML): xl/workbook.xml names the sheets, its relationships
// file says which part holds each, and most texts sit once in xl/sharedStrings.xml with
// the cells pointing at them by number. A number is kept as its shortest exact form
// ("0.5", "12"): the file does not hold the text the spreadsheet displays.
#include <cstdlib>

#include "spreadsheet_parts.h"
#include "tool_text.h"

namespace {

// "/xl/worksheets/sheet1.xml" or "worksheets/sheet1.xml" (beside the workbook) as a name in the archive.
std::string PartName(const std::string& base, const std::string& target) {
    // A target starting with "/" is from the package root and only loses that slash; any other is
    // joined to base, the folder of the part whose relationships name it, ending in "/".
    if (!target.empty() && target[0] == '/') return target.substr(1);
    std::string path = base + target;
    // Resolve "../" steps, which some writers use.
    std::string out;
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string::npos) slash = path.size();
        const std::string step = path.substr(at, slash - at);
        // ".." drops the last step in out: with "xl/worksheets/" the search starts before the
        // trailing slash, finds the one at index 2 and leaves "xl/". Above the root, as in
        // "xl/../../a", out stays empty, giving "a".
        if (step == "..") {
            const std::size_t cut = out.rfind('/', out.empty() ? 0 : out.size() - 2);
            out = cut == std::string::npos ? std::string() : out.substr(0, cut + 1);
        } else if (!step.empty() && step != ".") {
            out += step;
            if (slash < path.size()) out += '/';
        }
        at = slash + 1;
    }
    return out;
}

// The column of a reference such as "C12" (0 is A); -1 when it has no letters.
int ReferenceColumn(const std::string& reference) {
    // At most four capital letters are read: "C12" gives 3 - 1 = 2 and "AA1" gives 26 + 1 - 1 =
    // 26. Lowercase or missing letters give -1, and the caller then takes the next column.
    int column = 0;
    std::size_t i = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && i < 4; ++i)
        column = column * 26 + (reference[i] - 'A' + 1);
    return i == 0 ? -1 : column - 1;
}

// When strtod consumes the whole value it is rewritten with at most 15 significant digits:
// "0.50000000000000000" becomes "0.5" and "12.0" becomes "12". An empty value, or one strtod stops
// inside, comes back unchanged.
std::string NumberText(const std::string& value) {
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (value.empty() || !end || *end != 0) return value;
    return Format("%.15g", number);
}

bool ReadSharedStrings(const ZipArchive& archive, const std::string& part, std::vector<std::string>& strings,
                       std::string& problem) {
    if (part.empty() || !archive.Has(part)) return true;   // a workbook of numbers only has none
    std::string xml;
    if (!archive.Read(part, xml, problem)) return false;
    std::string current;
    bool inItem = false, inText = false;
    int phoneticDepth = 0;   // <rPh> runs hold a reading aid for East Asian text, not the text
    XmlHandlers handlers;
    handlers.Start = [&](const XmlElement& e) {
        // Each si is one string, and its position in the file is its index in strings, which "s"
        // cells use; rich text spreads an si over several t elements, whose texts are joined.
        if (e.Name == "si") {
            inItem = true;
            current.clear();
        } else if (e.Name == "rPh") {
            ++phoneticDepth;
        } else if (inItem && e.Name == "t" && phoneticDepth == 0) {
            inText = true;
        }
    };
    handlers.End = [&](const std::string& name) {
        if (name == "si") {
            inItem = false;
            // Past the cap later items are dropped; as only the end is dropped, kept items keep
            // their indices, and cells pointing past the list read as empty.
            if (strings.size() < 4u * MostSheetRows * 8u) strings.push_back(current);
        } else if (name == "rPh") {
            --phoneticDepth;
        } else if (name == "t") {
            inText = false;
        }
    };
    handlers.Text = [&](const char* text, int length) {
        // The cap is checked before appending, so a text may pass it by one chunk; PutCell cuts it
        // to size later.
        if (inText && current.size() < LargestCellText) current.append(text, static_cast<std::size_t>(length));
    };
    return ParseXml(xml, handlers, problem);
}

bool ReadWorksheet(const ZipArchive& archive, const std::string& part, const std::vector<std::string>& strings,
                   Sheet& sheet, std::string& problem) {
    std::string xml;
    if (!archive.Read(part, xml, problem)) return false;
    // The handlers are closures over these locals, called while ParseXml runs, so the locals carry
    // the row and cell in progress between calls.
    SheetRow row;
    bool inRow = false;
    int lastRow = 0, column = -1;
    std::string type, value, inlineText;
    bool inValue = false, inInline = false, inCell = false;
    XmlHandlers handlers;
    handlers.Start = [&](const XmlElement& e) {
        if (e.Name == "row") {
            inRow = true;
            row = SheetRow();
            const long number = std::strtol(e.Attribute("r").c_str(), nullptr, 10);
            // Row numbers only grow: a missing, zero or out-of-order r takes the previous number
            // plus one, and larger ones are held at 1048576, Excel's last row. Rows marked "3", ""
            // and "2" become 3, 4 and 5.
            row.Number = number > lastRow ? static_cast<int>(number > 1048576 ? 1048576 : number) : lastRow + 1;
            lastRow = row.Number;
            // Resetting column to -1 puts a first cell without a reference in column A.
            column = -1;
        } else if (inRow && e.Name == "c") {
            inCell = true;
            const int at = ReferenceColumn(e.Attribute("r"));
            column = at >= 0 ? at : column + 1;
            type = e.Attribute("t");
            value.clear();
            inlineText.clear();
        } else if (inCell && e.Name == "v") {
            inValue = true;
        } else if (inCell && e.Name == "is") {
            inInline = true;
        }
    };
    handlers.End = [&](const std::string& name) {
        if (name == "v") {
            inValue = false;
        } else if (name == "is") {
            inInline = false;
        } else if (name == "c" && inCell) {
            inCell = false;
            std::string text;
            // An index outside the shared strings leaves text empty, which PutCell then skips.
            if (type == "s") {
                const long index = std::strtol(value.c_str(), nullptr, 10);
                if (index >= 0 && static_cast<std::size_t>(index) < strings.size()) text = strings[static_cast<std::size_t>(index)];
            } else if (type == "inlineStr") {
                text = inlineText;
            } else if (type == "b") {
                text = value == "1" ? "TRUE" : "FALSE";
            } else if (type == "str" || type == "e") {
                text = value;
            } else {
                text = NumberText(value);
            }
            // PutCell drops empty text and out-of-range columns and cuts long texts.
            PutCell(row, column, text);
        } else if (name == "row" && inRow) {
            inRow = false;
            // PutRow leaves out blank rows and stops adding at the row and text limits.
            PutRow(sheet, std::move(row));
        }
    };
    handlers.Text = [&](const char* text, int length) {
        if (inValue && value.size() < LargestCellText) value.append(text, static_cast<std::size_t>(length));
        else if (inInline && inlineText.size() < LargestCellText) inlineText.append(text, static_cast<std::size_t>(length));
    };
    return ParseXml(xml, handlers, problem);
}

}  // namespace

bool ReadXlsxArchive(const ZipArchive& archive, Workbook& book, std::string& problem) {
    // The workbook part is named by the package's own relationships; nearly always xl/workbook.xml.
    std::string workbookPart = "xl/workbook.xml";
    std::string xml;
    // A missing or unreadable _rels/.rels does not fail the file; the default xl/workbook.xml is
    // then used.
    if (archive.Has("_rels/.rels") && archive.Read("_rels/.rels", xml, problem)) {
        XmlHandlers handlers;
        handlers.Start = [&](const XmlElement& e) {
            // Only the last 14 characters of Type, "officeDocument", are compared, so both the
            // transitional and the strict namespace forms match.
            if (e.Name == "Relationship" && e.Attribute("Type").size() >= 14 &&
                e.Attribute("Type").compare(e.Attribute("Type").size() - 14, 14, "officeDocument") == 0)
                workbookPart = PartName("", e.Attribute("Target"));
        };
        std::string ignored;
        ParseXml(xml, handlers, ignored);
    }
    const std::size_t slash = workbookPart.rfind('/');
    const std::string base = slash == std::string::npos ? std::string() : workbookPart.substr(0, slash + 1);
    // The workbook's relationships sit in a _rels folder beside it: "xl/workbook.xml" gives
    // "xl/_rels/workbook.xml.rels", and a workbook at the root gives "_rels/workbook.xml.rels".
    const std::string relsPart = base + "_rels/" + workbookPart.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";

    struct SheetEntry {
        std::string Name, Id;
    };
    std::vector<SheetEntry> entries;
    if (!archive.Read(workbookPart, xml, problem)) return false;
    XmlHandlers workbook;
    workbook.Start = [&](const XmlElement& e) {
        // The attribute r:id arrives as "id", as the XML reader keeps local names only; entries
        // keep the workbook's tab order.
        if (e.Name == "sheet") entries.push_back({e.Attribute("name"), e.Attribute("id")});
    };
    if (!ParseXml(xml, workbook, problem)) return false;

    std::map<std::string, std::string> targets;
    std::string sharedStrings;
    if (!archive.Read(relsPart, xml, problem)) return false;
    XmlHandlers rels;
    rels.Start = [&](const XmlElement& e) {
        if (e.Name != "Relationship") return;
        // Every target is resolved against the workbook's folder and kept by Id; the
        // shared-strings part is the one whose Type ends in "sharedStrings".
        targets[e.Attribute("Id")] = PartName(base, e.Attribute("Target"));
        const std::string& type = e.Attribute("Type");
        if (type.size() >= 13 && type.compare(type.size() - 13, 13, "sharedStrings") == 0)
            sharedStrings = PartName(base, e.Attribute("Target"));
    };
    if (!ParseXml(xml, rels, problem)) return false;

    std::vector<std::string> strings;
    // Shared strings are read before any sheet, as cells refer to them by index.
    if (!ReadSharedStrings(archive, sharedStrings, strings, problem)) return false;
    for (const SheetEntry& entry : entries) {
        auto target = targets.find(entry.Id);
        if (target == targets.end() || !archive.Has(target->second)) continue;   // a chart sheet, say
        Sheet sheet;
        sheet.Name = entry.Name;
        // One damaged sheet fails the whole book.
        if (!ReadWorksheet(archive, target->second, strings, sheet, problem)) return false;
        book.Sheets.push_back(std::move(sheet));
    }
    if (book.Sheets.empty()) {
        problem = _("it holds no sheet");
        return false;
    }
    return true;
}
