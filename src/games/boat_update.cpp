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
constexpr float RingReach = 74;      // rings closer than this on both axes touch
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

// Rings leave by one edge and come back by the opposite one. The bottom 160 pixels lie
// behind the question panel and are not sailed.
void Wrap(Token& t) {
    const float edge = 80;
    if (t.X < -edge) t.X = static_cast<float>(ScreenWidth) + edge;
    else if (t.X > static_cast<float>(ScreenWidth) + edge) t.X = -edge;
    const float bottom = static_cast<float>(ScreenHeight - 160);
    if (t.Y < -edge) t.Y = bottom;
    else if (t.Y > bottom) t.Y = -edge;
}

// A ring that touches another goes back to where it stood before this frame's move, so
// rings never pass through each other. Either it swaps and turns its velocity while the
// other ring reverses, or it reverses alone.
void Bounce(int t, float oldX, float oldY) {
    for (int u = 1; u <= TokenCount; ++u) {
        if (u == t) continue;
        Token& ring = Tokens[t];
        Token& other = Tokens[u];
        if (!(other.X - RingReach < ring.X && ring.X < other.X + RingReach && other.Y - RingReach < ring.Y &&
              ring.Y < other.Y + RingReach))
            continue;
        ring.X = oldX;
        ring.Y = oldY;
        ring.Spin = static_cast<float>(Random(10) - 5);
        if (Random(2) == 1) {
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
    for (int t = 1; t <= TokenCount; ++t) {
        Token& ring = Tokens[t];
        const float oldX = ring.X, oldY = ring.Y;
        ring.X += ring.VX * RingSpeed * FrameFactor;
        ring.Y += ring.VY * RingSpeed * FrameFactor;
        ring.Angle += ring.Spin * 0.2f * FrameFactor;
        Wrap(ring);
        Bounce(t, oldX, oldY);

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
