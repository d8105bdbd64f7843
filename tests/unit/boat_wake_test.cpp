// SPDX-License-Identifier: GPL-3.0-or-later
// Game 4's ripples: rings ripple on wave beats, the boat leaves a wake, and every ripple
// fades, grows and rounds out while the drawing runs.
#include "boat_test_support.h"

namespace {

class BoatWake : public BoatTest {
protected:
    // Rings far from the boat, out of its reach, drifting slowly.
    static void DistantRings() {
        PlaceRings({{1, 100, 100, 0.1f, 0.1f},
                    {2, 900, 100, -0.1f, 0.1f},
                    {3, 100, 550, 0.1f, -0.1f},
                    {4, 900, 550, -0.1f, -0.1f},
                    {0, 512, 560, 0.1f, -0.1f}});
    }
};

TEST_F(BoatWake, AtRestTheWakeComesOnlyWithTheWaveBeats) {
    DistantRings();
    SeedRandom(5);
    WaveTimer = 0;
    int beats = 0, wakes = 0, ringRipples = 0;
    for (int frame = 0; frame < 4000; ++frame) {
        const int wakesBefore = RipplesOfMode(1), ringsBefore = RipplesOfMode(0);
        Sail();
        ASSERT_EQ(BoatSpeed, 0);
        const int newWakes = RipplesOfMode(1) - wakesBefore, newRings = RipplesOfMode(0) - ringsBefore;
        if (WaveNow == 1) {
            ++beats;
        } else {
            ASSERT_EQ(newWakes, 0) << "a wake between beats, frame " << frame;
            ASSERT_EQ(newRings, 0) << "a ring ripple between beats, frame " << frame;
        }
        wakes += newWakes;
        ringRipples += newRings;
        ResetRipples();
    }
    EXPECT_EQ(beats, 98) << "in the first frame, then every 41st (the timer runs from 40 to below 0)";
    EXPECT_GT(wakes, 0);
    EXPECT_GT(ringRipples, 0);
}

// Five rolls a frame: 1 in 19 at rest (on a beat), 1 in 16 at full speed (beat or not).
// Counted over 100000 rolls each, with a margin of about five standard deviations.
TEST_F(BoatWake, TheWakeChanceGrowsWithSpeed) {
    struct Case {
        const char* what;
        float speed;
        bool beat;
        double chance;
    };
    const Case cases[] = {
        {"at rest on a beat", 0, true, 1.0 / 19},
        {"at full speed between beats", 3, false, 1.0 / 16},
        {"at full speed on a beat", 3, true, 1.0 / 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DistantRings();
        SeedRandom(77);
        const int frames = 20000;
        int wakes = 0;
        for (int frame = 0; frame < frames; ++frame) {
            WaveTimer = c.beat ? -1.0f : 1e6f;
            BoatSpeed = c.speed;
            BoatX = 512;
            BoatY = 320;
            Sail(0, c.speed > 0 ? 1 : 0);
            wakes += RipplesOfMode(1);
            ResetRipples();
        }
        const double rolls = 5.0 * frames;
        EXPECT_NEAR(wakes / rolls, c.chance, 5 * std::sqrt(c.chance / rolls));
    }
}

// At full speed heading 30 degrees, a wake ripple is 65 wide across the course and 98 long
// along it, turned to the heading; growing, it rounds out, the difference shrinking by 2 % a frame.
TEST_F(BoatWake, AWakeRippleStartsLongAndNarrowAndRoundsOut) {
    DistantRings();
    Heading = 30;
    BoatSpeed = 3;
    for (int i = 0; i < 200 && RipplesOfMode(1) == 0; ++i) {
        BoatX = 512;
        BoatY = 320;
        Heading = 30;
        BoatSpeed = 3;
        ResetRipples();
        Sail(0, 1);
    }
    ASSERT_EQ(RipplesOfMode(1), 1);
    int w = 1;
    while (Ripples[w].FadeMode != 1) ++w;
    const Ripple wake = Ripples[w];
    EXPECT_EQ(wake.Width, 65);
    EXPECT_EQ(wake.Height, 98);
    EXPECT_EQ(wake.Angle, 30);
    EXPECT_EQ(wake.Alpha, 220);
    EXPECT_NEAR(wake.X, 512, 4);
    EXPECT_NEAR(wake.Y, 320, 4);

    ResetRipples();
    AddRipple(512, 320, 65, 98, 1.2f, 30, 0, 1);
    FakeDraws().clear();
    DrawRipples();
    const std::vector<RecordedDraw> first = DrawsOf(RippleQuad);
    ASSERT_EQ(first.size(), 1u);
    // 66.2 x 99.2, then 2 % of the way to the mean 82.7: 66.53 x 98.87.
    EXPECT_EQ(first[0].width, 67);
    EXPECT_EQ(first[0].height, 99);
    EXPECT_EQ(first[0].angle, 30);
    EXPECT_EQ(first[0].alpha, 217);
    for (int frame = 2; frame <= 60; ++frame) DrawRipples();
    const Ripple& later = Ripples[1];
    EXPECT_NEAR(later.Height - later.Width, 33 * std::pow(0.98, 60), 0.01);
    EXPECT_NEAR(later.Width + later.Height, 65 + 98 + 2 * 1.2 * 60, 0.01) << "rounding out keeps the mean";
}

// A wake fades 3 a tick from 220, a ring ripple 1.5 a tick from 255; growth is per frame.
TEST_F(BoatWake, ARippleLivesByItsFadeRate) {
    struct Case {
        const char* what;
        int mode;
        float factor;
        int framesDrawn;    // the next frame removes it, undrawn
    };
    const Case cases[] = {
        {"wake at one tick a frame", 1, 1.0f, 73},
        {"ring ripple at one tick a frame", 0, 1.0f, 169},
        {"wake at two ticks a frame", 1, 2.0f, 36},
        {"ring ripple at three ticks a frame", 0, 3.0f, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFrame(c.factor);
        ResetRipples();
        AddRipple(400, 300, 70, 70, 1.0f, 0, 2, c.mode);
        FakeDraws().clear();
        for (int frame = 0; frame < c.framesDrawn; ++frame) DrawRipples();
        ASSERT_EQ(RippleCount, 1);
        EXPECT_EQ(DrawsOf(RippleQuad).size(), static_cast<size_t>(c.framesDrawn));
        EXPECT_GT(DrawsOf(RippleQuad).back().alpha, 0);
        EXPECT_EQ(Ripples[1].Width, 70 + c.framesDrawn) << "grown once a frame, whatever its length";
        EXPECT_EQ(Ripples[1].Angle, 2 * c.framesDrawn);
        DrawRipples();
        EXPECT_EQ(RippleCount, 0);
        EXPECT_EQ(DrawsOf(RippleQuad).size(), static_cast<size_t>(c.framesDrawn));
    }
}

// Ripples are light added to the water, drawn centred on their place; one that fades out
// leaves the others in order, each still handled once in that frame.
TEST_F(BoatWake, RipplesAreAddedLightAndFadedOnesLeaveInOrder) {
    AddRipple(100, 100, 70, 70, 1.0f, 0, 0, 0);
    AddRipple(200, 200, 70, 70, 1.0f, 0, 0, 1);
    AddRipple(300, 300, 80, 80, 1.0f, 0, 0, 0);
    Ripples[1].X = 100;
    Ripples[3].X = 300;
    Ripples[3].Y = 300;
    Ripples[2].Alpha = 2;
    SetBlend(0);
    FakeDraws().clear();
    DrawRipples();
    ASSERT_EQ(RippleCount, 2);
    EXPECT_EQ(Ripples[1].X, 100);
    EXPECT_EQ(Ripples[2].X, 300);
    EXPECT_EQ(Ripples[1].Alpha, 253.5f);
    EXPECT_EQ(Ripples[2].Alpha, 253.5f) << "the ripple that moved down was faded once";
    const std::vector<RecordedDraw> drawn = DrawsOf(RippleQuad);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].x, Round(300 - 81 / 2.0));
    EXPECT_EQ(drawn[1].y, Round(300 - 81 / 2.0));
    EXPECT_EQ(drawn[1].alpha, 254) << "253.5 rounds to even";
    for (const RecordedDraw& d : drawn) {
        EXPECT_EQ(d.source, BlendFactor::SourceAlpha);
        EXPECT_EQ(d.dest, BlendFactor::DestAlpha);
    }
    EXPECT_EQ(CurrentBlend, 0);
}

}  // namespace
