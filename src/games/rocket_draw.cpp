// SPDX-License-Identifier: GPL-3.0-or-later
// Game 2's drawing, back to front: the sky, the tokens (each gem with its number), the bolts
// (flown here, so they keep going while the logic is paused), then the rocket unless a rock
// has destroyed it.
#include "app/catalogue.h"
#include "app/rounding.h"
#include "app/screen.h"
#include "games/answer_marks.h"
#include "games/rocket.h"
#include "games/shots.h"
#include "games/tokens.h"
#include "platform/video.h"
#include "quiz/judgement.h"
#include "render/blend.h"

void RocketDraw() {
    SetBlend(0);
    DrawQuad(Bg2Quad, 0, -60, 255);

    for (int i = 1; i <= TokenCount; ++i) {
        const Token& t = Tokens[i];
        // All rocks share one picture, sized for each before it is drawn.
        if (t.Kind == 0) SizeQuad(RockQuad, Round(t.Size), Round(t.Size));
        TurnQuad(t.Sprite, t.Angle, 0);
        const int left = Round(t.X - t.Size / 2), top = Round(t.Y - t.Size / 2);
        DrawQuad(t.Sprite, left, top, 255);
        DrawAnswerMark(t.Kind, left, top, Round(t.Size), 255);
    }

    UpdateShots();

    if (QuestionForfeited == 0) {
        TurnQuad(RocketQuad, Heading, 0);
        DrawQuad(RocketQuad, CenterX - 50, RocketCenterY - 50, 255);
    }
}
