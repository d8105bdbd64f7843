// SPDX-License-Identifier: GPL-3.0-or-later
// The zombie's walk cycle. Games 1 and 5 both show the zombie and share one animation, so
// its picture carries over from one game to the other.
#pragma once

extern int ZombieFrame;          // picture 1..9 of ZombieQuad
extern float ZombieFrameTimer;   // ticks to the next picture
