// SPDX-License-Identifier: GPL-3.0-or-later
#include "atlas_png.h"

#include <png.h>

namespace {

// libpng's write callback: appends each chunk of encoded bytes to the vector set as the I/O
// pointer.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Nothing to flush, as the bytes go straight into memory.
void NoFlush(png_structp) {}

}  // namespace

bool EncodeWhiteAlphaPng(int width, int height, const std::vector<unsigned char>& coverage, std::vector<unsigned char>& png) {
    png.clear();
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!writer) return false;
    png_infop info = png_create_info_struct(writer);
    // libpng reports errors by jumping back here; the structs are freed and false returned, and
    // png may then hold a partial stream.
    if (!info || setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return false;
    }
    png_set_write_fn(writer, &png, AppendBytes, NoFlush);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_GRAY_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    // Grey is 255 in every pixel and only the alpha bytes change, so each row is white with
    // coverage as its opacity; coverage must hold width·height bytes, row by row.
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 2, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) row[2 * static_cast<std::size_t>(x) + 1] = coverage[static_cast<std::size_t>(y) * width + x];
        png_write_row(writer, row.data());
    }
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return true;
}
