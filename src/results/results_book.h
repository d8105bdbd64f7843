// SPDX-License-Identifier: GPL-3.0-or-later
// The results book: every answered question and every round, recorded as it happens as one
// CSV line in the results folder (results/results_places.h says where, results/results_columns.h
// what). A round begins when a game is entered from the hub and ends with its report card, or
// is left: by Escape to the hub, or by the end of the program (its window closed, the exit
// button, a stop signal).
#pragma once
#include <string>

// 0 no round, 1 a round running, 2 a round ended by its report card (until the hub).
extern int RoundRecording;
extern std::string RoundId;   // "<host>-<user>-<local time>-<random>", unique across machines
extern int RoundRight, RoundWrong, RoundLost, RoundSkipped;

// At start-up, once the subject is known: finds the results folder and starts the writer.
void OpenResultsBook();
// A game screen is set up: a round begins unless one is running or has just ended.
void RecordRoundBegins();
void RecordAnswer(int choice);   // a choice made: right or wrong
void RecordLostQuestion();       // lost to a hazard of the game
// F5: the current question is passed over, unless it was already answered right.
void RecordSkippedQuestion();
void RecordRoundReport(int grade);   // the report card is up
void RecordRoundLeft();              // the hub, or the end of the program, while a round runs
// At shutdown: a round still running is left, and what waits is written, within a bounded time.
void CloseResultsBook();
void ResetResultsBook();

inline constexpr int ClosingWaitMs = 1500;   // how long the end of the game waits for the writer
