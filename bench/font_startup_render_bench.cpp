// SPDX-License-Identifier: GPL-3.0-or-later
// The font's share of start-up on the real renderer (offscreen without a display): reading and
// decoding the font file into its atlas texture, and the first frame that draws text with it,
// when every glyph the frame needs is first sampled from the new texture.
//   font_startup_render_bench [FONT ...]   (default: the game folder's Helv20.tf)
// Give an older font file beside the new one to compare the two on the same renderer.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/reset.h"
#include "platform/fake/fake_reset.h"
#include "platform/video.h"
#include "render/font.h"
#include "render/text.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A frame of the texts a game screen shows: the score line, a question on the blackboard, four
// answers and a report card, in English and in the other scripts the font draws.
void DrawTextFrame() {
    BeginQuads();
    ClearFrame(0);
    DrawText(MainFont, 4, 8, "Score: 1200", 255, 0xFFFFFF, 1.2f, FontDefault);
    DrawTextWrapped(MainFont, 32, 548, "In which country is Mount Fuji? Think about the map on the revision page.",
                    320, 255, 0xFFFFFF, 1.2f, FontDefault);
    for (const char* answer : {"Japan", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xCE\x96\xCF\x89\xCE\xAE",
                               "\xD0\x90\xD0\xBD\xD0\xB4\xD1\x80\xD1\x96\xD0\xB9"})
        DrawText(MainFont, 600, 600, answer, 255, 0x202020, 1.0f, FontDefault);
    DrawTextWrapped(MainFont, 342, 184, "Name: Ann;Questions Complete: 20/20;Correct: 20;Accuracy: 100%", 360, 255,
                    0x442222, 1.2f, FontDefault);
    EndQuads();
    PresentFrame();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::vector<std::string> fonts;
    for (int i = 1; i < argc; ++i) fonts.push_back(argv[i]);
    if (fonts.empty()) fonts.push_back(std::string(QB_GAME_DIR) + "/Helv20.tf");
    ResetFakeInput();
    ResetFakeClock();
    ResetFakeSound();
    ResetFakeMessages();
    ResetFakeNativeWindow();
    if (!OpenGameWindow("font bench", 1024, 768) || !OpenDrawingSurface(true, 1024, 768, "font bench")) {
        std::fprintf(stderr, "no drawing surface\n");
        return 1;
    }
    const int runs = 15;
    for (const std::string& path : fonts) {
        std::vector<double> load, frame;
        std::size_t glyphs = 0;
        for (int run = 0; run < runs; ++run) {
            ResetFonts();
            const auto start = Clock::now();
            BitmapFont* font = LoadFont(MainFont, path);
            const auto loaded = Clock::now();
            if (!font) {
                std::fprintf(stderr, "%s cannot be loaded\n", path.c_str());
                return 1;
            }
            DrawTextFrame();
            load.push_back(Ms(loaded - start));
            frame.push_back(Ms(Clock::now() - loaded));
            glyphs = static_cast<std::size_t>(std::count_if(font->Glyphs.begin(), font->Glyphs.end(),
                                                            [](const GlyphEntry& g) { return g.Defined; }));
        }
        std::sort(load.begin(), load.end());
        std::sort(frame.begin(), frame.end());
        std::printf("%s: %zu glyph entries; load %.1f ms (median of %d, best %.1f), first frame %.1f ms (median, "
                    "best %.1f); together %.1f ms\n",
                    path.c_str(), glyphs, load[runs / 2], runs, load.front(), frame[runs / 2], frame.front(),
                    load[runs / 2] + frame[runs / 2]);
    }
    ResetFonts();
    CloseVideo();
    return 0;
}
