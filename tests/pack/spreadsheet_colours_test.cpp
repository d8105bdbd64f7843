// SPDX-License-Identifier: GPL-3.0-or-later
// The right answers' colours chosen for 1,000 generated spreadsheets: each colour right
// equally often, no simple rule a child could learn doing better than a guess, no
// repeating cycle, and the same spreadsheet always getting the same colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "spreadsheet_colours.h"

namespace {

// A spreadsheet's text as the tool seeds from it: random questions and answers.
std::string RandomSpreadsheetText(std::mt19937& random, int questions) {
    std::string text;
    std::uniform_int_distribution<int> letter('a', 'z'), length(3, 30);
    for (int q = 0; q < questions; ++q) {
        for (int cell = 0; cell < 5; ++cell) {
            for (int i = length(random); i > 0; --i) text += static_cast<char>(letter(random));
            text += '\x1f';
        }
        text += '\x1e';
    }
    return text;
}

// A child who learns from what came before: after each question it guesses the colour that
// most often followed the last two colours so far (the last one alone while that pair is new).
int LearnerHits(const std::vector<int>& c) {
    int pairs[5][5][5] = {}, singles[5][5] = {};
    int hits = 0;
    for (std::size_t i = 2; i < c.size(); ++i) {
        const int* counts = pairs[c[i - 2]][c[i - 1]];
        int total = 0;
        for (int k = 1; k <= 4; ++k) total += counts[k];
        if (total == 0) counts = singles[c[i - 1]];
        int guess = 1;
        for (int k = 2; k <= 4; ++k)
            if (counts[k] > counts[guess]) guess = k;
        hits += guess == c[i];
        ++pairs[c[i - 2]][c[i - 1]][c[i]];
        ++singles[c[i - 1]][c[i]];
    }
    return hits;
}

// A child who guesses the colour that has not been right for the longest.
int LeastRecentHits(const std::vector<int>& c) {
    int last[5] = {-1, -1, -1, -1, -1}, hits = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (i >= 4) {
            int guess = 1;
            for (int k = 2; k <= 4; ++k)
                if (last[k] < last[guess]) guess = k;
            hits += guess == c[i];
        }
        last[c[i]] = static_cast<int>(i);
    }
    return hits;
}

TEST(SpreadsheetColours, NoChildCanLearnTheOrderOfAThousandSpreadsheets) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> size(20, 160);
    long transitions = 0, steps[4] = {}, learned = 0, guesses = 0, leastRecent = 0, laterGuesses = 0;
    long lagMatches = 0, lagPairs = 0;
    for (int sheet = 0; sheet < 1000; ++sheet) {
        const int n = size(random);
        const std::string text = RandomSpreadsheetText(random, n);
        const std::vector<int> colours = ChooseRightColours(n, ColourSeedOf(text));
        SCOPED_TRACE("spreadsheet " + std::to_string(sheet) + " of " + std::to_string(n) + " questions");
        ASSERT_EQ(static_cast<int>(colours.size()), n);
        // The same text: the same colours (asked again for one spreadsheet in ten).
        if (sheet % 10 == 0) {
            ASSERT_EQ(ChooseRightColours(n, ColourSeedOf(text)), colours);
        }

        const ColourOrderScores s = ScoreColourOrder(colours);
        const int most = *std::max_element(s.Count + 1, s.Count + 5);
        const int least = *std::min_element(s.Count + 1, s.Count + 5);
        EXPECT_LE(most - least, 1);
        // Over the whole file (round it, as the game asks it), no rule is right more than 5
        // points above the 25 % of a guess; in any round of 20, no rule is right in more than 6
        // of its 19 steps (32 %) and no colour more than 7 times (35 %).
        for (int step = 0; step < 4; ++step) {
            EXPECT_LE(s.Step[step], s.Transitions * 0.30 + 1) << "step " << step;
            steps[step] += s.Step[step];
        }
        transitions += s.Transitions;
        EXPECT_LE(s.WorstWindowStep, 6);
        EXPECT_LE(s.WorstWindowColour, 7);
        // No repeating cycle: for every period up to half the file, questions that far apart
        // share their colour about a quarter of the time (a cycle would make it all of them).
        for (int period = 1; period <= n / 2; ++period) {
            int same = 0;
            for (int i = 0; i + period < n; ++i) same += colours[i] == colours[i + period];
            EXPECT_LE(same, (n - period) * 0.6 + 2) << "period " << period;
            if (period <= 8) {
                lagMatches += same;
                lagPairs += n - period;
            }
        }
        learned += LearnerHits(colours);
        guesses += n - 2;
        leastRecent += LeastRecentHits(colours);
        laterGuesses += n - 4;
    }
    // Over all thousand: every rule within a point of chance; colours 2 to 8 questions apart
    // match about as often as in an even shuffle of the same colours (24 % at these sizes);
    // and a child who learns from the last two colours, or who waits for the colour missing
    // longest, does no better than a guess.
    for (int step = 0; step < 4; ++step)
        EXPECT_NEAR(static_cast<double>(steps[step]) / transitions, 0.25, 0.01) << "step " << step;
    EXPECT_NEAR(static_cast<double>(lagMatches) / lagPairs, 0.24, 0.01);
    EXPECT_LT(static_cast<double>(learned) / guesses, 0.265);
    EXPECT_LT(static_cast<double>(leastRecent) / laterGuesses, 0.27);
}

TEST(SpreadsheetColours, TheScoresSeeTheOrdersAChildWouldLearn) {
    // The scores the test above relies on do catch a cycle, a run and a favourite colour.
    std::vector<int> cycle, same, favourite;
    for (int i = 0; i < 40; ++i) {
        cycle.push_back(i % 4 + 1);
        same.push_back(i / 10 + 1);
        favourite.push_back(i % 3 == 0 ? 2 : 1);
    }
    EXPECT_EQ(ScoreColourOrder(cycle).Step[1], 40);
    EXPECT_EQ(ScoreColourOrder(same).Step[0], 36);
    EXPECT_GE(ScoreColourOrder(same).WorstWindowColour, 10);
    EXPECT_EQ(ScoreColourOrder(favourite).Count[1], 26);
    EXPECT_GT(LearnerHits(cycle), 30);
    EXPECT_EQ(LeastRecentHits(cycle), 36);
}

TEST(SpreadsheetColours, SmallFilesAreBalancedToo) {
    for (int n = 1; n <= 12; ++n) {
        const std::vector<int> colours = ChooseRightColours(n, ColourSeedOf(std::to_string(n)));
        ASSERT_EQ(static_cast<int>(colours.size()), n);
        const ColourOrderScores s = ScoreColourOrder(colours);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.Count[k] == n / 4 || s.Count[k] == n / 4 + 1, true) << n;
    }
    EXPECT_TRUE(ChooseRightColours(0, 1).empty());
}

}  // namespace
