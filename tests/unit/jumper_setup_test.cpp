// SPDX-License-Identifier: GPL-3.0-or-later
// Game 1's set-up (layouts and gem places over many seeds) and its drawing order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/catalogue.h"
#include "app/random.h"
#include "app/reset.h"
#include "games/jumper.h"
#include "draw_order_support.h"
#include "platform/fake/fake_platform.h"
#include "quiz/judgement.h"
#include "render/blend.h"
#include "render/mirror.h"

namespace {

// Fixture for the jumper tests. It resets the fake platform, the game state and the jumper, then
// creates the quads the tests compare draws and corners against. Sizes matter: bats are 80,
// zombies 110, and the walking and dead pictures 160, which is where the mirroring checks below
// get their widths.
class JumperSetUp : public ::testing::Test {
protected:
    void SetUp() override {
        FakePlatformReset();
        ResetGameState();
        ResetJumper();
        Bg1Quad = FakeCreateQuad(1024, 768);
        PlatQuad = FakeCreateQuad(200, 128);
        VinesQuad = FakeCreateQuad(140, 140);
        // Gems, bats and zombies are indexed from 1, with index 0 unused; the walk frames start at
        // 0.
        for (int k = 1; k <= 4; ++k) GemQuad[k] = FakeCreateQuad(64, 64);
        for (int i = 1; i <= 4; ++i) BatQuad[i] = FakeCreateQuad(80, 80);
        for (int i = 1; i <= 9; ++i) ZombieQuad[i] = FakeCreateQuad(110, 110);
        for (int i = 0; i <= 7; ++i) WalkQuad[i] = FakeCreateQuad(160, 160);
        DeadQuad = FakeCreateQuad(160, 160);
    }
};

// The column that holds a platform gem, or 0 when x is no platform gem's place.
int GemColumn(int gemX) {
    // Each platform gem sits 68 pixels right of its column's left edge, and the two end columns
    // pull it 50 pixels inward. So column 1 expects JumperColumnLeft(1) + 118 and column 6 expects
    // JumperColumnLeft(6) + 18.
    for (int m = 1; m <= 6; ++m) {
        int x = JumperColumnLeft(m) + 68;
        if (m == 1) x += 50;
        if (m == 6) x -= 50;
        if (x == gemX) return m;
    }
    return 0;
}

// Each row's layout entries must be 0 or 1, where 1 is a gap because gems may sit only on 0. No
// two neighbouring columns may both be gaps, so a row has at most three gaps, at 1, 3, 5 or 2, 4,
// 6.
TEST_F(JumperSetUp, LayoutsAndGemPlacesHoldTheirRulesOverManySeeds) {
    // These counters show that the rare cases actually came up across the seeds, not only that
    // they were allowed.
    int rowsWithThreeGaps = 0, groundGemsLeft = 0, groundGemsRight = 0, scenesWithTwoGemsOnOneSide = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        // On failure the seed is printed, so SeedRandom with that value replays the failing
        // layout.
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        JumperEnter();
        for (int row = 1; row <= 2; ++row) {
            int gaps = 0;
            for (int m = 1; m <= 6; ++m) {
                ASSERT_TRUE(PlatformLayout[row][m] == 0 || PlatformLayout[row][m] == 1);
                gaps += PlatformLayout[row][m];
                if (m > 1) {
                    ASSERT_FALSE(PlatformLayout[row][m] == 1 && PlatformLayout[row][m - 1] == 1) << "row " << row;
                }
            }
            if (gaps == 3) ++rowsWithThreeGaps;
        }
        std::vector<int> ground;
        // Indexed [row][column], with rows 1..2 and columns 1..6; index 0 is unused in both, hence
        // 3 by 7.
        bool cellTaken[3][7] = {};
        for (int k = 1; k <= 4; ++k) {
            if (GemY[k] == 455) {
                ASSERT_GE(GemX[k], 50);
                ASSERT_LE(GemX[k], 1024 - 50);
                // The band from 332 to 692 around the centre is kept clear. With the edge rule
                // this leaves 50..332 or 692..974.
                ASSERT_TRUE(GemX[k] <= 512 - 180 || GemX[k] >= 512 + 180) << "gem " << k << " at " << GemX[k];
                // Checked against every ground gem placed so far. For example, 200 and 299 fail,
                // while 200 and 300 pass.
                for (int other : ground) ASSERT_GE(std::abs(GemX[k] - other), 100) << "gem " << k;
                ground.push_back(GemX[k]);
                (GemX[k] < 512 ? groundGemsLeft : groundGemsRight)++;
                continue;
            }
            // A gem off the ground is on a platform. Height 115 means the top row (2) and 285 the
            // middle row (1).
            ASSERT_TRUE(GemY[k] == 115 || GemY[k] == 285) << "gem " << k << " at height " << GemY[k];
            const int row = GemY[k] == 115 ? 2 : 1;
            const int m = GemColumn(GemX[k]);
            // 0 means the x matches no column's gem place, so GemColumn found nothing.
            ASSERT_NE(m, 0) << "gem " << k << " at " << GemX[k];
            ASSERT_EQ(PlatformLayout[row][m], 0) << "gem " << k << " over a gap";
            ASSERT_FALSE(cellTaken[row][m]) << "two gems on one platform";
            cellTaken[row][m] = true;
        }
        int left = 0;
        for (int x : ground) left += x < 512;
        // ground.size() - left is the count on the right. Two on one side means the 100-pixel
        // spacing rule had something to check.
        if (left >= 2 || static_cast<int>(ground.size()) - left >= 2) ++scenesWithTwoGemsOnOneSide;
    }
    EXPECT_GT(rowsWithThreeGaps, 0) << "gaps at 1, 3, 5 or 2, 4, 6 must be possible";
    EXPECT_GT(groundGemsLeft, 0);
    EXPECT_GT(groundGemsRight, 0);
    EXPECT_GT(scenesWithTwoGemsOnOneSide, 0) << "the 100-pixel rule must have been put to work";
}

// Everything is dirtied first, so that JumperEnter's resets show. Position, speed, facing,
// directions and frame numbers are reset, while the kid's sprite, frame and all three frame timers
// must survive.
TEST_F(JumperSetUp, StartsTheKidAndCreaturesAfreshButKeepsAnimationClocks) {
    PlayerX = 100;
    PlayerY = 208;
    PlayerVY = 3;
    PlayerFacing = 1;
    PlayerSprite = WalkQuad[4];
    PlayerFrame = 4;
    PlayerFrameTimer = 2.5f;
    ZombieX = 10;
    ZombieGoingRight = 1;
    ZombieFrame = 7;
    ZombieFrameTimer = 3.5f;
    BatGoingRight = 1;
    BatFrame = 3;
    BatFrameTimer = 1.5f;
    // The creatures' quads are mirrored beforehand so the test can see JumperEnter turn them back.
    for (int i = 1; i <= 4; ++i) MirrorQuad(BatQuad[i], 80, 1);
    for (int i = 1; i <= 9; ++i) MirrorQuad(ZombieQuad[i], 110, 1);

    // A fixed seed keeps BatX repeatable; only its range is checked.
    SeedRandom(7);
    JumperEnter();

    EXPECT_FLOAT_EQ(PlayerX, 512);
    EXPECT_FLOAT_EQ(PlayerY, 548);
    EXPECT_FLOAT_EQ(PlayerVY, 0);
    EXPECT_EQ(PlayerFacing, 0);
    EXPECT_FLOAT_EQ(ZombieX, 1024 + 80);
    EXPECT_EQ(ZombieGoingRight, 0);
    EXPECT_EQ(ZombieFrame, 1);
    EXPECT_EQ(BatGoingRight, 0);
    EXPECT_EQ(BatFrame, 1);
    EXPECT_GE(BatX, 0);
    EXPECT_LE(BatX, 1024);
    // Kept from the last scene.
    EXPECT_EQ(PlayerSprite, WalkQuad[4]);
    EXPECT_EQ(PlayerFrame, 4);
    EXPECT_FLOAT_EQ(PlayerFrameTimer, 2.5f);
    EXPECT_FLOAT_EQ(ZombieFrameTimer, 3.5f);
    EXPECT_FLOAT_EQ(BatFrameTimer, 1.5f);
    // Both creatures face left again, unmirrored, at their sizes.
    auto expectFacingLeft = [](int quad, float size) {
        QuadCorner c[4];
        FakeQuadCorners(quad, c);
        EXPECT_FLOAT_EQ(c[0].x, 0);
        EXPECT_FLOAT_EQ(c[1].x, size);
        EXPECT_FLOAT_EQ(c[2].y, size);
    };
    for (int i = 1; i <= 4; ++i) expectFacingLeft(BatQuad[i], 80);
    for (int i = 1; i <= 9; ++i) expectFacingLeft(ZombieQuad[i], 110);
}

// Layout, gems and actors are set by hand without JumperEnter, so the order depends only on these
// values. Columns are drawn left to right from x -100 to 900. Each column draws its ground
// platform at 540, then the middle row at 370 and the top row at 200 where they are not gaps. Any
// vines come just before the platform one pixel below them. Gems follow in index order, including
// one off screen, then the zombie, the bat and the kid last.
TEST_F(JumperSetUp, SceneIsDrawnBackToFront) {
    const int middle[7] = {0, 1, 0, 1, 0, 0, 0};
    const int top[7] = {0, 0, 1, 0, 1, 0, 1};
    for (int m = 1; m <= 6; ++m) {
        PlatformLayout[1][m] = middle[m];
        PlatformLayout[2][m] = top[m];
    }
    const int gemX[5] = {0, 168, 368, -80, 800};
    const int gemY[5] = {0, 285, 115, -80, 455};
    for (int k = 1; k <= 4; ++k) {
        GemX[k] = gemX[k];
        GemY[k] = gemY[k];
    }
    ZombieX = 100.5f;
    ZombieFrame = 3;
    BatX = 42.5f;
    BatFrame = 2;
    PlayerX = 300.5f;
    PlayerY = 400.5f;
    PlayerFacing = 1;
    PlayerSprite = WalkQuad[3];
    QuestionForfeited = 0;
    SetBlend(3);   // whatever the screen before left behind
    // Only this frame's draws are compared.
    FakeDraws().clear();

    JumperDraw();

    ExpectDrawnInOrder({
        {Bg1Quad, 0, 0},
        {PlatQuad, -100, 540}, {PlatQuad, -100, 200},
        {PlatQuad, 100, 540}, {VinesQuad, 100, 369}, {PlatQuad, 100, 370},
        {PlatQuad, 300, 540}, {VinesQuad, 300, 199}, {PlatQuad, 300, 200},
        {PlatQuad, 500, 540}, {VinesQuad, 500, 369}, {PlatQuad, 500, 370},
        {PlatQuad, 700, 540}, {PlatQuad, 700, 370}, {VinesQuad, 700, 199}, {PlatQuad, 700, 200},
        {PlatQuad, 900, 540}, {PlatQuad, 900, 370},
        {GemQuad[1], 168, 285}, {GemQuad[2], 368, 115}, {GemQuad[3], -80, -80}, {GemQuad[4], 800, 455},
        {ZombieQuad[3], 46, 433},    // 45.5 rounds to even
        {BatQuad[2], 2, 255},        // 2.5 rounds to even
        {WalkQuad[3], 226, 242},     // 225.5 and 242.5 round to even
    });
    // Facing left: the kid's picture is mirrored at 160 pixels.
    QuadCorner c[4];
    FakeQuadCorners(WalkQuad[3], c);
    EXPECT_FLOAT_EQ(c[0].x, 160);
    EXPECT_FLOAT_EQ(c[1].x, 0);
    EXPECT_FLOAT_EQ(c[2].y, 160);
}

// With QuestionForfeited set, JumperDraw switches PlayerSprite to DeadQuad and draws it last. It
// uses the kid's usual offsets, 512 - 75 = 437 and 300 - 158 = 142, and it is unmirrored because
// facing is 0.
TEST_F(JumperSetUp, FallenKidIsDrawnWithTheDeadPicture) {
    PlayerSprite = WalkQuad[1];
    PlayerFacing = 0;
    PlayerX = 512;
    PlayerY = 300;
    QuestionForfeited = 1;
    JumperDraw();
    const RecordedDraw kid = FakeQuadDraws().back();
    EXPECT_EQ(kid.quad, DeadQuad);
    EXPECT_EQ(kid.x, 437);
    EXPECT_EQ(kid.y, 142);
    EXPECT_EQ(PlayerSprite, DeadQuad);
    QuadCorner c[4];
    FakeQuadCorners(DeadQuad, c);
    EXPECT_FLOAT_EQ(c[0].x, 0);
    EXPECT_FLOAT_EQ(c[1].x, 160);
}

}  // namespace
