// SPDX-License-Identifier: GPL-3.0-or-later
// The list of laser bolts in flight, and their flight: moving, hitting tokens, drawing.
#include "games/shots.h"

#include <cmath>

#include "app/catalogue.h"
#include "app/frame.h"
#include "app/random.h"
#include "app/rounding.h"
#include "app/screen.h"
#include "app/sound_control.h"
#include "games/particles.h"
#include "games/rocket.h"
#include "games/tokens.h"
#include "platform/video.h"
#include "quiz/judgement.h"

std::vector<Shot> Shots(3);
int ShotCount = 0;

namespace {

constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;

// A fresh drift speed for one axis, 0.025 .. 2.525, before its sign is chosen.
float DriftSpeed() { return static_cast<float>(Random(100) + 1) * 0.025f; }

bool Inside(const Shot& s, const Token& t) {
    const float half = t.Size / 2;
    return t.X - half < s.X && s.X < t.X + half && t.Y - half < s.Y && s.Y < t.Y + half;
}

// A rock too small to split comes back as a new large rock just beyond a random edge,
// heading inwards.
void ReturnRockAtEdge(Token& t) {
    t.Size = static_cast<float>(Random(48) + 88);
    switch (Random(3)) {
        case 0:
            t.X = -80;
            t.Y = static_cast<float>(Random(ScreenHeight));
            break;
        case 1:
            t.Y = -80;
            t.X = static_cast<float>(Random(ScreenWidth));
            break;
        case 2:
            t.X = static_cast<float>(ScreenWidth + 80);
            t.Y = static_cast<float>(Random(ScreenHeight));
            break;
        default:
            t.Y = static_cast<float>(ScreenHeight);
            t.X = static_cast<float>(Random(ScreenWidth));
            break;
    }
    t.VX = DriftSpeed();
    t.VY = DriftSpeed();
    if (t.X > CenterX) t.VX = -t.VX;
    if (t.Y > CenterY) t.VY = -t.VY;
}

// The halved rock flies away from the bolt; while the sky has room a fragment of the same
// size joins it, heading for the centre, and both get a little faster.
// Takes the rock by index: appending the fragment may move the list.
void SplitRock(int index, const Shot& s) {
    {
        Token& t = Tokens[index];
        t.VX = DriftSpeed();
        t.VY = DriftSpeed();
        if (s.X > t.X) t.VX = -t.VX;
        if (s.Y > t.Y) t.VY = -t.VY;
    }
    if (TokenCount >= MaxTokens) return;

    const Token parent = Tokens[index];
    Token& f = AppendToken();
    f.Sprite = RockQuad;
    f.Kind = 0;
    f.Size = parent.Size;
    f.Angle = static_cast<float>(Random(360));
    f.Spin = static_cast<float>(Random(10) - 5);
    f.X = parent.X + static_cast<float>(Random(32) - 16);
    f.Y = parent.Y + static_cast<float>(Random(32) - 16);
    f.VX = DriftSpeed();
    f.VY = DriftSpeed();
    if (f.X > CenterX) f.VX = -f.VX;
    if (f.Y > CenterY) f.VY = -f.VY;
    f.VX *= 1.15f;
    f.VY *= 1.15f;

    Token& t = Tokens[index];
    t.VX *= 1.15f;
    t.VY *= 1.15f;
    t.X += static_cast<float>(Random(32) - 16);
    t.Y += static_cast<float>(Random(32) - 16);
}

void BreakRock(int index, const Shot& s) {
    Token& t = Tokens[index];
    Score += 1;
    SpawnParticles(SmallRockQuad, 3, 0, t.X, t.Y, 4, 4.0f, 0);
    t.Size *= 0.5f;
    if (t.Size < 50) ReturnRockAtEdge(t);
    else SplitRock(index, s);
}

// A gem answers only while it is on the surface above the question panel and the question
// is open; elsewhere it just stops the bolt.
void HitGem(Token& t) {
    const bool onSurface = -32 < t.X && t.X < ScreenWidth + 32 && -32 < t.Y && t.Y < ScreenHeight - 200;
    if (!onSurface || QuestionOpen != 1 || QuestionForfeited != 0) return;
    SpawnParticles(SparkleQuad, 20, 3, t.X, t.Y, 8, 4.0f, 0);
    SubmitAnswer(t.Kind);
    // Off the surface; it keeps its velocity and may drift back into view.
    t.X = t.Y = -80;
}

bool OffSurface(const Shot& s) {
    return s.X < -80 || s.X > ScreenWidth + 80 || s.Y < -80 || s.Y > ScreenHeight;
}

}  // namespace

void ResetShots() {
    Shots.assign(3, Shot{});
    ShotCount = 0;
}

void AddShot(float x, float y, float angle) {
    ++ShotCount;
    if (ShotCount >= static_cast<int>(Shots.size())) Shots.resize(ShotCount + 2);
    Shots[ShotCount] = Shot{x, y, angle};
    PlayEffect(LaserSound, 10);
}

void ShotStep(float angle, float ticks, float& dx, float& dy) {
    const double heading = (angle - 90.0) * DegreesToRadians;
    dx = static_cast<float>(ShotSpeed * std::cos(heading)) * ticks;
    dy = static_cast<float>(ShotSpeed * std::sin(heading)) * ticks;
}

void UpdateShots() {
    int i = 1;
    while (i <= ShotCount) {
        Shot& s = Shots[i];
        float dx = 0, dy = 0;
        ShotStep(s.Angle, FrameFactor, dx, dy);
        s.X += dx;
        s.Y += dy;

        // One bolt may break several tokens in one frame; fragments made meanwhile are not
        // tested by it.
        bool spent = false;
        const int tested = TokenCount;
        for (int k = 1; k <= tested; ++k) {
            if (Tokens[k].Kind < 0 || !Inside(s, Tokens[k])) continue;
            spent = true;
            PlayEffect(ExplodeSound, 8);
            if (Tokens[k].Kind == 0) BreakRock(k, s);
            else HitGem(Tokens[k]);
        }

        if (spent || OffSurface(s)) {
            // The later bolts move down one place, keeping their order; the list keeps its room.
            for (int j = i; j < ShotCount; ++j) Shots[j] = Shots[j + 1];
            --ShotCount;
            continue;
        }
        TurnQuad(LaserQuad, s.Angle, 0);
        DrawQuad(LaserQuad, Round(s.X - 32), Round(s.Y - 32), 255);
        ++i;
    }
}
