#include "games/zombie.h"

int ZombieFrame = 1;
float ZombieFrameTimer = 0;
