// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's options window: built from a table of controls, then driven by the user's
// clicks until "Start >>", "Quit" or the close box.
#include "launcher/startup_window.h"

#include <string>
#include <vector>

#include "app/screen.h"
#include "app/sound_control.h"
#include "app/subject_choice.h"
#include "games/answer_marks.h"
#include "language/fill_in.h"
#include "language/language.h"
#include "launcher/banner.h"
#include "launcher/preferences.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/native_window.h"
#include "platform/translation.h"
#include "quiz/notepad.h"

int StartChoice = StartClosed;
Image StartupBanner;

namespace {
struct ControlPlace {
    NativeControlKind kind;
    int x, y, width, height;
    const char* text;
};

// The window is wider than the first fourteen controls needed: a title bar must show the whole
// caption (about 380 pixels of bold title text, with the desktop's buttons beside it).
constexpr int WindowWidth = 520, WindowHeight = 300;

// In StartupControl order: creation order is the control's number and its tab order. The
// subject is chosen in the frame's last row, just above "Start >>"; the buttons keep to the
// window's right edge, with the teacher's tools at the left.
const ControlPlace StartupControls[StartupControlCount] = {
    {NativePicture, 0, 0, 520, 78, ""},
    {NativeGroupFrame, 5, 85, 510, 170, N_("Startup Options")},
    {NativeOptionButton, 140, 105, 85, 20, N_("Windowed")},
    {NativeOptionButton, 240, 105, 85, 20, N_("Full-Screen")},
    {NativeSunkenLabel, 10, 105, 125, 20, N_("Video Mode")},
    {NativeSunkenLabel, 10, 130, 125, 20, N_("Sound and Music")},
    {NativeCheckBox, 140, 130, 150, 20, N_("Mute Audio")},
    {NativeSunkenLabel, 10, 155, 125, 20, N_("Student's Name")},
    {NativeTextField, 140, 155, 370, 20, ""},
    {NativeCheckBox, 10, 180, 200, 20, N_("Let the student enter their own name")},
    {NativePushButton, 420, 265, 95, 30, N_("Start >>")},
    {NativeCheckBox, 10, 205, 225, 20, N_("Remember these settings")},
    {NativePushButton, 350, 265, 65, 30, N_("Quit")},
    {NativePushButton, 205, 265, 140, 30, N_("More Subjects Online")},
    // Beside the name box, in the frame's free right half.
    {NativeCheckBox, 215, 180, 195, 20, N_("Show numbers on the answers")},
    {NativeSunkenLabel, 10, 230, 125, 20, N_("Subject")},
    {NativeChoiceList, 140, 230, 370, 20, ""},
    {NativePushButton, 5, 265, 120, 30, N_("Teacher's Tools")},
    // The language, right of "Remember these settings".
    {NativeSunkenLabel, 240, 205, 100, 20, N_("Language")},
    {NativeChoiceList, 345, 205, 165, 20, ""},
};

struct ToolTip {
    int control;
    const char* text;
};

const ToolTip StartupToolTips[] = {
    {StartButton, N_("Click to start the program.")},
    {QuitButton, N_("Click to close the application.")},
    {MoreSubjectsButton, N_("Go online to get more subjects in this series.")},
    {RememberBox, N_("Tick this box to remember these settings next time.")},
    {OwnNameBox, N_("Tick this box and the student will be prompted to enter their own name.")},
    {MuteAudioBox, N_("Tick this box to mute all sound effects and music.")},
    {FullScreenOption, N_("Click this to run fullscreen.")},
    {WindowedOption, N_("Click this to run in a window.")},
    {AnswerMarksBox, N_("Tick this box to show the numbers 1 to 4 of the answer buttons on the gems in the games.")},
    {SubjectList, N_("Choose the subject to play: your own subjects come first, then the game's.")},
    {TeacherToolsButton, N_("Add your own subjects from a spreadsheet, and see what your students learned.")},
    {LanguageList, N_("Choose the language of the game's words and pictures. Automatic takes the computer's language.")},
};

const char* const WindowCaption = N_("Quillbrook Learning Rizizer - Parent & Teachers Panel");

std::vector<std::string> LanguageEntries() {
    // TRANSLATORS: the first entry of the language list: the language the computer is set to.
    std::vector<std::string> entries = {_("Automatic")};
    for (const GameLanguage& language : GameLanguages) entries.push_back(language.ownName);
    return entries;
}

// The page about subject packs is installed beside the game; without it the button quietly
// does nothing. When no browser opens it, the parent is told where it is, to open it by hand.
void OpenSubjectsPage() {
    const std::string page = ResolveGamePath("docs\\subjects.html");
    const std::string address = LocalFileAddress(page);
    if (address.empty() || OpenWebAddress(address)) return;
    ShowMessageBox(_("More Subjects Online"),
                   FillIn(_("No web browser could open the page about more subjects. You can open it yourself; it "
                            "is here:\n%s"),
                          {page}));
}
// Starts the teacher's tools beside this window, which stays open; it lists the subjects
// again when they end, so one added there can be chosen here at once.
void OpenTeacherTools() {
    if (LaunchNativeProgram(TeacherToolsProgram(), {})) return;
    ShowMessageBox(_("Teacher's Tools"), _("The teacher's tools (quillbrook-teacher) could not be started. They are "
                                           "installed with the game; reinstalling the game brings them back."));
}

#ifndef QB_TEACHER_FROM_PROGRAM
#define QB_TEACHER_FROM_PROGRAM "../bin/quillbrook-teacher"
#endif
}  // namespace

int SubjectSwitched = 0;

std::string TeacherToolsProgram() {
    // Installed, beside the game's own place; in a build, where the build put them.
#ifdef QB_BUILD_TEACHER
    const std::string found = CompanionProgram(QB_TEACHER_FROM_PROGRAM, QB_BUILD_TEACHER);
#else
    const std::string found = CompanionProgram(QB_TEACHER_FROM_PROGRAM, "");
#endif
    return found.empty() ? "quillbrook-teacher" : found;
}

void FillSubjectList() {
    const int chosen = NativeControlState(SubjectList);
    const std::string name =
        chosen >= 0 && chosen < static_cast<int>(SubjectEntries.size()) ? SubjectEntries[chosen].Name : std::string();
    const bool wasChosen = chosen >= 0;
    ListSubjectEntries();
    std::vector<std::string> labels;
    for (int n = 0; n < static_cast<int>(SubjectEntries.size()); ++n) labels.push_back(SubjectEntryLabel(n));
    SetNativeChoices(SubjectList, labels);
    const int again = wasChosen ? FindSubjectEntry(name) : -1;
    SetNativeControlState(SubjectList, again >= 0 ? again : LoadedSubjectEntry);
}

void DecodeStartupBanner() {
    if (!DecodePngMemory(BannerPng, BannerPngSize, PictureOwnAlpha, StartupBanner)) {
        StartupBanner = Image();
        return;
    }
    // The banner is a plain colour picture: its black is ink, not a hole.
    for (std::size_t i = 3; i < StartupBanner.rgba.size(); i += 4) StartupBanner.rgba[i] = 255;
}

void SetControlFontStyle(int control, int bold, int italic, int underline, int strikeOut) {
    NativeFont font = NativeControlFont(control);
    if (bold == 1) font.weight = 700;
    font.italic = italic != 0;
    font.underline = underline != 0;
    font.strikeOut = strikeOut != 0;
    SetNativeControlFont(control, font);
}

void LabelStartupWindow() {
    SetNativeWindowCaption(Translate(WindowCaption));
    for (int n = 0; n < StartupControlCount; ++n)
        if (*StartupControls[n].text) SetNativeControlText(n, Translate(StartupControls[n].text));
    for (const ToolTip& tip : StartupToolTips) SetNativeToolTip(tip.control, Translate(tip.text));
    SetNativeChoices(LanguageList, LanguageEntries());
}

void BuildStartupWindow() {
    if (!OpenNativeWindow(Translate(WindowCaption), WindowWidth, WindowHeight)) return;
    for (const ControlPlace& c : StartupControls)
        AddNativeControl(c.kind, c.x, c.y, c.width, c.height, *c.text ? Translate(c.text) : "");
    if (StartupBanner.rgba.empty()) DecodeStartupBanner();
    SetNativeControlPicture(BannerPicture, StartupBanner);

    SetNativeControlState(WindowedOption, 1);
    SetNativeControlState(FullScreenOption, 0);
    SetNativeControlState(MuteAudioBox, 0);
    SetNativeControlState(OwnNameBox, 1);
    SetNativeControlState(RememberBox, 1);
    SetNativeControlState(AnswerMarksBox, 1);
    EnableNativeControl(NameField, false);
    SetControlFontStyle(StartButton, 1, 0, 0, 0);
    for (const ToolTip& tip : StartupToolTips) SetNativeToolTip(tip.control, Translate(tip.text));
    FillSubjectList();
    SetNativeChoices(LanguageList, LanguageEntries());
    SetNativeControlState(LanguageList, LanguageEntry(LanguageChoice));

    ReadPreferences();
    // A subject named on the command line is the one chosen, whatever was chosen last time.
    if (!SubjectArgument.empty()) SetNativeControlState(SubjectList, LoadedSubjectEntry);
}

int RunStartupWindow() {
    BuildStartupWindow();
    StartChoice = StartClosed;
    SubjectSwitched = 0;
    for (;;) {
        int event = WaitNativeEvent();
        if (event == NativeProgramEndedEvent) {
            FillSubjectList();
            continue;
        }
        if (event == NativeCloseEvent) break;
        switch (event) {
        case WindowedOption:
            SetNativeControlState(WindowedOption, 1);
            SetNativeControlState(FullScreenOption, 0);
            break;
        case FullScreenOption:
            SetNativeControlState(WindowedOption, 0);
            SetNativeControlState(FullScreenOption, 1);
            break;
        case OwnNameBox:
            // Handing the name back to the student throws away a name the parent typed.
            if (NativeControlState(OwnNameBox)) {
                SetNativeControlText(NameField, std::string());
                EnableNativeControl(NameField, false);
            } else {
                EnableNativeControl(NameField, true);
            }
            break;
        case StartButton: StartChoice = StartGame; break;
        case QuitButton: StartChoice = StartQuit; break;
        case MoreSubjectsButton: OpenSubjectsPage(); break;
        case TeacherToolsButton: OpenTeacherTools(); break;
        case LanguageList:
            // The parent sees the new language at once, in this window first.
            UseLanguage(LanguageOfEntry(NativeControlState(LanguageList)));
            LabelStartupWindow();
            break;
        default: break;
        }
        if (StartChoice > StartClosed) break;
    }

    // Every way out applies the choices; only the result tells them apart.
    if (NativeWindowIsOpen()) {
        Windowed = NativeControlState(WindowedOption);
        SetMute(NativeControlState(MuteAudioBox));
        StudentName = NativeControlText(NameField);
        ShowAnswerMarks = NativeControlState(AnswerMarksBox);
        SubjectSwitched = UseSubjectEntry(NativeControlState(SubjectList)) ? 1 : 0;
        UseLanguage(LanguageOfEntry(NativeControlState(LanguageList)));
        if (NativeControlState(RememberBox)) WritePreferences();
        CloseNativeWindow();
    }
    // A short rest on every path: the desktop takes the window away before the game's own
    // surface (perhaps full screen) appears.
    SleepMs(2000);
    return StartChoice;
}

void ResetStartupWindow() {
    StartChoice = StartClosed;
    SubjectSwitched = 0;
}
