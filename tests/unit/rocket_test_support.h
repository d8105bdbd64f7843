// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up for game 2's tests: the quiz fixture with game 2's pictures and sounds, game 2
// entered with its tip already seen, and hand-made skies of rocks and gems.
#pragma once
#include "quiz_test_support.h"

#include "games/rocket.h"
#include "games/shots.h"
#include "games/tokens.h"

class RocketTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        Bg2Quad = FakeCreateQuad(1024, 1024);
        LaserQuad = FakeCreateQuad(64, 64);
        SmallRockQuad = FakeCreateQuad(24, 24);
        SmallBoomQuad = FakeCreateQuad(16, 16);
        ExplodeSound = 105;
        StartUp();
        StudentName = "Ann";
        EnterGameWithoutTip(2);
        CorrectAnswer = 2;
    }

    // An empty sky: the tests put in what they need.
    static void ClearSky() {
        ResetTokens();
        ResetShots();
        ResetParticles();
    }

    // A token with a known place, speed and spin (the game's own adder draws them at random).
    static Token& Put(int kind, float size, float x, float y, float vx = 0, float vy = 0) {
        AddToken(kind, size, x, y);
        Token& t = Tokens[TokenCount];
        t.VX = vx;
        t.VY = vy;
        t.Spin = 0;
        return t;
    }

    // One frame of game 2's logic with this pointer input.
    static void Logic(float dx = 0, int click = 0) {
        PointerDeltaX = dx;
        PointerClicked = click;
        RocketUpdate();
    }

    static int ParticlesOf(int quad) {
        int n = 0;
        for (int i = 1; i <= ParticleCount; ++i)
            if (Particles[i].Quad == quad) ++n;
        return n;
    }
};
