// SPDX-License-Identifier: GPL-3.0-or-later
#include "coffins_autopilot.h"

#include <algorithm>
#include <cstdlib>

#include "app/frame.h"
#include "games/coffins.h"
#include "platform/fake/fake_platform.h"

namespace {

// The middle of a coffin's click area, which stays put however the coffin bobs.
int AimX(int v) { return CoffinLeft(v) + 130; }
int AimY() { return CoffinRestTop() + 130; }

int Towards(int from, int to) { return std::clamp(to - from, -CoffinsAutopilotStep, CoffinsAutopilotStep); }

}  // namespace

int CoffinsAutopilotTarget(CoffinGoal goal, int choice) {
    // The wand's true place: a set-up may have put the pointer back in the middle since the
    // game last read it.
    const int x = FakePointerX();
    int best = -1;
    for (int v = 0; v < 4; ++v) {
        if (CoffinOpened[v] == 1) continue;
        const bool fits = goal == CoffinGoal::Colour ? CoffinChoice[v] + 1 == choice : CoffinChoice[v] + 1 != choice;
        if (!fits) continue;
        if (best < 0 || std::abs(AimX(v) - x) < std::abs(AimX(best) - x)) best = v;
    }
    return best;
}

AutopilotInput CoffinsAutopilot(CoffinGoal goal, int choice) {
    AutopilotInput input;
    const int v = CoffinsAutopilotTarget(goal, choice);
    if (v < 0) return input;
    const int x = FakePointerX(), y = FakePointerY();
    input.dx = static_cast<float>(Towards(x, AimX(v)));
    input.dy = static_cast<float>(Towards(y, AimY()));
    // On the mark: press, unless the button is still down from the last frame.
    input.click = input.dx == 0 && input.dy == 0 && PointerHeld == 0;
    return input;
}
