// SPDX-License-Identifier: GPL-3.0-or-later
#include "boat_autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/frame.h"
#include "app/screen.h"
#include "games/boat.h"
#include "games/tokens.h"

namespace {

constexpr int Horizon = 220;          // frames each manoeuvre is followed in the model
constexpr int ReplanEvery = 4;        // frames between plans while the boat is where the model said
constexpr float PickReach = 45;       // the game's reach on both axes
constexpr float SafeReach = 60;       // how far the boat keeps from rings it must not touch
constexpr float SureReach = 38;       // how deep into the goal's reach the model must get
constexpr double Pi = 3.14159265358979323846;

struct Boat {
    float x = 0, y = 0, speed = 0, heading = 0, turn = 0;
};

struct Manoeuvre {
    float turn = 0;      // turn rate held during the first `frames` frames
    int frames = 0;      // 0: head for the goal from the start
    bool throttle = true;
};

struct Ring {
    float x = 0, y = 0, vx = 0, vy = 0;
    bool goal = false;
};

// What the model foresees: each ring's centre during frame i from now (drift and wrap; the
// bounces, which are random, show up when the next plan sees them).
struct Forecast {
    float ff = 1;
    std::vector<Ring> rings;
    std::vector<std::vector<float>> x, y;   // [ring][frame]
};

Forecast Seen;
Manoeuvre Chosen;
int Followed = 0;           // frames of the chosen manoeuvre already sailed
int SinceLastPlan = 0;
int WantedKind = -2;
Boat Expected;
bool HaveExpected = false;

float Clamp(float v, float low, float high) { return std::min(std::max(v, low), high); }

void WrapRing(float& x, float& y) {
    const float edge = 80;
    if (x < -edge) x = static_cast<float>(ScreenWidth) + edge;
    else if (x > static_cast<float>(ScreenWidth) + edge) x = -edge;
    const float bottom = static_cast<float>(ScreenHeight - 160);
    if (y < -edge) y = bottom;
    else if (y > bottom) y = -edge;
}

void Foresee(int wanted) {
    Seen.ff = FrameFactor > 0 ? FrameFactor : 1.0f;
    Seen.rings.clear();
    for (int t = 1; t <= TokenCount; ++t) {
        const Token& token = Tokens[t];
        if (token.Kind < 0) continue;   // spent rings are harmless
        Seen.rings.push_back({token.X, token.Y, token.VX, token.VY, token.Kind == wanted});
    }
    Seen.x.assign(Seen.rings.size(), std::vector<float>(Horizon + 1));
    Seen.y.assign(Seen.rings.size(), std::vector<float>(Horizon + 1));
    for (size_t r = 0; r < Seen.rings.size(); ++r) {
        float x = Seen.rings[r].x, y = Seen.rings[r].y;
        for (int i = 0; i <= Horizon; ++i) {
            if (i > 0) {
                x += Seen.rings[r].vx * 0.18f * Seen.ff;
                y += Seen.rings[r].vy * 0.18f * Seen.ff;
                WrapRing(x, y);
            }
            Seen.x[r][i] = x;
            Seen.y[r][i] = y;
        }
    }
}

// The pointer movement that brings the turn rate to `rate` this frame.
float TurnInput(const Boat& b, float rate) {
    const float dx = (rate - b.turn) / (0.02f * Seen.ff);
    return std::fabs(dx) < 1e-4f ? 0.0f : dx;
}

// Turn rate that points the bow at (x, y) within about ten ticks.
float RateTowards(const Boat& b, float x, float y) {
    const double wanted = std::atan2(y - b.y, x - b.x) * 180.0 / Pi + 90.0;
    double error = std::fmod(wanted - b.heading, 360.0);
    if (error > 180) error -= 360;
    if (error < -180) error += 360;
    return Clamp(static_cast<float>(error / 3.5), -8, 8);
}

// Where to steer for the goal ring seen during frame i: its place then, held inside the
// water the boat may sail.
void AimAt(int i, float& x, float& y) {
    for (size_t r = 0; r < Seen.rings.size(); ++r) {
        if (!Seen.rings[r].goal) continue;
        const int ahead = std::min(Horizon, i + 20);
        x = Clamp(Seen.x[r][ahead], SailLeft, static_cast<float>(ScreenWidth) - SailRightMargin);
        y = Clamp(Seen.y[r][ahead], SailTop, static_cast<float>(ScreenHeight) - SailBottomMargin);
        return;
    }
    x = static_cast<float>(CenterX);
    y = 300;
}

AutopilotInput Control(const Boat& b, const Manoeuvre& m, int sailed, int i) {
    AutopilotInput in;
    if (sailed < m.frames) {
        in.dx = TurnInput(b, m.turn);
        in.click = m.throttle;
    } else {
        float x = 0, y = 0;
        AimAt(i, x, y);
        in.dx = TurnInput(b, RateTowards(b, x, y));
        in.click = true;
    }
    return in;
}

// One frame of the boat, with the game's steering, throttle and sailing.
void Step(Boat& b, const AutopilotInput& in) {
    const float ff = Seen.ff;
    const int ticks = std::max(1, static_cast<int>(std::lround(ff)));
    if (in.dx != 0) b.turn += in.dx * 0.02f * ff;
    else
        for (int t = 0; t < ticks; ++t) b.turn *= 0.97f;
    b.turn = Clamp(b.turn, -8, 8);
    b.heading += b.turn * 0.35f * ff;
    if (b.heading > 360) b.heading -= 360;
    if (b.heading < -360) b.heading += 360;
    if (in.click) {
        b.speed = std::min(3.0f, b.speed + 0.03f * ff);
    } else {
        for (int t = 0; t < ticks; ++t) b.speed *= 0.99f;
    }
    const double course = (b.heading - 90.0) * Pi / 180.0;
    b.x += static_cast<float>(b.speed * std::cos(course) * ff);
    b.y += static_cast<float>(b.speed * std::sin(course) * ff);
    b.x = Clamp(b.x, SailLeft, static_cast<float>(ScreenWidth) - SailRightMargin);
    b.y = Clamp(b.y, SailTop, static_cast<float>(ScreenHeight) - SailBottomMargin);
}

bool Within(const Boat& b, size_t r, int i, float reach) {
    return std::fabs(b.x - Seen.x[r][i]) < reach && std::fabs(b.y - Seen.y[r][i]) < reach;
}

// Lower is better: the frame the goal is reached; else how close the boat ends up; a
// manoeuvre that touches another ring comes last, the later the touch the better.
double Score(const Boat& start, const Manoeuvre& m) {
    Boat b = start;
    for (int i = 1; i <= Horizon; ++i) {
        // The game tests the rings after their move against the boat before its own.
        for (size_t r = 0; r < Seen.rings.size(); ++r) {
            if (Seen.rings[r].goal && Within(b, r, i, SureReach)) return i;
            if (!Seen.rings[r].goal && Within(b, r, i, SafeReach)) return 1e6 - i;
        }
        Step(b, Control(b, m, i - 1, i - 1));
    }
    float x = 0, y = 0;
    AimAt(Horizon, x, y);
    return 1000 + std::hypot(b.x - x, b.y - y);
}

Boat Current() { return {BoatX, BoatY, BoatSpeed, Heading, TurnRate}; }

void MakePlan() {
    const Boat now = Current();
    std::vector<Manoeuvre> options = {{0, 0, true}};
    for (float turn : {-8.0f, -5.0f, -2.5f, 0.0f, 2.5f, 5.0f, 8.0f})
        for (int frames : {12, 35, 80})
            for (bool throttle : {true, false}) options.push_back({turn, frames, throttle});
    double best = 0;
    for (size_t k = 0; k < options.size(); ++k) {
        const double s = Score(now, options[k]);
        if (k == 0 || s < best) {
            best = s;
            Chosen = options[k];
        }
    }
    Followed = 0;
    SinceLastPlan = 0;
}

}  // namespace

void ResetBoatAutopilot() {
    Seen = Forecast{};
    Chosen = Manoeuvre{};
    Followed = SinceLastPlan = 0;
    WantedKind = -2;
    HaveExpected = false;
}

AutopilotInput BoatAutopilot(BoatGoal goal, int choice) {
    const int wanted = goal == BoatGoal::Bomb ? 0 : choice;
    const Boat now = Current();
    const bool offCourse = !HaveExpected || std::fabs(now.x - Expected.x) > 0.01f ||
                           std::fabs(now.y - Expected.y) > 0.01f || std::fabs(now.heading - Expected.heading) > 0.01f;
    Foresee(wanted);
    if (wanted != WantedKind || offCourse || SinceLastPlan >= ReplanEvery) {
        WantedKind = wanted;
        MakePlan();
    }
    AutopilotInput in = Control(now, Chosen, Followed, 0);
    ++Followed;
    ++SinceLastPlan;
    Expected = now;
    Step(Expected, in);
    HaveExpected = true;
    return in;
}
