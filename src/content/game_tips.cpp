// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/game_tips.h"

// Marked for the catalogues of the game's words, in which every language has them.
#ifndef N_
#define N_(text) text
#endif

// Indexed by game number, so GameTips[n] needs no offset, and the empty element 0 keeps the five
// tips at 1..5. N_ only marks each string for the catalogues and leaves the text unchanged, so the
// array holds the English and no translation happens here.
const char* const GameTips[6] = {
    "",
    N_("Move the mouse left and right to walk. Click to jump. Touch the gem of your answer's colour. "
       "Keep away from the zombie and the bat!"),
    N_("Move the mouse to turn the rocket. Click to fire at the gem of your answer's colour. "
       "Shoot the rocks before they hit you!"),
    N_("Move the mouse to drive. Hold the button to fly with the jet pack. Touch your answer's gem with "
       "the robot's head. Avoid the bomb!"),
    N_("Move the mouse to steer the boat. Hold the button to go faster. Sail into the ring with your "
       "answer's colour. Avoid the bomb!"),
    N_("Move the magic wand with the mouse. Click the coffin of your answer's colour to open it!"),
};
