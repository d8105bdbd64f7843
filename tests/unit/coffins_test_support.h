// SPDX-License-Identifier: GPL-3.0-or-later
// Game 5 on the fake platform: the quiz fixture with the coffin scene's own pictures and sound.
#pragma once
#include "app/catalogue.h"
#include "app/sound_control.h"
#include "games/coffins.h"
#include "quiz_test_support.h"

class CoffinsTest : public QuizTest {
protected:
    static constexpr int RestTop = 194;                              // CenterY - 190
    static constexpr int Left[4] = {12, 262, 512, 762};            // left edges, positions 0..3

    void SetUp() override {
        QuizTest::SetUp();
        Bg5Quad = FakeCreateQuad(1024, 768);
        for (int c = 0; c < 4; ++c) CoffinQuad[c] = FakeCreateQuad(260, 260);
        for (int i = 1; i <= 9; ++i) ZombieQuad[i] = FakeCreateQuad(150, 150);
        WoodShardQuad = FakeCreateQuad(80, 80);
        WoodbreakSound = 105;
    }

    // Game 5 entered with its tip already seen, then a scene laid out by hand: the coffins in
    // the given order, at rest and upright, the question's right answer `right`.
    static void StillScene(int order, int right) {
        EnterGameWithoutTip(5);
        for (int v = 0; v < 4; ++v) {
            CoffinChoice[v] = CoffinOrders[order][v];
            CoffinBob[v] = CoffinBobSpeed[v] = CoffinTilt[v] = CoffinTiltSpeed[v] = 0;
            CoffinOpened[v] = 0;
        }
        CorrectAnswer = right;
    }

    // One drawing of the scene with a click at (x, y), as the frame hands it over.
    static void DrawWithClickAt(int x, int y) {
        PointerX = x;
        PointerY = y;
        PointerClicked = 1;
        FakeDraws().clear();
        CoffinsDraw();
        PointerClicked = 0;
    }

    static int OpenedCount() {
        int n = 0;
        for (int v = 0; v < 4; ++v) n += CoffinOpened[v];
        return n;
    }
};
