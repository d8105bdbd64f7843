// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_guess.h"

namespace {

const char* const ColourNames[AnswerColours + 1] = {"", "blue", "yellow", "red", "green"};
const char* const StepRules[AnswerColours] = {
    "the same colour as the last question's",
    "the colour after the last question's (blue, yellow, red, green, blue...)",
    "the colour two after the last question's (blue, red; yellow, green)",
    "the colour before the last question's (green, red, yellow, blue, green...)",
};

// n of total as a whole percentage, rounded to the nearest.
int Percent(int n, int total) { return total > 0 ? (200 * n + total) / (2 * total) : 0; }

}  // namespace

GuessScores ScoreGuessing(const std::vector<int>& rightColours) {
    std::vector<int> colours;
    for (int c : rightColours)
        if (c >= 1 && c <= AnswerColours) colours.push_back(c);
    GuessScores scores;
    scores.Questions = static_cast<int>(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        int last = colours[(i + colours.size() - 1) % colours.size()];
        ++scores.ColourRight[colours[i]];
        ++scores.StepHits[(colours[i] - last + AnswerColours) % AnswerColours];
    }
    return scores;
}

std::vector<std::string> GuessingWarnings(const std::vector<int>& rightColours) {
    GuessScores s = ScoreGuessing(rightColours);
    std::vector<std::string> warnings;
    if (s.Questions < FewestJudgedQuestions) return warnings;
    const int n = s.Questions;

    bool uneven = false;
    int most = 1;
    std::string shares;
    for (int c = 1; c <= AnswerColours; ++c) {
        int k = s.ColourRight[c];
        uneven = uneven || 100 * k < ColourShareLow * n || 100 * k > ColourShareHigh * n;
        if (k > s.ColourRight[most]) most = c;
        shares += std::string(c > 1 ? ", " : "") + ColourNames[c] + " " + std::to_string(k) + " (" +
                  std::to_string(Percent(k, n)) + "%)";
    }
    if (uneven)
        warnings.push_back("the right answers' colours are uneven: " + shares + " of " + std::to_string(n) +
                           " questions; a child who always picks " + ColourNames[most] + " scores " +
                           std::to_string(Percent(s.ColourRight[most], n)) +
                           "% without reading, and a colour seldom right can be ruled out. Make each colour right in "
                           "15% to 35% of the questions (a quarter each is best)");

    for (int k = 0; k < AnswerColours; ++k)
        if (100 * s.StepHits[k] > (25 + RuleMargin) * n)
            warnings.push_back("the right answer is " + std::string(StepRules[k]) + " in " +
                               std::to_string(s.StepHits[k]) + " of " + std::to_string(n) +
                               " questions, in file order: a child who learns that scores " +
                               std::to_string(Percent(s.StepHits[k], n)) +
                               "% without reading (chance is 25%); mix the order of the right answers");
    return warnings;
}
