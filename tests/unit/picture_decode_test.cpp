// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files with damaged sizes and chunk lengths are refused, and the limits that refuse them
// leave every picture that can really exist alone: the largest side, text chunks of ordinary
// size, and pictures packed as tightly as deflate can pack them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pictures.h"
#include "temp_folder.h"

namespace {

using Bytes = std::string;

std::uint32_t Crc32(const Bytes& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

Bytes BigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A chunk whose length field may claim more than its data.
Bytes Chunk(const Bytes& type, const Bytes& data, std::uint32_t claimedLength) {
    return BigEndian(claimedLength) + type + data + BigEndian(Crc32(type + data));
}
Bytes Chunk(const Bytes& type, const Bytes& data) { return Chunk(type, data, static_cast<std::uint32_t>(data.size())); }

// A zlib stream of stored (uncompressed) blocks.
Bytes Stored(const Bytes& raw) {
    Bytes out = "\x78\x01";
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(n & 0xFF);
        out += static_cast<char>(n >> 8);
        out += static_cast<char>(~n & 0xFF);
        out += static_cast<char>((~n >> 8) & 0xFF);
        out += raw.substr(at, n);
        at += n;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return out + BigEndian((b << 16) | a);
}

// An 8-bit grey PNG of the given size whose pixel rows are `rows` (filter bytes included),
// with extra chunks before the pixels.
Bytes GreyPng(std::uint32_t width, std::uint32_t height, const Bytes& rows, const Bytes& extra = "") {
    Bytes header = BigEndian(width) + BigEndian(height) + Bytes("\x08\x00\x00\x00\x00", 5);
    return Bytes("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + extra + Chunk("IDAT", Stored(rows)) +
           Chunk("IEND", "");
}

Bytes Rows(std::uint32_t width, std::uint32_t height) {
    Bytes rows;
    for (std::uint32_t y = 0; y < height; ++y) rows += Bytes(1, '\0') + Bytes(width, static_cast<char>(40 + y));
    return rows;
}

bool Decodes(const Bytes& file, Image& out) {
    return DecodePngMemory(reinterpret_cast<const unsigned char*>(file.data()), file.size(), PictureOwnAlpha, out);
}

TEST(PictureDecode, DamagedSizesAndChunkLengthsAreRefused) {
    const struct {
        const char* what;
        Bytes file;
    } damaged[] = {
        {"4096 x 4096 claimed, one row given", GreyPng(4096, 4096, Rows(4096, 1))},
        {"4096 x 4096 claimed, a few bytes given", GreyPng(4096, 4096, Bytes(1, '\0'))},
        {"4 x 64 claimed, one row given", GreyPng(4, 64, Rows(4, 1))},
        {"a side of 4097", GreyPng(4097, 1, Rows(4097, 1))},
        {"a text chunk claiming 1.6 GB",
         GreyPng(2, 2, Rows(2, 2), Chunk("tEXt", Bytes("Comment\0fuzz", 12), 1619132428u))},
        {"a text chunk claiming 9 MB", GreyPng(2, 2, Rows(2, 2), Chunk("tEXt", Bytes("Comment\0a", 9), 9u << 20))},
    };
    for (const auto& c : damaged) {
        Image out;
        EXPECT_FALSE(Decodes(c.file, out)) << c.what;
        EXPECT_EQ(out.width, 0) << c.what;
    }
}

TEST(PictureDecode, PicturesThatCanExistStillLoad) {
    Image out;
    ASSERT_TRUE(Decodes(GreyPng(4096, 2, Rows(4096, 2)), out));
    EXPECT_EQ(out.width, 4096);
    EXPECT_EQ(out.rgba[4 * 4096 + 1], 41);

    // Metadata of an ordinary size (an editor's XMP packet, a profile) is no reason to refuse.
    const Bytes text = Bytes("XML:com.adobe.xmp\0", 18) + Bytes(300 * 1024, 'x');
    ASSERT_TRUE(Decodes(GreyPng(3, 2, Rows(3, 2), Chunk("tEXt", text)), out));
    EXPECT_EQ(out.width, 3);
    EXPECT_EQ(out.height, 2);

    // A plain picture packs about a thousand to one, close to the most deflate can do;
    // a file that small for its size is still read.
    Image plain;
    plain.width = plain.height = 2048;
    plain.rgba.assign(2048u * 2048u * 4u, 0);
    TempFolder folder;
    ASSERT_TRUE(EncodePngFile(folder.Path("plain.png"), plain));
    const auto fileSize = std::filesystem::file_size(folder.Path("plain.png"));
    EXPECT_LT(fileSize * 500, plain.rgba.size()) << "the picture is not packed tightly enough to test the limit";
    ASSERT_TRUE(DecodePngFile(folder.Path("plain.png"), PictureBlackIsHole, out));
    EXPECT_EQ(out.width, 2048);
    EXPECT_EQ(out.height, 2048);
}

}  // namespace
