// SPDX-License-Identifier: GPL-3.0-or-later
// Game 3's logic, once a frame: the claws glide and the robot's head meets the bomb or a
// gem, then the floor, the jet pack or gravity, the ceiling, driving and the pictures.
#include "app/catalogue.h"
#include "app/frame.h"
#include "app/random.h"
#include "app/screen.h"
#include "app/sound_control.h"
#include "games/particles.h"
#include "games/robot.h"
#include "quiz/judgement.h"

namespace {

// Each claw moves 1 % of the way to its target per tick, so it slows as it arrives; once
// close, it picks a new target somewhere in the upper part of the scene.
void GlideClaw(int j) {
    for (int t = 0; t < FrameTicks; ++t) {
        ClawX[j] = ClawX[j] * 0.99f + ClawTargetX[j] * 0.01f;
        ClawY[j] = ClawY[j] * 0.99f + ClawTargetY[j] * 0.01f;
    }
    if (ClawTargetX[j] - 2 < ClawX[j] && ClawX[j] < ClawTargetX[j] + 2 && ClawTargetY[j] - 2 < ClawY[j] &&
        ClawY[j] < ClawTargetY[j] + 2) {
        ClawTargetX[j] = static_cast<float>(Random(ScreenWidth - 80));
        ClawTargetY[j] = static_cast<float>(Random(320) - 180);
    }
}

bool Between(float low, float v, float high) { return low < v && v < high; }

// The bomb hangs lower and wider than a gem; the robot's body and head both set it off.
bool TouchesBomb() {
    return Between(ClawX[0] + 35, PlayerX, ClawX[0] + 99) &&
           (Between(ClawY[0] + 148, PlayerY - 80, ClawY[0] + 240) ||
            Between(ClawY[0] + 120, PlayerY - 190, ClawY[0] + 220));
}

bool TouchesGem(int j) {
    return Between(ClawX[j] + 27, PlayerX, ClawX[j] + 107) &&
           (Between(ClawY[j] + 120, PlayerY - 180, ClawY[j] + 220) ||
            Between(ClawY[j] + 120, PlayerY - 190, ClawY[j] + 220));
}

// Tested claw by claw while the question is open, so one frame gives at most one answer.
void MeetClaw(int j) {
    if (QuestionOpen != 1) return;
    if (j == 0) {
        if (QuestionForfeited == 0 && TouchesBomb()) {
            PlayEffect(ExplodeSound, 30);
            StartFlash(PlayerX, PlayerY - 150);
            SpawnParticles(SmallBoomQuad, 6, 0, PlayerX, PlayerY - 150, 8, 4.5f, 1);
            ForfeitQuestion();
        }
    } else if (TouchesGem(j)) {
        SpawnParticles(SparkleQuad, 20, 3, ClawX[j] + 99, ClawY[j] + 212, 8, 4.0f, 1);
        SubmitAnswer(j);
    }
}

// Button held: lift-off pictures, then the flying cycle 0, 1, 2, 1, with a gentle push
// while lifting off and a stronger one after.
void FireJetPack() {
    CopterVolume += 1.5f;
    if (CopterVolume > 30) CopterVolume = 30;

    if (RobotFlight == 0) {
        RobotFlight = 1;
        PlayerFrame = 0;
        PlayerFrameTimer = 10;
        PlayerSprite = RoboGoFlyQuad[0];
    } else if (RobotFlight == 1) {
        PlayerFrameTimer -= FrameFactor;
        if (PlayerFrameTimer < 0) {
            ++PlayerFrame;
            PlayerFrameTimer = 5;
        }
        if (PlayerFrame > 3) {
            RobotFlight = 2;
            PlayerSprite = RoboFlyQuad[0];
            PlayerFrame = 0;
        } else {
            PlayerSprite = RoboGoFlyQuad[PlayerFrame];
        }
    } else {
        PlayerFrameTimer -= FrameFactor;
        if (PlayerFrameTimer < 0) {
            ++PlayerFrame;
            PlayerFrameTimer = 3;
        }
        if (PlayerFrame > 3) PlayerFrame = 0;
        PlayerSprite = RoboFlyQuad[PlayerFrame];
    }

    const float push = RobotFlight == 1 ? 0.025f : 0.05f;
    PlayerVY -= push * FrameFactor;
    if (PlayerVY > 0.5f) PlayerVY = 0.5f;   // a fast fall is caught at once
    PlayerY += PlayerVY * FrameFactor;
}

// Button up: in the air the jet pack winds down, playing the lift-off pictures backwards
// until the robot hangs idle at frame -1, and gravity takes over.
void Fall(bool grounded) {
    CopterVolume -= 1;
    if (CopterVolume < 0) CopterVolume = 0;
    if (grounded) return;

    if (RobotFlight > 0) {
        PlayerFrame = 3;
        PlayerFrameTimer = 5;
        RobotFlight = 0;
    }
    PlayerFrameTimer -= FrameFactor;
    if (PlayerFrameTimer < 0) {
        --PlayerFrame;
        PlayerFrameTimer = 10;
    }
    if (PlayerFrame < 0) {
        PlayerSprite = RoboIdleQuad[0];
        PlayerFrame = -1;
    } else {
        PlayerSprite = RoboGoFlyQuad[PlayerFrame];
    }
    PlayerVY += 0.1f * FrameFactor;
    PlayerY += PlayerVY * FrameFactor;
}

// One step of an animation that loops back to frame 0 after `lastFrame`.
void Cycle(float ticksPerFrame, int lastFrame) {
    PlayerFrameTimer -= FrameFactor;
    if (PlayerFrameTimer < 0) {
        ++PlayerFrame;
        PlayerFrameTimer = ticksPerFrame;
    }
    if (PlayerFrame > lastFrame) PlayerFrame = 0;
}

// Standing still: after driving, the stop pictures play once, then the idle cycle.
void StandStill(bool grounded) {
    if (RobotDriving == 1) {
        RobotStopping = 1;
        PlayerFrame = 0;
        PlayerFrameTimer = 10;
    }
    RobotDriving = 0;
    if (!grounded) return;
    if (RobotStopping == 1) {
        PlayerFrameTimer -= FrameFactor;
        if (PlayerFrameTimer < 0) {
            ++PlayerFrame;
            PlayerFrameTimer = 7;
        }
        if (PlayerFrame > 3) {
            RobotStopping = 0;
            PlayerSprite = RoboIdleQuad[0];
            PlayerFrame = 0;
        } else {
            PlayerSprite = RoboBoredQuad[PlayerFrame];
        }
        return;
    }
    Cycle(14, 1);
    PlayerSprite = RoboIdleQuad[PlayerFrame];
}

// Only the direction of the pointer's movement counts, not its amount. In the air (and
// while the jet pack fires) the picture stays the flight's and the speed is a little lower.
void Drive(bool grounded) {
    RobotStopping = 0;
    float speed = 4.25f;
    if (grounded) {
        Cycle(7, 1);
        PlayerSprite = RoboDriveQuad[PlayerFrame];
        RobotDriving = 1;
        speed = 4.4f;
    }
    StepWithPointer(speed);
}

}  // namespace

void RobotUpdate() {
    for (int j = 0; j <= 4; ++j) {
        GlideClaw(j);
        MeetClaw(j);
    }

    bool grounded = PlayerY >= RobotFloorY;
    if (grounded) {
        if (PlayerFrame == -1) PlayerFrame = 0;   // landed after the wind-down ran out
        PlayerY = RobotFloorY;
    }

    if (PointerHeld == 1) {
        FireJetPack();
        grounded = false;
    } else {
        Fall(grounded);
    }

    if (PlayerY > RobotFloorY) PlayerY = RobotFloorY;
    if (PlayerY < RobotCeilingY) {
        PlayerY = RobotCeilingY;
        PlayerVY = 0;
    }

    if (PointerDeltaX == 0) StandStill(grounded);
    else Drive(grounded);

    const float leftLimit = 40, rightLimit = static_cast<float>(ScreenWidth - 40);
    if (PlayerX < leftLimit) PlayerX = leftLimit;
    if (PlayerX > rightLimit) PlayerX = rightLimit;
}
