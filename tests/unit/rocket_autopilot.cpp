// SPDX-License-Identifier: GPL-3.0-or-later
#include "rocket_autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/frame.h"
#include "app/screen.h"
#include "games/rocket.h"
#include "games/shots.h"
#include "games/tokens.h"
#include "quiz/judgement.h"
#include "quiz/screens.h"

namespace {

constexpr int Horizon = 500;           // frames foreseen
constexpr int ThreatHorizon = 450;     // a rock due at the rocket within this many frames is a threat
constexpr int ThreatMargin = 40;       // frames the gem's bolt must arrive before the first threat
constexpr float WrongGemMargin = 4;    // pixels added round a gem of another colour: never graze one
constexpr float SureInside = 2;        // pixels a bolt must lie inside the chosen gem to count on it
constexpr float AimedWithin = 2.0f;    // degrees: aimed well enough to clear a rock off the line
constexpr int NoStep = Horizon + 1;

struct Point {
    float x = 0, y = 0;
};

struct Body {
    float x = 0, y = 0, vx = 0, vy = 0, size = 0;
    int kind = 0;
};

bool TouchesRocket(float x, float y, float size) {
    const float e = size / 2 - 10;
    return CenterX - 50 - e < x && x < CenterX + 50 + e && 270 - e < y && y < 370 + e;
}

// One frame of a token's drift, wrapping and bouncing, with the game's arithmetic.
void Drift(Body& b, float ff) {
    b.x += b.vx * 0.1f * ff;
    b.y += b.vy * 0.1f * ff;
    const float right = static_cast<float>(ScreenWidth + 80);
    if (b.x < -80) b.x = right;
    else if (b.x > right) b.x = -80;
    if (b.y < -80) b.y = static_cast<float>(ScreenHeight);
    else if (b.y > static_cast<float>(ScreenHeight)) b.y = -80;
    if (b.kind > 0 && TouchesRocket(b.x, b.y, b.size)) {
        if ((b.x > CenterX && b.vx < 0) || (b.x < CenterX && b.vx > 0)) b.vx = -b.vx;
        if ((b.y > RocketCenterY && b.vy < 0) || (b.y < RocketCenterY && b.vy > 0)) b.vy = -b.vy;
    }
}

bool Answerable(const Point& p, float inset) {
    return -32 + inset < p.x && p.x < ScreenWidth + 32 - inset && -32 + inset < p.y &&
           p.y < ScreenHeight - 200 - inset;
}

float Wrap180(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
}

float HeadingTo(const Point& p) {
    const double dx = p.x - CenterX, dy = p.y - RocketCenterY;
    return static_cast<float>(std::atan2(dx, -dy) * 180.0 / 3.14159265358979323846);
}

// The scene as foreseen from this frame on. Step n is the n-th frame from now, when the
// tokens have drifted n times and a bolt fired now has flown n times.
struct Foresight {
    float ff = 1;
    int ticks = 1;
    int count = 0;
    std::vector<int> kind;
    std::vector<float> size;
    std::vector<Point> at;       // token k at step n: at[k * (Horizon + 1) + n]
    std::vector<int> contact;    // first step a rock touches the rocket, NoStep if none
    std::vector<int> claimed;    // step at which a bolt in flight is foreseen to hit the token

    const Point& Where(int k, int n) const { return at[static_cast<size_t>(k) * (Horizon + 1) + n]; }
};

Foresight Seen;

struct FlyRules {
    bool gemsOnly = false;
    int keep = 0;             // the chosen gem's colour (others get WrongGemMargin)
    float keepInset = 0;      // the chosen gem counts this much smaller
    float wrongMargin = 0;
};

struct Flight {
    int step = 0;               // 0: the bolt leaves the surface without hitting anything
    std::vector<int> tokens;    // the tokens inside which it is at that step
};

// A bolt from (x, y) along `angle`, as UpdateShots flies it. Tokens that an earlier bolt is
// foreseen to hit by then are left out: what becomes of them cannot be foreseen.
Flight Fly(float x, float y, float angle, const FlyRules& rules) {
    float dx = 0, dy = 0;
    ShotStep(angle, Seen.ff, dx, dy);
    Flight f;
    for (int n = 1; n <= Horizon; ++n) {
        x += dx;
        y += dy;
        for (int k = 1; k <= Seen.count; ++k) {
            const int kind = Seen.kind[k];
            if (kind < 0 || Seen.claimed[k] <= n || (rules.gemsOnly && kind == 0)) continue;
            float half = Seen.size[k] / 2;
            if (kind > 0 && kind == rules.keep) half -= rules.keepInset;
            if (kind > 0 && kind != rules.keep) half += rules.wrongMargin;
            const Point& p = Seen.Where(k, n);
            if (p.x - half < x && x < p.x + half && p.y - half < y && y < p.y + half) f.tokens.push_back(k);
        }
        if (!f.tokens.empty()) {
            f.step = n;
            return f;
        }
        if (x < -80 || x > ScreenWidth + 80 || y < -80 || y > ScreenHeight) return f;
    }
    return f;
}

void Foresee() {
    Seen.ff = FrameFactor > 0 ? FrameFactor : 1.0f;
    Seen.ticks = FrameTicks;
    Seen.count = TokenCount;
    Seen.kind.assign(TokenCount + 1, -1);
    Seen.size.assign(TokenCount + 1, 0);
    Seen.at.assign(static_cast<size_t>(TokenCount + 1) * (Horizon + 1), Point{});
    Seen.contact.assign(TokenCount + 1, NoStep);
    Seen.claimed.assign(TokenCount + 1, NoStep);
    for (int k = 1; k <= TokenCount; ++k) {
        const Token& t = Tokens[k];
        Body b{t.X, t.Y, t.VX, t.VY, t.Size, t.Kind};
        Seen.kind[k] = t.Kind;
        Seen.size[k] = t.Size;
        Seen.at[static_cast<size_t>(k) * (Horizon + 1)] = {b.x, b.y};
        for (int n = 1; n <= Horizon; ++n) {
            Drift(b, Seen.ff);
            Seen.at[static_cast<size_t>(k) * (Horizon + 1) + n] = {b.x, b.y};
            if (b.kind == 0 && Seen.contact[k] == NoStep && TouchesRocket(b.x, b.y, b.size)) Seen.contact[k] = n;
        }
    }
    // Bolts already in flight, oldest first, as UpdateShots handles them.
    for (int i = 1; i <= ShotCount; ++i) {
        const Flight f = Fly(Shots[i].X, Shots[i].Y, Shots[i].Angle, {});
        for (int k : f.tokens) Seen.claimed[k] = std::min(Seen.claimed[k], f.step);
    }
}

// The heading at which a bolt fired now meets token k by step `last` (at a place where a gem
// answers, if asked), and the step it gets there.
bool Intercept(int k, int last, bool answerable, float& heading, int& step) {
    const Point centre{static_cast<float>(CenterX), static_cast<float>(RocketCenterY)};
    for (int n = 1; n <= std::min(last, Horizon); ++n) {
        const Point& p = Seen.Where(k, n);
        if (answerable && !Answerable(p, 8)) continue;
        const float reach = ShotSpeed * Seen.ff * static_cast<float>(n);
        if (reach >= std::hypot(p.x - centre.x, p.y - centre.y) - 4) {
            heading = HeadingTo(p);
            step = n;
            return true;
        }
    }
    return false;
}

// The game's turning for one frame with this much sideways movement: the heading it gives.
float HeadingAfter(int dx) {
    float rate = TurnRate;
    const float movement = static_cast<float>(dx);
    if (movement != 0) {
        rate += movement * 0.03f * Seen.ff;
    } else {
        for (int i = 0; i < Seen.ticks; ++i) rate *= 0.96f;
    }
    rate = std::clamp(rate, -MaxTurnRate, MaxTurnRate);
    float heading = Heading + rate * Seen.ff;
    if (heading > 360) heading -= 360;
    if (heading < -360) heading += 360;
    return heading;
}

// The sideways movement that brings the nose as close to `aim` as one frame allows.
int MovementTowards(float aim) {
    const float wanted = std::clamp(Wrap180(aim - Heading) / Seen.ff, -MaxTurnRate, MaxTurnRate);
    return static_cast<int>(std::lround((wanted - TurnRate) / (0.03f * Seen.ff)));
}

int FramesToTurn(float aim) {
    return static_cast<int>(std::ceil(std::fabs(Wrap180(aim - Heading)) / (MaxTurnRate * Seen.ff)));
}

int GemToken(int choice) {
    for (int k = 1; k <= Seen.count; ++k)
        if (Seen.kind[k] == choice) return k;
    return 0;
}

// Rocks foreseen to reach the rocket soon that no bolt in flight will break first, soonest first.
std::vector<int> Threats() {
    std::vector<int> out;
    for (int k = 1; k <= Seen.count; ++k)
        if (Seen.kind[k] == 0 && Seen.contact[k] <= ThreatHorizon && Seen.claimed[k] >= Seen.contact[k])
            out.push_back(k);
    std::sort(out.begin(), out.end(), [](int a, int b) { return Seen.contact[a] < Seen.contact[b]; });
    return out;
}

// What a bolt fired now at `heading` would do for `target` (a token), aimed at `aim`.
enum class Outcome { Useless, AtTarget, Answers, ClearsLine };

Outcome Judge(float heading, int target, float aim, int choice) {
    FlyRules rules;
    rules.keep = choice;
    rules.keepInset = SureInside;
    rules.wrongMargin = WrongGemMargin;
    const Flight flight = Fly(static_cast<float>(CenterX), RocketCenterY, heading, rules);
    if (flight.step == 0) return Outcome::Useless;
    bool onlyRocks = true, hitsTarget = false, answers = false;
    for (int k : flight.tokens) {
        if (Seen.kind[k] > 0 && Seen.kind[k] != choice) return Outcome::Useless;   // another colour
        if (Seen.kind[k] != 0) onlyRocks = false;
        if (k == target) hitsTarget = true;
        if (Seen.kind[k] == choice && Answerable(Seen.Where(k, flight.step), SureInside)) answers = true;
    }
    // With bolts in flight a rock foreseen in the way may be gone by then: the bolt must then
    // fly on without meeting a gem of another colour either.
    if (ShotCount > 0 && !answers) {
        rules.gemsOnly = true;
        const Flight beyond = Fly(static_cast<float>(CenterX), RocketCenterY, heading, rules);
        for (int k : beyond.tokens)
            if (Seen.kind[k] != choice) return Outcome::Useless;
    }
    if (answers) return Outcome::Answers;
    if (hitsTarget && Seen.kind[target] == 0) return Outcome::AtTarget;
    // A rock in the line is broken out of the way once the nose points along it.
    if (onlyRocks && std::fabs(Wrap180(aim - heading)) < AimedWithin) return Outcome::ClearsLine;
    return Outcome::Useless;
}

int ShotsAtGem = 0, ShotsAtRocks = 0;

AutopilotInput TurnTowards(float aim) {
    AutopilotInput in;
    in.dx = static_cast<float>(MovementTowards(aim));
    return in;
}

}  // namespace

void ResetRocketAutopilot() {
    Seen = Foresight{};
    ShotsAtGem = ShotsAtRocks = 0;
}

AutopilotInput RocketAutopilot(RocketGoal goal, int choice) {
    if (CurrentScreen != 2 || QuestionOpen != 1) return {};
    Foresee();

    if (goal == RocketGoal::Rock) {
        // The rocket cannot move: hold fire, nose towards the rock that will reach it first.
        int soonest = 0;
        for (int k = 1; k <= Seen.count; ++k)
            if (Seen.kind[k] == 0 && Seen.contact[k] < NoStep &&
                (soonest == 0 || Seen.contact[k] < Seen.contact[soonest]))
                soonest = k;
        return soonest > 0 ? TurnTowards(HeadingTo(Seen.Where(soonest, 0))) : AutopilotInput{};
    }

    const int gem = GemToken(choice);
    const std::vector<int> threats = Threats();
    const int firstThreat = threats.empty() ? NoStep : Seen.contact[threats.front()];

    // A bolt already on its way to the gem answers the question: only a rock due before it matters.
    const bool gemClaimed = gem > 0 && Seen.claimed[gem] <= Horizon;
    float gemAim = 0;
    int gemStep = 0;
    const bool gemReachable = gem > 0 && !gemClaimed && Intercept(gem, Horizon, true, gemAim, gemStep);
    // Could the gem be shot cleanly once the nose points at it, or does another gem stand in the way?
    const bool gemOpen = gemReachable && Judge(gemAim, gem, gemAim, choice) != Outcome::Useless;

    int target = 0;
    float aim = 0;
    if (gemOpen && FramesToTurn(gemAim) + gemStep + ThreatMargin < firstThreat) {
        target = gem;
        aim = gemAim;
    } else {
        for (int k : threats) {
            int step = 0;
            if (gemClaimed && Seen.contact[k] > Seen.claimed[gem]) continue;
            if (Intercept(k, Seen.contact[k] - 1, false, aim, step)) {
                target = k;
                break;
            }
        }
        if (target == 0 && gemReachable) {
            target = gem;
            aim = gemAim;
        }
    }
    // Nothing to shoot at yet: keep the nose on the gem while it drifts.
    if (target == 0) return gem > 0 ? TurnTowards(HeadingTo(Seen.Where(gem, 0))) : AutopilotInput{};

    AutopilotInput in;
    const int dx = MovementTowards(aim);
    in.dx = static_cast<float>(dx);
    if (PointerHeld != 0) return in;   // the button must be up before it can click again
    const Outcome shot = Judge(HeadingAfter(dx), target, aim, choice);
    if (shot == Outcome::Useless) return in;
    in.click = true;
    if (shot == Outcome::Answers) ++ShotsAtGem;
    else ++ShotsAtRocks;
    return in;
}

int RocketShotsAtGem() { return ShotsAtGem; }
int RocketShotsAtRocks() { return ShotsAtRocks; }
