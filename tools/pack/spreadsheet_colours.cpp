// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the right answers' colours: a balanced set of colours shuffled and then improved
// swap by swap, every choice drawn from a generator seeded by the spreadsheet's text. The generator and the bounded draw are our own,
// so the colours are the same on every machine and every library.
#include "spreadsheet_colours.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Window = 20;   // questions in a round

struct SplitMix64 {
    std::uint64_t State;
    std::uint64_t Next() {
        std::uint64_t z = (State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..bound-1, without the bias of a plain remainder.
    std::uint64_t Below(std::uint64_t bound) {
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
        for (;;) {
            const std::uint64_t value = Next();
            if (value < limit) return value % bound;
        }
    }
};

int StepOf(int from, int to) { return ((to - from) % 4 + 4) % 4; }

// How far an order is from one no rule can learn, read round the file as the game asks it:
// how far every step rule and the matches 2..8 questions apart are from their chance share
// (as chi-square terms), plus a cost for every round of 20 questions in which a step rule is
// right in 6 or more of its 19 steps or one colour 7 times or more, growing fast towards the
// limits no round may reach: a rule right 7 times (37 %, where a guess gets 25 %), a colour 8. A swap of two questions changes only the pairs and rounds near
// them, so the sums are kept and only those are counted again.
class OrderCost {
public:
    explicit OrderCost(std::vector<int>& colours) : C(colours), N(static_cast<int>(colours.size())) {
        Lags = std::min(8, N / 2);
        Expected = N / 4.0;
        for (int i = 0; i < N; ++i) ++Steps[StepAt(i)];
        for (int lag = 2; lag <= Lags; ++lag)
            for (int i = 0; i < N; ++i) Matches[lag] += SameAt(i, lag);
        Rounds = N >= Window;
        if (!Rounds) return;
        RoundSteps.assign(static_cast<std::size_t>(N), {});
        RoundColours.assign(static_cast<std::size_t>(N), {});
        Mark.assign(static_cast<std::size_t>(N), 0);
        for (int s = 0; s < N; ++s) {
            for (int k = 0; k < Window; ++k) {
                ++RoundColours[static_cast<std::size_t>(s)][At(s + k)];
                if (k + 1 < Window) ++RoundSteps[static_cast<std::size_t>(s)][StepAt(s + k)];
            }
            Penalties += RoundPenalty(s);
        }
    }

    double Total() const {
        double cost = Penalties;
        // Chi-square terms: a difference of a few counts weighs the same in a short file as
        // the same share does in a long one.
        for (int d = 0; d < 4; ++d) cost += (Steps[d] - Expected) * (Steps[d] - Expected) / Expected;
        for (int lag = 2; lag <= Lags; ++lag) cost += 0.5 * (Matches[lag] - Expected) * (Matches[lag] - Expected) / Expected;
        return cost;
    }

    // Whether the round of 20 questions from start is lopsided: a step rule right in 7 or
    // more of its 19 steps, or a colour right 8 times or more.
    bool Lopsided(int start) const {
        if (!Rounds) return false;
        const auto& step = RoundSteps[static_cast<std::size_t>(Wrap(start))];
        const auto& colour = RoundColours[static_cast<std::size_t>(Wrap(start))];
        return *std::max_element(step.begin(), step.end()) >= 7 || *std::max_element(colour.begin(), colour.end()) >= 8;
    }
    int Size() const { return N; }

    // Swaps questions i and j (of different colours), keeping every sum up to date.
    void Swap(int i, int j) {
        SwapI = i;
        SwapJ = j;
        // The pairs of neighbours, the pairs lag apart and the rounds that hold i or j.
        int steps[4] = {Wrap(i - 1), i, Wrap(j - 1), j};
        const int stepCount = Distinct(steps, 4);
        Affected.clear();
        ++Epoch;
        for (int p : {i, j})
            for (int back = 0; Rounds && back < Window; ++back) {
                const int s = Wrap(p - back);
                if (Mark[static_cast<std::size_t>(s)] != Epoch) {
                    Mark[static_cast<std::size_t>(s)] = Epoch;
                    Affected.push_back(s);
                }
            }
        for (int s : Affected) Penalties -= RoundPenalty(s);
        Count(steps, stepCount, -1);
        std::swap(C[static_cast<std::size_t>(i)], C[static_cast<std::size_t>(j)]);
        Count(steps, stepCount, +1);
        for (int s : Affected) Penalties += RoundPenalty(s);
    }

private:
    std::vector<int>& C;
    int N, Lags = 0;
    double Expected = 0;
    bool Rounds = false;
    int Steps[4] = {};
    int Matches[9] = {};
    double Penalties = 0;                           // the rounds' costs, summed
    std::vector<std::array<int, 4>> RoundSteps;     // per round start: how often each step rule is right
    std::vector<std::array<int, 5>> RoundColours;   // per round start: how often each colour is right
    std::vector<unsigned> Mark;
    unsigned Epoch = 0;
    std::vector<int> Affected;
    int SwapI = 0, SwapJ = 0;   // the questions being swapped

    int Wrap(int i) const { return ((i % N) + N) % N; }
    int At(int i) const { return C[static_cast<std::size_t>(Wrap(i))]; }
    int StepAt(int i) const { return StepOf(At(i), At(i + 1)); }
    int SameAt(int i, int lag) const { return At(i) == At(i + lag) ? 1 : 0; }
    static int Distinct(int* v, int n) {
        int kept = 0;
        for (int a = 0; a < n; ++a) {
            bool seen = false;
            for (int b = 0; b < kept; ++b) seen = seen || v[b] == v[a];
            if (!seen) v[kept++] = v[a];
        }
        return kept;
    }

    // Takes away (sign -1) or puts back (+1) what the swapped questions add to the sums.
    void Count(const int* steps, int stepCount, int sign) {
        for (int k = 0; k < stepCount; ++k) {
            const int t = steps[k], d = StepAt(t);
            Steps[d] += sign;
            // The rounds whose 19 steps include step t start up to 18 questions before it.
            for (int back = 0; Rounds && back < Window - 1; ++back)
                RoundSteps[static_cast<std::size_t>(Wrap(t - back))][static_cast<std::size_t>(d)] += sign;
        }
        for (int lag = 2; lag <= Lags; ++lag) {
            int pairs[4] = {Wrap(SwapI - lag), SwapI, Wrap(SwapJ - lag), SwapJ};
            const int pairCount = Distinct(pairs, 4);
            for (int k = 0; k < pairCount; ++k) Matches[lag] += sign * SameAt(pairs[k], lag);
        }
        for (int p : {SwapI, SwapJ})
            for (int back = 0; Rounds && back < Window; ++back)
                RoundColours[static_cast<std::size_t>(Wrap(p - back))][static_cast<std::size_t>(At(p))] += sign;
    }

    double RoundPenalty(int start) const {
        const auto& step = RoundSteps[static_cast<std::size_t>(start)];
        const auto& colour = RoundColours[static_cast<std::size_t>(start)];
        double cost = 0;
        // The cost starts a step below the limits, so that the search keeps rounds away from
        // them rather than on their edge, where any later swap would tip one over.
        // Past a limit the cost is far above anything a better share over the whole file could win.
        for (int d = 0; d < 4; ++d) {
            const int over = step[static_cast<std::size_t>(d)] - 5;
            if (over > 1) cost += 100.0 * over * over;
        }
        for (int k = 1; k <= 4; ++k) {
            const int over = colour[static_cast<std::size_t>(k)] - 6;
            if (over > 1) cost += 100.0 * over * over;
        }
        return cost;
    }
};

}  // namespace

std::uint64_t ColourSeedOf(const std::string& text) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (unsigned char byte : text) {
        hash ^= byte;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

namespace {

// One order: drawn question by question, then mended swap by swap. Returns how many rounds
// are still lopsided (0 nearly always).
int DrawOrder(int count, SplitMix64& random, std::vector<int>& colours) {
    colours.clear();
    // How often each colour is right: count/4 times each, and the colours that get one more are drawn.
    std::array<int, 4> order = {1, 2, 3, 4};
    for (int i = 3; i > 0; --i) {
        const std::size_t other = random.Below(static_cast<std::uint64_t>(i) + 1);
        std::swap(order[static_cast<std::size_t>(i)], order[other]);
    }
    int left[5] = {};
    for (int k = 0; k < 4; ++k) left[order[static_cast<std::size_t>(k)]] = count / 4 + (k < count % 4 ? 1 : 0);

    // The colours drawn one question at a time, each as likely as it has questions left (so an
    // order drawn without limits would be an even shuffle), but never one that would make the
    // last 20 questions lopsided while another is left that would not.
    for (int i = 0; i < count; ++i) {
        int allowed[5] = {}, total = 0, all = 0;
        for (int k = 1; k <= 4; ++k) {
            if (left[k] == 0) continue;
            all += left[k];
            int sameColour = 1, sameStep = 1;
            for (int back = 1; back < Window && i - back >= 0; ++back) {
                sameColour += colours[static_cast<std::size_t>(i - back)] == k;
                if (back < Window - 1 && i - back - 1 >= 0)
                    sameStep += StepOf(colours[static_cast<std::size_t>(i - back - 1)], colours[static_cast<std::size_t>(i - back)]) ==
                                StepOf(colours[static_cast<std::size_t>(i - 1)], k);
            }
            const bool fits = i == 0 || (sameColour <= 7 && sameStep <= 6);
            allowed[k] = fits ? left[k] : 0;
            total += allowed[k];
        }
        const bool any = total > 0;
        std::uint64_t pick = random.Below(static_cast<std::uint64_t>(any ? total : all));
        int chosen = 1;
        for (int k = 1; k <= 4; ++k) {
            const std::uint64_t weight = static_cast<std::uint64_t>(any ? allowed[k] : left[k]);
            if (pick < weight) {
                chosen = k;
                break;
            }
            pick -= weight;
        }
        colours.push_back(chosen);
        --left[chosen];
    }
    if (count < 2) return 0;

    // Then swaps of two questions, kept whenever they bring the order no further from chance:
    // the rounds across the end of the file (the game goes on from the last question to the
    // first), the last questions drawn when few colours were left, and the rules' shares
    // over the whole file.
    OrderCost cost(colours);
    double current = cost.Total();
    // A swap is kept when the order is no further from chance (strictly nearer, if asked).
    auto tryToSwap = [&](int i, int j, bool strictly) {
        if (colours[static_cast<std::size_t>(i)] == colours[static_cast<std::size_t>(j)]) return;
        cost.Swap(i, j);
        const double next = cost.Total();
        if (next < current || (!strictly && next == current)) current = next;
        else cost.Swap(i, j);   // back as it was
    };
    const std::uint64_t n = static_cast<std::uint64_t>(count);
    const long tries = std::min<long>(30L * count, 300000L);
    // (Each draw is a statement of its own: the order in which a call's arguments are worked
    // out is the compiler's choice, and the colours must not depend on it.)
    for (long t = 0; t < tries; ++t) {
        const int i = static_cast<int>(random.Below(n));
        const int j = static_cast<int>(random.Below(n));
        tryToSwap(i, j, false);
    }
    // Then every round still lopsided is mended by swapping one of its questions with
    // another anywhere in the file.
    auto lopsidedRounds = [&] {
        int rounds = 0;
        for (int start = 0; start < count; ++start) rounds += cost.Lopsided(start);
        return rounds;
    };
    for (int pass = 0; pass < 4 && lopsidedRounds() > 0; ++pass)
        for (int start = 0; start < count; ++start)
            for (int attempt = 0; attempt < 200 && cost.Lopsided(start); ++attempt) {
                const int i = (start + static_cast<int>(random.Below(Window))) % count;
                const int j = static_cast<int>(random.Below(n));
                tryToSwap(i, j, true);
            }
    return lopsidedRounds();
}

}  // namespace

std::vector<int> ChooseRightColours(int count, std::uint64_t seed) {
    std::vector<int> colours, best;
    if (count <= 0) return colours;
    SplitMix64 random{seed};
    // A mending that gets stuck (a short file leaves few ways to swap) starts afresh from the
    // generator's next numbers, so the same spreadsheet still always gets the same order.
    int fewest = -1;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int lopsided = DrawOrder(count, random, colours);
        if (fewest < 0 || lopsided < fewest) {
            fewest = lopsided;
            best = colours;
        }
        if (lopsided == 0) break;
    }
    return best;
}

ColourOrderScores ScoreColourOrder(const std::vector<int>& c) {
    ColourOrderScores scores;
    const int n = static_cast<int>(c.size());
    for (int colour : c)
        if (colour >= 1 && colour <= 4) ++scores.Count[colour];
    if (n < 2) return scores;
    scores.Transitions = n;
    for (int i = 0; i < n; ++i) ++scores.Step[StepOf(c[i], c[(i + 1) % n])];
    const int window = std::min(Window, n);
    for (int start = 0; start < n; ++start) {
        int step[4] = {}, colour[5] = {};
        for (int i = start; i < start + window; ++i) {
            ++colour[c[i % n]];
            if (i + 1 < start + window) ++step[StepOf(c[i % n], c[(i + 1) % n])];
        }
        for (int s = 0; s < 4; ++s) scores.WorstWindowStep = std::max(scores.WorstWindowStep, step[s]);
        for (int k = 1; k <= 4; ++k) scores.WorstWindowColour = std::max(scores.WorstWindowColour, colour[k]);
    }
    return scores;
}
