// SPDX-License-Identifier: GPL-3.0-or-later
// LibreOffice's .ods: every sheet lies in content.xml as table:table, its rows as
// table:table-row and its cells as table:table-cell holding text:p paragraphs. A cell's
// text is read as the spreadsheet shows it (a number as it is formatted, not its value).
// Runs of equal rows or cells are written once with a repeat count: LibreOffice ends every
// sheet with one empty row repeated about a million times, so empty runs are counted,
// never laid out.
#include <cstdlib>

#include "spreadsheet_parts.h"
#include "tool_text.h"

namespace {

int RepeatCount(const XmlElement& element, const char* attribute) {
    const std::string& value = element.Attribute(attribute);
    if (value.empty()) return 1;
    const long count = std::strtol(value.c_str(), nullptr, 10);
    return count < 1 ? 1 : count > 1048576 ? 1048576 : static_cast<int>(count);
}

struct OdsReader {
    explicit OdsReader(Workbook& book) : Book(book) {}
    Workbook& Book;
    Sheet* Current = nullptr;
    int TableDepth = 0;        // tables inside a cell (a sub-table) are not sheets
    int RowNumber = 0;         // rows of the current sheet so far
    int RowRepeat = 1;
    SheetRow Row;
    bool InRow = false;
    int Column = 0;
    int CellRepeat = 1;
    bool InCell = false;
    std::string CellText;
    int Paragraphs = 0;        // text:p elements of the cell so far
    int ParagraphDepth = 0;
    int NoteDepth = 0;         // inside a comment (office:annotation): not the cell's text

    void Start(const XmlElement& e) {
        if (e.Name == "table") {
            if (++TableDepth == 1) {
                Book.Sheets.push_back(Sheet());
                Current = &Book.Sheets.back();
                Current->Name = e.Attribute("name");
                RowNumber = 0;
            }
            return;
        }
        if (TableDepth != 1 || !Current) return;
        if (e.Name == "table-row") {
            InRow = true;
            Row = SheetRow();
            RowRepeat = RepeatCount(e, "number-rows-repeated");
            Column = 0;
        } else if (InRow && (e.Name == "table-cell" || e.Name == "covered-table-cell")) {
            InCell = true;
            CellText.clear();
            Paragraphs = 0;
            CellRepeat = RepeatCount(e, "number-columns-repeated");
        } else if (InCell && e.Name == "annotation") {
            ++NoteDepth;
        } else if (InCell && NoteDepth == 0) {
            if (e.Name == "p" || e.Name == "h") {
                if (ParagraphDepth == 0 && Paragraphs++ > 0) CellText += '\n';
                ++ParagraphDepth;
            } else if (ParagraphDepth > 0 && e.Name == "s") {
                const int spaces = RepeatCount(e, "c");
                if (CellText.size() + static_cast<std::size_t>(spaces) <= LargestCellText)
                    CellText.append(static_cast<std::size_t>(spaces), ' ');
            } else if (ParagraphDepth > 0 && e.Name == "tab") {
                CellText += '\t';
            } else if (ParagraphDepth > 0 && e.Name == "line-break") {
                CellText += '\n';
            }
        }
    }

    void End(const std::string& name) {
        if (name == "table") {
            if (--TableDepth == 0) Current = nullptr;
            return;
        }
        if (TableDepth != 1 || !Current) return;
        if (InCell && name == "annotation") {
            --NoteDepth;
        } else if (InCell && NoteDepth == 0 && (name == "p" || name == "h")) {
            --ParagraphDepth;
        } else if (InCell && (name == "table-cell" || name == "covered-table-cell")) {
            InCell = false;
            // An empty run only moves the column on; a run of one text repeats it.
            if (!CellText.empty())
                for (int k = 0; k < CellRepeat && Column + k < MostSheetColumns; ++k) PutCell(Row, Column + k, CellText);
            Column = Column + CellRepeat > MostSheetColumns ? MostSheetColumns : Column + CellRepeat;
        } else if (InRow && name == "table-row") {
            InRow = false;
            const bool empty = Row.Cells.empty();
            for (int k = 0; k < RowRepeat && !empty; ++k) {
                SheetRow copy = Row;
                copy.Number = RowNumber + k + 1;
                PutRow(*Current, std::move(copy));
                if (Current->Rows.size() >= static_cast<std::size_t>(MostSheetRows) || Current->TooLarge) break;
            }
            RowNumber += RowRepeat;
        }
    }

    void Text(const char* text, int length) {
        if (InCell && NoteDepth == 0 && ParagraphDepth > 0 && CellText.size() < LargestCellText)
            CellText.append(text, static_cast<std::size_t>(length));
    }
};

}  // namespace

bool ReadOdsArchive(const ZipArchive& archive, Workbook& book, std::string& problem) {
    std::string content;
    if (!archive.Read("content.xml", content, problem)) return false;
    OdsReader reader(book);
    XmlHandlers handlers;
    handlers.Start = [&](const XmlElement& e) { reader.Start(e); };
    handlers.End = [&](const std::string& name) { reader.End(name); };
    handlers.Text = [&](const char* text, int length) { reader.Text(text, length); };
    if (!ParseXml(content, handlers, problem)) return false;
    if (book.Sheets.empty()) {
        problem = _("it holds no sheet");
        return false;
    }
    return true;
}
