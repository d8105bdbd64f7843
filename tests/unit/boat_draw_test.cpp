// SPDX-License-Identifier: GPL-3.0-or-later
// Game 4's drawing: the lake, two water layers in their blend modes, ripples, rings with
// their shadows and contents, and the boat.
#include <algorithm>

#include "boat_test_support.h"

namespace {

using BoatDrawing = BoatTest;

// A source and destination blend factor pair, matched against a recorded draw by Is.
struct Mode {
    BlendFactor source, dest;
};
// With the usual result = source × source factor + destination × destination factor: Multiply
// gives destination × source colour, Squared gives source plus destination squared, and Glow adds
// each side weighted by its own alpha.
constexpr Mode Normal{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
constexpr Mode Multiply{BlendFactor::Zero, BlendFactor::SourceColour};
constexpr Mode Squared{BlendFactor::One, BlendFactor::DestColour};
constexpr Mode Glow{BlendFactor::SourceAlpha, BlendFactor::DestAlpha};

bool Is(const RecordedDraw& d, Mode m) { return d.source == m.source && d.dest == m.dest; }

// Tiles of one side laid from these left (or top) edges cover 0..limit without a gap.
void ExpectCover(std::vector<int> edges, int side, int limit) {
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    ASSERT_FALSE(edges.empty());
    EXPECT_LE(edges.front(), 0);
    EXPECT_GT(edges.front(), -side) << "no tile wholly off the surface";
    for (size_t i = 1; i < edges.size(); ++i) EXPECT_EQ(edges[i] - edges[i - 1], side);
    EXPECT_GE(edges.back() + side, limit);
    EXPECT_LE(edges.back(), limit);
}

TEST_F(BoatDrawing, TheWaterLayersTileTheSurfaceInTheirBlends) {
    struct Case {
        float waterX, waterY, water2X, water2Y;
    };
    // Offsets at rest, just inside a whole tile, midway, and a whole tile or more away, for both
    // layers.
    const Case cases[] = {{0, 0, 0, 0}, {0.4f, 799.6f, -0.4f, -899.6f}, {400, 300, -450, -124}, {800, 800, -900, -900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waterX << " " << c.waterY << " " << c.water2X << " " << c.water2Y);
        WaterX = c.waterX;
        WaterY = c.waterY;
        Water2X = c.water2X;
        Water2Y = c.water2Y;
        PlaceRings({});
        FakeDraws().clear();
        BoatDraw();
        const std::vector<RecordedDraw> draws = FakeQuadDraws();
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws[0].quad, Bg4Quad);
        EXPECT_TRUE(Is(draws[0], Normal));
        EXPECT_EQ(draws[0].x, 0);
        EXPECT_EQ(draws[0].y, 0);

        std::vector<int> xs2, ys2, xs, ys;
        // firstTop starts past the end, so it holds the index of the first top-layer draw once one
        // is seen.
        size_t lastDeep = 0, firstTop = draws.size();
        for (size_t i = 0; i < draws.size(); ++i) {
            const RecordedDraw& d = draws[i];
            if (d.quad == Water2Quad) {
                EXPECT_TRUE(Is(d, Squared));
                EXPECT_EQ(d.alpha, 128);
                xs2.push_back(d.x);
                ys2.push_back(d.y);
                lastDeep = i;
            } else if (d.quad == WaterQuad) {
                EXPECT_TRUE(Is(d, Normal));
                EXPECT_EQ(d.alpha, 100);
                xs.push_back(d.x);
                ys.push_back(d.y);
                firstTop = std::min(firstTop, i);
            }
        }
        // The deep layer's draws must all come before the first top-layer draw.
        EXPECT_LT(lastDeep, firstTop) << "the deep layer goes under the crests";
        // The deep layer tiles 900-pixel squares and the top layer 800-pixel ones, each covering
        // 1024 across and 768 down.
        ExpectCover(xs2, 900, 1024);
        ExpectCover(ys2, 900, 768);
        ExpectCover(xs, 800, 1024);
        ExpectCover(ys, 800, 768);
        EXPECT_EQ(xs2.size(), ys2.size());
    }
}

TEST_F(BoatDrawing, RingsCarryTheirGemsOverRipplesAndTheBoatComesLast) {
    // A bomb, a gem of choice 2, and a spent ring of kind -1, each given as kind, x and y. Each
    // ring gets its own angle, so the expected angles tell them apart.
    PlaceRings({{0, 200, 150}, {2, 700, 450}, {-1, 400, 100}});
    Tokens[1].Angle = 30;
    Tokens[2].Angle = 45;
    Tokens[3].Angle = 60;
    for (int k = 1; k <= 4; ++k) SizeQuad(GemQuad[k], 72, 72);
    AddRipple(300, 300, 70, 70, 1, 0, 0, 0);
    BoatX = 500.5f;
    BoatY = 300;
    Heading = 123;
    FakeDraws().clear();
    BoatDraw();
    std::vector<RecordedDraw> scene;
    for (const RecordedDraw& d : FakeQuadDraws())
        if (d.quad != Bg4Quad && d.quad != WaterQuad && d.quad != Water2Quad) scene.push_back(d);

    struct Expect {
        int quad;
        Mode mode;
        int x, y;
        float angle;
    };
    // A ripple first, then each ring's shadow, ring and contents in token order, then the boat's
    // shadow and the boat. For the ring at (200, 150), the ring is drawn from (152, 102) and its
    // shadow from (171, 126).
    const Expect expected[] = {
        {RippleQuad, Glow, -1, -1, -1},
        {RoundShadowQuad, Multiply, 171, 126, -1},
        {RingQuad, Normal, 152, 102, 30},
        {GemQuad[0], Normal, 164, 114, 30},   // the bomb, drawn from 36 pixels up and left
        {RoundShadowQuad, Multiply, 671, 426, -1},
        {RingQuad, Normal, 652, 402, 45},
        {GemQuad[2], Normal, 664, 414, 45},
        {RoundShadowQuad, Multiply, 371, 76, -1},   // a spent ring: no gem
        {RingQuad, Normal, 352, 52, 60},
        {BoatShadowQuad, Multiply, 456, 260, 123},   // 500.5 - 45 rounds to even
        {BoatQuad, Normal, 440, 240, 123},
    };
    ASSERT_EQ(scene.size(), std::size(expected));
    for (size_t i = 0; i < scene.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordedDraw& d = scene[i];
        const Expect& e = expected[i];
        EXPECT_EQ(d.quad, e.quad);
        EXPECT_TRUE(Is(d, e.mode));
        EXPECT_EQ(d.alpha, e.quad == RippleQuad ? 254 : 255);
        // A negative x or angle leaves that field unchecked, which covers the ripple's position
        // and angle and the shadows' angles.
        if (e.x >= 0) {
            EXPECT_EQ(d.x, e.x);
            EXPECT_EQ(d.y, e.y);
        }
        if (e.angle >= 0) {
            EXPECT_EQ(d.angle, e.angle);
        }
    }
    // The bomb keeps its 86-pixel width while the gems draw at 72.
    EXPECT_EQ(scene[3].width, 86);
    EXPECT_EQ(scene[6].width, 72);
    EXPECT_EQ(CurrentBlend, 0);
    EXPECT_EQ(RippleCount, 1) << "the ripples fade and grow as they are drawn";
    // Drawing the ripple grows its width from 70 to 71.
    EXPECT_EQ(Ripples[1].Width, 71);
}

TEST_F(BoatDrawing, AfterTheBombTheBoatIsGone) {
    PlaceRings({{1, 200, 150}});
    // With the question forfeited, the rings are still drawn but neither the boat nor its shadow
    // is.
    QuestionForfeited = 1;
    FakeDraws().clear();
    BoatDraw();
    EXPECT_TRUE(DrawsOf(BoatQuad).empty());
    EXPECT_TRUE(DrawsOf(BoatShadowQuad).empty());
    EXPECT_EQ(DrawsOf(RingQuad).size(), 1u);
}

}  // namespace
