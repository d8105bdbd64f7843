// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/answer_marks.h"

#include "app/catalogue.h"
#include "platform/video.h"

int ShowAnswerMarks = 1;

void DrawAnswerMark(int choice, int left, int top, int size, int alpha) {
    if (ShowAnswerMarks == 0 || choice < 1 || choice > 4) return;
    const int mark = MarkQuad[choice];
    // The gem beneath may spin; its number never does.
    TurnQuad(mark, 0, 0);
    DrawQuad(mark, left + (size - QuadWidth(mark)) / 2, top + (size - QuadHeight(mark)) / 2, alpha);
}

void ResetAnswerMarks() { ShowAnswerMarks = 1; }
