// SPDX-License-Identifier: GPL-3.0-or-later
// Game 5's set-up: a fresh scene for every question, four closed coffins in a new order,
// each starting at its own height and lean so that they never move in step.
#include "app/catalogue.h"
#include "app/random.h"
#include "games/coffins.h"
#include "quiz/notepad.h"
#include "render/mirror.h"
#include "render/pointer.h"

void CoffinsEnter() {
    for (int i = 1; i <= 9; ++i) MirrorQuad(ZombieQuad[i], 150, 0);
    ZombieFrame = 1;

    // A revision page or report card opening over the new scene keeps the glove.
    if (NotepadOpen == 0)
        SetPointerSprite(WandQuad, WandShadowQuad, -38, -16);
    else
        SetPointerSprite(GloveQuad, GloveShadowQuad, -28, -16);

    const int order = Random(6);
    for (int v = 0; v < 4; ++v) CoffinChoice[v] = CoffinOrders[order][v];

    for (int v = 0; v < 4; ++v) {
        CoffinOpened[v] = 0;
        CoffinBob[v] = static_cast<float>(Random(80) - 40);
        CoffinBobSpeed[v] = static_cast<float>(Random(4) - 2);
        CoffinTilt[v] = static_cast<float>(Random(60) - 30);
        CoffinTiltDir[v] = Random(1);
        CoffinTiltSpeed[v] = 0;
    }
}
