// SPDX-License-Identifier: GPL-3.0-or-later
// A small font for the pack tool's fuzz targets, made in memory, so the checks that measure
// text run without the game's font file: every printable character and a few of the upper
// half, 7 to 11 pixels wide, on a 64 x 64 atlas.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/pictures.h"
#include "render/font.h"

namespace pack_fuzz {

inline std::vector<unsigned char> SmallFontFile() {
    std::vector<unsigned char> file = {0x54, 0x83, 0x7C, 0x31, 0x2E, 0x30, 0x30, 0x7C};
    auto put = [&](int v) {
        file.push_back(static_cast<unsigned char>(v & 0xFF));
        file.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
    };
    for (int code = 32; code < 256; ++code) {
        if (code >= 127 && code < 0xC0 && code != 0x80) continue;   // some characters have no glyph
        int width = code == ' ' ? 0 : 5 + code % 5;
        int fields[9] = {code, 1, 3, width + 2, 14, (code % 8) * 8, (code / 8 % 8) * 8, width, width ? 11 : 0};
        for (int v : fields) put(v);
    }
    put(0);
    Image atlas;
    atlas.width = atlas.height = 64;
    atlas.rgba.assign(64 * 64 * 4, 255);
    char pattern[] = "/tmp/qb-pack-fuzz-font-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    std::vector<unsigned char> png;
    if (EncodePngFile(pattern, atlas)) ReadWholeFile(pattern, png);
    unlink(pattern);
    file.insert(file.end(), png.begin(), png.end());
    return file;
}

// Loads the small font as MainFont once; true when it is there.
inline bool LoadSmallFont() {
    static const std::vector<unsigned char> file = SmallFontFile();
    if (FindFont(MainFont)) return true;
    return LoadFontFromMemory(MainFont, file.data(), file.size()) != nullptr;
}

}  // namespace pack_fuzz
