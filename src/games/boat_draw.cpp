// SPDX-License-Identifier: GPL-3.0-or-later
// Game 4's drawing, back to front: the lake bed, the two water layers, the ripples, the
// rings with their shadows and contents (a gem with its number, or the bomb), then the boat
// with its shadow.
#include "app/catalogue.h"
#include "app/rounding.h"
#include "app/screen.h"
#include "games/answer_marks.h"
#include "games/boat.h"
#include "games/ripples.h"
#include "games/tokens.h"
#include "platform/video.h"
#include "quiz/judgement.h"
#include "render/blend.h"

namespace {

// One water layer tiled over the whole surface from its scroll position.
void TileWater(int quad, int tile, float scrollX, float scrollY, int alpha) {
    for (int x = Round(scrollX - tile); x <= ScreenWidth; x += tile)
        for (int y = Round(scrollY - tile); y <= ScreenHeight; y += tile)
            if (x > -tile && y > -tile) DrawQuad(quad, x, y, alpha);
}

}  // namespace

void BoatDraw() {
    SetBlend(0);
    DrawQuad(Bg4Quad, 0, 0, 255);

    // The deep layer darkens the bed by its own colour and adds its caustics; this blend
    // ignores the alpha. The crests go on top, half seen.
    SetBlend(2);
    TileWater(Water2Quad, 900, Water2X, Water2Y, 128);
    SetBlend(0);
    TileWater(WaterQuad, 800, WaterX, WaterY, 100);

    DrawRipples();
    SetBlend(0);

    for (int t = 1; t <= TokenCount; ++t) {
        const Token& ring = Tokens[t];
        SetBlend(1);
        DrawQuad(RoundShadowQuad, Round(ring.X - 29), Round(ring.Y - 24), 255);
        SetBlend(0);
        TurnQuad(RingQuad, ring.Angle, 0);
        DrawQuad(RingQuad, Round(ring.X - 48), Round(ring.Y - 48), 255);
        if (ring.Kind >= 0 && ring.Kind <= 4) {
            TurnQuad(GemQuad[ring.Kind], ring.Angle, 0);
            const int left = Round(ring.X - 36), top = Round(ring.Y - 36);
            DrawQuad(GemQuad[ring.Kind], left, top, 255);
            DrawAnswerMark(ring.Kind, left, top, 72, 255);   // the gems sail at 72 x 72
        }
    }

    // After the bomb the boat is gone.
    if (QuestionForfeited == 1) return;
    SetBlend(1);
    TurnQuad(BoatShadowQuad, Heading, 0);
    DrawQuad(BoatShadowQuad, Round(BoatX - 45), Round(BoatY - 40), 255);
    SetBlend(0);
    TurnQuad(BoatQuad, Heading, 0);
    DrawQuad(BoatQuad, Round(BoatX - 60), Round(BoatY - 60), 255);
}
