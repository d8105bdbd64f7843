// SPDX-License-Identifier: GPL-3.0-or-later
// What the .ods and .xlsx readers share: the zip archive both are, and an XML reader for
// their parts. libzip opens the archive (it checks every entry's size and checksum); expat
// reads the XML as a stream of elements, as fontconfig already does on every desktop.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "spreadsheet_read.h"

struct zip;

// An archive opened from bytes held in memory.
class ZipArchive {
public:
    explicit ZipArchive(const std::vector<unsigned char>& bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool IsOpen() const { return Archive != nullptr; }
    bool Has(const std::string& name) const;
    // The entry's bytes; false when it is missing, damaged or larger than LargestSheetPart.
    bool Read(const std::string& name, std::string& out, std::string& problem) const;

private:
    zip* Archive = nullptr;
};

// An XML element as the readers see it: its local name (without namespace) and its
// attributes by local name.
struct XmlElement {
    std::string Name;
    std::map<std::string, std::string> Attributes;
    const std::string& Attribute(const std::string& name) const;
};

struct XmlHandlers {
    std::function<void(const XmlElement&)> Start;
    std::function<void(const std::string& name)> End;
    std::function<void(const char* text, int length)> Text;
};

// Parses the whole document; false with expat's reason (and line) when it is not well formed.
bool ParseXml(const std::string& document, const XmlHandlers& handlers, std::string& problem);

// Adds a cell's text to a row: cells are kept up to MostSheetColumns, texts up to LargestCellText.
void PutCell(SheetRow& row, int column, const std::string& text);
// Adds a row that holds some text to the sheet (rows past MostSheetRows are dropped).
void PutRow(Sheet& sheet, SheetRow&& row);

bool ReadOdsArchive(const ZipArchive& archive, Workbook& book, std::string& problem);
bool ReadXlsxArchive(const ZipArchive& archive, Workbook& book, std::string& problem);
