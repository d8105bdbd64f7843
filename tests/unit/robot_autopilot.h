// SPDX-License-Identifier: GPL-3.0-or-later
// A test autopilot for game 3: it plays the robot with the pointer the way a student would,
// driving with sideways movement and flying with the button held, so that the robot's head
// meets the gem of a chosen colour while keeping clear of the bomb and the other gems, or
// flies into the bomb on purpose.
//
// It plans with a model of the robot's motion and the claws' glide, trying a handful of
// routes (straight at the goal, or across at one of several heights first) and following
// the quickest safe one frame by frame. A claw's next target is drawn at random when it
// arrives, so the plan is made afresh whenever a claw turns somewhere the model did not
// foresee, or the robot is not where the model put it.
#pragma once

#include "autopilot.h"   // AutopilotInput and FeedPointer, shared by every game's autopilot

enum class RobotGoal { Gem, Bomb };

void ResetRobotAutopilot();

// This frame's input towards the goal: the gem of colour `choice` (1..4), or the bomb.
// `click` true means the button is held this frame.
AutopilotInput RobotAutopilot(RobotGoal goal, int choice = 0);

// Counters for tests: plans made, and plans that found no safe way to the goal.
int RobotAutopilotPlans();
int RobotAutopilotFailedPlans();
