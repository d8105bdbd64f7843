// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reset.h"

#include "app/random.h"
#include "app/screen.h"
#include "app/sound_control.h"
#include "app/catalogue.h"
#include "app/frame.h"
#include "app/game.h"
#include "app/keys.h"
#include "app/subject_choice.h"
#include "render/blend.h"
#include "render/font.h"
#include "render/pointer.h"
#include "content/subject_content.h"
#include "language/language.h"
#include "launcher/startup_window.h"
#include "games/answer_marks.h"
#include "games/coffins.h"
#include "games/boat.h"
#include "games/jumper.h"
#include "games/rocket.h"
#include "games/particles.h"
#include "games/player.h"
#include "games/robot.h"
#include "games/ripples.h"
#include "games/shots.h"
#include "games/tokens.h"
#include "quiz/hub.h"
#include "quiz/judgement.h"
#include "quiz/notepad.h"
#include "quiz/panel.h"
#include "quiz/rounds.h"
#include "quiz/screens.h"
#include "quiz/tip.h"
#include "results/results_book.h"

// Runs each subsystem's own reset one after another and sets the plain globals CurrentBlend and
// QuitRequested directly; a new subsystem with state of its own needs its reset call added here,
// or one test would start on the values the test before it left behind.
void ResetGameState() {
    ResetScreenState();
    // Unmutes, sets every sound handle to 0 and sets both engine volumes to 0.
    ResetSoundControl();
    ResetFrameState();
    ResetKeys();
    ResetCatalogue();
    ResetPointerSprites();
    ResetFonts();
    CurrentBlend = -1;
    QuitRequested = 0;
    ResetSubjectContent();
    ResetStartupWindow();
    ResetLanguage();
    // Empties the listed subject entries, the command-line subject, the languages asked for and
    // the translated pack, and puts both entry indexes back to -1.
    ResetSubjectChoice();
    ResetScreens();
    ResetHub();
    ResetRounds();
    ResetJudgement();
    ResetPanelState();
    ResetNotepad();
    ResetTip();
    ResetEffects();
    ResetTokens();
    ResetAnswerMarks();
    ResetShots();
    ResetRipples();
    ResetPlayer();
    ResetJumper();
    ResetCoffins();
    ResetBoat();
    ResetRocket();
    ResetRobot();
    ResetResultsBook();
}
