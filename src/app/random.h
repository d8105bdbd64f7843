// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one random generator, seedable so that tests are repeatable.
#pragma once

int Random(int n);   // an integer 0..n inclusive, evenly; 0 when n <= 0
void SeedRandom(unsigned seed);
// Seeds the generator from the system's entropy source, so that every run of the program
// starts on its own question and lays its scenes out its own way. Only the real program
// calls it; tests and tools seed with SeedRandom and stay repeatable.
void SeedRandomFromSystem();
