// SPDX-License-Identifier: GPL-3.0-or-later
// Game 5's set-up: the order drawn from the table, each coffin's start, the zombie pictures
// and the pointer the scene hands the student.
#include <set>

#include "app/random.h"
#include "coffins_test_support.h"
#include "render/mirror.h"
#include "render/pointer.h"

namespace {

using CoffinsSetUp = CoffinsTest;

TEST_F(CoffinsSetUp, OrderTableHoldsSevenArrangementsOfTheFourColours) {
    const int expected[7][4] = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 2, 3}, {0, 1, 3, 2},
                                {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
    for (int order = 0; order < 7; ++order)
        for (int v = 0; v < 4; ++v) EXPECT_EQ(CoffinOrders[order][v], expected[order][v]) << order << ", " << v;
}

// The order is the scene's first draw, Random(6), and then each coffin in turn draws its
// bob, bob speed, tilt and swing direction.
TEST_F(CoffinsSetUp, EachSceneDrawsAnOrderAndStartsEveryCoffinApart) {
    std::set<int> ordersSeen;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const int order = Random(6);
        int start[4][4];
        for (auto& coffin : start) {
            coffin[0] = Random(80) - 40;
            coffin[1] = Random(4) - 2;
            coffin[2] = Random(60) - 30;
            coffin[3] = Random(1);
        }
        for (int v = 0; v < 4; ++v) {
            CoffinOpened[v] = 1;
            CoffinTiltSpeed[v] = 2.5f;
        }
        SeedRandom(seed);
        CoffinsEnter();
        ordersSeen.insert(order);
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(CoffinChoice[v], CoffinOrders[order][v]);
            EXPECT_EQ(CoffinOpened[v], 0);
            EXPECT_EQ(CoffinBob[v], start[v][0]);
            EXPECT_EQ(CoffinBobSpeed[v], start[v][1]);
            EXPECT_EQ(CoffinTilt[v], start[v][2]);
            EXPECT_EQ(CoffinTiltDir[v], start[v][3]);
            EXPECT_EQ(CoffinTiltSpeed[v], 0);
        }
    }
    EXPECT_EQ(ordersSeen.size(), 7u) << "every order of the table comes up";
}

// The zombie pictures are squared to 150 and face as drawn; the walk starts at picture 1
// while its clock runs on from wherever game 1 left it.
TEST_F(CoffinsSetUp, ZombieStartsUnmirroredAtItsFirstPictureWithItsClockKept) {
    for (int i = 1; i <= 9; ++i) MirrorQuad(ZombieQuad[i], 110, 1);
    ZombieFrame = 7;
    ZombieFrameTimer = 3.5f;
    CoffinsEnter();
    EXPECT_EQ(ZombieFrame, 1);
    EXPECT_FLOAT_EQ(ZombieFrameTimer, 3.5f);
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        QuadCorner c[4];
        FakeQuadCorners(ZombieQuad[i], c);
        EXPECT_FLOAT_EQ(c[0].x, 0);
        EXPECT_FLOAT_EQ(c[0].y, 0);
        EXPECT_FLOAT_EQ(c[2].x, 150);
        EXPECT_FLOAT_EQ(c[2].y, 150);
    }
}

// The wand while the student can play; the glove while a page is up over the new scene, and
// the wand again once it closes; the glove back on the hub.
TEST_F(CoffinsSetUp, PointsWithTheWandUnlessAPageIsUp) {
    StartUp();
    EnterGameWithoutTip(5);
    EXPECT_EQ(CurrentPointer.PointerQuad, WandQuad);
    EXPECT_EQ(CurrentPointer.PointerShadow, WandShadowQuad);
    EXPECT_EQ(CurrentPointer.PointerOffsetX, -38);
    EXPECT_EQ(CurrentPointer.PointerOffsetY, -16);

    OpenRevision(1);
    EnterScreen(5);
    EXPECT_EQ(CurrentPointer.PointerQuad, GloveQuad) << "a revision page over the new scene";
    EXPECT_EQ(CurrentPointer.PointerOffsetX, -28);
    PointAt(300, 300);
    ClickFrame();
    EXPECT_EQ(NotepadOpen, 0);
    EXPECT_EQ(CurrentPointer.PointerQuad, WandQuad) << "closing the page gives the wand back";
    EXPECT_EQ(QuadWidth(WandQuad), 128);

    TapKey(KeyEscape);
    ASSERT_EQ(CurrentScreen, 0);
    EXPECT_EQ(CurrentPointer.PointerQuad, GloveQuad);
}

}  // namespace
