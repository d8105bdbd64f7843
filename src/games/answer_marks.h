// SPDX-License-Identifier: GPL-3.0-or-later
// The answers' numbers on the objects of games 1 to 4: each gem carries the number of its
// answer button, upright whatever the gem does, so a child who cannot tell the colours apart
// still matches object to button (the coffins of game 5 carry theirs in their own picture).
#pragma once

// 1: every answer object shows its number (the default); 0: the parent turned the numbers off.
extern int ShowAnswerMarks;

// Draws answer `choice`'s number (1..4) centred on the object drawn `size` pixels square from
// (left, top), unturned, at the object's alpha. Nothing for the bomb, a rock or a spent token
// (any other choice), nor when the numbers are off.
void DrawAnswerMark(int choice, int left, int top, int size, int alpha);
void ResetAnswerMarks();
