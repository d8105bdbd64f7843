// SPDX-License-Identifier: GPL-3.0-or-later
#include "autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <unordered_set>
#include <vector>

#include "app/frame.h"
#include "app/screen.h"
#include "games/jumper.h"
#include "platform/fake/fake_platform.h"

namespace {

// Foresee fills Horizon + 1 creature positions, so frame indices 0..Horizon are valid. RunMacro
// fails as soon as t reaches Horizon, before stepping, so Step never reads past the tables.
constexpr int Horizon = 3000;          // frames the planner looks ahead
// Caps the search loop in MakePlan. Once the budget runs out without reaching the goal, the plan
// fails and FailedPlans counts it.
constexpr int ExpansionBudget = 1500;  // search nodes expanded per plan
// A walk or jump that has neither arrived nor landed after this many frames fails. A wait cannot
// run past it either.
constexpr int MacroFrames = 600;       // longest single walk, jump or wait
constexpr float Arrived = 1.8f;        // half a step: closer than this, the kid stops
// After a failed plan, JumperAutopilot hands out empty input for this many calls before it calls
// MakePlan again.
constexpr int RetryAfterFailure = 10;  // frames of standing still before planning again

struct Kid {
    float x = 0, y = 0, vy = 0;
};

enum class Event { None, Gem, Zombie, Bat };

struct StepResult {
    Event event = Event::None;
    int gem = 0;
    bool standing = false;   // on the ground or a platform at the end of the frame
};

// The scene as the planner sees it: platforms and gems stay put, the creatures patrol.
struct World {
    float ff = 1;
    // Copied from PlatformLayout. Step reads only rows 1 and 2, columns 1..6, and lets the kid
    // land there only where the entry is 0.
    int layout[3][7] = {};
    // Step checks only gems 1..4. Estimate and Candidates read the entry for `choice`.
    int gemX[5] = {}, gemY[5] = {};
    std::vector<float> zombieX, batX;   // [i] = position during frame i from now (0 = as it stands)
};

// Rebuilt by Foresee at the start of every MakePlan. OnCourse compares the live game against it.
World Seen;

// Moves x one step of speed × ff and flips direction only after x has passed 0 or ScreenWidth, so
// it overshoots by up to one step. Example: x = 0.3 going left at 0.5 with ff = 1 gives -0.2 and
// turns, and the next call gives 0.3.
void Patrol(float& x, int& goingRight, float speed, float ff) {
    if (!goingRight) {
        x -= speed * ff;
        if (x < 0) goingRight = 1;
    } else {
        x += speed * ff;
        if (x > static_cast<float>(ScreenWidth)) goingRight = 0;
    }
}

void Foresee() {
    // A FrameFactor of zero or less falls back to 1 so the model still advances.
    Seen.ff = FrameFactor > 0 ? FrameFactor : 1.0f;
    for (int row = 0; row < 3; ++row)
        for (int m = 0; m < 7; ++m) Seen.layout[row][m] = PlatformLayout[row][m];
    for (int k = 0; k < 5; ++k) {
        Seen.gemX[k] = GemX[k];
        Seen.gemY[k] = GemY[k];
    }
    // Index i holds the position after i patrol steps from the current one, with the zombie at 0.5
    // and the bat at 1.2 per frame, both scaled by ff.
    Seen.zombieX.assign(Horizon + 1, 0);
    Seen.batX.assign(Horizon + 1, 0);
    float z = ZombieX, b = BatX;
    int zRight = ZombieGoingRight, bRight = BatGoingRight;
    Seen.zombieX[0] = z;
    Seen.batX[0] = b;
    for (int i = 1; i <= Horizon; ++i) {
        Patrol(z, zRight, 0.5f, Seen.ff);
        Patrol(b, bRight, 1.2f, Seen.ff);
        Seen.zombieX[i] = z;
        Seen.batX[i] = b;
    }
}

// One frame of the kid's motion, in the game's order and with its arithmetic, so that the
// model and the game agree to the last bit while frames keep their length.
StepResult Step(Kid& k, float dx, bool click, int frame) {
    const float ff = Seen.ff;
    StepResult r;
    bool grounded = k.y >= GroundFeetY;
    if (grounded) k.y = GroundFeetY;
    // Landing is only possible while falling or at rest (vy >= 0). A rising kid passes up through
    // platforms. The loop stops at the first column that catches the kid.
    if (!grounded && k.vy >= 0) {
        for (int m = 1; m <= 6 && !grounded; ++m) {
            const float left = static_cast<float>(JumperColumnLeft(m));
            const bool over = left < k.x && k.x < left + ColumnWidth;
            // The feet must lie from the platform's feet line down to a fixed bound below it. This
            // catches a kid whose last fall step carried it just past the line.
            if (Seen.layout[1][m] == 0 && k.y >= MiddleFeetY && k.y < 470 && over) {
                k.y = MiddleFeetY;
                k.vy = 0;
                grounded = true;
            } else if (Seen.layout[2][m] == 0 && k.y >= TopFeetY && k.y < 300 && over) {
                k.y = TopFeetY;
                k.vy = 0;
                grounded = true;
            }
        }
    }
    // Gems are taken only while falling or standing. The early return ends the frame with no
    // movement applied.
    if (k.vy > 0 || grounded) {
        for (int g = 1; g <= 4; ++g) {
            const float x = static_cast<float>(Seen.gemX[g]);
            const float y = static_cast<float>(Seen.gemY[g]);
            // The point 80 above the feet must fall inside the gem's 64-pixel square, and x must
            // lie strictly inside its span.
            if (x < k.x && k.x < x + 64 && y < k.y - 80 && k.y - 80 < y + 64) {
                r.event = Event::Gem;
                r.gem = g;
                return r;
            }
        }
    }
    // Callers pass the already-incremented t, so frame 1 is the first frame played from now.
    const float bat = Seen.batX[frame], zombie = Seen.zombieX[frame];
    if (bat - 32 < k.x && k.x < bat + 32 && 191 < k.y - 80 && k.y - 80 < 319) {
        r.event = Event::Bat;
        return r;
    }
    if (zombie - 64 < k.x && k.x < zombie + 64 && k.y - 80 > 432) {
        r.event = Event::Zombie;
        return r;
    }
    // A jump starts only from standing. Gravity acts in the same frame: with ff = 1, vy goes from
    // -9 to -8.8 and y rises by 8.8.
    if (grounded && k.vy >= 0 && click) {
        k.vy = -9;
        grounded = false;
    }
    if (!grounded) {
        k.vy += 0.2f * ff;
        k.y += k.vy * ff;
    }
    if (dx != 0) {
        // The jump frame has already cleared grounded, so it moves at the airborne 3.5.
        const float speed = grounded ? 3.6f : 3.5f;
        k.x += dx < 0 ? -speed * ff : speed * ff;
    }
    k.x = std::clamp(k.x, 40.0f, static_cast<float>(ScreenWidth - 40));
    r.standing = grounded;
    return r;
}

// A move is a walk towards an x, a jump steered towards an x, or a wait. Walks and jumps
// end once the kid stands at the x or has landed somewhere after being in the air.
enum class Move { Walk, Jump, Wait };

struct Macro {
    Move move = Move::Wait;
    float target = 0;
    int frames = 0;
};

struct PlanFrame {
    AutopilotInput input;
    Kid expected;           // the kid after this frame
    float zombie = 0, bat = 0;
};

enum class Ending { Going, Reached, Failed };

struct MacroEnd {
    Kid kid;
    int t = 0;
    Ending ending = Ending::Failed;
};

// Plays one macro from (kid, t). With `record` set, each frame's input, expected kid and creature
// positions are appended. Going means the macro finished, Reached means the goal was touched, and
// Failed covers the horizon, a timeout, the bat, the wrong gem, or the zombie when a gem is
// wanted.
MacroEnd RunMacro(Kid kid, int t, const Macro& macro, AutopilotGoal goal, int choice,
                  std::vector<PlanFrame>* record) {
    bool airborne = false;
    for (int i = 0; i < MacroFrames; ++i) {
        if (t >= Horizon) return {kid, t, Ending::Failed};
        AutopilotInput in;
        if (macro.move != Move::Wait) {
            const float d = macro.target - kid.x;
            // Within Arrived the pointer stays still, so the kid halts near the target instead of
            // stepping past it. A wait never moves.
            if (std::abs(d) > Arrived) in.dx = d > 0 ? 1.0f : -1.0f;
        }
        // The click lasts only the first frame, so the button comes up again on the next one.
        in.click = macro.move == Move::Jump && i == 0;
        ++t;
        const StepResult r = Step(kid, in.dx, in.click, t);
        // Uses the same t that Step saw, so the recorded creatures match that frame.
        if (record) record->push_back({in, kid, Seen.zombieX[t], Seen.batX[t]});
        if (r.event == Event::Gem)
            return {kid, t, goal == AutopilotGoal::Gem && r.gem == choice ? Ending::Reached : Ending::Failed};
        if (r.event == Event::Zombie) return {kid, t, goal == AutopilotGoal::Zombie ? Ending::Reached : Ending::Failed};
        if (r.event == Event::Bat) return {kid, t, Ending::Failed};
        // Once set, any later standing frame ends a walk or jump, even short of its target (for
        // example after walking off a platform).
        if (!r.standing) airborne = true;
        if (macro.move == Move::Wait) {
            // A wait ends after macro.frames frames. A count of 0 still plays one frame.
            if (i + 1 >= macro.frames) return {kid, t, Ending::Going};
            continue;
        }
        if (r.standing && (airborne || std::abs(macro.target - kid.x) <= Arrived)) return {kid, t, Ending::Going};
    }
    return {kid, t, Ending::Failed};
}

struct Node {
    Kid kid;
    int t = 0;
    int parent = -1;
    Macro macro;   // the move that led here from the parent
};

// Feet at 450 or lower on screen are row 0, from 290 row 1, and above that row 2.
int Level(float y) { return y >= 450 ? 0 : (y >= 290 ? 1 : 2); }

// Frames still needed, roughly: walking distance plus a jump per row to climb.
float Estimate(const Kid& k, int t, AutopilotGoal goal, int choice) {
    if (goal == AutopilotGoal::Zombie) return std::abs(k.x - Seen.zombieX[std::min(t, Horizon)]) / 4.0f;
    const float gx = static_cast<float>(Seen.gemX[choice] + 32);
    // Only gemY of 455 or 285 maps to rows 0 or 1. Any other value counts as row 2. Example: a kid
    // on the ground 360 pixels from a row-2 gem gives 360/3.6 + 2 × 70 = 240.
    const int gemLevel = Seen.gemY[choice] == 455 ? 0 : (Seen.gemY[choice] == 285 ? 1 : 2);
    const int climb = gemLevel - Level(k.y);
    return std::abs(k.x - gx) / 3.6f + (climb > 0 ? 70.0f * static_cast<float>(climb) : 0.0f) +
           (climb < 0 ? 40.0f : 0.0f);
}

// Targets run every 24 pixels across the clamped range, plus the right end and the chosen gem's
// centre. A walk to a target within Arrived is skipped, but a jump there is kept as a jump on the
// spot. Five waits of growing length follow.
std::vector<Macro> Candidates(const Kid& k, AutopilotGoal goal, int choice) {
    std::vector<float> targets;
    const float lo = 40, hi = static_cast<float>(ScreenWidth - 40);
    for (float x = lo; x <= hi; x += 24) targets.push_back(x);
    targets.push_back(hi);
    if (goal == AutopilotGoal::Gem) targets.push_back(std::clamp(static_cast<float>(Seen.gemX[choice] + 32), lo, hi));
    std::vector<Macro> out;
    for (float x : targets) {
        if (std::abs(x - k.x) > Arrived) out.push_back({Move::Walk, x, 0});
        out.push_back({Move::Jump, x, 0});
    }
    for (int frames : {6, 20, 50, 150, 400}) out.push_back({Move::Wait, 0, frames});
    return out;
}

// Frames of the current plan. NextFrame indexes the next one to play.
std::vector<PlanFrame> Plan;
size_t NextFrame = 0;
// 0 means the zombie and 1..4 a gem. The -1 set by reset matches no goal, so the first call plans.
int PlannedGoal = -1;
int RetryCountdown = 0;
bool ButtonDown = false;
int Plans = 0, FailedPlans = 0;

// Best-first search over macros. `nodes` keeps every state with its parent's index, and `open`
// pops the lowest score first because of std::greater.
bool MakePlan(AutopilotGoal goal, int choice) {
    ++Plans;
    Foresee();
    Plan.clear();
    NextFrame = 0;

    std::vector<Node> nodes;
    nodes.push_back({{PlayerX, PlayerY, PlayerVY}, 0, -1, {}});
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.push({0, 0});
    std::unordered_set<std::uint64_t> seen;

    for (int expanded = 0; !open.empty() && expanded < ExpansionBudget; ++expanded) {
        const int at = open.top().second;
        open.pop();
        // Copied rather than referenced, because nodes.push_back below may reallocate the vector.
        const Node from = nodes[at];
        for (const Macro& macro : Candidates(from.kid, goal, choice)) {
            const MacroEnd end = RunMacro(from.kid, from.t, macro, goal, choice, nullptr);
            if (end.ending == Ending::Failed) continue;
            if (end.ending == Ending::Reached) {
                // Replay the chain of moves from the start, recording every frame.
                std::vector<Macro> moves{macro};
                for (int n = at; nodes[n].parent >= 0; n = nodes[n].parent) moves.push_back(nodes[n].macro);
                std::reverse(moves.begin(), moves.end());
                Kid kid = nodes[0].kid;
                int t = 0;
                for (const Macro& m : moves) {
                    const MacroEnd step = RunMacro(kid, t, m, goal, choice, &Plan);
                    kid = step.kid;
                    t = step.t;
                }
                return true;
            }
            // Buckets of 4 pixels in y, 6 in x and 20 frames; a later state in a taken bucket is
            // dropped. Example: x = 100, y = 450, t = 45 gives 17, 113 and 2.
            const std::uint64_t key = (static_cast<std::uint64_t>(std::lround(end.kid.y / 4)) << 40) ^
                                      (static_cast<std::uint64_t>(std::lround(end.kid.x / 6)) << 20) ^
                                      static_cast<std::uint64_t>(end.t / 20);
            if (!seen.insert(key).second) continue;
            nodes.push_back({end.kid, end.t, at, macro});
            // Frames used so far plus the estimate weighted by 1.5. The weight favours nearing the
            // goal over the shortest route.
            const float f = static_cast<float>(end.t) + 1.5f * Estimate(end.kid, end.t, goal, choice);
            open.push({f, static_cast<int>(nodes.size()) - 1});
        }
    }
    ++FailedPlans;
    return false;
}

// Did the last frame go as the plan foresaw?
bool OnCourse() {
    // Before any frame is played, the plan counts only if it exists. Past its end, it never
    // counts.
    if (NextFrame == 0 || NextFrame > Plan.size()) return NextFrame == 0 && !Plan.empty();
    const PlanFrame& f = Plan[NextFrame - 1];
    for (int k = 1; k <= 4; ++k)
        if (GemX[k] != Seen.gemX[k] || GemY[k] != Seen.gemY[k]) return false;
    // Exact comparisons work because Step repeats the game's arithmetic. Any drift, a different
    // frame length or moved gems force a new plan.
    return PlayerX == f.expected.x && PlayerY == f.expected.y && PlayerVY == f.expected.vy && ZombieX == f.zombie &&
           BatX == f.bat && FrameFactor == Seen.ff;
}

}  // namespace

void ResetAutopilot() {
    Plan.clear();
    NextFrame = 0;
    PlannedGoal = -1;
    RetryCountdown = 0;
    ButtonDown = false;
    Plans = FailedPlans = 0;
}

AutopilotInput JumperAutopilot(AutopilotGoal goal, int choice) {
    // The zombie maps to 0, so switching between the zombie and a gem, or between gems, replans.
    const int wanted = goal == AutopilotGoal::Zombie ? 0 : choice;
    if (wanted != PlannedGoal || NextFrame >= Plan.size() || !OnCourse()) {
        Plan.clear();
        NextFrame = 0;
        if (RetryCountdown > 0) {
            --RetryCountdown;
            return {};
        }
        PlannedGoal = wanted;
        if (!MakePlan(goal, choice)) {
            RetryCountdown = RetryAfterFailure;
            return {};
        }
    }
    AutopilotInput in = Plan[NextFrame].input;
    // A click with the button still down from the last frame would not register. The call returns
    // an empty input to release the button, and the cleared plan makes the next call plan from the
    // new state.
    if (in.click && ButtonDown) {
        // The button is still down from an earlier click: let it up first, then think again.
        Plan.clear();
        NextFrame = 0;
        return {};
    }
    ++NextFrame;
    return in;
}

void FeedPointer(const AutopilotInput& input) {
    if (input.dx != 0 || input.dy != 0) FakeMoveMouse(input.dx, input.dy);
    FakeSetMouseButton(input.click);
    // The next JumperAutopilot call reads this to avoid a click straight after one.
    ButtonDown = input.click;
}

int AutopilotPlans() { return Plans; }
int AutopilotFailedPlans() { return FailedPlans; }
