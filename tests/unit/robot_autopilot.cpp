// SPDX-License-Identifier: GPL-3.0-or-later
#include "robot_autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/frame.h"
#include "app/screen.h"
#include "games/robot.h"

namespace {

constexpr int Horizon = 900;           // frames a route is followed in the model
constexpr int SurvivalFrames = 30;     // without a way to the goal: frames before thinking again
constexpr float Margin = 14;           // kept between the robot and what it must not touch
constexpr float Arrived = 2.3f;        // about half a step: closer than this, no sideways move
constexpr float Lined = 6;             // close enough sideways to leave the cruising height

// Everything of the scene that the robot's motion and the claws' glide depend on.
struct Scene {
    float x = 0, y = 0, vy = 0;
    int flight = 0, frame = 0;
    float timer = 0;
    int driving = 0, stopping = 0;
    float clawX[5] = {}, clawY[5] = {}, targetX[5] = {}, targetY[5] = {};
};

enum class Event { None, Reached, Wrong, Close };

Scene Seen() {
    Scene s;
    s.x = PlayerX;
    s.y = PlayerY;
    s.vy = PlayerVY;
    s.flight = RobotFlight;
    s.frame = PlayerFrame;
    s.timer = PlayerFrameTimer;
    s.driving = RobotDriving;
    s.stopping = RobotStopping;
    for (int j = 0; j < 5; ++j) {
        s.clawX[j] = ClawX[j];
        s.clawY[j] = ClawY[j];
        s.targetX[j] = ClawTargetX[j];
        s.targetY[j] = ClawTargetY[j];
    }
    return s;
}

bool Between(float low, float v, float high) { return low < v && v < high; }

// The game's own tests, for the robot at (x, y) against claw j; `m` widens the boxes.
bool TouchesBomb(const Scene& s, float x, float y, float m) {
    return Between(s.clawX[0] + 35 - m, x, s.clawX[0] + 99 + m) &&
           (Between(s.clawY[0] + 148 - m, y - 80, s.clawY[0] + 240 + m) ||
            Between(s.clawY[0] + 120 - m, y - 190, s.clawY[0] + 220 + m));
}

bool TouchesGem(const Scene& s, int j, float x, float y, float m) {
    return Between(s.clawX[j] + 27 - m, x, s.clawX[j] + 107 + m) &&
           (Between(s.clawY[j] + 120 - m, y - 180, s.clawY[j] + 220 + m) ||
            Between(s.clawY[j] + 120 - m, y - 190, s.clawY[j] + 220 + m));
}

// One frame of the scene, in the game's order and with its arithmetic, so that model and
// game agree to the last bit while the claws keep their targets. A claw that arrives keeps
// its old target here; the game draws a new one, and the autopilot then plans again.
Event Step(Scene& s, float dx, bool held, RobotGoal goal, int choice, float ff, int ticks) {
    Event event = Event::None;
    for (int j = 0; j <= 4 && event == Event::None; ++j) {
        for (int t = 0; t < ticks; ++t) {
            s.clawX[j] = s.clawX[j] * 0.99f + s.targetX[j] * 0.01f;
            s.clawY[j] = s.clawY[j] * 0.99f + s.targetY[j] * 0.01f;
        }
        const bool wanted = j == 0 ? goal == RobotGoal::Bomb : goal == RobotGoal::Gem && j == choice;
        const bool touched = j == 0 ? TouchesBomb(s, s.x, s.y, 0) : TouchesGem(s, j, s.x, s.y, 0);
        if (touched) event = wanted ? Event::Reached : Event::Wrong;
    }
    if (event != Event::None) return event;
    for (int j = 0; j <= 4; ++j) {
        const bool wanted = j == 0 ? goal == RobotGoal::Bomb : goal == RobotGoal::Gem && j == choice;
        if (!wanted && (j == 0 ? TouchesBomb(s, s.x, s.y, Margin) : TouchesGem(s, j, s.x, s.y, Margin)))
            event = Event::Close;
    }

    bool grounded = s.y >= RobotFloorY;
    if (grounded) {
        if (s.frame == -1) s.frame = 0;
        s.y = RobotFloorY;
    }
    if (held) {
        if (s.flight == 0) {
            s.flight = 1;
            s.frame = 0;
            s.timer = 10;
        } else if (s.flight == 1) {
            s.timer -= ff;
            if (s.timer < 0) {
                ++s.frame;
                s.timer = 5;
            }
            if (s.frame > 3) {
                s.flight = 2;
                s.frame = 0;
            }
        } else {
            s.timer -= ff;
            if (s.timer < 0) {
                ++s.frame;
                s.timer = 3;
            }
            if (s.frame > 3) s.frame = 0;
        }
        const float push = s.flight == 1 ? 0.025f : 0.05f;
        s.vy -= push * ff;
        if (s.vy > 0.5f) s.vy = 0.5f;
        grounded = false;
        s.y += s.vy * ff;
    } else if (!grounded) {
        if (s.flight > 0) {
            s.frame = 3;
            s.timer = 5;
            s.flight = 0;
        }
        s.timer -= ff;
        if (s.timer < 0) {
            --s.frame;
            s.timer = 10;
        }
        if (s.frame < 0) s.frame = -1;
        s.vy += 0.1f * ff;
        s.y += s.vy * ff;
    }
    if (s.y > RobotFloorY) s.y = RobotFloorY;
    if (s.y < RobotCeilingY) {
        s.y = RobotCeilingY;
        s.vy = 0;
    }

    auto cycle = [&s, ff](float ticksPerFrame, int last) {
        s.timer -= ff;
        if (s.timer < 0) {
            ++s.frame;
            s.timer = ticksPerFrame;
        }
        if (s.frame > last) s.frame = 0;
    };
    if (dx == 0) {
        if (s.driving == 1) {
            s.stopping = 1;
            s.frame = 0;
            s.timer = 10;
        }
        s.driving = 0;
        if (grounded) {
            if (s.stopping == 1) {
                s.timer -= ff;
                if (s.timer < 0) {
                    ++s.frame;
                    s.timer = 7;
                }
                if (s.frame > 3) {
                    s.stopping = 0;
                    s.frame = 0;
                }
            } else {
                cycle(14, 1);
            }
        }
    } else {
        s.stopping = 0;
        float speed = 4.25f;
        if (grounded) {
            cycle(7, 1);
            s.driving = 1;
            speed = 4.4f;
        }
        s.x += dx < 0 ? -speed * ff : speed * ff;
    }
    s.x = std::clamp(s.x, 40.0f, static_cast<float>(ScreenWidth - 40));
    return event;
}

// Where the feet go so that the head meets the goal: the middle of its box.
void Aim(const Scene& s, RobotGoal goal, int choice, float& x, float& y) {
    if (goal == RobotGoal::Bomb) {
        x = s.clawX[0] + 67;
        y = s.clawY[0] + 319;
    } else {
        x = s.clawX[choice] + 67;
        y = s.clawY[choice] + 355;
    }
    y = std::clamp(y, RobotCeilingY, RobotFloorY);
}

// Hold the button to climb towards height `goalY`, let go before overshooting it; a fall
// is caught at once by the jet pack, so falling just above the height is allowed.
bool HoldFor(const Scene& s, float goalY) {
    if (goalY >= RobotFloorY - 1) return false;
    if (s.vy < 0) return s.y - s.vy * s.vy / 0.2f > goalY;
    return s.y > goalY - 3;
}

// A route: first a while of moving aside (or staying) at the present height, on the floor or
// at the cruising height; then crossing at the cruising height (or going straight at the
// goal); then closing in on the goal.
enum class Height { Keep, Floor, Cruise };

struct Route {
    int wait = 0;
    float waitDx = 0;
    Height waitHeight = Height::Keep;
    bool direct = true;
    float cruise = 0;
};

struct Outcome {
    Event end = Event::None;   // Reached, Wrong (hit what it must not) or None (ran out of time)
    int frames = 0;            // frames until the end, or survived
    int closeFrames = 0;       // frames spent near something it must not touch
};

struct PlannedFrame {
    AutopilotInput input;
    Scene after;
};

Outcome Follow(Scene s, const Route& route, RobotGoal goal, int choice, float ff, int ticks,
               std::vector<PlannedFrame>* record) {
    Outcome out;
    const float waitY = s.y;
    bool lined = route.direct;
    for (int t = 1; t <= Horizon; ++t) {
        float ax, ay;
        Aim(s, goal, choice, ax, ay);
        AutopilotInput in;
        if (t <= route.wait) {
            in.dx = route.waitDx;
            const float y = route.waitHeight == Height::Keep    ? waitY
                            : route.waitHeight == Height::Floor ? RobotFloorY
                                                                : route.cruise;
            in.click = HoldFor(s, y);
        } else {
            if (std::abs(ax - s.x) <= Lined) lined = true;
            if (std::abs(ax - s.x) > Arrived) in.dx = ax > s.x ? 1.0f : -1.0f;
            in.click = HoldFor(s, lined ? ay : route.cruise);
        }
        const Event e = Step(s, in.dx, in.click, goal, choice, ff, ticks);
        if (record) record->push_back({in, s});
        out.frames = t;
        if (e == Event::Close) ++out.closeFrames;
        if (e == Event::Reached || e == Event::Wrong) {
            out.end = e;
            return out;
        }
    }
    return out;
}

// Better: reaching the goal before anything else; then reaching it having passed close to
// something; then surviving longest.
bool Better(const Outcome& a, const Outcome& b) {
    auto rank = [](const Outcome& o) {
        if (o.end == Event::Reached) return o.closeFrames == 0 ? 0 : 1;
        return 2;
    };
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (rank(a) < 2) return a.frames < b.frames;
    const int survivedA = a.end == Event::None ? Horizon + 1 : a.frames;
    const int survivedB = b.end == Event::None ? Horizon + 1 : b.frames;
    if (survivedA != survivedB) return survivedA > survivedB;
    return a.closeFrames < b.closeFrames;
}

std::vector<Route> Routes() {
    std::vector<Route> routes;
    routes.push_back({});
    for (int wait : {25, 60, 120})
        for (float dx : {-1.0f, 0.0f, 1.0f})
            for (Height h : {Height::Keep, Height::Floor}) routes.push_back({wait, dx, h, true, 0});
    for (float cruise : {60.0f, 150.0f, 240.0f, 330.0f, 420.0f, RobotFloorY}) {
        routes.push_back({0, 0, Height::Keep, false, cruise});
        for (int wait : {40, 90})
            for (float dx : {-1.0f, 0.0f, 1.0f})
                for (Height h : {Height::Cruise, Height::Floor}) routes.push_back({wait, dx, h, false, cruise});
    }
    return routes;
}

std::vector<PlannedFrame> Plan;
size_t NextFrame = 0;
int PlannedGoal = -1;
float PlannedFrameFactor = 0;
int Plans = 0, FailedPlans = 0;

void MakePlan(RobotGoal goal, int choice) {
    ++Plans;
    const float ff = FrameFactor > 0 ? FrameFactor : 1.0f;
    const int ticks = FrameTicks;
    const Scene now = Seen();
    Route best;
    Outcome bestOutcome;
    bool any = false;
    static const std::vector<Route> routes = Routes();
    for (const Route& route : routes) {
        const Outcome o = Follow(now, route, goal, choice, ff, ticks, nullptr);
        if (!any || Better(o, bestOutcome)) {
            best = route;
            bestOutcome = o;
            any = true;
        }
    }
    if (bestOutcome.end != Event::Reached) ++FailedPlans;
    Plan.clear();
    NextFrame = 0;
    PlannedFrameFactor = ff;
    Follow(now, best, goal, choice, ff, ticks, &Plan);
    if (bestOutcome.end != Event::Reached && Plan.size() > static_cast<size_t>(SurvivalFrames))
        Plan.resize(SurvivalFrames);
}

// Did the last frame go as the plan foresaw, with every claw still heading where it was?
bool OnCourse() {
    if (NextFrame == 0) return !Plan.empty();
    if (NextFrame > Plan.size() || FrameFactor != PlannedFrameFactor) return false;
    const Scene& e = Plan[NextFrame - 1].after;
    const Scene s = Seen();
    if (s.x != e.x || s.y != e.y || s.vy != e.vy || s.flight != e.flight || s.frame != e.frame ||
        s.timer != e.timer || s.driving != e.driving || s.stopping != e.stopping)
        return false;
    for (int j = 0; j < 5; ++j)
        if (s.clawX[j] != e.clawX[j] || s.clawY[j] != e.clawY[j] || s.targetX[j] != e.targetX[j] ||
            s.targetY[j] != e.targetY[j])
            return false;
    return true;
}

}  // namespace

void ResetRobotAutopilot() {
    Plan.clear();
    NextFrame = 0;
    PlannedGoal = -1;
    PlannedFrameFactor = 0;
    Plans = FailedPlans = 0;
}

AutopilotInput RobotAutopilot(RobotGoal goal, int choice) {
    const int wanted = goal == RobotGoal::Bomb ? 0 : choice;
    if (wanted != PlannedGoal || NextFrame >= Plan.size() || !OnCourse()) {
        PlannedGoal = wanted;
        MakePlan(goal, choice);
        if (Plan.empty()) return {};
    }
    return Plan[NextFrame++].input;
}

int RobotAutopilotPlans() { return Plans; }
int RobotAutopilotFailedPlans() { return FailedPlans; }
