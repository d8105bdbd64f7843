// SPDX-License-Identifier: GPL-3.0-or-later
// The zip archive of an .ods or .xlsx file, and the XML reader for its parts.
#include <expat.h>
#include <zip.h>

#include <cstring>

#include "spreadsheet_parts.h"
#include "tool_text.h"

ZipArchive::ZipArchive(const std::vector<unsigned char>& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The buffer is the caller's and outlives the archive: libzip reads it in place.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source) {
        Archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!Archive) zip_source_free(source);
    }
    zip_error_fini(&error);
}

ZipArchive::~ZipArchive() {
    if (Archive) zip_discard(Archive);
}

bool ZipArchive::Has(const std::string& name) const {
    return Archive && zip_name_locate(Archive, name.c_str(), 0) >= 0;
}

bool ZipArchive::Read(const std::string& name, std::string& out, std::string& problem) const {
    out.clear();
    zip_stat_t stat;
    if (!Archive || zip_stat(Archive, name.c_str(), 0, &stat) != 0) {
        problem = Format(_("its part %s is missing"), name.c_str());
        return false;
    }
    // The size the archive claims is checked first, and then again as the part is unpacked:
    // a damaged or hostile archive may claim less than it holds.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > LargestSheetPart) {
        problem = Format(_("its part %s is too large to be a class's questions"), name.c_str());
        return false;
    }
    zip_file_t* file = zip_fopen(Archive, name.c_str(), 0);
    if (!file) {
        problem = Format(_("its part %s cannot be unpacked (the file is damaged or encrypted)"), name.c_str());
        return false;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            problem = Format(_("its part %s is damaged"), name.c_str());
            ok = false;
            break;
        }
        if (got == 0) break;
        if (out.size() + static_cast<std::size_t>(got) > LargestSheetPart) {
            problem = Format(_("its part %s is too large to be a class's questions"), name.c_str());
            ok = false;
            break;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
    if (zip_fclose(file) != 0 && ok) {
        problem = Format(_("its part %s is damaged"), name.c_str());
        ok = false;
    }
    if (!ok) out.clear();
    return ok;
}

const std::string& XmlElement::Attribute(const std::string& name) const {
    static const std::string none;
    auto found = Attributes.find(name);
    return found == Attributes.end() ? none : found->second;
}

namespace {

// Expat gives names as "namespace|local" (the parser splits them at '|'); the readers
// match local names, which also covers the "strict" Office namespaces.
std::string LocalName(const char* name) {
    const char* bar = std::strrchr(name, '|');
    return bar ? bar + 1 : name;
}

struct XmlState {
    const XmlHandlers* Handlers;
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* state = static_cast<XmlState*>(data);
    XmlElement element;
    element.Name = LocalName(name);
    for (int i = 0; attributes[i] && attributes[i + 1]; i += 2) element.Attributes[LocalName(attributes[i])] = attributes[i + 1];
    if (state->Handlers->Start) state->Handlers->Start(element);
}

void XMLCALL OnEnd(void* data, const XML_Char* name) {
    auto* state = static_cast<XmlState*>(data);
    if (state->Handlers->End) state->Handlers->End(LocalName(name));
}

void XMLCALL OnText(void* data, const XML_Char* text, int length) {
    auto* state = static_cast<XmlState*>(data);
    if (state->Handlers->Text) state->Handlers->Text(text, length);
}

}  // namespace

bool ParseXml(const std::string& document, const XmlHandlers& handlers, std::string& problem) {
    XML_Parser parser = XML_ParserCreateNS("UTF-8", '|');
    if (!parser) {
        problem = _("there is not enough memory to read it");
        return false;
    }
    // No external entity or DTD is ever fetched (expat's default); its own limits on entity
    // expansion keep a "billion laughs" document from costing more than a little memory.
    XmlState state{&handlers};
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser, OnText);
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    bool ok = true;
    constexpr std::size_t Chunk = 1 << 20;
    for (std::size_t at = 0; ok;) {
        const std::size_t length = std::min(Chunk, document.size() - at);
        const bool last = at + length >= document.size();
        if (XML_Parse(parser, document.data() + at, static_cast<int>(length), last) == XML_STATUS_ERROR) {
            problem = Format(_("its XML is damaged at line %lu (%s)"),
                             static_cast<unsigned long>(XML_GetCurrentLineNumber(parser)),
                             XML_ErrorString(XML_GetErrorCode(parser)));
            ok = false;
        }
        at += length;
        if (last) break;
    }
    XML_ParserFree(parser);
    return ok;
}

void PutCell(SheetRow& row, int column, const std::string& text) {
    if (column < 0 || column >= MostSheetColumns || text.empty()) return;
    if (row.Cells.size() <= static_cast<std::size_t>(column)) row.Cells.resize(static_cast<std::size_t>(column) + 1);
    std::string& cell = row.Cells[static_cast<std::size_t>(column)];
    cell = text.size() > LargestCellText ? text.substr(0, LargestCellText) : text;
}

void PutRow(Sheet& sheet, SheetRow&& row) {
    bool any = false;
    std::size_t bytes = 0;
    for (const std::string& cell : row.Cells) {
        if (cell.find_first_not_of(" \t\r\n") != std::string::npos) any = true;
        bytes += cell.size();
    }
    if (!any || sheet.Rows.size() >= static_cast<std::size_t>(MostSheetRows)) return;
    // A few cells repeated over many rows (or one long text shared by many cells) would
    // otherwise unfold into far more memory than the file takes.
    if (sheet.TextBytes + bytes > LargestSheetText) {
        sheet.TooLarge = true;
        return;
    }
    sheet.TextBytes += bytes;
    sheet.Rows.push_back(std::move(row));
}

bool ReadZippedSpreadsheet(const std::vector<unsigned char>& bytes, Workbook& book, std::string& problem) {
    book = Workbook();
    ZipArchive archive(bytes);
    if (!archive.IsOpen()) {
        problem = _("it is not a spreadsheet file: it cannot be opened as .ods or .xlsx (the file may be damaged)");
        return false;
    }
    if (archive.Has("content.xml")) return ReadOdsArchive(archive, book, problem);
    if (archive.Has("xl/workbook.xml") || archive.Has("[Content_Types].xml")) return ReadXlsxArchive(archive, book, problem);
    problem = _("it is a zip file, but neither an .ods nor an .xlsx spreadsheet");
    return false;
}
