// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the text procedures the question panel calls every frame: DrawTextWrapped on a
// 300-character question whose breaks are already settled, and TextWidth; then the same for a
// question of 300 characters in Russian, two bytes each in UTF-8, when the font has Cyrillic.
// Uses the font file given as its argument, else the game's "Helv20.tf" when the forge has built
// it, else a font made here.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "platform/pictures.h"
#include "render/font.h"
#include "render/text.h"

namespace {

// Writes the low 16 bits of v, low byte first: 300 becomes 0x2C then 0x01.
void AppendInt16(std::vector<unsigned char>& out, int v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

// Every printable code, 10 wide (the space 5), on a 256 x 256 atlas.
std::vector<unsigned char> MadeFont() {
    std::vector<unsigned char> bytes = {0x54, 0x83, 0x7C, 0x31, 0x2E, 0x30, 0x30, 0x7C};
    // One nine-value record per code from 32 to 255, 224 records in all; the sixth and seventh
    // values place each code's 16 x 16 cell on the atlas, so code 65 sits at (16, 64).
    for (int code = 32; code < 256; ++code) {
        int advance = code == ' ' ? 5 : 10;
        for (int v : {code, 0, 3, advance, 15, (code % 16) * 16, (code / 16) * 16, 9, 16}) AppendInt16(bytes, v);
    }
    // A single zero value follows the last record, before the atlas bytes.
    AppendInt16(bytes, 0);
    Image atlas;
    atlas.width = atlas.height = 256;
    // Every byte is 255, so every cell of the atlas is opaque white.
    atlas.rgba.assign(256 * 256 * 4, 255);
    std::string path = (std::filesystem::temp_directory_path() / "qb_text_bench_atlas.png").string();
    // The picture goes through a file so its PNG bytes can be appended after the glyph table; the
    // file is read before it is removed.
    EncodePngFile(path, atlas);
    std::ifstream in(path, std::ios::binary);
    bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

std::string Question() {
    const std::string words =
        "Which of these animals lives in the sea, breathes air through a blowhole on the top of its head, "
        "sings long songs to other members of its family, and can grow longer than a school bus? Think about "
        "what you read on the revision page, then steer to the gem of the right colour before time runs out. ";
    std::string text;
    while (text.size() < 300) text += words;
    return text.substr(0, 300);
}

// The same length in characters, in Russian.
std::string RussianQuestion() {
    const std::string words =
        "\xD0\x9A\xD0\xB0\xD0\xBA\xD0\xBE\xD0\xB5 \xD0\xB8\xD0\xB7 \xD1\x8D\xD1\x82\xD0\xB8\xD1\x85 "
        "\xD0\xB6\xD0\xB8\xD0\xB2\xD0\xBE\xD1\x82\xD0\xBD\xD1\x8B\xD1\x85 \xD0\xB6\xD0\xB8\xD0\xB2\xD1\x91\xD1\x82 "
        "\xD0\xB2 \xD0\xBC\xD0\xBE\xD1\x80\xD0\xB5, \xD0\xB4\xD1\x8B\xD1\x88\xD0\xB8\xD1\x82 "
        "\xD0\xB2\xD0\xBE\xD0\xB7\xD0\xB4\xD1\x83\xD1\x85\xD0\xBE\xD0\xBC \xD0\xB8 \xD0\xBF\xD0\xBE\xD1\x91\xD1\x82 "
        "\xD0\xB4\xD0\xBB\xD0\xB8\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5 \xD0\xBF\xD0\xB5\xD1\x81\xD0\xBD\xD0\xB8? ";
    std::string text;
    std::size_t characters = 0;
    // The outer loop restarts the sentence from its start whenever one pass ends before 300
    // characters.
    while (characters < 300) {
        for (std::size_t i = 0; i < words.size() && characters < 300; ++i) {
            text += words[i];
            // A character is counted at its first byte.
            if ((static_cast<unsigned char>(words[i]) & 0xC0) != 0x80) ++characters;
            while (i + 1 < words.size() && (static_cast<unsigned char>(words[i + 1]) & 0xC0) == 0x80) text += words[++i];
        }
    }
    return text;
}

template <typename Work>
double MicrosecondsPerCall(int calls, Work work) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) work();
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    // The average includes whatever the work does besides the call being timed, such as clearing
    // the recorded draws.
    return spent.count() / calls;
}

// The panel's question box: 320 pixels at scale 1.2.
void Measure(const char* language, std::string text) {
    const float width = 320, scale = 1.2f;
    FakeDraws().clear();
    auto settleStart = std::chrono::steady_clock::now();
    int settlingCalls = 0;
    // DrawTextWrapped returns the text with its break marks, and the loop feeds it back until a
    // call returns it unchanged, at most 20 calls; if the first call adds marks and the second
    // changes nothing, settlingCalls ends at 2.
    for (std::string previous; previous != text && settlingCalls < 20; ++settlingCalls) {
        previous = text;
        text = DrawTextWrapped(MainFont, 32, 600, text, width, 255, 0xFFFFFF, scale, FontDefault);
    }
    std::chrono::duration<double, std::micro> settling = std::chrono::steady_clock::now() - settleStart;
    std::size_t glyphsPerCall = 0;
    FakeDraws().clear();
    // One more draw of the settled text, on a cleared record, counts the glyph quads a single call
    // draws.
    DrawTextWrapped(MainFont, 32, 600, text, width, 255, 0xFFFFFF, scale, FontDefault);
    glyphsPerCall = FakeQuadDraws().size();

    const int calls = 20000;
    double wrapped = MicrosecondsPerCall(calls, [&] {
        FakeDraws().clear();
        DrawTextWrapped(MainFont, 32, 600, text, width, 255, 0xFFFFFF, scale, FontDefault);
    });
    // Adding each width into a volatile keeps the calls from being dropped; TextWidth gets ten
    // times as many calls, 200000.
    volatile int sink = 0;
    double measured = MicrosecondsPerCall(calls * 10, [&] { sink = sink + TextWidth(MainFont, text, scale); });
    double line = MicrosecondsPerCall(calls, [&] {
        FakeDraws().clear();
        DrawText(MainFont, 32, 600, text, 255, 0xFFFFFF, scale, FontDefault);
    });

    std::printf("%s question: %zu bytes after settling, %zu glyph quads per call\n", language, text.size(),
                glyphsPerCall);
    // The last settling call changed nothing, so it is left out of the count of calls that
    // inserted marks.
    std::printf("settling: %d call(s) inserted marks, one more found nothing to change; %.1f us in all\n",
                settlingCalls - 1, settling.count());
    std::printf("DrawTextWrapped (settled, fake platform recording included): %.2f us per call\n", wrapped);
    std::printf("DrawText of the same text as one line:                      %.2f us per call\n", line);
    std::printf("TextWidth of the same text:                                  %.3f us per call\n", measured);
}

}  // namespace

int main(int argc, char** argv) {
    FakePlatformReset();
    ResetFonts();
    // A font named on the command line takes the place of the game's font; if loading either one
    // fails, a font is built in memory instead and the label changes to match.
    std::string gameFont = argc > 1 ? argv[1] : std::string(QB_GAME_DIR) + "/Helv20.tf";
    const char* source = argc > 1 ? argv[1] : "Helv20.tf";
    if (!LoadFont(MainFont, gameFont)) {
        std::vector<unsigned char> bytes = MadeFont();
        LoadFontFromMemory(MainFont, bytes.data(), bytes.size());
        source = "a font made in memory";
    }
    // A font that loads from neither the file nor memory leaves nothing to measure.
    if (!FindFont(MainFont)) {
        std::printf("no font could be loaded\n");
        return 1;
    }

    std::printf("font: %s\n", source);
    Measure("English", Question());
    // The Russian measure runs only when the loaded font defines this glyph code.
    if (FindGlyph(*FindFont(MainFont), 0x436).Defined) Measure("Russian", RussianQuestion());
    return 0;
}
