// SPDX-License-Identifier: GPL-3.0-or-later
// Game 2 at its busiest, for the frame benchmarks: 36 tokens in the sky and a stream of bolts,
// one every other frame, while the rocket sweeps to and fro.
#pragma once
#include <cmath>

#include "app/random.h"
#include "app/screen.h"
#include "games/rocket.h"
#include "games/tokens.h"
#include "platform/fake/fake_platform.h"
#include "quiz/judgement.h"
#include "quiz/screens.h"

// Game 2's scene with the sky filled to 36 tokens. The gems wait behind the question panel,
// where a bolt is spent on them without answering, so the question stays open.
inline void BusyRocket() {
    for (int k = 1; k <= TokenCount; ++k) {
        if (Tokens[k].Kind <= 0) continue;
        Tokens[k].Y = static_cast<float>(ScreenHeight - 180 + 30 * Tokens[k].Kind);
        Tokens[k].VY = 0;
    }
    while (TokenCount < MaxTokens) {
        const int x = Random(ScreenWidth), y = Random(ScreenHeight - 200);
        if (std::hypot(x - CenterX, y - RocketCenterY) < 200) continue;   // not on the rocket
        AddToken(0, static_cast<float>(Random(48) + 88), static_cast<float>(x), static_cast<float>(y));
    }
}

// Before each measured frame: the pointer sweeps the rocket round and clicks every other frame.
// A rock that reaches the rocket would stop the stream, so the question is opened again.
inline void KeepRocketBusy(int frame) {
    FakeMoveMouse(frame % 120 < 60 ? 8.0f : -8.0f, 0);
    FakeSetMouseButton(frame % 2 == 0);
    if (QuestionOpen == 0) {
        StopFeedback();
        QuestionOpen = 1;
        QuestionForfeited = 0;
    }
}
