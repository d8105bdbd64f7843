// SPDX-License-Identifier: GPL-3.0-or-later
// Every frame of the snapshot scenes (tools/snapshot/scenes: the hub, every game in motion, a
// revision page, the report card) drawn by the real renderer the plain way (every quad whole,
// as asked for) and the planned way (hidden parts left out, solid squares copied, the kept
// layer) gives the very same pixels, in a 1024 x 768 window and letterboxed into 1920 x 1080.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/pictures.h"
#include "platform/sdl/sdl_video.h"
#include "play.h"
#include "script.h"

namespace {

struct Output {
    const char* name;
    int width, height;   // 0 x 0: the window is the surface's size
};
const Output Outputs[] = {{"window", 0, 0}, {"letterboxed", 1920, 1080}};

struct Case {
    std::string scene;   // a script's file name without ".txt"
    int output;          // index into Outputs
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.scene << " " << Outputs[c.output].name; }

std::string ScenesFolder() { return std::string(QB_SOURCE_DIR) + "/tools/snapshot/scenes"; }

std::vector<Case> Cases() {
    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(ScenesFolder()))
        if (entry.path().extension() == ".txt") scenes.push_back(entry.path().stem().string());
    std::sort(scenes.begin(), scenes.end());
    std::vector<Case> cases;
    for (const std::string& scene : scenes)
        for (int output = 0; output < 2; ++output) cases.push_back({scene, output});
    return cases;
}

// What the frame check has seen so far in the running case.
struct Seen {
    std::string where;   // the script line being played
    int frames = 0;
    int differing = 0;   // frames with any pixel different
    std::string first;   // the first difference, described
} SeenSoFar;

void SavePicture(const std::vector<unsigned char>& bgra, int width, int height, const std::string& path) {
    Image picture;
    picture.width = width;
    picture.height = height;
    picture.rgba = bgra;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) std::swap(picture.rgba[i], picture.rgba[i + 2]);
    EncodePngFile(path, picture);
}

void CompareFrame(const std::vector<unsigned char>& plain, const std::vector<unsigned char>& planned, int width,
                  int height) {
    ++SeenSoFar.frames;
    if (plain.size() != planned.size() || plain.size() != static_cast<std::size_t>(width) * height * 4) {
        if (SeenSoFar.differing++ == 0) SeenSoFar.first = SeenSoFar.where + ": the two pictures differ in size";
        return;
    }
    long long pixels = 0;
    int firstX = -1, firstY = -1;
    for (std::size_t i = 0; i < plain.size(); i += 4) {
        if (plain[i] == planned[i] && plain[i + 1] == planned[i + 1] && plain[i + 2] == planned[i + 2] &&
            plain[i + 3] == planned[i + 3])
            continue;
        if (pixels++ == 0) {
            firstX = static_cast<int>(i / 4 % static_cast<std::size_t>(width));
            firstY = static_cast<int>(i / 4 / static_cast<std::size_t>(width));
        }
    }
    if (pixels == 0 || SeenSoFar.differing++ > 0) return;
    const std::string stem = testing::TempDir() + "same_pixels_frame" + std::to_string(SeenSoFar.frames);
    SavePicture(plain, width, height, stem + "_plain.png");
    SavePicture(planned, width, height, stem + "_planned.png");
    const std::size_t at = (static_cast<std::size_t>(firstY) * width + firstX) * 4;
    std::ostringstream text;
    text << SeenSoFar.where << ", frame " << SeenSoFar.frames << ": " << pixels << " pixels differ, the first at ("
         << firstX << ", " << firstY << "): plain " << int(plain[at + 2]) << "," << int(plain[at + 1]) << ","
         << int(plain[at]) << "," << int(plain[at + 3]) << ", planned " << int(planned[at + 2]) << ","
         << int(planned[at + 1]) << "," << int(planned[at]) << "," << int(planned[at + 3]) << " (RGBA); pictures in "
         << stem << "_plain.png and _planned.png";
    SeenSoFar.first = text.str();
}

class SamePixels : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(QB_GAME_DIR) + "/graph/BG1.png"))
            GTEST_SKIP() << "the forge has not drawn the game's pictures";
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    void TearDown() override {
        CheckEachFrame(nullptr);
        SetWindowOutputSize(0, 0);
    }
};

TEST_P(SamePixels, EveryFrameOfTheSceneIsTheSameDrawnPlainlyAndPlanned) {
    const Case& c = GetParam();
    std::ifstream file(ScenesFolder() + "/" + c.scene + ".txt");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<ScriptCommand> script;
    std::string error;
    ASSERT_TRUE(ReadScript(text.str(), script, error)) << error;

    const Output& output = Outputs[c.output];
    SetWindowOutputSize(output.width, output.height);
    ASSERT_TRUE(StartScriptedGame(QB_GAME_DIR));
    DrawPlainly(false);
    SkipUnchangedFrames(false);   // still frames too: they are the ones the kept layer serves
    SeenSoFar = Seen{};
    CheckEachFrame(CompareFrame);
    // Every frame of every command is compared, but of a long wait only the frames around its
    // start and end and every eighth one between (every sixteenth letterboxed): drawing a frame
    // twice and reading both back is slow, and what changes the drawing comes with the commands.
    ScriptCommand oneFrame;
    oneFrame.verb = "wait";
    oneFrame.words = {"1"};
    for (const ScriptCommand& command : script) {
        SeenSoFar.where = c.scene + ".txt line " + std::to_string(command.line);
        if (command.verb != "wait") {
            ASSERT_TRUE(PlayScriptCommand(command, nullptr)) << SeenSoFar.where << ": the game ended";
            continue;
        }
        const int frames = std::atoi(command.words[0].c_str()), every = output.width > 0 ? 16 : 8;
        for (int f = 0; f < frames; ++f) {
            CheckEachFrame(f < 4 || f >= frames - 4 || f % every == 0 ? CompareFrame : nullptr);
            ASSERT_TRUE(PlayScriptCommand(oneFrame, nullptr)) << SeenSoFar.where << ": the game ended";
        }
        CheckEachFrame(CompareFrame);
    }
    CheckEachFrame(nullptr);
    ShutDownGame();

    EXPECT_GT(SeenSoFar.frames, 40) << "the scene's frames were compared";
    EXPECT_EQ(SeenSoFar.differing, 0) << SeenSoFar.differing << " of " << SeenSoFar.frames
                                      << " frames differ; the first: " << SeenSoFar.first;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SamePixels, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.scene + "_" + Outputs[info.param.output].name;
                         });

}  // namespace
