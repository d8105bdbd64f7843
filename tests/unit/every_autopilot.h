// SPDX-License-Identifier: GPL-3.0-or-later
// The autopilot of whichever game is on screen, steering to the right answer: how a student
// plays a "Mix!" round through all five games.
#pragma once
#include "autopilot.h"
#include "boat_autopilot.h"
#include "coffins_autopilot.h"
#include "quiz/judgement.h"
#include "quiz/screens.h"
#include "robot_autopilot.h"
#include "rocket_autopilot.h"

inline void ResetEveryAutopilot() {
    ResetAutopilot();
    ResetRocketAutopilot();
    ResetRobotAutopilot();
    ResetBoatAutopilot();
}

inline AutopilotInput SteerToTheRightAnswer() {
    switch (CurrentScreen) {
        case 1: return JumperAutopilot(AutopilotGoal::Gem, CorrectAnswer);
        case 2: return RocketAutopilot(RocketGoal::Gem, CorrectAnswer);
        case 3: return RobotAutopilot(RobotGoal::Gem, CorrectAnswer);
        case 4: return BoatAutopilot(BoatGoal::Gem, CorrectAnswer);
        case 5: return CoffinsAutopilot(CoffinGoal::Colour, CorrectAnswer);
    }
    return {};
}
