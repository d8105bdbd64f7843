// SPDX-License-Identifier: GPL-3.0-or-later
// Game 2's laser bolts: flight, leaving the surface, breaking and splitting rocks, answering
// by gem, the limit of 36 tokens, and bolts flying on while an overlay pauses the game.
#include "rocket_test_support.h"

#include <cmath>
#include <vector>

#include "app/random.h"

namespace {

using RocketShots = RocketTest;

std::vector<RecordedDraw> BoltDraws() { return DrawsOf(LaserQuad); }

bool Within(float v, float lo, float hi) { return lo - 1e-4f <= v && v <= hi + 1e-4f; }

TEST_F(RocketShots, BoltsFlyEightPixelsATickAlongTheirAngle) {
    struct Case {
        float angle, frameFactor, wantX, wantY;
    };
    const float d = 8 / std::sqrt(2.0f);
    const Case cases[] = {
        {0, 1, 512, 312},   {90, 1, 520, 320},           {180, 1, 512, 328}, {-90, 1, 504, 320},
        {45, 1, 512 + d, 320 - d}, {270, 1, 504, 320},   {90, 2, 528, 320},  {0, 0.5f, 512, 316},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, frame " << c.frameFactor);
        ClearSky();
        FrameFactor = c.frameFactor;
        AddShot(512, 320, c.angle);
        UpdateShots();
        ASSERT_EQ(ShotCount, 1);
        EXPECT_NEAR(Shots[1].X, c.wantX, 1e-4);
        EXPECT_NEAR(Shots[1].Y, c.wantY, 1e-4);
    }
}

TEST_F(RocketShots, BoltsLeavingTheSurfaceAreRemovedKeepingTheOthersInOrder) {
    ClearSky();
    struct Bolt {
        float x, y, angle;
        bool stays;
    };
    const Bolt bolts[] = {
        {-70, 300, -90, true},    // at -78
        {-75, 300, -90, false},   // at -83: beyond the left margin
        {1100, 300, 90, false},   // at 1108
        {1095, 300, 90, true},    // at 1103
        {500, -75, 0, false},     // at -83
        {500, 759, 180, true},    // at 767
        {500, 762, 180, false},   // at 770: no margin at the bottom
        {300, 300, 0, true},
    };
    for (const Bolt& b : bolts) AddShot(b.x, b.y, b.angle);
    const size_t room = Shots.size();
    FakeDraws().clear();
    UpdateShots();

    std::vector<float> wantX;
    for (const Bolt& b : bolts)
        if (b.stays) wantX.push_back(b.x + 8 * static_cast<float>(std::round(std::sin(b.angle * 3.14159265 / 180))));
    ASSERT_EQ(ShotCount, static_cast<int>(wantX.size()));
    const std::vector<RecordedDraw> draws = BoltDraws();
    ASSERT_EQ(draws.size(), wantX.size()) << "removed bolts are not drawn";
    for (size_t i = 0; i < wantX.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Shots[i + 1].X, wantX[i], 1e-3);
        EXPECT_EQ(draws[i].x, std::lround(Shots[i + 1].X - 32));
        EXPECT_FLOAT_EQ(draws[i].angle, Shots[i + 1].Angle);
    }
    EXPECT_EQ(Shots.size(), room) << "the list keeps its room during a scene";
}

// A rock of 120 breaks into two of 60: the halved rock flies away from the bolt, the fragment
// heads for the centre, both 15% faster. The fragment lies where the bolt is, yet the bolt
// that made it does not hit it.
TEST_F(RocketShots, BrokenRockSplitsWithAFragmentHeadingInwards) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        ClearSky();
        FakeSounds().clear();
        Put(0, 120, 300, 200, 1, 1);
        AddShot(300, 220, 0);   // flies to (300, 212): inside, below the rock's centre
        const int score = Score;
        UpdateShots();

        EXPECT_EQ(Score, score + 1);
        EXPECT_EQ(ShotCount, 0) << "the bolt is spent";
        EXPECT_EQ(ParticlesOf(SmallRockQuad), 3);
        ASSERT_EQ(PlaysOf(ExplodeSound).size(), 1u);
        EXPECT_EQ(PlaysOf(ExplodeSound)[0].volume, 8);
        ASSERT_EQ(TokenCount, 2);
        const Token& rock = Tokens[1];
        const Token& fragment = Tokens[2];
        EXPECT_EQ(rock.Size, 60);
        EXPECT_EQ(fragment.Size, 60) << "not broken by the bolt that made it";
        EXPECT_EQ(fragment.Kind, 0);
        EXPECT_EQ(fragment.Sprite, RockQuad);
        EXPECT_TRUE(Within(fragment.X, 284, 316)) << fragment.X;
        EXPECT_TRUE(Within(fragment.Y, 184, 216)) << fragment.Y;
        EXPECT_TRUE(Within(rock.X, 284, 316)) << rock.X;
        EXPECT_TRUE(Within(rock.Y, 184, 216)) << rock.Y;
        // The bolt was not right of the rock's centre but below it: the rock flies right and up.
        EXPECT_TRUE(Within(rock.VX, 0.025f * 1.15f, 2.525f * 1.15f)) << rock.VX;
        EXPECT_TRUE(Within(-rock.VY, 0.025f * 1.15f, 2.525f * 1.15f)) << rock.VY;
        // Up and left of the centre: the fragment heads right and down.
        EXPECT_TRUE(Within(fragment.VX, 0.025f * 1.15f, 2.525f * 1.15f)) << fragment.VX;
        EXPECT_TRUE(Within(fragment.VY, 0.025f * 1.15f, 2.525f * 1.15f)) << fragment.VY;
    }
}

TEST_F(RocketShots, HalvesTooSmallToSplitComeBackAsLargeRocksAtAnEdge) {
    int sides[4] = {};
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        ClearSky();
        Put(0, 99, 300, 200, 1, 1);   // halves to 49.5
        AddShot(300, 220, 0);
        UpdateShots();
        ASSERT_EQ(TokenCount, 1) << "no fragment";
        const Token& t = Tokens[1];
        EXPECT_TRUE(Within(t.Size, 88, 136)) << t.Size;
        EXPECT_EQ(t.Size, std::floor(t.Size));
        if (t.X == -80 && Within(t.Y, 0, 768)) ++sides[0];
        else if (t.Y == -80 && Within(t.X, 0, 1024)) ++sides[1];
        else if (t.X == 1104 && Within(t.Y, 0, 768)) ++sides[2];
        else if (t.Y == 768 && Within(t.X, 0, 1024)) ++sides[3];
        else ADD_FAILURE() << "not at an edge: " << t.X << ", " << t.Y;
        EXPECT_EQ(t.VX > 0, t.X <= 512) << "heading inwards";
        EXPECT_EQ(t.VY > 0, t.Y <= 384);
        EXPECT_TRUE(Within(std::fabs(t.VX), 0.025f, 2.525f));
        EXPECT_TRUE(Within(std::fabs(t.VY), 0.025f, 2.525f));
    }
    for (int side : sides) EXPECT_GT(side, 50);

    // A rock of exactly 100 halves to 50, which still splits.
    ClearSky();
    Put(0, 100, 300, 200);
    AddShot(300, 220, 0);
    UpdateShots();
    EXPECT_EQ(TokenCount, 2);
    EXPECT_EQ(Tokens[1].Size, 50);
}

TEST_F(RocketShots, NoFragmentOnceTheSkyHoldsThirtySixTokens) {
    ClearSky();
    Put(0, 120, 300, 200, 1, 1);
    for (int i = 2; i <= 36; ++i) Put(0, 40, 900, 700);
    AddShot(310, 215, 0);   // flies to (310, 207): right of and below the centre
    UpdateShots();
    EXPECT_EQ(TokenCount, 36);
    const Token& rock = Tokens[1];
    EXPECT_EQ(rock.Size, 60);
    EXPECT_EQ(rock.X, 300) << "it keeps its place";
    EXPECT_EQ(rock.Y, 200);
    // Away from the bolt, at a new speed without the 15% of a split.
    EXPECT_TRUE(Within(-rock.VX, 0.025f, 2.525f)) << rock.VX;
    EXPECT_TRUE(Within(-rock.VY, 0.025f, 2.525f)) << rock.VY;
}

TEST_F(RocketShots, SplittingRocksFillsTheSkyToThirtySixAndNoFurther) {
    SeedRandom(99);
    EnterGameWithoutTip(2);
    int most = TokenCount;
    // A fan of bolts every other frame for half a minute of play; the rocket may be lost, the
    // bolts fly on.
    for (int frame = 0; frame < 3000; ++frame) {
        Logic(frame % 40 < 20 ? 90.0f : -60.0f, frame % 2);
        UpdateShots();
        ASSERT_LE(TokenCount, 36) << "frame " << frame;
        most = std::max(most, TokenCount);
    }
    EXPECT_EQ(most, 36);
}

TEST_F(RocketShots, OneBoltOverTwoOverlappingRocksBreaksBothAndScoresTwo) {
    ClearSky();
    FakeSounds().clear();
    Put(0, 120, 300, 200);
    Put(0, 130, 320, 210);
    AddShot(310, 220, 0);   // at (310, 212): inside both
    const int score = Score;
    UpdateShots();
    EXPECT_EQ(Score, score + 2);
    EXPECT_EQ(Tokens[1].Size, 60);
    EXPECT_EQ(Tokens[2].Size, 65);
    EXPECT_EQ(TokenCount, 4) << "a fragment each";
    EXPECT_EQ(PlaysOf(ExplodeSound).size(), 2u);
    EXPECT_EQ(ParticlesOf(SmallRockQuad), 6);
    EXPECT_EQ(ShotCount, 0);
}

TEST_F(RocketShots, GemAnswersOnlyOnTheSurfaceAboveThePanelWhileTheQuestionIsOpen) {
    struct Case {
        const char* what;
        float x, y;
        int closeFirst;   // 0 open, 1 answered before, 2 forfeited before
        bool answers;
    };
    const Case cases[] = {
        {"in the open sky", 400, 300, 0, true},
        {"just above the panel", 400, 567.9f, 0, true},
        {"behind the panel", 400, 568, 0, false},
        {"half off the left edge", -31.9f, 300, 0, true},
        {"further off the left edge", -32, 300, 0, false},
        {"half off the right edge", 1055.9f, 300, 0, true},
        {"further off the right edge", 1056, 300, 0, false},
        {"half off the top", 400, -31.9f, 0, true},
        {"further off the top", 400, -32, 0, false},
        {"after an answer", 400, 300, 1, false},
        {"after a forfeit", 400, 300, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterGameWithoutTip(2);
        ClearSky();
        if (c.closeFirst == 1) SubmitAnswer(1);
        if (c.closeFirst == 2) ForfeitQuestion();
        const int chosen = ChosenAnswer, correct = CorrectCount;
        FakeSounds().clear();
        Put(2, 64, c.x, c.y, 1.5f, -2);
        AddShot(c.x, c.y + 8, 0);   // reaches the gem's centre this frame
        UpdateShots();
        EXPECT_EQ(ShotCount, 0) << "the bolt is spent either way";
        EXPECT_EQ(PlaysOf(ExplodeSound).size(), 1u);
        const Token& gem = Tokens[1];
        EXPECT_EQ(gem.VX, 1.5f) << "a gem keeps its velocity";
        EXPECT_EQ(gem.VY, -2);
        if (c.answers) {
            EXPECT_EQ(ChosenAnswer, 2);
            EXPECT_EQ(CorrectCount, correct + 1);
            EXPECT_EQ(gem.X, -80);
            EXPECT_EQ(gem.Y, -80);
            EXPECT_EQ(ParticlesOf(SparkleQuad), 20);
            EXPECT_EQ(Particles[1].Blend, 3);
        } else {
            EXPECT_EQ(ChosenAnswer, chosen);
            EXPECT_EQ(CorrectCount, correct);
            EXPECT_EQ(gem.X, c.x);
            EXPECT_EQ(ParticlesOf(SparkleQuad), 0);
        }
    }
}

TEST_F(RocketShots, WrongGemAnswersWrong) {
    ClearSky();
    Put(4, 64, 400, 300);
    AddShot(400, 308, 0);
    const int lives = Lives;
    UpdateShots();
    EXPECT_EQ(ChosenAnswer, 4);
    EXPECT_EQ(WrongCount, 1);
    EXPECT_EQ(Lives, lives - 1);
}

TEST_F(RocketShots, BrokenRocksScoreAfterTheQuestionIsAnsweredToo) {
    ClearSky();
    SubmitAnswer(2);
    const int score = Score;
    Put(0, 90, 300, 200);
    AddShot(300, 208, 0);
    UpdateShots();
    EXPECT_EQ(Score, score + 1);
}

// While the tip bubble or a revision page is up the logic is paused: nothing drifts, turns or
// fires, and the click that closes the overlay fires nothing. Bolts already flying go on.
TEST_F(RocketShots, OverlaysPauseFiringButNotBoltsInFlight) {
    struct Case {
        const char* what;
        bool tip;
    };
    for (const Case& c : {Case{"tip bubble", true}, Case{"revision page", false}}) {
        SCOPED_TRACE(c.what);
        if (c.tip) {
            TipSeen[2] = 0;
            EnterScreen(2);
            ASSERT_EQ(TipShown, 1);
        } else {
            EnterGameWithoutTip(2);
            OpenRevision(1);
        }
        ClearSky();
        Put(0, 100, 200, 600, 2, 2);
        AddShot(512, 320, 90);
        const float tokenX = Tokens[1].X;
        const float heading = Heading;
        Frames(1);
        FakeMoveMouse(50, 0);   // would turn the rocket if the game were running
        Frames(1);
        EXPECT_NEAR(Shots[1].X, 528, 1e-3) << "the bolt flew on in both frames";
        EXPECT_EQ(Tokens[1].X, tokenX) << "the sky stands still";
        EXPECT_EQ(Heading, heading);

        FakeSetMouseButton(true);   // the click that closes the overlay
        Frames(1);
        EXPECT_EQ(TipShown, 0);
        EXPECT_EQ(NotepadOpen, 0);
        EXPECT_EQ(ShotCount, 1) << "the closing click fired nothing";
        EXPECT_NEAR(Shots[1].X, 536, 1e-3);
        FakeSetMouseButton(false);
        Frames(1);

        // Playing again: the next click fires.
        FakeSetMouseButton(true);
        Frames(1);
        FakeSetMouseButton(false);
        EXPECT_EQ(ShotCount, 2);
    }
}

}  // namespace
