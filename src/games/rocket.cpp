#include "games/rocket.h"

float Heading = 0;
float TurnRate = 0;

const GameScene RocketScene = {RocketEnter, RocketUpdate, RocketDraw};

void ResetRocket() {
    Heading = 0;
    TurnRate = 0;
}
