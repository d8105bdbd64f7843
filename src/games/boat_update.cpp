// SPDX-License-Identifier: GPL-3.0-or-later
// Game 4's logic, once a frame: the wave beat, the water's scroll, each ring's drift with
// its bounces, ripples and pick-up, then the boat's steering, throttle and sailing.
#include <cmath>

#include "app/catalogue.h"
#include "app/frame.h"
#include "app/random.h"
#include "app/rounding.h"
#include "app/screen.h"
#include "app/sound_control.h"
#include "games/boat.h"
#include "games/particles.h"
#include "games/ripples.h"
#include "games/tokens.h"
#include "quiz/judgement.h"

namespace {

constexpr float RingSpeed = 0.18f;   // a ring's velocity is scaled by this a tick
constexpr float PickReach = 45;      // the boat takes a ring within this on both axes

// The upper layer drifts right and down, the lower one left and up, each over one tile.
void ScrollWater() {
    WaterX += 0.4f * FrameFactor;
    WaterY += 0.3f * FrameFactor;
    if (WaterX > 800) WaterX -= 800;
    if (WaterY > 800) WaterY -= 800;
    Water2X -= 0.3f * FrameFactor;
    Water2Y -= 0.15f * FrameFactor;
    if (Water2X < -900) Water2X += 900;
    if (Water2Y < -900) Water2Y += 900;
}

constexpr float Edge = 80;   // rings wrap this far beyond the left, right and top edges

// The lowest line a ring's centre may reach: the bottom 160 pixels lie behind the question
// panel and are not sailed.
float SailedBottom() { return static_cast<float>(ScreenHeight - 160); }

// Rings leave by one edge and come back by the opposite one.
void Wrap(Token& t) {
    if (t.X < -Edge) t.X = static_cast<float>(ScreenWidth) + Edge;
    else if (t.X > static_cast<float>(ScreenWidth) + Edge) t.X = -Edge;
    const float bottom = SailedBottom();
    if (t.Y < -Edge) t.Y = bottom;
    else if (t.Y > bottom) t.Y = -Edge;
}

bool Touching(const Token& ring, const Token& other) {
    return other.X - RingReach < ring.X && ring.X < other.X + RingReach && other.Y - RingReach < ring.Y &&
           ring.Y < other.Y + RingReach;
}

bool TouchingAny(int t) {
    for (int u = 1; u <= TokenCount; ++u)
        if (u != t && Touching(Tokens[t], Tokens[u])) return true;
    return false;
}

// A ring that comes round an edge onto a ring already there would be sent back beyond the
// edge it left by, and could keep bumping into that ring from there for minutes, holding a gem
// out of play. Out there nobody sees it, so it comes in beside the other ring instead: at the
// nearest free place along the edge it came in by (up or down one that it came in on the left
// or right, across one at the top or bottom), with its course unchanged.
void ComeInBeside(int t, bool acrossLeftOrRight) {
    Token& ring = Tokens[t];
    float& along = acrossLeftOrRight ? ring.Y : ring.X;
    const float low = -Edge, high = acrossLeftOrRight ? SailedBottom() : static_cast<float>(ScreenWidth) + Edge;
    const float start = along;
    constexpr float Step = 2, Reach = 3 * 2 * RingReach;
    for (float shift = Step; shift <= Reach; shift += Step)
        for (const float place : {start - shift, start + shift}) {
            if (place < low || place > high) continue;
            along = place;
            if (!TouchingAny(t)) return;
        }
    along = start;   // no room: the ordinary bounce sends it back
}

constexpr float SameHold = 50;     // send-backs closer than this (ticks) hold a ring in one run
constexpr float CaughtAfter = 75;  // ticks of such a run after which the ring is parted

// Parts a caught ring t, back where it stood, from the ring it touched on its move. The other
// ring heads away from it on both axes. The caught ring heads away from the other across the
// side they met on (the axis on which they were a reach or more apart before the move) and,
// along the other axis, away from the rings round it (within two reaches), so it slips out of
// the crowd instead of being turned back into the rings behind it. Each keeps its speeds.
void Part(int t, Token& other) {
    Token& ring = Tokens[t];
    const bool acrossX = std::fabs(ring.X - other.X) >= RingReach;
    const bool acrossY = std::fabs(ring.Y - other.Y) >= RingReach;
    float crowdX = 0, crowdY = 0;   // sums of the offsets of the rings round it
    for (int u = 1; u <= TokenCount; ++u) {
        const Token& near = Tokens[u];
        if (u == t || std::fabs(near.X - ring.X) >= 2 * RingReach || std::fabs(near.Y - ring.Y) >= 2 * RingReach)
            continue;
        crowdX += near.X - ring.X;
        crowdY += near.Y - ring.Y;
    }
    const float awayX = acrossX ? ring.X - other.X : -crowdX, awayY = acrossY ? ring.Y - other.Y : -crowdY;
    if (awayX != 0) ring.VX = std::copysign(ring.VX, awayX);
    if (awayY != 0) ring.VY = std::copysign(ring.VY, awayY);
    if (ring.X != other.X) other.VX = std::copysign(other.VX, other.X - ring.X);
    if (ring.Y != other.Y) other.VY = std::copysign(other.VY, other.Y - ring.Y);
}

// A ring that touches another goes back to where it stood before this frame's move, so
// rings never pass through each other. Either it swaps and turns its velocity while the
// other ring reverses, or it reverses alone. Among three or more rings those turns can send
// the others back into it again and again; a ring caught so for three quarters of a second is
// parted from the ring it touches instead. Returns whether the ring was sent back.
bool Bounce(int t, float oldX, float oldY) {
    const bool caught = RingHolds[t].Ticks >= CaughtAfter;
    bool sentBack = false;
    for (int u = 1; u <= TokenCount; ++u) {
        if (u == t) continue;
        Token& ring = Tokens[t];
        Token& other = Tokens[u];
        if (!Touching(ring, other)) continue;
        ring.X = oldX;
        ring.Y = oldY;
        sentBack = true;
        ring.Spin = static_cast<float>(Random(10) - 5);
        if (caught) {
            Part(t, other);
        } else if (Random(2) == 1) {
            const float vx = ring.VX, vy = ring.VY;
            ring.VX = -vy;
            ring.VY = -vx;
            other.VX = -other.VX;
            other.VY = -other.VY;
        } else {
            ring.VX = -ring.VX;
            ring.VY = -ring.VY;
        }
    }
    return sentBack;
}

// Counts how long a ring has been held by touches, run by run.
void TrackHold(RingHold& hold, bool sentBack) {
    hold.SinceLast += FrameFactor;
    if (!sentBack) {
        if (hold.SinceLast >= SameHold) hold.Ticks = 0;
        return;
    }
    if (hold.SinceLast < SameHold) hold.Ticks += hold.SinceLast;
    hold.SinceLast = 0;
}

void PickUp(Token& ring) {
    if (QuestionOpen != 1) return;
    if (!(ring.X - PickReach < BoatX && BoatX < ring.X + PickReach && ring.Y - PickReach < BoatY &&
          BoatY < ring.Y + PickReach))
        return;
    if (ring.Kind > 0) {
        SpawnParticles(SparkleQuad, 20, 3, ring.X + 49, ring.Y + 49, 8, 4.0f, 0);
        SubmitAnswer(ring.Kind);
        ring.Kind = -1;   // the ring floats on, empty
    } else if (ring.Kind == 0 && QuestionForfeited == 0) {
        PlayEffect(ExplodeSound, 30);
        StartFlash(BoatX, BoatY);
        SpawnParticles(SmallBoomQuad, 6, 0, BoatX, BoatY, 8, 4.5f, 0);
        ForfeitQuestion();
        ring.Kind = -1;
    }
}

void MoveRings() {
    // Rings placed by hand (the tests) come without their hold records.
    if (static_cast<int>(RingHolds.size()) != TokenCount + 1) RingHolds.assign(TokenCount + 1, RingHold{});
    for (int t = 1; t <= TokenCount; ++t) {
        Token& ring = Tokens[t];
        const float oldX = ring.X, oldY = ring.Y;
        ring.X += ring.VX * RingSpeed * FrameFactor;
        ring.Y += ring.VY * RingSpeed * FrameFactor;
        ring.Angle += ring.Spin * 0.2f * FrameFactor;
        const float movedX = ring.X, movedY = ring.Y;
        Wrap(ring);
        if ((ring.X != movedX || ring.Y != movedY) && TouchingAny(t)) ComeInBeside(t, ring.X != movedX);
        TrackHold(RingHolds[t], Bounce(t, oldX, oldY));

        if (WaveNow == 1 && Random(2) == 1)
            AddRipple(ring.X, ring.Y, 70, 70, 1.0f, RandomRippleAngle, static_cast<float>(Random(12) - 6), 0);
        // The wake is rolled once per ring, five times a frame: a chance of 1 in 19 a roll at
        // rest (on wave beats only) and 1 in 16 at full speed.
        if ((BoatSpeed > 1 || WaveNow == 1) && Random(Round(18 - BoatSpeed)) == 1)
            AddRipple(BoatX, BoatY, 80 - 5 * BoatSpeed, 80 + 6 * BoatSpeed, 1.2f, Heading, 0, 1);

        PickUp(Tokens[t]);
    }
}

void Steer() {
    if (PointerDeltaX != 0) {
        TurnRate += PointerDeltaX * 0.02f * FrameFactor;
    } else {
        for (int i = 0; i < FrameTicks; ++i) TurnRate *= 0.97f;
    }
    if (TurnRate < -8) TurnRate = -8;
    if (TurnRate > 8) TurnRate = 8;
    Heading += TurnRate * 0.35f * FrameFactor;
    if (Heading > 360) Heading -= 360;
    if (Heading < -360) Heading += 360;
}

// The engine's target volume rises a fixed step a frame while the button is held, and
// dies away with the boat's speed, a tick at a time, once it is let go.
void Throttle() {
    if (PointerHeld == 1) {
        BoatSpeed += 0.03f * FrameFactor;
        if (BoatSpeed > 3) BoatSpeed = 3;
        BoatVolume += 8;
        if (BoatVolume > 30) BoatVolume = 30;
    } else {
        for (int i = 0; i < FrameTicks; ++i) {
            BoatSpeed *= 0.99f;
            BoatVolume *= 0.99f;
        }
    }
}

void Sail() {
    constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;
    const double course = (Heading - 90.0) * DegreesToRadians;
    BoatX += static_cast<float>(BoatSpeed * std::cos(course) * FrameFactor);
    BoatY += static_cast<float>(BoatSpeed * std::sin(course) * FrameFactor);
    // Once the question is answered the boat may coast off the water.
    if (QuestionOpen != 1) return;
    const float right = static_cast<float>(ScreenWidth) - SailRightMargin;
    const float bottom = static_cast<float>(ScreenHeight) - SailBottomMargin;
    if (BoatX < SailLeft) BoatX = SailLeft;
    if (BoatX > right) BoatX = right;
    if (BoatY < SailTop) BoatY = SailTop;
    if (BoatY > bottom) BoatY = bottom;
}

}  // namespace

void BoatUpdate() {
    WaveNow = 0;
    WaveTimer -= FrameFactor;
    if (WaveTimer < 0) {
        WaveTimer = 40;
        WaveNow = 1;
    }

    ScrollWater();

    MoveRings();
    Steer();
    Throttle();
    Sail();
}
