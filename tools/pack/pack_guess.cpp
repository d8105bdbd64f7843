// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_guess.h"

#include "tool_text.h"

namespace {

// TRANSLATORS: the colours of the four answer buttons, as in "a child who always picks blue".
const char* const ColourNames[AnswerColours + 1] = {"", N_("blue"), N_("yellow"), N_("red"), N_("green")};
// TRANSLATORS: how the right answer's colour follows the last one's, as in "the right answer is
// the same colour as the last question's in 12 of 20 questions".
const char* const StepRules[AnswerColours] = {
    N_("the same colour as the last question's"),
    N_("the colour after the last question's (blue, yellow, red, green, blue...)"),
    N_("the colour two after the last question's (blue, red; yellow, green)"),
    N_("the colour before the last question's (green, red, yellow, blue, green...)"),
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
        // TRANSLATORS: a colour, how many questions have their right answer in it, and what share that is.
        shares += std::string(c > 1 ? ", " : "") + Format(_("%s %d (%d%%)"), _(ColourNames[c]), k, Percent(k, n));
    }
    if (uneven)
        // TRANSLATORS: the first %s lists each colour's share, as in "blue 8 (40%), yellow 5 (25%)"; %d is
        // how many questions there are; the second %s the colour right most often, the last %d%% its share.
        warnings.push_back(Format(ngettext("the right answers' colours are uneven: %s of %d question; a child who always "
                                           "picks %s scores %d%% without reading, and a colour seldom right can be "
                                           "ruled out. Make each colour right in 15%% to 35%% of the questions (a "
                                           "quarter each is best)",
                                           "the right answers' colours are uneven: %s of %d questions; a child who always "
                                           "picks %s scores %d%% without reading, and a colour seldom right can be "
                                           "ruled out. Make each colour right in 15%% to 35%% of the questions (a "
                                           "quarter each is best)",
                                           static_cast<unsigned long>(n)),
                                  shares.c_str(), n, _(ColourNames[most]), Percent(s.ColourRight[most], n)));

    for (int k = 0; k < AnswerColours; ++k)
        if (100 * s.StepHits[k] > (25 + RuleMargin) * n)
            // TRANSLATORS: %s is how the colour follows the last one's, e.g. "the same colour as the last
            // question's"; then how many questions follow it, of how many, and the share a child would score.
            warnings.push_back(Format(ngettext("the right answer is %s in %d of %d question, in file order: a child who "
                                               "learns that scores %d%% without reading (chance is 25%%); mix the order "
                                               "of the right answers",
                                               "the right answer is %s in %d of %d questions, in file order: a child who "
                                               "learns that scores %d%% without reading (chance is 25%%); mix the order "
                                               "of the right answers",
                                               static_cast<unsigned long>(n)),
                                      _(StepRules[k]), s.StepHits[k], n, Percent(s.StepHits[k], n)));
    return warnings;
}
