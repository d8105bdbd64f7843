// SPDX-License-Identifier: GPL-3.0-or-later
// Game 5's drawing: the graveyard, then the coffins left to right. The click is tested here,
// coffin by coffin as each is drawn, against a fixed area that follows neither the bob nor
// the rocking.
#include "app/catalogue.h"
#include "app/frame.h"
#include "app/rounding.h"
#include "app/sound_control.h"
#include "games/coffins.h"
#include "games/particles.h"
#include "platform/video.h"
#include "quiz/judgement.h"
#include "quiz/tip.h"
#include "render/blend.h"

namespace {

// The click area: from 10 pixels inside the left edge to 10 short of the right one, and from
// 20 above the resting top (that row included, so a click 20 pixels above a coffin still
// opens it) to 280 below it.
bool ClickOpens(int x, int restTop) {
    return PointerClicked == 1 && TipShown == 0 && x + 10 < PointerX && PointerX < x + 250 &&
           restTop - 20 <= PointerY && PointerY < restTop + 280;
}

void BreakOpen(int v, int x, int restTop) {
    CoffinOpened[v] = 1;
    PlayEffect(WoodbreakSound, 20);
    // Splinters that never fade: they fall off the bottom of the surface.
    SpawnParticles(WoodShardQuad, 20, 0, static_cast<float>(x + 90), restTop + CoffinBob[v] + 70, 100, 0.0f, 1);
    SubmitAnswer(CoffinChoice[v] + 1);
}

}  // namespace

void CoffinsDraw() {
    SetBlend(0);
    DrawQuad(Bg5Quad, 0, 0, 255);

    const int restTop = CoffinRestTop();
    for (int v = 0; v < 4; ++v) {
        const int x = CoffinLeft(v);
        if (CoffinOpened[v] == 0) {
            const int coffin = CoffinQuad[CoffinChoice[v] & 3];
            TurnQuad(coffin, CoffinTilt[v] * 0.25f, 0);
            DrawQuad(coffin, x, Round(restTop + CoffinBob[v]), 255);
            if (ClickOpens(x, restTop)) BreakOpen(v, x, restTop);
        } else if (CorrectAnswer != CoffinChoice[v] + 1) {
            // A wrong coffin lets the zombie out; the right one leaves an empty place.
            const int frame = ZombieFrame >= 1 && ZombieFrame <= 9 ? ZombieFrame : 1;
            DrawQuad(ZombieQuad[frame], x + 50, restTop + 30, 255);
        }
    }
}
