// SPDX-License-Identifier: GPL-3.0-or-later
// The kid of game 1 and the robot of game 3 share one animation state that each game keeps
// from question to question. Going from one game to the other must start the character from
// its own idle picture at frame 0: never the other's picture, never a frame its picture
// tables lack (the robot's -1 after a wind-down, the kid's walking frames 2..7).
#include "round_support.h"

#include "app/catalogue.h"
#include "games/jumper.h"
#include "games/robot.h"
#include "every_autopilot.h"

namespace {

bool KidPicture(int quad) {
    for (int q : IdleQuad)
        if (q == quad) return true;
    for (int q : WalkQuad)
        if (q == quad) return true;
    return quad == JumpQuad || quad == FallQuad || quad == DeadQuad;
}

bool RobotPicture(int quad) {
    for (int q : RoboIdleQuad)
        if (q == quad) return true;
    for (int q : RoboDriveQuad)
        if (q == quad) return true;
    for (int q : RoboBoredQuad)
        if (q == quad) return true;
    for (int q : RoboGoFlyQuad)
        if (q == quad) return true;
    for (int q : RoboFlyQuad)
        if (q == quad) return true;
    return false;
}

// Both characters get pictures of their own (the test pack has none), so that a test can
// tell whose picture is shown.
void GiveTheCharactersPictures() {
    for (int& q : IdleQuad) q = FakeCreateQuad(160, 160);
    for (int i = 0; i <= 4; ++i) WalkQuad[i] = FakeCreateQuad(160, 160);
    WalkQuad[5] = WalkQuad[3];
    WalkQuad[6] = WalkQuad[2];
    WalkQuad[7] = WalkQuad[1];
    JumpQuad = FakeCreateQuad(160, 160);
    FallQuad = FakeCreateQuad(160, 160);
    DeadQuad = FakeCreateQuad(160, 160);
    for (int& q : RoboIdleQuad) q = FakeCreateQuad(200, 200);
    for (int& q : RoboDriveQuad) q = FakeCreateQuad(200, 200);
    for (int& q : RoboBoredQuad) q = FakeCreateQuad(200, 200);
    for (int& q : RoboGoFlyQuad) q = FakeCreateQuad(200, 200);
    for (int i = 0; i < 3; ++i) RoboFlyQuad[i] = FakeCreateQuad(200, 200);
    RoboFlyQuad[3] = RoboFlyQuad[1];
}

// Game 1's set-up on its own, with what the robot can leave behind.
TEST(SharedPlayerSetUp, KidStartsIdleAtFrameZeroAfterAnotherCharacter) {
    FakePlatformReset();
    ResetGameState();
    GiveTheCharactersPictures();
    struct Case {
        const char* what;
        int sprite, frame;
        int expectSprite, expectFrame;
    };
    const Case cases[] = {
        {"the robot flying", RoboFlyQuad[2], 2, IdleQuad[0], 0},
        {"the robot's wind-down run out", RoboIdleQuad[0], -1, IdleQuad[0], 0},
        {"the robot stopping", RoboBoredQuad[3], 3, IdleQuad[0], 0},
        {"the kid walking", WalkQuad[7], 7, WalkQuad[7], 7},
        {"the kid standing", IdleQuad[2], 2, IdleQuad[2], 2},
        {"the kid fallen", DeadQuad, 5, DeadQuad, 5},
        {"nothing drawn yet", 0, 0, IdleQuad[0], 0},
        {"the kid's picture with a frame it lacks", IdleQuad[1], -1, IdleQuad[0], 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerSprite = c.sprite;
        PlayerFrame = c.frame;
        PlayerFrameTimer = 6;
        SeedRandom(3);
        JumperEnter();
        EXPECT_EQ(PlayerSprite, c.expectSprite);
        EXPECT_EQ(PlayerFrame, c.expectFrame);
        EXPECT_FLOAT_EQ(PlayerFrameTimer, 6) << "the frame's clock carries over";
    }
}

class SharedPlayer : public GameRound {
protected:
    void SetUp() override {
        GameRound::SetUp();
        ResetEveryAutopilot();
        GiveTheCharactersPictures();
    }

    static void ClearTheSky() {
        for (int j = 0; j <= 4; ++j) {
            ClawX[j] = ClawTargetX[j] = 20000;
            ClawY[j] = ClawTargetY[j] = -180;
        }
    }

    // The character drawn in the last frame: the last picture of either character drawn.
    static int DrawnCharacter() {
        int drawn = -1;
        for (const RecordedDraw& d : FakeQuadDraws())
            if (KidPicture(d.quad) || RobotPicture(d.quad)) drawn = d.quad;
        return drawn;
    }

    // Frames of the game now up, with `input` each frame; every picture shown must be the
    // game's own character's.
    void PlayAs(bool (*own)(int), AutopilotInput input, int frames) {
        for (int i = 0; i < frames && !HasFatalFailure(); ++i) {
            FakeDraws().clear();
            Press(input);
            ASSERT_TRUE(own(PlayerSprite)) << "frame " << i;
            ASSERT_TRUE(own(DrawnCharacter())) << "frame " << i;
        }
    }
};

TEST_F(SharedPlayer, EscapeFromGameThreeInMidFallThenGameOne) {
    EnterGameAsAnn(3);
    Click();
    ClearTheSky();
    for (int i = 0; i < 120; ++i) Press({0, true});
    // Let go: the wind-down runs out while the robot is still falling.
    for (int i = 0; i < 45; ++i) Press({});
    ASSERT_EQ(PlayerFrame, -1);
    ASSERT_LT(PlayerY, RobotFloorY) << "still in the air";

    PressEscape();
    Press({});
    ASSERT_EQ(CurrentScreen, 0);
    FakeDraws().clear();
    ClickGameButton(1);
    ASSERT_EQ(CurrentScreen, 1);
    ASSERT_EQ(TipShown, 1);
    EXPECT_EQ(PlayerSprite, IdleQuad[0]);
    EXPECT_EQ(PlayerFrame, 0);
    FakeDraws().clear();
    Press({});
    EXPECT_EQ(DrawnCharacter(), IdleQuad[0]) << "the kid stands behind the tip bubble, not the robot";

    Click();
    ASSERT_EQ(TipShown, 0);
    for (int k = 1; k <= 4; ++k) GemX[k] = GemY[k] = -80;   // nothing to take: just walk and stand
    PlayAs(KidPicture, {}, 60);
    PlayAs(KidPicture, {1, false}, 120);
    PlayAs(KidPicture, {}, 60);
}

TEST_F(SharedPlayer, GameOneWalkingThenGameThree) {
    EnterGameAsAnn(1);
    Click();
    for (int k = 1; k <= 4; ++k) GemX[k] = GemY[k] = -80;
    for (int i = 0; i < 200 && PlayerFrame != 7; ++i) Press({-1, false});
    ASSERT_EQ(PlayerFrame, 7) << "the last walking frame";
    ASSERT_EQ(PlayerSprite, WalkQuad[7]);

    // Escape while still walking: the frame that reads the key walks on.
    FakeSetKey(KeyEscape, true);
    Press({-1, false});
    FakeSetKey(KeyEscape, false);
    ASSERT_EQ(PlayerFrame, 7);
    Press({});
    ASSERT_EQ(CurrentScreen, 0);
    ClickGameButton(3);
    ASSERT_EQ(CurrentScreen, 3);
    ASSERT_EQ(TipShown, 1);
    EXPECT_EQ(PlayerSprite, RoboIdleQuad[0]);
    EXPECT_EQ(PlayerFrame, 0);
    FakeDraws().clear();
    Press({});
    EXPECT_EQ(DrawnCharacter(), RoboIdleQuad[0]) << "the robot stands behind the tip bubble, not the kid";

    Click();
    ASSERT_EQ(TipShown, 0);
    ClearTheSky();
    PlayAs(RobotPicture, {}, 40);
    PlayAs(RobotPicture, {1, false}, 40);
    PlayAs(RobotPicture, {}, 60);
    PlayAs(RobotPicture, {-1, true}, 60);
    PlayAs(RobotPicture, {}, 60);
}

// "Mix!" moves on to the next game after every right answer: 3, 4, 5, then 1.
TEST_F(SharedPlayer, MixFromGameThreeThroughFourAndFiveToGameOne) {
    // "Mix!" picks a game at random; go back to the hub until it picks game 3.
    StudentName = "Ann";
    for (int tries = 0; tries < 60 && CurrentScreen != 3; ++tries) {
        if (CurrentScreen != 0) {
            PressEscape();
            Press({});
        }
        ClickGameButton(6);
    }
    ASSERT_EQ(CurrentScreen, 3);
    ASSERT_EQ(RandomGameMode, 1);

    std::vector<int> games = {3};
    std::vector<int> entrySprites;   // the character's picture as each game came up
    std::vector<int> entryFrames;
    for (int i = 0; i < 100000 && games.size() < 4 && !HasFatalFailure(); ++i) {
        StudentFrame(SteerToTheRightAnswer);
        if (CurrentScreen != games.back()) {
            games.push_back(CurrentScreen);
            entrySprites.push_back(PlayerSprite);
            entryFrames.push_back(PlayerFrame);
        }
    }
    const std::vector<int> order = {3, 4, 5, 1};
    ASSERT_EQ(games, order);
    EXPECT_EQ(entrySprites.back(), IdleQuad[0]) << "game 1 begins with the kid, not the robot";
    EXPECT_EQ(entryFrames.back(), 0);

    // The kid plays on in game 1 with its own pictures only.
    while (TipShown == 1 || NotepadOpen == 1) StudentFrame([] { return AutopilotInput{}; });
    for (int k = 1; k <= 4; ++k) GemX[k] = GemY[k] = -80;
    PlayAs(KidPicture, {1, false}, 100);
    PlayAs(KidPicture, {}, 60);
}

}  // namespace
