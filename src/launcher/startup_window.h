// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's options window shown before the game: window or full screen, mute,
// the student's name, numbers on the answers, the subject, and whether to remember these
// choices; and a way to the teacher's tools.
#pragma once
#include <string>

#include "platform/pictures.h"

// The controls, numbered in creation order; the number is also the keyboard's tab order.
enum StartupControl {
    BannerPicture, OptionsFrame, WindowedOption, FullScreenOption, VideoModeLabel, SoundLabel, MuteAudioBox,
    NameLabel, NameField, OwnNameBox, StartButton, RememberBox, QuitButton, MoreSubjectsButton,
    AnswerMarksBox,   // later settings follow the first fourteen controls, which keep their numbers
    SubjectLabel, SubjectList, TeacherToolsButton,
    LanguageLabel, LanguageList,
    StartupControlCount
};

// How the window was left: its close box, "Quit" or "Start >>". Only the last starts the game.
enum { StartClosed = 0, StartQuit = 1, StartGame = 2 };
extern int StartChoice;
extern int SubjectSwitched;   // 1 when the window chose another subject than the one read at start
extern Image StartupBanner;   // the 520 x 78 banner, decoded once

void DecodeStartupBanner();
// Runs the window until it is left, sets Windowed, Muted, StudentName, ShowAnswerMarks, the
// subject (SubjectSwitched) and the language from it, writes the preferences when asked, pauses
// 2 seconds and returns StartChoice. Choosing another language writes the window again in that
// language at once.
int RunStartupWindow();
// Opens the window with its controls and loads the preferences into them.
void BuildStartupWindow();
// Writes every text of the open window (caption, labels, tool tips) in the language in use.
void LabelStartupWindow();

// A new font for the control from its current one: bold 1 makes it weight 700, 0 keeps its weight.
void SetControlFontStyle(int control, int bold, int italic, int underline, int strikeOut);
// The subjects' list of the open window, filled afresh from the folders; the subject chosen
// before stays chosen when it is still there.
void FillSubjectList();
// The teacher's tools beside the game: their program's path, or their name for the $PATH.
std::string TeacherToolsProgram();
void ResetStartupWindow();
