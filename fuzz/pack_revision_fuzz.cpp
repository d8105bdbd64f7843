// SPDX-License-Identifier: GPL-3.0-or-later
// The pack tool's reading of a revision page source on any bytes (UTF-8 or Windows-1252):
// items keep their lines in order, tables are whole rows of cells, and a small page read
// without problems is laid out and drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/windows1252.h"
#include "pack_pictures.h"
#include "pack_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    std::vector<SourceProblem> problems;
    RevisionSource page = ReadRevisionPage(bytes, "revision1.txt", problems);

    int previous = 0;
    bool headingProblem = false;
    for (const SourceProblem& p : problems) {
        if (p.File != "revision1.txt" || p.Line < 0) __builtin_trap();
        headingProblem = headingProblem || p.Line == 0;
    }
    if (page.Heading.empty() != headingProblem) __builtin_trap();
    if (!IsValidUtf8(reinterpret_cast<const unsigned char*>(page.Heading.data()), page.Heading.size()))
        __builtin_trap();
    for (const RevisionItem& item : page.Items) {
        if (item.Line <= previous) __builtin_trap();
        previous = item.Line;
        if (item.Kind == RevisionItemKind::Table) {
            if (item.Rows.empty()) __builtin_trap();
            for (const std::vector<std::string>& row : item.Rows)
                if (row.empty()) __builtin_trap();
        } else if (!item.Rows.empty()) {
            __builtin_trap();
        }
    }
    if (problems.empty() && size <= 400) {
        std::string problem;
        DrawRevisionPage(page, "/dev/null", problem);
    }
    return 0;
}
