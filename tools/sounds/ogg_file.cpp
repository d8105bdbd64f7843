// SPDX-License-Identifier: GPL-3.0-or-later
#include "ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace {

// Succeeds only when both the page header and its body are written in full, header first, since a
// page on disk is its header bytes followed by its body bytes.
bool WritePage(std::FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
               static_cast<std::size_t>(page.body_len);
}

}  // namespace

// Reads music.left.size() frames from each channel, so music.right must hold at least that many
// samples; returns false if the file cannot be opened, the quality is rejected, or any page write
// or the close fails.
bool WriteOggVorbis(const std::string& path, const StereoLoop& music, float quality) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = true;

    vorbis_info info;
    vorbis_info_init(&info);
    // On a rejected setting only the info and the open file exist so far, so only they are
    // released.
    if (vorbis_encode_init_vbr(&info, 2, SampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Quillbrook Rizizer theme");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x51425249);  // fixed serial number
    ogg_page page;
    ogg_packet packet;

    {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream, &id);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // The headers end on a page of their own, as decoders expect.
        while (ogg_stream_flush(&stream, &page) != 0) ok = ok && WritePage(file, page);
    }

    const std::size_t total = music.left.size();
    const std::size_t chunk = 4096;
    std::size_t done = 0;
    bool finished = false;
    while (!finished) {
        // At most 4096 frames a pass: e.g. 100000 frames give 24 full chunks, one of 1696, then a
        // pass with count 0 that tells the encoder the input has ended.
        const std::size_t count = std::min(chunk, total - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(music.left.begin() + static_cast<std::ptrdiff_t>(done), count, buffer[0]);
            std::copy_n(music.right.begin() + static_cast<std::ptrdiff_t>(done), count, buffer[1]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        // Drains every block the encoder can form from the input so far before more input is fed.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    // Once a write fails, the short circuit skips later pages, yet encoding still
                    // runs to the end so every structure is cleared below.
                    ok = ok && WritePage(file, page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // After the end-of-stream call everything has been drained, so the loop stops even if no
        // page carried the end flag.
        if (count == 0) finished = true;
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose runs before ok is tested, so the file is always closed, and a failed close also makes
    // the result false.
    ok = std::fclose(file) == 0 && ok;
    return ok;
}
