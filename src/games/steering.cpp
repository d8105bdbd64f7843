// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/steering.h"

float Heading = 0;
float TurnRate = 0;

// Start-up values; RocketEnter also zeroes both for every question.
void ResetSteering() {
    Heading = 0;
    TurnRate = 0;
}
