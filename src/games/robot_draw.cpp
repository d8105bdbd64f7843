// SPDX-License-Identifier: GPL-3.0-or-later
// Game 3's drawing, back to front: the workshop, the floor, the bomb and gems (each gem with
// its number) under their claws with the arms reaching down from above, the robot, and the
// foreground in front. The workshop and its floor never move: they are the scene's layer.
#include "app/catalogue.h"
#include "app/rounding.h"
#include "app/screen.h"
#include "games/answer_marks.h"
#include "games/robot.h"
#include "platform/video.h"
#include "quiz/judgement.h"
#include "render/blend.h"
#include "render/mirror.h"

void RobotDraw() {
    SetBlend(0);
    BeginLayer();
    DrawQuad(Bg3Quad, 0, 0, 255);
    for (int x = -100; x <= ScreenWidth; x += 200) DrawQuad(Plat2Quad, x, 540, 255);
    EndLayer();

    for (int j = 0; j <= 4; ++j) {
        if (j == 0) {
            // A bomb that went off is gone until the next scene.
            if (!(ChosenAnswer == 0 && QuestionOpen == 0))
                DrawQuad(GemQuad[0], Round(ClawX[0] + 67), Round(ClawY[0] + 180), 255);
        } else if (ChosenAnswer != j) {   // the gem taken is gone
            const int left = Round(ClawX[j] + 78), top = Round(ClawY[j] + 180);
            DrawQuad(GemQuad[j], left, top, 255);
            DrawAnswerMark(j, left, top, 64, 255);
        }
        DrawQuad(GrabberQuad, Round(ClawX[j]), Round(ClawY[j]), 255);
        if (ClawY[j] > 0) DrawQuad(Grabber2Quad, Round(ClawX[j]), Round(ClawY[j] - 218), 255);
    }

    if (QuestionForfeited != 1) {
        MirrorQuad(PlayerSprite, 200, PlayerFacing);
        DrawQuad(PlayerSprite, Round(PlayerX - 75), Round(PlayerY - 198), 255);
    }
    DrawQuad(Fg3Quad, -8, 0, 255);
}
