// SPDX-License-Identifier: GPL-3.0-or-later
// A pack that gives a huge number of lives: the game still runs frame by frame, and the
// score strip draws no more hearts than fit on the surface.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/catalogue.h"
#include "app/game.h"
#include "app/keys.h"
#include "app/random.h"
#include "app/reset.h"
#include "content/subject_descriptor.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "quiz/judgement.h"
#include "quiz/screens.h"
#include "quiz/tip.h"
#include "temp_folder.h"

namespace {

TEST(ManyLivesPack, GameFramesStayBoundedAndDrawAScreenfulOfHearts) {
    const std::string pack = std::string(QB_FIXTURES) + "/many_lives_pack/subject";
    const std::string font = std::string(QB_GAME_DIR) + "/Helv20.tf";
    // A missing font skips the test instead of failing it.
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "the font forge has not written " << font;
    TempFolder folder, profile;
    folder.Copy(pack + "/QBA.ini", "subject/QBA.ini");
    folder.Copy(pack + "/q.dat", "subject/q.dat");
    folder.Copy(font, "Helv20.tf");
    // The heart picture is 38 pixels wide; the expected count of 27 below rests on that spacing.
    folder.WritePicture("graph/life.png", 38, 38);
    FakePlatformReset();
    ResetGameState();
    // A fixed seed makes every run play the same frames.
    SeedRandom(3);
    SetWorkingFolder(folder.path.string());
    FakeSetProfileFolder(profile.path.string());
    // The click is queued before StartProgram, so the startup window it opens is dismissed at
    // once.
    FakeClickControl(10);   // "Start >>"
    ASSERT_TRUE(StartProgram());
    ASSERT_EQ(StartLives, 1000000000);
    ASSERT_NE(LifeQuad, 0);

    EnterScreen(1);
    for (int frame = 0; frame < 300; ++frame) {
        SCOPED_TRACE(frame);
        // Enter is held for frames 0 to 9 of every 20 and released for the other 10. This gives a
        // fresh press each cycle.
        FakeSetKey(KeyEnter, frame % 20 < 10);   // closes the tip bubble
        // Clearing first makes the counts below cover this frame alone.
        FakeDraws().clear();
        ASSERT_TRUE(RunFrame());
        int hearts = 0;
        // Each comparison adds 1 for a match and 0 otherwise.
        for (const RecordedDraw& d : FakeQuadDraws()) hearts += d.quad == LifeQuad;
        ASSERT_EQ(hearts, 27) << "one heart per 38 pixels, up to the surface's left edge";
        ASSERT_LT(FakeDraws().size(), 3000u) << "a frame's drawing does not grow with the lives";
    }
    EXPECT_EQ(CurrentScreen, 1);
    EXPECT_EQ(TipShown, 0);
    // Lives never changed, so every frame drew from the same huge count, and the hearts stayed
    // capped at 27.
    EXPECT_EQ(Lives, 1000000000);

    ShutDownGame();
    // The working folder is cleared so that later tests do not start in this test's folder.
    SetWorkingFolder("");
}

}  // namespace
