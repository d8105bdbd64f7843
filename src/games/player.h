// SPDX-License-Identifier: GPL-3.0-or-later
// The player character that games 1 and 3 both move: the kid of game 1 and the robot of
// game 3 stand on the same spot and share one animation state, which each game's set-up
// carries over from question to question.
#pragma once

// PlayerY is the feet line; the picture is drawn 75 pixels left of PlayerX.
extern float PlayerX, PlayerY, PlayerVY;
extern int PlayerFacing;          // 0 = facing right, 1 = facing left (mirrored)
extern int PlayerSprite;          // current animation picture
extern int PlayerFrame;           // frame in the current animation (the robot uses -1 too)
extern float PlayerFrameTimer;    // ticks left in that frame

void ResetPlayer();

// Moves the player `speed` pixels a tick the way the pointer went this frame and turns it to
// face that way. Only the direction of the pointer's movement counts, not its amount.
void StepWithPointer(float speed);
