// SPDX-License-Identifier: GPL-3.0-or-later
// Game 4's rings: the set-up, drifting, wrapping, bouncing and what the boat takes from them.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "boat_test_support.h"

namespace {

using BoatRings = BoatTest;

TEST_F(BoatRings, SetUpPutsTheBoatMidWaterAndTheRingsRoundTheEdges) {
    WaterX = 123;
    Water2Y = -456;
    WaveTimer = 17;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        BoatX = BoatY = BoatSpeed = 99;
        Heading = TurnRate = 5;
        EnterScreen(4);
        EXPECT_EQ(BoatX, 512);
        EXPECT_EQ(BoatY, 320);
        EXPECT_EQ(BoatSpeed, 0);
        EXPECT_EQ(Heading, 0);
        EXPECT_EQ(TurnRate, 0);
        ASSERT_EQ(TokenCount, 5);
        for (int t = 1; t <= 5; ++t) {
            EXPECT_EQ(Tokens[t].Kind, t - 1) << "the bomb first, then the gems in choice order";
            EXPECT_EQ(Tokens[t].Sprite, GemQuad[t - 1]);
            // Ring speeds have a floor of 3 steps: 0.075 .. 2.575 on each axis.
            EXPECT_GE(std::fabs(Tokens[t].VX), 0.075f - 1e-6f);
            EXPECT_LE(std::fabs(Tokens[t].VX), 2.575f + 1e-6f);
        }
        // The bomb is placed first, so nothing pushes it: it starts outside the cross through
        // the middle, clear of the boat.
        const Token& bomb = Tokens[1];
        const bool inColumns = 312 < bomb.X && bomb.X < 712;
        const bool inRows = 250 < bomb.Y && bomb.Y < 490;
        EXPECT_FALSE(inColumns || inRows) << bomb.X << ", " << bomb.Y;
        EXPECT_GE(bomb.X, -40);
        EXPECT_LE(bomb.X, 1064);
        EXPECT_GE(bomb.Y, -40);
        EXPECT_LE(bomb.Y, 780);
    }
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(QuadWidth(GemQuad[k]), 72);
        EXPECT_EQ(QuadHeight(GemQuad[k]), 72);
    }
    EXPECT_EQ(QuadWidth(GemQuad[0]), 86) << "the bomb keeps its own size";
    // The water and the wave timer carry over from one question to the next.
    EXPECT_EQ(WaterX, 123);
    EXPECT_EQ(Water2Y, -456);
    EXPECT_EQ(WaveTimer, 17);
    // Other screens give the gems their usual size back.
    EnterScreen(0);
    EXPECT_EQ(QuadWidth(GemQuad[1]), 64);
}

// Ring 1 drifts into ring 2 (74.1 pixels away, closing by 0.18 a frame); the draws decide
// its new spin and whether the velocities are exchanged.
TEST_F(BoatRings, ATouchSendsTheRingBackAndTurnsTheVelocities) {
    struct Case {
        const char* what;
        bool exchange;
        float vx, vy, otherVX, otherVY;
    };
    const Case cases[] = {
        {"exchanged: (1, 2) becomes (-2, -1), the other ring reverses", true, -2, -1, 0.5f, -0.5f},
        {"reversed: (1, 2) becomes (-1, -2), the other ring keeps going", false, -1, -2, -0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceRings({{1, 300, 300, 1, 2}, {2, 374.1f, 300, -0.5f, 0.5f}});
        SeedSoThat([&] { return Random(10) == 8 && (Random(2) == 1) == c.exchange; });
        Sail();
        EXPECT_EQ(Tokens[1].X, 300) << "back where it was before the move";
        EXPECT_EQ(Tokens[1].Y, 300);
        EXPECT_EQ(Tokens[1].Spin, 3);
        EXPECT_EQ(Tokens[1].VX, c.vx);
        EXPECT_EQ(Tokens[1].VY, c.vy);
        EXPECT_EQ(Tokens[2].VX, c.otherVX);
        EXPECT_EQ(Tokens[2].VY, c.otherVY);
    }
}

// Five rings drifting for a long while, bouncing off each other and wrapping round the
// edges: no two ever overlap once they have started apart.
TEST_F(BoatRings, RingsNeverPassThroughEachOther) {
    int bounces = 0, wraps = 0;
    for (unsigned seed : {3u, 11u, 42u}) {
        SCOPED_TRACE(seed);
        PlaceRings({{0, 100, 100, 2.5f, 1.9f},
                    {1, 900, 100, -2.2f, 2.4f},
                    {2, 100, 560, 2.4f, -2.3f},
                    {3, 900, 560, -2.5f, -2.1f},
                    {4, 512, 330, 1.1f, -2.5f}});
        SeedRandom(seed);
        for (int frame = 0; frame < 6000; ++frame) {
            std::vector<Token> before(Tokens.begin() + 1, Tokens.begin() + 6);
            Sail();
            for (int t = 1; t <= 5; ++t) {
                if (Tokens[t].VX != before[t - 1].VX) ++bounces;
                if (std::fabs(Tokens[t].X - before[t - 1].X) > 100 || std::fabs(Tokens[t].Y - before[t - 1].Y) > 100)
                    ++wraps;
                for (int u = t + 1; u <= 5; ++u) {
                    const bool touching = std::fabs(Tokens[t].X - Tokens[u].X) < 74 &&
                                          std::fabs(Tokens[t].Y - Tokens[u].Y) < 74;
                    ASSERT_FALSE(touching) << "rings " << t << " and " << u << " in frame " << frame;
                }
            }
        }
    }
    EXPECT_GT(bounces, 20) << "the rings met often enough to show it";
    EXPECT_GT(wraps, 20);
}

// The longest time, in seconds, any ring stays locked over `frames` frames of drift: sent back
// by touches again and again, each send-back less than half a second after the one before,
// without getting a ring's reach away from where the first one left it.
double LongestLockSeconds(int frames) {
    struct Held {
        int first = -1, last = -1;
        float x = 0, y = 0;
    };
    std::vector<Held> held(TokenCount + 1);
    int longest = 0;
    for (int frame = 0; frame < frames; ++frame) {
        std::vector<Token> before(Tokens.begin(), Tokens.begin() + TokenCount + 1);
        BoatUpdate();
        for (int t = 1; t <= TokenCount; ++t) {
            if (Tokens[t].X != before[t].X || Tokens[t].Y != before[t].Y) continue;   // it moved
            Held& h = held[t];
            if (h.last < 0 || frame - h.last > 50 || std::fabs(Tokens[t].X - h.x) >= 74 ||
                std::fabs(Tokens[t].Y - h.y) >= 74) {
                h.first = frame;
                h.x = Tokens[t].X;
                h.y = Tokens[t].Y;
            }
            h.last = frame;
            longest = std::max(longest, h.last - h.first);
        }
    }
    return longest / 100.0;
}

// Scenes in which rings used to lock together for as long as the scene lasted: no ring stays
// locked for more than two seconds of a minute.
TEST_F(BoatRings, NoRingStaysLockedToAnother) {
    struct Case {
        const char* what;
        std::initializer_list<RingAt> rings;
    };
    const Case cases[] = {
        // Set up below the sailed water, the first ring comes round onto the top edge next to
        // the second: it was sent back below, where any move takes it round again, and the
        // second was turned back at random.
        {"coming in at the top onto a ring there", {{0, 34, 696, 1.45f, -0.65f}, {1, 76, -28, 1.675f, 2.05f}}},
        // A fast ring in a gap between two slow ones was turned back from one into the other.
        {"caught between two slow rings",
         {{1, 200, 260, -0.1f, 0.075f}, {2, 276, 300, 2.2f, 2.3f}, {3, 352.5f, 340, 0.075f, -0.1f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeedRandom(7);
        QuestionOpen = 0;   // the boat takes nothing
        PlaceRings(c.rings);
        EXPECT_LE(LongestLockSeconds(6000), 2.0);
        for (int t = 1; t <= TokenCount; ++t)
            for (int u = t + 1; u <= TokenCount; ++u)
                EXPECT_FALSE(std::fabs(Tokens[t].X - Tokens[u].X) < 74 && std::fabs(Tokens[t].Y - Tokens[u].Y) < 74);
    }
}

// A ring that comes round an edge onto another comes in beside it, out of sight, with both
// courses unchanged; coming in onto free water it keeps its place on the edge, as before.
TEST_F(BoatRings, ARingComingRoundOntoAnotherComesInBesideIt) {
    PlaceRings({{0, 34, 696, 1.45f, -0.65f}, {1, 76, -28, 1.675f, 2.05f}});
    Sail();
    EXPECT_EQ(Tokens[1].Y, -80) << "it came round";
    EXPECT_GE(std::fabs(Tokens[1].X - Tokens[2].X), 74) << "beside the other ring, not on it";
    EXPECT_LT(std::fabs(Tokens[1].X - 34), 80) << "no further along the edge than it needs";
    EXPECT_EQ(Tokens[1].VX, 1.45f);
    EXPECT_EQ(Tokens[1].VY, -0.65f);
    EXPECT_EQ(Tokens[2].VX, 1.675f);
    EXPECT_EQ(Tokens[2].VY, 2.05f);

    PlaceRings({{0, 34, 696, 1.45f, -0.65f}, {1, 300, -28, 1.675f, 2.05f}});
    Sail();
    EXPECT_NEAR(Tokens[1].X, 34 + 1.45f * 0.18f, 1e-4);
    EXPECT_EQ(Tokens[1].Y, -80);
}

// Spacing the rings at set-up now and then left two touching, and two rings that touch from
// the start never part. None does now.
TEST_F(BoatRings, SetUpLeavesNoRingsTouching) {
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        EnterScreen(4);
        for (int t = 1; t <= 5; ++t)
            for (int u = t + 1; u <= 5; ++u)
                EXPECT_FALSE(std::fabs(Tokens[t].X - Tokens[u].X) < 74 && std::fabs(Tokens[t].Y - Tokens[u].Y) < 74)
                    << "rings " << t << " and " << u;
    }
}

TEST_F(BoatRings, RingsWrapRoundTheEdgesAboveThePanel) {
    struct Case {
        float x, y, vx, vy;
        float expectX, expectY;
    };
    const Case cases[] = {
        {-79.9f, 300, -1, 0, 1104, 300},   // out on the left, in on the right
        {1103.9f, 300, 1, 0, -80, 300},
        {300, -79.9f, 0, -1, 300, 608},    // out at the top, in just above the panel
        {300, 607.9f, 0, 1, 300, -80},     // the bottom 160 pixels are not sailed
        {300, 607.8f, 0, 0.5f, 300, 607.89f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        PlaceRings({{1, c.x, c.y, c.vx, c.vy}});
        BoatX = 900;   // out of reach
        Sail();
        EXPECT_NEAR(Tokens[1].X, c.expectX, 1e-3);
        EXPECT_NEAR(Tokens[1].Y, c.expectY, 1e-3);
    }
}

TEST_F(BoatRings, TheBoatTakesAGemOrMeetsTheBomb) {
    // A gem 44 pixels off on both axes is in reach: the answer, sparkles round the ring, and
    // the ring floats on empty.
    PlaceRings({{3, 556, 276}});
    Sail();
    EXPECT_EQ(QuestionOpen, 0);
    EXPECT_EQ(ChosenAnswer, 3);
    EXPECT_EQ(WrongCount, 1);
    EXPECT_EQ(Tokens[1].Kind, -1);
    ASSERT_EQ(ParticleCount, 20);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(Particles[i].Quad, SparkleQuad);
        EXPECT_EQ(Particles[i].Blend, 3);
        EXPECT_EQ(Particles[i].Gravity, 0);
        EXPECT_GE(Particles[i].X, 556 + 49 - 8);
        EXPECT_LE(Particles[i].X, 556 + 49 + 8);
    }
    EXPECT_EQ(PlaysOf(ExplodeSound).size(), 0u);

    // The bomb: a bang at volume 30, the flash and six bits of explosion on the boat.
    EnterScreen(4);
    CurrentScreen = 4;
    PlaceRings({{0, 480, 350}});
    BoatX = 512;
    BoatY = 320;
    ResetParticles();
    Sail();
    EXPECT_EQ(QuestionForfeited, 1);
    EXPECT_EQ(ChosenAnswer, 0);
    EXPECT_EQ(Tokens[1].Kind, -1);
    ASSERT_EQ(PlaysOf(ExplodeSound).size(), 1u);
    EXPECT_EQ(PlaysOf(ExplodeSound)[0].volume, 30);
    EXPECT_EQ(FlashActive, 1);
    EXPECT_EQ(FlashX, 512);
    EXPECT_EQ(FlashY, 320);
    ASSERT_EQ(ParticleCount, 6);
    EXPECT_EQ(Particles[1].Quad, SmallBoomQuad);
    EXPECT_EQ(Particles[1].Blend, 0);
}

// Nothing happens when the boat reaches a ring it cannot take.
TEST_F(BoatRings, RingsOutOfReachOrOutOfPlayDoNothing) {
    struct Case {
        const char* what;
        int kind;
        float dx, dy;     // ring centre from the boat
        int questionOpen, forfeited;
    };
    const Case cases[] = {
        {"a gem 45 pixels across", 1, 45, 0, 1, 0},
        {"a gem 45 pixels down", 1, 0, -45, 1, 0},
        {"the bomb's empty ring after an answer", -1, 0, 0, 0, 0},
        {"the bomb after an answer", 0, 0, 0, 0, 0},
        {"the bomb after the boat is gone", 0, 0, 0, 0, 1},
        {"an empty ring while the question is open", -1, 0, 0, 1, 0},
        {"a gem after an answer", 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSounds().clear();
        ResetParticles();
        FlashActive = 0;
        QuestionOpen = c.questionOpen;
        QuestionForfeited = c.forfeited;
        ChosenAnswer = 0;
        WrongCount = CorrectCount = 0;
        PlaceRings({{c.kind, 512 + c.dx, 320 + c.dy}});
        BoatX = 512;
        BoatY = 320;
        Sail();
        EXPECT_EQ(Tokens[1].Kind, c.kind);
        EXPECT_EQ(QuestionOpen, c.questionOpen);
        EXPECT_EQ(QuestionForfeited, c.forfeited);
        EXPECT_EQ(ChosenAnswer, 0);
        EXPECT_EQ(WrongCount + CorrectCount, 0);
        EXPECT_EQ(FlashActive, 0);
        EXPECT_EQ(ParticleCount, 0);
        EXPECT_TRUE(FakeSounds().empty());
    }
}

}  // namespace
