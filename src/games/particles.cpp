// SPDX-License-Identifier: GPL-3.0-or-later
// Particle bursts and the explosion flash.
#include "games/particles.h"

#include "app/catalogue.h"
#include "app/frame.h"
#include "app/random.h"
#include "app/rounding.h"
#include "app/screen.h"
#include "platform/video.h"
#include "render/blend.h"

// Slot 0 is a permanent blank entry. Live particles sit at 1..ParticleCount, and the vector's size
// stays ParticleCount + 1 through spawn, removal and reset.
std::vector<Particle> Particles(1);
int ParticleCount = 0;
int FlashActive = 0;
float FlashX = 0, FlashY = 0, FlashSize = 0, FlashAlpha = 0, FlashAngle = 0;

void SpawnParticles(int quad, int count, int blend, float x, float y, int spread, float fade, int gravity) {
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.Quad = quad;
        p.Blend = blend;
        // Whole-pixel steps across a square of side 2 x spread centred on (x, y).
        p.X = x - spread + Random(2 * spread);
        p.Y = y - spread + Random(2 * spread);
        p.Angle = static_cast<float>(Random(360));
        p.Spin = static_cast<float>(Random(60) - 30);
        p.Alpha = 255;
        p.Fade = fade;
        p.VX = static_cast<float>(Random(6) - 3);
        // A falling particle is first thrown upwards.
        p.VY = static_cast<float>(gravity == 1 ? Random(3) - 4 : Random(6) - 3);
        p.Gravity = gravity;
        ++ParticleCount;
        // Growing by one per spawn keeps the size at ParticleCount + 1. The newest particle goes
        // last, so it is drawn on top.
        Particles.resize(ParticleCount + 1);
        Particles[ParticleCount] = p;
    }
}

void UpdateParticles() {
    // One pass moves, draws and removes particles. Because it draws as it goes, its call belongs
    // to the frame's drawing.
    int i = 1;
    while (i <= ParticleCount) {
        Particle& p = Particles[i];
        p.X += p.VX * FrameFactor;
        p.Y += p.VY * FrameFactor;
        // Gravity adds 0.1 to the downward speed each tick, so a particle thrown up at speed 3
        // stops rising after 30 ticks.
        if (p.Gravity == 1) p.VY += 0.1f * FrameFactor;
        // Spin and fade are per frame, whatever the frame's length.
        p.Angle += p.Spin;
        // Spin loses 3% every frame, so it halves in about 23 frames.
        p.Spin *= 0.97f;
        p.Alpha -= p.Fade;
        if (p.Alpha < 0) p.Alpha = 0;
        // Quad 0 has no picture. Such a particle still moves and fades but is never drawn.
        if (p.Quad > 0) {
            SetBlend(p.Blend);
            TurnQuad(p.Quad, p.Angle, 0);
            DrawQuad(p.Quad, Round(p.X), Round(p.Y), Round(p.Alpha));
        }
        // With Fade 0, only dropping below ScreenHeight removes a particle.
        if (p.Alpha <= 0 || p.Y > ScreenHeight) {
            // The later particles move down one place, so the drawing order stays the spawn order.
            Particles.erase(Particles.begin() + i);
            --ParticleCount;
            // The loop skips ++i because the next particle has moved down into slot i.
            continue;
        }
        ++i;
    }
    // This leaves the default blend for whatever is drawn next.
    SetBlend(0);
}

void ResetParticles() {
    // This keeps the blank slot 0, so indices stay 1-based.
    Particles.assign(1, Particle{});
    ParticleCount = 0;
}

void StartFlash(float x, float y) {
    FlashActive = 1;
    FlashX = x;
    FlashY = y;
    // Size 72 is already past 48, so fading starts on the first frame. At 4 alpha a tick the flash
    // lasts about 64 ticks and grows to about 200 pixels.
    FlashSize = 72;
    FlashAlpha = 255;
}

void DrawFlash() {
    FlashSize += 2.0f * FrameFactor;
    if (FlashSize > 48) {
        FlashAlpha -= 4.0f * FrameFactor;
        if (FlashAlpha <= 0) {
            // Drawn once more, invisibly, in this frame.
            FlashAlpha = 0;
            FlashActive = 0;
        }
    }
    FlashAngle += 4.0f * FrameFactor;
    if (FlashAngle > 360) FlashAngle -= 360;

    SetBlend(0);
    TurnQuad(BoomQuad, FlashAngle, 0);
    SizeQuad(BoomQuad, Round(FlashSize), Round(FlashSize));
    // Moving the corner back by half the size keeps the growing picture centred on (FlashX,
    // FlashY).
    DrawQuad(BoomQuad, Round(FlashX - FlashSize / 2), Round(FlashY - FlashSize / 2), Round(FlashAlpha));

    // The glow is 2 pixels wider and is drawn with blend 3 at the same angle and alpha.
    const float glow = FlashSize + 2;
    SetBlend(3);
    TurnQuad(BoomGlowQuad, FlashAngle, 0);
    SizeQuad(BoomGlowQuad, Round(glow), Round(glow));
    DrawQuad(BoomGlowQuad, Round(FlashX - glow / 2), Round(FlashY - glow / 2), Round(FlashAlpha));
    SetBlend(0);
}

void ResetEffects() {
    ResetParticles();
    FlashActive = 0;
    FlashX = FlashY = FlashSize = FlashAlpha = FlashAngle = 0;
}
