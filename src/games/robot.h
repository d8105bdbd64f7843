// SPDX-License-Identifier: GPL-3.0-or-later
// Game 3, the jetpack robot: five claws glide about the top of a workshop, four holding the
// answer gems and one a bomb. The robot drives along the floor with the pointer's sideways
// movement and flies while the button is held; its head takes a gem or sets off the bomb.
#pragma once

#include "games/game_scene.h"
#include "games/player.h"   // the robot: PlayerY is the feet line, 548 on the floor

// Top-left corner of claw j's 220 x 220 picture and the point it glides towards.
// Claw 0 holds the bomb, claw j = 1..4 holds gem j.
extern float ClawX[5], ClawY[5], ClawTargetX[5], ClawTargetY[5];

extern int RobotFlight;     // 0 = not flying, 1 = lifting off, 2 = flying
extern int RobotDriving;    // 1 while the robot drives along the floor
extern int RobotStopping;   // 1 while the stop animation plays after driving

constexpr float RobotFloorY = 548;     // the feet on the floor
constexpr float RobotCeilingY = 40;    // the feet when the head touches the ceiling

void RobotEnter();    // a fresh scene for the open question
void RobotUpdate();   // one frame of the game's logic
void RobotDraw();     // the scene, back to front
void ResetRobot();    // start-up values of everything above

extern const GameScene RobotScene;
