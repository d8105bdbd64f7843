// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the frame loop and shutdown. Every way out ends the process with exit code 0.
#include "app/game.h"

#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/frame.h"
#include "app/keys.h"
#include "app/random.h"
#include "app/reset.h"
#include "app/screen.h"
#include "app/sound_control.h"
#include "app/subject_choice.h"
#include "content/question_bank.h"
#include "content/subject_descriptor.h"
#include "games/particles.h"
#include "language/fill_in.h"
#include "language/language.h"
#include "launcher/preferences.h"
#include "launcher/startup_window.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "platform/sound.h"
#include "platform/stop_signals.h"
#include "platform/translation.h"
#include "platform/video.h"
#include "quiz/judgement.h"
#include "quiz/notepad.h"
#include "quiz/panel.h"
#include "quiz/rounds.h"
#include "quiz/screens.h"
#include "quiz/tip.h"
#include "render/blend.h"
#include "render/font.h"
#include "render/pointer.h"
#include "results/results_book.h"

int QuitRequested = 0;

namespace {

void Fail(const std::string& message) { ShowMessageBox(_("Error"), message); }

}  // namespace

// The working folder holds graph/, audio/, the font and the default subject/: beside the
// program in a build, or the installed data folder. The current folder plays no part.
void ChooseWorkingFolder(const char* programPath) {
    std::string folder = ProgramFolder();
    if (folder.empty() && programPath) {   // no /proc: the path the program was started by
        folder = programPath;
        const std::size_t slash = folder.rfind('/');
        folder.resize(slash == std::string::npos ? 0 : slash + 1);
    }
    SetWorkingFolder(FindGameFolder(folder));
}

namespace {

// F6: read the question file again and show the question at the same index with its new text.
// A file that cannot be read or holds no question keeps the question on show; its message says why.
void ReadQuestionsAgain() {
    const int saved = QuestionCursor;
    if (!ReloadQuestions(QuestionFilePath)) return;
    // On a round's report card the round is over and shows no question: the file is read for
    // the next round, which goes on where this one stopped; the finished round stays graded.
    if (ReportGrade > 0) {
        QuestionCursor = saved >= 1 && saved <= QuestionCount ? saved : QuestionCount;
        return;
    }
    QuestionCursor = saved - 1;
    NextQuestion();
    // Once the round has ended no question is presented and the cursor stays where the reload
    // put it, which a shorter file may not have. Keep it in the bank, at the place from which
    // the next round begins with the same question as it would have.
    if (QuestionCursor < 1 || QuestionCursor > QuestionCount) QuestionCursor = QuestionCount;
}

}  // namespace

bool StartProgram() {
    QuitRequested = 0;
    QuestionFilePath = "subject\\q.dat";
    if (!ReadSubjectDescriptor()) return false;   // it has said why

    StudentName.clear();
    ScreenWidth = 1024;
    ScreenHeight = 768;
    ScreenDepth = 32;
    Windowed = 1;
    CenterX = ScreenWidth / 2;
    CenterY = ScreenHeight / 2;
    ResetFrameState();
    Lives = StartLives;
    CurrentBlend = -1;
    RevisionCounter = 2;
    ReportGrade = NameEntryOpen = PendingGame = 0;
    DecodeStartupBanner();

    InitSound();   // without a sound device the game runs silently
    LoadSounds();

    if (RunStartupWindow() < 2) return false;
    if (StopRequested()) return false;   // asked to stop while the options window was up
    // Another subject chosen in the options window: its descriptor names the window and the lives.
    if (SubjectSwitched) {
        if (!ReadSubjectDescriptor()) return false;   // it has said why
        Lives = StartLives;
    }

    if (!InitSprites()) {
        Fail(_("Sprite system can't be initialized"));
        return false;
    }
    if (!InitQuadDrawing()) {
        Fail(_("Sprite3D system can't be initialized correctly"));
        return false;
    }
    if (Windowed == 1 && !OpenGameWindow(WindowTitle, ScreenWidth, ScreenHeight)) {
        Fail(_("Cannot open application window"));
        return false;
    }
    if (!OpenDrawingSurface(Windowed == 1, ScreenWidth, ScreenHeight, WindowTitle)) {
        Fail(_("Failed to start DirectX9 application"));
        return false;
    }
    if (BeginQuads()) {
        SetQuadCulling(false);   // mirrored quads must stay visible
        EndQuads();
    }
    SetQuadFiltering(true);
    CapFrameRate(100);

    // Every word a child reads is drawn with this font: without it the quiz cannot be played.
    if (!LoadFont(MainFont, "Helv20.tf")) {
        Fail(FillIn(_("The font file %s is missing or damaged. Please reinstall the game."), {"Helv20.tf"}));
        return false;
    }
    LoadPictures();

    CapturePointer();
    if (!LoadQuestions(QuestionFilePath)) return false;   // it has said why
    OpenResultsBook();

    PlaySound(MusicSound, 0, true);
    SetMute(Muted);

    EnterScreen(0);
    ResetPanel();
    NextQuestion();
    return true;
}

bool RunFrame() {
    MeasureFrame();
    ReadPointer();

    if (TipShown == 0 && NotepadOpen == 0) UpdateGame();
    else OverlayInput();

    if (BeginQuads()) {
        ClearFrame(0);
        DrawScreen();
        if (FlashActive == 1) DrawFlash();
        if (NotepadOpen == 1 || NotepadY < ScreenHeight - 200) DrawNotepad();
        if (CurrentScreen > 0) DrawQuestionPanel();
        DrawPointer();
        EndQuads();
    }
    if (QuitRequested) return false;   // the hub's exit button

    UpdateLoopVolumes();

    if (SurfaceActive()) {
        ReadKeyboard();
        if (KeyReleased(KeyF5) && ReportGrade == 0) {   // a report card has nothing left to skip
            RecordSkippedQuestion();
            NextQuestion();
        }
        if (KeyReleased(KeyF6)) ReadQuestionsAgain();
    }

    PresentFrame();
    SleepMs(10);

    if (KeyDown(KeyEscape) && CurrentScreen > 0) EnterScreen(0);

    // A full-screen game ignores close requests: only the hub's exit button ends it.
    if (PollWindowClose() && Windowed == 1) return false;
    // The system asking the program to stop (logging out, kill, Ctrl+C) ends it in either mode.
    if (StopRequested()) return false;
    return true;
}

void ShutDownGame() {
    CloseResultsBook();   // every way out passes here: the round running is kept as left
    CloseSound();
    CloseVideo();
}

void StartLanguage() {
    StartTranslation(CatalogueFolder());
    UseLanguage(RememberedLanguage());
}

bool BeginGame(const std::vector<std::string>& arguments) {
    ResetGameState();
    StartLanguage();
    SeedRandomFromSystem();   // every run its own first question and its own scenes
    CatchStopSignals();       // before the platform starts, so the game's own handling is kept
    SubjectLanguages = SubjectLanguagesWanted();
    return ChooseSubject(arguments) && StartProgram();
}

void RunGame(const char* programPath, const std::vector<std::string>& arguments) {
    ChooseWorkingFolder(programPath);
    if (BeginGame(arguments))
        while (RunFrame()) {
        }
    ShutDownGame();
}
