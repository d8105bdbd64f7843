// SPDX-License-Identifier: GPL-3.0-or-later
// The answers' numbers as the child sees them: each game's scene drawn by the real renderer
// with the built pictures, read back, and each gem's number found in its pixels at the gem,
// upright, the number of the gem's own colour; none at the bomb, and none with the numbers off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/random.h"
#include "app/reset.h"
#include "app/rounding.h"
#include "app/screen.h"
#include "games/answer_marks.h"
#include "games/boat.h"
#include "games/jumper.h"
#include "games/player.h"
#include "games/robot.h"
#include "games/tokens.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/sdl/sdl_video.h"
#include "platform/video.h"
#include "quiz/screens.h"
#include "render/blend.h"

namespace {

// Where an object stands on the surface: its drawn square, and what it holds (1..4, 0 the bomb).
struct Placed {
    int choice, left, top, size;
};

class AnswerMarksOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::filesystem::exists(std::string(QB_GAME_DIR) + "/graph/mark4.png")) return;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ResetGameState();
        ASSERT_TRUE(InitSprites());
        ASSERT_TRUE(InitQuadDrawing());
        ASSERT_TRUE(OpenGameWindow("answer marks", 1024, 768));
        ASSERT_TRUE(OpenDrawingSurface(true, 1024, 768, "answer marks"));
        SkipUnchangedFrames(false);
        SetWorkingFolder(QB_GAME_DIR);
        LoadPictures();
        for (int k = 1; k <= 4; ++k)
            ASSERT_TRUE(DecodePngFile("graph\\mark" + std::to_string(k) + ".png", PictureOwnAlpha, Marks[k]));
        Ready = true;
    }
    static void TearDownTestSuite() {
        if (Ready) CloseVideo();
        SetWorkingFolder("");
    }
    void SetUp() override {
        if (!Ready) GTEST_SKIP() << "the forge has not drawn the game's pictures";
        ShowAnswerMarks = 1;
    }

    // Game n's scene with the four answers (and the bomb of games 3 and 4) in play, laid out
    // apart so that nothing else covers them; the kid, the robot, the boat and the creatures
    // stand aside. The gems keep the angles the game gave them.
    static std::vector<Placed> SetScene(int n) {
        SeedRandom(7);
        EnterScreen(n);
        std::vector<Placed> placed;
        if (n == 1) {
            PlayerX = BatX = ZombieX = -600;
            for (int k = 1; k <= 4; ++k) placed.push_back({k, GemX[k], GemY[k], 64});
        } else if (n == 2 || n == 4) {
            const int size = n == 2 ? 64 : 72;
            int gem = 0;
            for (int t = 1; t <= TokenCount; ++t) {
                Token& token = Tokens[t];
                if (token.Kind == 0 && n == 2) {   // rocks drift elsewhere
                    token.X = -600;
                    continue;
                }
                token.X = 150.0f + 180.0f * gem++;
                token.Y = 200;
                if (token.Kind >= 1) placed.push_back({token.Kind, Round(token.X - size / 2), 200 - size / 2, size});
                else placed.push_back({0, Round(token.X - 36), 200 - 36, 86});   // the bomb, from its gem's place
            }
            BoatX = -600;
        } else {
            PlayerX = -600;
            for (int j = 0; j <= 4; ++j) {
                ClawX[j] = 40.0f + 190.0f * j;
                ClawY[j] = -20;
                if (j == 0) placed.push_back({0, Round(ClawX[0] + 67), 160, 86});
                else placed.push_back({j, Round(ClawX[j] + 78), 160, 64});
            }
        }
        return placed;
    }

    static std::vector<unsigned char> DrawnPixels() {
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(BeginQuads());
        CurrentBlend = -1;
        SetBlend(0);
        ClearFrame(0);
        DrawScreen();
        SetBlend(0);
        EndQuads();
        EXPECT_TRUE(ReadFramePixels(pixels, w, h));
        EXPECT_EQ(w, 1024);
        EXPECT_EQ(h, 768);
        return pixels;
    }

    // The share of number k's solid pixels found on screen, unchanged, with the picture's
    // top-left corner at (x, y).
    static double Match(const std::vector<unsigned char>& screen, int k, int x, int y) {
        const Image& mark = Marks[k];
        int solid = 0, found = 0;
        for (int my = 0; my < mark.height; ++my)
            for (int mx = 0; mx < mark.width; ++mx) {
                const unsigned char* m = &mark.rgba[(static_cast<std::size_t>(my) * mark.width + mx) * 4];
                const int sx = x + mx, sy = y + my;
                if (m[3] != 255 || sx < 0 || sy < 0 || sx >= 1024 || sy >= 768) continue;
                ++solid;
                const unsigned char* s = &screen[(static_cast<std::size_t>(sy) * 1024 + sx) * 4];
                if (std::abs(s[0] - m[0]) <= 6 && std::abs(s[1] - m[1]) <= 6 && std::abs(s[2] - m[2]) <= 6) ++found;
            }
        return solid ? static_cast<double>(found) / solid : 0.0;
    }

    static bool Ready;
    static Image Marks[5];
};
bool AnswerMarksOnScreen::Ready = false;
Image AnswerMarksOnScreen::Marks[5];

TEST_F(AnswerMarksOnScreen, EachGemShowsItsOwnNumberAndTheBombNone) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(testing::Message() << "game " << n);
        const std::vector<Placed> placed = SetScene(n);
        ASSERT_EQ(placed.size(), n >= 3 ? 5u : 4u);
        const std::vector<unsigned char> screen = DrawnPixels();
        for (const Placed& p : placed) {
            SCOPED_TRACE(testing::Message() << "object " << p.choice << " at " << p.left << ", " << p.top);
            const int x = p.left + (p.size - 36) / 2, y = p.top + (p.size - 36) / 2;
            for (int k = 1; k <= 4; ++k) {
                const double share = Match(screen, k, x, y);
                if (k == p.choice) {
                    EXPECT_GT(share, 0.97) << "its own number, upright, at its middle";
                } else {
                    EXPECT_LT(share, 0.6) << "not the number " << k;
                }
            }
        }
    }
}

TEST_F(AnswerMarksOnScreen, NumbersOffLeaveTheGemsBare) {
    ShowAnswerMarks = 0;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(testing::Message() << "game " << n);
        const std::vector<Placed> placed = SetScene(n);
        const std::vector<unsigned char> screen = DrawnPixels();
        for (const Placed& p : placed)
            for (int k = 1; k <= 4; ++k)
                EXPECT_LT(Match(screen, k, p.left + (p.size - 36) / 2, p.top + (p.size - 36) / 2), 0.6);
    }
}

}  // namespace
