// SPDX-License-Identifier: GPL-3.0-or-later
// PNG decoding on any bytes: from memory and from a file, in both transparency modes, and as
// the picture inside a font file. Whatever libpng makes of the bytes, a decoded picture is
// within the size limit, has exactly its pixels, and the two modes agree on them.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "platform/pictures.h"
#include "render/font.h"

namespace {

void CheckPicture(const Image& picture) {
    if (picture.width < 1 || picture.height < 1 || picture.width > MaxPictureSide || picture.height > MaxPictureSide)
        __builtin_trap();
    if (picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) __builtin_trap();
}

bool SamePicture(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Image hole, own;
    const bool decoded = DecodePngMemory(data, size, PictureBlackIsHole, hole);
    if (DecodePngMemory(data, size, PictureOwnAlpha, own) != decoded) __builtin_trap();
    if (decoded) {
        CheckPicture(hole);
        CheckPicture(own);
        if (hole.width != own.width || hole.height != own.height) __builtin_trap();
        for (std::size_t i = 0; i < hole.rgba.size(); i += 4) {
            // Black is a hole and everything else opaque; the colours are the file's in both modes.
            const bool black = hole.rgba[i] == 0 && hole.rgba[i + 1] == 0 && hole.rgba[i + 2] == 0;
            if (hole.rgba[i + 3] != (black ? 0 : 255)) __builtin_trap();
            if (std::memcmp(&hole.rgba[i], &own.rgba[i], 3) != 0) __builtin_trap();
        }
    }

    // From a file: the same picture as from memory. (The file is made and removed for each input:
    // libFuzzer ends without running exit handlers.)
    char path[] = "/tmp/qb-png-fuzz-XXXXXX";
    const int fd = mkstemp(path);
    if (fd >= 0) {
        close(fd);
        if (FILE* file = std::fopen(path, "wb")) {
            std::fwrite(data, 1, size, file);
            std::fclose(file);
            Image fromFile;
            if (DecodePngFile(path, PictureOwnAlpha, fromFile) != decoded) __builtin_trap();
            if (decoded && !SamePicture(fromFile, own)) __builtin_trap();
        }
        unlink(path);
    }

    // As a font's atlas, after one glyph record and the end mark: the font loads exactly when
    // the picture decodes, and the glyph's texture corners are divided by the atlas's size.
    static const unsigned char head[] = {0x54, 0x83, 0x7C, 0x31, 0x2E, 0x30, 0x30, 0x7C,
                                         65, 0, 1, 0, 2, 0, 12, 0, 14, 0, 3, 0, 4, 0, 5, 0, 6, 0,
                                         0, 0};
    std::vector<unsigned char> font(head, head + sizeof head);
    font.insert(font.end(), data, data + size);
    FakePlatformReset();
    ResetFonts();
    BitmapFont* loaded = LoadFontFromMemory(MainFont, font.data(), font.size());
    if ((loaded != nullptr) != decoded) __builtin_trap();
    if (loaded) {
        const GlyphEntry& a = loaded->Glyphs[65];
        if (!a.Defined || a.U0 != 3.0f / static_cast<float>(own.width) ||
            a.V1 != 10.0f / static_cast<float>(own.height))
            __builtin_trap();
        if (QuadWidth(loaded->AtlasQuad) != own.width || QuadHeight(loaded->AtlasQuad) != own.height) __builtin_trap();
    }
    return 0;
}
