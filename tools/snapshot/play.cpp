// SPDX-License-Identifier: GPL-3.0-or-later
#include "play.h"

#include <cstdio>
#include <cstdlib>

#include "app/frame.h"
#include "app/game.h"
#include "app/random.h"
#include "app/reset.h"
#include "app/sound_control.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"
#include "platform/files.h"
#include "quiz/judgement.h"
#include "quiz/notepad.h"
#include "quiz/screens.h"

// Each verb listed here has a branch in PlayScriptCommand.
const char* const ScriptCommandsHelp =
    "Script commands, one a line (# starts a comment):\n"
    "  wait N            run N frames (10 ms each)\n"
    "  move X Y          move the pointer to (X, Y) in one frame\n"
    "  nudge DX DY       move the pointer by (DX, DY) in one frame\n"
    "  sweep DX DY N     move the pointer by (DX, DY) in each of N frames\n"
    "  click             press the left button for one frame, release in the next\n"
    "  press / release   hold or let go of the left button (one frame)\n"
    "  hold N            hold the left button for N frames, then release\n"
    "  key SCAN          tap a key (PC set-1 scan code: 28 Enter, 1 Escape, 63 F5)\n"
    "  keydown / keyup SCAN\n"
    "  type TEXT         type letters, digits and spaces, one key at a time\n"
    "  shot NAME         run one frame and write it to OUT/NAME.png\n"
    "  seed N            seed the game's random numbers\n"
    "  answer right|wrong|forfeit   answer the open question at once\n"
    "  game N            enter screen N at once (0 is the hub)\n"
    "  name TEXT         set the student's name\n"
    "  muted 0|1         switch the sound off or on\n";

namespace {

// Runs one game frame; false once the game has ended, and every command passes that false upward.
bool Frame() { return RunFrame(); }

// Stops at the first frame that ends the game; n of zero or less runs nothing and returns true.
bool Frames(int n) {
    for (int i = 0; i < n; ++i)
        if (!Frame()) return false;
    return true;
}

// Set-1 scan code of a letter, digit or space on a US keyboard.
int ScanCodeOf(char c) {
    // A key's code is its row's start plus its place in the row: 'w' is 16 + 1 = 17 and '0' is 2 +
    // 9 = 11.
    static const char* rows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int starts[] = {2, 16, 30, 44};
    if (c == ' ') return 57;
    // A capital letter uses the same key as its small letter.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (int r = 0; r < 4; ++r)
        for (int i = 0; rows[r][i]; ++i)
            if (rows[r][i] == c) return starts[r] + i;
    // Any other character gives 0, which the type command skips.
    return 0;
}

// The key is down for one frame and up for the next, so the game sees both the press and the
// release; two frames run.
bool TapKey(int scan) {
    FakeSetKey(scan, true);
    if (!Frame()) return false;
    FakeSetKey(scan, false);
    return Frame();
}

}  // namespace

bool StartScriptedGame(const std::string& gameFolder) {
    ResetFakeInput();
    ResetFakeClock();
    ResetFakeSound();
    ResetFakeMessages();
    ResetFakeNativeWindow();
    FakeSetProfileFolder("/nonexistent-snapshot-profile");   // never read or write the user's preferences
    FakeClickControl(10);   // "Start >>" in the options window
    SetWorkingFolder(gameFolder);
    ResetGameState();
    StartLanguage();   // the language the environment asks for, as the game takes it
    // Seeding after the reset makes every run start alike; a script's seed command can change this
    // later.
    SeedRandom(1);
    if (StartProgram()) return true;
    // On failure the messages the game raised are printed to standard error.
    for (const RecordedMessage& m : FakeMessages()) std::fprintf(stderr, "%s: %s\n", m.title.c_str(), m.text.c_str());
    return false;
}

bool PlayScriptCommand(const ScriptCommand& c, void (*shot)(const std::string& name)) {
    // Words are read with atoi, so a word that is not a number gives 0.
    auto number = [&](std::size_t i) { return std::atoi(c.words[i].c_str()); };
    if (c.verb == "wait") return Frames(number(0));
    if (c.verb == "move") {
        // The fake pointer takes relative motion, so the target becomes a difference: with the
        // pointer at (100, 50), "move 120 40" moves it by (20, −10).
        FakeMoveMouse(static_cast<float>(number(0) - FakePointerX()), static_cast<float>(number(1) - FakePointerY()));
        return Frame();
    }
    if (c.verb == "nudge") {
        FakeMoveMouse(static_cast<float>(number(0)), static_cast<float>(number(1)));
        return Frame();
    }
    if (c.verb == "sweep") {
        // With N of zero or less no frame runs and the command succeeds.
        for (int i = 0; i < number(2); ++i) {
            FakeMoveMouse(static_cast<float>(number(0)), static_cast<float>(number(1)));
            if (!Frame()) return false;
        }
        return true;
    }
    if (c.verb == "click") {
        FakeSetMouseButton(true);
        if (!Frame()) return false;
        FakeSetMouseButton(false);
        return Frame();
    }
    if (c.verb == "press" || c.verb == "release") {
        FakeSetMouseButton(c.verb == "press");
        return Frame();
    }
    if (c.verb == "hold") {
        FakeSetMouseButton(true);
        if (!Frames(number(0))) return false;
        FakeSetMouseButton(false);
        return Frame();
    }
    if (c.verb == "key") return TapKey(number(0));
    if (c.verb == "keydown" || c.verb == "keyup") {
        FakeSetKey(number(0), c.verb == "keydown");
        return Frame();
    }
    if (c.verb == "type") {
        for (char ch : c.words[0]) {
            const int scan = ScanCodeOf(ch);
            if (scan == 0) continue;
            // The typed character, case kept, is given along with its scan code before the tap.
            FakeSetKeyCharacter(scan, ch);
            if (!TapKey(scan)) return false;
        }
        return true;
    }
    if (c.verb == "shot") {
        // The shot callback runs before the frame, as the header states.
        if (shot) shot(c.words[0]);
        return Frame();
    }
    if (c.verb == "seed") {
        // Seeding runs no frame.
        SeedRandom(static_cast<unsigned>(number(0)));
        return true;
    }
    if (c.verb == "answer") {
        // With no question open the command does nothing and runs no frame.
        if (QuestionOpen != 1) return true;
        // For a wrong answer, CorrectAnswer % 4 + 1 takes the next choice, wrapping 4 round to 1:
        // 2 gives 3 and 4 gives 1.
        if (c.words[0] == "right") SubmitAnswer(CorrectAnswer);
        else if (c.words[0] == "wrong") SubmitAnswer(CorrectAnswer % 4 + 1);
        else ForfeitQuestion();
        return true;
    }
    if (c.verb == "game") {
        // This command and the two after it change state without a frame; the next command that
        // runs frames shows the change.
        EnterScreen(number(0));
        return true;
    }
    if (c.verb == "name") {
        StudentName = c.words[0];
        return true;
    }
    if (c.verb == "muted") {
        SetMute(number(0) ? 1 : 0);
        return true;
    }
    // An unknown verb is ignored and the script goes on.
    return true;
}
