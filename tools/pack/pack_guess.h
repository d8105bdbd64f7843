// SPDX-License-Identifier: GPL-3.0-or-later
// How far a child gets in a pack's questions without reading them, from the right colours
// alone. The game asks the questions in file order, round from the last to the first, and a
// question stays until it is answered right, so the child always knows the last right colour.
#pragma once
#include <string>
#include <vector>

// The right answer's number is its colour: 1 blue, 2 yellow, 3 red, 4 green.
constexpr int AnswerColours = 4;

// The simple rules a child can learn besides "always the same colour": step k guesses the colour
// k places after the last question's right colour in the order blue, yellow, red, green, blue...
// (0 "the same as last time", 1 "the colour after the last one", 3 "the colour before it").
struct GuessScores {
    int Questions = 0;
    int ColourRight[AnswerColours + 1] = {};   // 1..4: the questions each colour is right in
    int StepHits[AnswerColours] = {};          // 0..3: the questions each step rule guesses right
};
// The scores over the whole file, in order and round: the first question's step rules look at
// the last one. Right answers outside 1..4 are left out (the checker reports them as errors).
GuessScores ScoreGuessing(const std::vector<int>& rightColours);

// The checker's limits: each colour right in 15 % to 35 % of the questions, and no rule more than
// 10 points above chance (25 %). Files of fewer questions than can give each colour twice are
// not judged.
constexpr int ColourShareLow = 15, ColourShareHigh = 35, RuleMargin = 10, FewestJudgedQuestions = 2 * AnswerColours;
// One warning, with the figures, for colours right too seldom or too often, and one for each
// rule that beats chance by more than RuleMargin points; none when the file is too short to judge.
std::vector<std::string> GuessingWarnings(const std::vector<int>& rightColours);
