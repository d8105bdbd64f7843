// SPDX-License-Identifier: GPL-3.0-or-later
// Game 2's logic, once a frame: the tokens drift, wrap and meet the rocket, then the rocket
// turns and fires. The bolts are flown by the drawing (UpdateShots), so they go on flying
// while a tip bubble or the notepad pauses this logic.
#include "app/catalogue.h"
#include "app/frame.h"
#include "app/screen.h"
#include "app/sound_control.h"
#include "games/particles.h"
#include "games/rocket.h"
#include "games/shots.h"
#include "games/tokens.h"
#include "quiz/judgement.h"

namespace {

// Off one edge, on at the opposite one. Tokens leave up to 80 pixels beyond an edge before
// wrapping, except at the bottom, where they wrap as soon as their centre passes it.
void Wrap(Token& t) {
    const float right = static_cast<float>(ScreenWidth + 80);
    if (t.X < -80) t.X = right;
    else if (t.X > right) t.X = -80;
    if (t.Y < -80) t.Y = static_cast<float>(ScreenHeight);
    else if (t.Y > static_cast<float>(ScreenHeight)) t.Y = -80;
}

// The rocket's hit box grows with the token: a token touches it once its own box, 10 pixels
// smaller than its picture on each side, overlaps the rocket's 100 x 100 picture.
bool TouchesRocket(const Token& t) {
    const float e = t.Size / 2 - 10;
    return CenterX - 50 - e < t.X && t.X < CenterX + 50 + e && 270 - e < t.Y && t.Y < 370 + e;
}

void DestroyRocket() {
    PlayEffect(ExplodeSound, 30);
    StartFlash(static_cast<float>(CenterX), RocketCenterY);
    SpawnParticles(SmallBoomQuad, 6, 0, static_cast<float>(CenterX), RocketCenterY, 8, 4.5f, 0);
    ForfeitQuestion();
}

// Only a velocity heading towards the rocket's centre is turned round, so a gem already
// moving away is left alone and cannot be trapped inside the box.
void BounceOffRocket(Token& t) {
    if ((t.X > CenterX && t.VX < 0) || (t.X < CenterX && t.VX > 0)) t.VX = -t.VX;
    if ((t.Y > RocketCenterY && t.VY < 0) || (t.Y < RocketCenterY && t.VY > 0)) t.VY = -t.VY;
}

void DriftTokens() {
    for (int i = 1; i <= TokenCount; ++i) {
        Token& t = Tokens[i];
        t.X += t.VX * 0.1f * FrameFactor;
        t.Y += t.VY * 0.1f * FrameFactor;
        t.Angle += t.Spin * 0.2f * FrameFactor;
        Wrap(t);
        if (!TouchesRocket(t)) continue;
        if (t.Kind == 0) {
            // Drifts on through the rocket's place; only the first contact while the question
            // is open counts.
            if (QuestionOpen == 1 && QuestionForfeited == 0) DestroyRocket();
        } else if (t.Kind > 0) {
            BounceOffRocket(t);
        }
    }
}

void Turn() {
    if (PointerDeltaX != 0) {
        TurnRate += PointerDeltaX * 0.03f * FrameFactor;
    } else {
        for (int i = 0; i < FrameTicks; ++i) TurnRate *= 0.96f;
    }
    if (TurnRate > MaxTurnRate) TurnRate = MaxTurnRate;
    if (TurnRate < -MaxTurnRate) TurnRate = -MaxTurnRate;
    Heading += TurnRate * FrameFactor;
    if (Heading > 360) Heading -= 360;
    if (Heading < -360) Heading += 360;
}

}  // namespace

void RocketUpdate() {
    DriftTokens();
    Turn();
    // One bolt a click, with no limit on how many are in flight.
    if (PointerClicked == 1) AddShot(static_cast<float>(CenterX), RocketCenterY, Heading);
}
