// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up for game 4's tests: the quiz fixture plus the lake's pictures and the
// explosion sound, game 4 on screen with an open question, the boat at rest in the middle,
// no wave beat due, and rings placed by hand.
#pragma once

#include <initializer_list>

#include "app/random.h"
#include "app/rounding.h"
#include "games/boat.h"
#include "games/ripples.h"
#include "games/tokens.h"
#include "quiz_test_support.h"
#include "render/blend.h"

struct RingAt {
    int kind;
    float x, y, vx = 0, vy = 0;
};

class BoatTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        auto q = [](int w, int h) { return FakeCreateQuad(w, h); };
        Bg4Quad = q(1024, 768);
        WaterQuad = q(800, 800);
        Water2Quad = q(900, 900);
        RingQuad = q(96, 96);
        RoundShadowQuad = q(82, 82);
        RippleQuad = q(128, 128);
        BoatShadowQuad = q(120, 120);
        SmallBoomQuad = q(16, 16);
        GemQuad[0] = q(86, 86);
        ExplodeSound = 105;

        CurrentScreen = 4;
        QuestionOpen = 1;
        QuestionForfeited = 0;
        ChosenAnswer = 0;
        CorrectAnswer = 2;
        BoatX = 512;
        BoatY = 320;
        BoatSpeed = Heading = TurnRate = 0;
        WaveTimer = 1e6f;   // no wave beat unless a test wants one
        PointerDeltaX = 0;
        PointerHeld = 0;
    }

    // The rings, in list order; each spins 0 and starts unturned.
    static void PlaceRings(std::initializer_list<RingAt> rings) {
        ResetTokens();
        for (const RingAt& r : rings) {
            Token& t = AppendToken();
            t.Kind = r.kind;
            t.Sprite = r.kind >= 0 ? GemQuad[r.kind] : 0;
            t.X = r.x;
            t.Y = r.y;
            t.VX = r.vx;
            t.VY = r.vy;
        }
    }

    // One frame of game 4's logic with this pointer movement and button.
    static void Sail(float dx = 0, int held = 0) {
        PointerDeltaX = dx;
        PointerHeld = held;
        BoatUpdate();
    }

    static void SetFrame(float factor) {
        FrameFactor = factor;
        FrameTicks = static_cast<int>(std::lround(factor));
        if (FrameTicks < 1) FrameTicks = 1;
    }

    // Seeds the generator so that the draws `want` makes come out as it wishes, then seeds it
    // again, so that the game makes the same draws.
    template <typename Want>
    static void SeedSoThat(Want want) {
        for (unsigned seed = 1; seed < 100000; ++seed) {
            SeedRandom(seed);
            if (want()) {
                SeedRandom(seed);
                return;
            }
        }
        FAIL() << "no seed gives those draws";
    }

    static int RipplesOfMode(int mode) {
        int n = 0;
        for (int i = 1; i <= RippleCount; ++i)
            if (Ripples[i].FadeMode == mode) ++n;
        return n;
    }
};
