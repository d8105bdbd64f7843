// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/zombie.h"

// Starts at the first of the nine pictures, with no wait pending.
int ZombieFrame = 1;
float ZombieFrameTimer = 0;
