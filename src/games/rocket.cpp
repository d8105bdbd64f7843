#include "games/rocket.h"

const GameScene RocketScene = {RocketEnter, RocketUpdate, RocketDraw};

void ResetRocket() { ResetSteering(); }
