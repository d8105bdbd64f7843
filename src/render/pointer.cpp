// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pointer.h"

#include "app/frame.h"
#include "app/screen.h"
#include "platform/input.h"
#include "platform/video.h"
#include "render/blend.h"

PointerSprite CurrentPointer;
PointerSprite SavedPointer;

// Only one earlier sprite is kept: each call overwrites the saved slot with the sprite it
// replaces, which RestorePointerSprite brings back.
void SetPointerSprite(int quad, int shadow, int offsetX, int offsetY) {
    SavedPointer = CurrentPointer;
    CurrentPointer = PointerSprite{quad, shadow, offsetX, offsetY};
    if (quad != 0) PlacePointer(CenterX, CenterY);
}

// The saved slot is emptied after use, so two restores in a row end on a default sprite.
void RestorePointerSprite() {
    CurrentPointer = SavedPointer;
    SavedPointer = PointerSprite{};
    if (CurrentPointer.PointerQuad != 0) PlacePointer(CenterX, CenterY);
}

void DrawPointer() {
    const PointerSprite& p = CurrentPointer;
    if (p.PointerQuad == 0) return;
    const int x = PointerX + p.PointerOffsetX, y = PointerY + p.PointerOffsetY;
    // The shadow multiplies what lies under it, six pixels down and right of the pointer.
    if (p.PointerShadow > 0) {
        SetBlend(1);
        DrawQuad(p.PointerShadow, x + 6, y + 6, 255);
        SetBlend(0);
    }
    DrawQuad(p.PointerQuad, x, y, 255);
}

void ResetPointerSprites() {
    CurrentPointer = PointerSprite{};
    SavedPointer = PointerSprite{};
}
