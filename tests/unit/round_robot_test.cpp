// SPDX-License-Identifier: GPL-3.0-or-later
// Whole rounds of game 3 through the real program on the fake platform: start-up from a
// small subject pack, "Fly!" on the hub, the name entry, the tip bubble, twenty questions
// flown by the autopilot, revision pages, the report card, the bomb, and Escape to the hub.
#include "round_support.h"

#include "app/catalogue.h"
#include "app/sound_control.h"
#include "games/particles.h"
#include "games/robot.h"
#include "robot_autopilot.h"

namespace {

class RobotRound : public GameRound {
protected:
    void SetUp() override {
        GameRound::SetUp();
        ResetRobotAutopilot();
    }

    void StudentFrame(RobotGoal goal) {
        GameRound::StudentFrame([goal] { return RobotAutopilot(goal, CorrectAnswer); });
    }

    template <typename Goal>
    void PlayUntilReport(Goal goalNow, int maxFrames = 40000) {
        GameRound::PlayUntilReport([goalNow] { return RobotAutopilot(goalNow(), CorrectAnswer); }, maxFrames);
    }

    // The test pack has no pictures; the robot's get handles of their own so that the test can
    // tell them apart.
    static void GiveTheRobotPictures() {
        for (int& q : RoboIdleQuad) q = FakeCreateQuad(200, 200);
        for (int& q : RoboDriveQuad) q = FakeCreateQuad(200, 200);
        for (int& q : RoboBoredQuad) q = FakeCreateQuad(200, 200);
        for (int& q : RoboGoFlyQuad) q = FakeCreateQuad(200, 200);
        for (int i = 0; i < 3; ++i) RoboFlyQuad[i] = FakeCreateQuad(200, 200);
        RoboFlyQuad[3] = RoboFlyQuad[1];
    }

    // The claws far beyond the right edge, where they stay for a few seconds, out of the way.
    static void ClearTheSky() {
        for (int j = 0; j <= 4; ++j) {
            ClawX[j] = ClawTargetX[j] = 20000;
            ClawY[j] = ClawTargetY[j] = -180;
        }
    }

    static bool FlyingPicture(int quad) {
        for (int q : RoboFlyQuad)
            if (q == quad) return true;
        return false;
    }
};

TEST_F(RobotRound, TwentyRightAnswersEarnTheTopGrade) {
    ClickGameButton(3);
    TypeNameAnn();
    ASSERT_EQ(CurrentScreen, 3);
    ASSERT_EQ(TipShown, 1);

    int framesFlown = 0;
    PlayUntilReport([&framesFlown] {
        framesFlown += PlayerY < RobotFloorY;
        return RobotGoal::Gem;
    });

    ExpectTopGrade(3);
    EXPECT_GT(framesFlown, 500) << "gems hang in the air: the robot has to fly";

    // The report card leads back to the hub, where the counters start again.
    Click();
    EXPECT_EQ(CurrentScreen, 0);
    EXPECT_EQ(CorrectCount, 0);
    EXPECT_EQ(Score, 0);
}

TEST_F(RobotRound, FlyingIntoTheBombLosesTheRound) {
    EnterGameAsAnn(3);
    // Two right answers first, so that the report has something to count; then the bomb.
    int blasts = 0;
    bool wasForfeited = false;
    for (int i = 0; i < 40000 && ReportGrade == 0 && !HasFatalFailure(); ++i) {
        StudentFrame(CorrectCount < 2 ? RobotGoal::Gem : RobotGoal::Bomb);
        if (QuestionForfeited == 1 && !wasForfeited) {
            ++blasts;
            EXPECT_EQ(FlashActive, 1) << "the bomb goes off with a flash";
        }
        wasForfeited = QuestionForfeited == 1;
    }

    ExpectLostToTheHazard();
    EXPECT_EQ(blasts, 3);
}

TEST_F(RobotRound, EscapeReturnsToTheHubFromEveryState) {
    const auto fly = [] { return RobotAutopilot(RobotGoal::Gem, CorrectAnswer); };
    for (EscapeFrom state : EveryEscapeState) {
        SCOPED_TRACE(Describe(state));
        ReachState(3, state, fly, fly);
        const int cursor = QuestionCursor;

        PressEscape();
        ExpectHubWithoutOutcome(cursor);
        EXPECT_FLOAT_EQ(CopterVolume, 0) << "the copter is silent on the hub";
    }
}

// The jet pack's state carries over to the next question: a robot flying when its question
// ended stands on the floor in the next one and goes straight to the flying pictures.
TEST_F(RobotRound, RobotThatWasFlyingGoesStraightToTheFlyingPictures) {
    GiveTheRobotPictures();
    EnterGameAsAnn(3);
    Click();
    ClearTheSky();
    for (int i = 0; i < 80; ++i) Press({0, true});
    ASSERT_EQ(QuestionOpen, 1);
    ASSERT_EQ(RobotFlight, 2);
    ASSERT_LT(PlayerY, RobotFloorY - 20);
    ASSERT_TRUE(FlyingPicture(PlayerSprite));

    // Escape drops the question in mid-flight; the next one begins from the hub.
    PressEscape();
    Press({});
    ASSERT_EQ(CurrentScreen, 0);
    ClickGameButton(3);
    ASSERT_EQ(CurrentScreen, 3);
    EXPECT_FLOAT_EQ(PlayerY, RobotFloorY);
    EXPECT_FLOAT_EQ(PlayerVY, 0);
    EXPECT_EQ(RobotFlight, 2);
    EXPECT_EQ(PlayerSprite, RoboIdleQuad[0]);

    Click();   // closes the tip
    ASSERT_EQ(TipShown, 0);
    ClearTheSky();
    Press({});
    for (int i = 0; i < 30; ++i) {
        Press({0, true});
        ASSERT_TRUE(FlyingPicture(PlayerSprite)) << "frame " << i << ": no lift-off pictures";
        ASSERT_EQ(RobotFlight, 2);
    }
    EXPECT_LT(PlayerY, RobotFloorY) << "and it flies at once";

    // A question answered in the air ends differently: the button is taken away with the
    // question, the jet pack winds down and the robot falls, so the next question lifts off.
    for (int j = 0; j <= 4; ++j) {
        ClawX[j] = ClawTargetX[j] = 100.0f + 200.0f * static_cast<float>(j);
        ClawY[j] = ClawTargetY[j] = -100;
    }
    ResetRobotAutopilot();
    float answeredAt = 0;
    for (int i = 0; i < 6000 && QuestionOpen == 1; ++i) {
        answeredAt = PlayerY;
        StudentFrame(RobotGoal::Gem);
    }
    ASSERT_EQ(QuestionOpen, 0);
    ASSERT_LT(answeredAt, RobotFloorY - 20) << "answered in the air";
    for (int i = 0; i < 1000 && CorrectCount == 1 && QuestionOpen == 0; ++i) StudentFrame(RobotGoal::Gem);
    ASSERT_EQ(QuestionOpen, 1) << "the next question";
    EXPECT_EQ(RobotFlight, 0);
    EXPECT_FLOAT_EQ(PlayerY, RobotFloorY);
}

}  // namespace
