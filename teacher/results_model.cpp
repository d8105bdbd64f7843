// SPDX-License-Identifier: GPL-3.0-or-later
#include "teacher/results_model.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "results/csv_line.h"
#include "results/record_time.h"
#include "results/results_columns.h"
#include "teacher/results_i18n.h"

namespace {

// Trimmed, with every run of white space inside taken as one space.
std::string Tidy(const std::string& text) {
    // Invalid UTF-8 is replaced first so the walk goes by whole characters. Every run of white
    // space, tabs and line ends included, becomes at most one space, and never a leading one: "
    // Ann \t Lee " becomes "Ann Lee".
    gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
    std::string out;
    for (const gchar* p = valid; *p; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (g_unichar_isspace(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        out.append(p, static_cast<std::size_t>(g_utf8_next_char(p) - p));
    }
    g_free(valid);
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// How much a spelling looks like a name as a teacher writes it: "Ann" before "ann" and "ANN".
int NameLikeness(const std::string& spelling) {
    // The score is 2 for an upper-case first letter plus 1 when no later letter is upper case:
    // "Ann" 3, "ANN" 2, "ann" 1, "aNN" 0.
    if (spelling.empty()) return 0;
    const gunichar first = g_utf8_get_char(spelling.c_str());
    bool restLower = true;
    for (const gchar* p = g_utf8_next_char(spelling.c_str()); *p; p = g_utf8_next_char(p))
        if (g_unichar_isupper(g_utf8_get_char(p))) restLower = false;
    return (g_unichar_isupper(first) ? 2 : 0) + (restLower ? 1 : 0);
}

// Sorts display names as the teacher's language sorts them.
std::vector<int> SortedOrder(const std::vector<std::string>& names) {
    // Collation keys compared byte by byte give the locale's order; the stable sort keeps names
    // with equal keys in their input order.
    std::vector<std::string> keys;
    for (const std::string& name : names) {
        gchar* key = g_utf8_collate_key(name.c_str(), -1);
        keys.emplace_back(key);
        g_free(key);
    }
    std::vector<int> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    return order;
}

// The format must take exactly one double, and the result must fit in 32 bytes.
std::string Number(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// Tidying, NFKC and case folding make "Ann", " ANN " and "ann" one key; when normalizing fails,
// the tidied text is folded as it is.
std::string StudentKey(const std::string& name) {
    const std::string tidy = Tidy(name);
    gchar* normal = g_utf8_normalize(tidy.c_str(), -1, G_NORMALIZE_NFKC);
    gchar* folded = g_utf8_casefold(normal ? normal : tidy.c_str(), -1);
    std::string key = folded;
    g_free(folded);
    g_free(normal);
    return key;
}

void ResultsModel::Load(const std::vector<std::string>& folders) {
    ResultsData data;
    ReadResultsFolders(folders, data);
    Load(std::move(data));
}

void ResultsModel::Load(ResultsData data) {
    data_ = std::move(data);
    // For each text number, these hold its student or subject group, or -1 for a text that names
    // none; they are filled in group order here and renumbered to alphabetical order at the end.
    studentOfText_.assign(data_.Texts.size(), -1);
    subjectOfText_.assign(data_.Texts.size(), -1);

    // Students: one group a key, shown by its most frequent spelling.
    std::map<std::string, int> groupOfKey;
    std::vector<std::map<std::string, int>> spellings;
    std::map<std::string, int> subjectOfName;
    std::vector<std::string> subjectNames;
    for (const BookRound& round : data_.Rounds) {
        // A text is looked up by key only the first time it is seen; different texts with the same
        // key join one group.
        if (studentOfText_[round.Student] < 0) {
            const std::string& name = data_.Texts[round.Student];
            const auto [group, added] = groupOfKey.emplace(StudentKey(name), static_cast<int>(spellings.size()));
            if (added) spellings.emplace_back();
            studentOfText_[round.Student] = group->second;
        }
        // Spellings are counted once per round, so "ann" in 5 rounds is shown over "Ann" in 3.
        ++spellings[studentOfText_[round.Student]][Tidy(data_.Texts[round.Student])];
        // Subjects are grouped by their tidied name alone, so names that differ only in case stay
        // apart.
        if (subjectOfText_[round.Subject] < 0) {
            const std::string subject = Tidy(data_.Texts[round.Subject]);
            const auto [found, added] = subjectOfName.emplace(subject, static_cast<int>(subjectNames.size()));
            if (added) subjectNames.push_back(subject);
            subjectOfText_[round.Subject] = found->second;
        }
    }
    std::vector<std::string> names;
    for (const auto& counts : spellings) {
        const std::string* best = nullptr;
        int bestCount = 0;
        for (const auto& [spelling, count] : counts) {
            // The map gives spellings in byte order, and a later one wins only with a higher
            // count, or an equal count and a higher likeness: "ANN" comes before "Ann", and with 2
            // rounds each "Ann" wins with likeness 3 over 2.
            if (!best || count > bestCount || (count == bestCount && NameLikeness(spelling) > NameLikeness(*best))) {
                best = &spelling;
                bestCount = count;
            }
        }
        names.push_back(best->empty() ? _("(no name)") : *best);
    }

    // Both lists in alphabetical order, and the texts' numbers pointing into them.
    const auto sortInto = [](const std::vector<std::string>& unsorted, std::vector<std::string>& sorted,
                             std::vector<int>& ofText) {
        // place inverts order, from the old group number to the sorted position: with unsorted
        // [Zoe, Ann], order is [1, 0] and place is [1, 0], and then every text's group number is
        // moved to its sorted place.
        const std::vector<int> order = SortedOrder(unsorted);
        std::vector<int> place(order.size());
        sorted.clear();
        for (std::size_t i = 0; i < order.size(); ++i) {
            place[order[i]] = static_cast<int>(i);
            sorted.push_back(unsorted[order[i]]);
        }
        for (int& index : ofText)
            if (index >= 0) index = place[index];
    };
    sortInto(names, students_, studentOfText_);
    sortInto(subjectNames, subjects_, subjectOfText_);
}

// A negative student or subject means any. The newest start comes first, and rounds that started
// at the same second are ordered by latest finish.
std::vector<std::uint32_t> ResultsModel::RoundsShown(int student, int subject) const {
    std::vector<std::uint32_t> shown;
    for (std::uint32_t r = 0; r < data_.Rounds.size(); ++r)
        if ((student < 0 || StudentOf(r) == student) && (subject < 0 || SubjectOf(r) == subject)) shown.push_back(r);
    std::sort(shown.begin(), shown.end(), [this](std::uint32_t a, std::uint32_t b) {
        const BookRound &x = data_.Rounds[a], &y = data_.Rounds[b];
        return x.Started != y.Started ? x.Started > y.Started : x.Finished > y.Finished;
    });
    return shown;
}

std::vector<ChartPoint> ResultsModel::AccuracyOverTime(int student, int subject) const {
    std::vector<ChartPoint> points;
    std::vector<std::uint32_t> rounds = RoundsShown(student, subject);
    // Reversed to oldest first, which the chart's first and last points rely on; rounds with
    // nothing answered (accuracy -1) give no point.
    std::reverse(rounds.begin(), rounds.end());
    for (std::uint32_t r : rounds) {
        const double accuracy = RoundAccuracy(data_.Rounds[r]);
        if (accuracy >= 0) points.push_back({data_.Rounds[r].Started, accuracy, r});
    }
    return points;
}

std::vector<MissedQuestion> ResultsModel::MostMissed(const std::vector<std::uint32_t>& rounds,
                                                     std::size_t limit) const {
    struct Tally {
        int subject;
        std::uint32_t question;
        int asked = 0, missed = 0;
        std::vector<std::pair<std::uint32_t, int>> wrong;
    };
    std::vector<Tally> tallies;
    std::unordered_map<std::uint64_t, std::size_t> tallyOf;
    for (std::uint32_t r : rounds) {
        const BookRound& round = data_.Rounds[r];
        const int subject = SubjectOf(r);
        // A round's answers are taken to lie together from FirstAnswer.
        for (std::uint32_t i = round.FirstAnswer; i < round.FirstAnswer + round.AnswerCount; ++i) {
            const BookAnswer& answer = data_.Answers[i];
            // Skipped answers do not count as asked. Lost ones count as missed but name no wrong
            // answer; only Wrong answers record the answer chosen.
            if (answer.Result == AnswerResult::Skipped) continue;
            // The subject goes in the high 32 bits and the question's text number in the low ones,
            // so the same question in two subjects is tallied apart.
            const std::uint64_t key = static_cast<std::uint64_t>(subject) << 32 | answer.Question;
            const auto [found, added] = tallyOf.emplace(key, tallies.size());
            if (added) tallies.push_back({subject, answer.Question, 0, 0, {}});
            Tally& tally = tallies[found->second];
            ++tally.asked;
            if (answer.Result == AnswerResult::Right) continue;
            ++tally.missed;
            if (answer.Result != AnswerResult::Wrong) continue;
            auto chosen = std::find_if(tally.wrong.begin(), tally.wrong.end(),
                                       [&](const auto& w) { return w.first == answer.Answer; });
            if (chosen == tally.wrong.end())
                tally.wrong.push_back({answer.Answer, 1});
            else
                ++chosen->second;
        }
    }
    std::vector<const Tally*> missed;
    for (const Tally& tally : tallies)
        if (tally.missed > 0) missed.push_back(&tally);
    // More misses come first, then the larger share missed, compared by cross-multiplying to avoid
    // fractions: 3 of 4 against 3 of 6 gives 3*6 = 18 > 3*4 = 12, so the first comes first.
    // Remaining ties go by question text number.
    std::sort(missed.begin(), missed.end(), [](const Tally* a, const Tally* b) {
        if (a->missed != b->missed) return a->missed > b->missed;
        // The larger share wrong first: a->missed / a->asked > b->missed / b->asked.
        const long long left = static_cast<long long>(a->missed) * b->asked;
        const long long right = static_cast<long long>(b->missed) * a->asked;
        if (left != right) return left > right;
        return a->question < b->question;
    });
    if (missed.size() > limit) missed.resize(limit);
    std::vector<MissedQuestion> out;
    for (const Tally* tally : missed) {
        MissedQuestion question;
        question.Subject = subjects_[tally->subject];
        question.Question = data_.Texts[tally->question];
        question.Asked = tally->asked;
        question.Missed = tally->missed;
        std::vector<std::pair<std::uint32_t, int>> wrong = tally->wrong;
        // The stable sort keeps equally frequent wrong answers in the order they were first met.
        std::stable_sort(wrong.begin(), wrong.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [text, count] : wrong) question.WrongAnswers.push_back({data_.Texts[text], count});
        out.push_back(std::move(question));
    }
    return out;
}

// Games 1 to 5 have names; 0 and any other number show as Mix.
std::string GameName(std::uint8_t game) {
    switch (game) {
        case 1:
            return _("Jump!");
        case 2:
            return _("Blast!");
        case 3:
            return _("Fly!");
        case 4:
            return _("Sail!");
        case 5:
            return _("Spook!");
    }
    return _("Mix!");
}

std::string RoundDate(const BookRound& round) {
    // The date is taken in the offset stored with the round, so it reads as the student's machine
    // showed it, wherever the teacher is.
    const CalendarTime c = LocalCalendar({round.Started, round.Offset});
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute);
    return text;
}

std::string RoundGrade(const BookRound& round) {
    switch (round.Outcome) {
        case RoundOutcome::Report:
            // A grade above 5 is shown as grade 0, the one for no grade.
            return GradeLetters[round.Grade <= 5 ? round.Grade : 0];
        case RoundOutcome::Left:
            return _("left");
        case RoundOutcome::Unfinished:
            break;
    }
    return _("unfinished");
}

// Shown with one decimal: 90 seconds gives "1.5".
std::string RoundMinutes(const BookRound& round) { return Number(round.Seconds / 60.0, "%.1f"); }

double RoundAccuracy(const BookRound& round) {
    // Skipped answers are left out: 6 right, 2 wrong and 2 lost give 60 %, and a round with none
    // of these gives -1.
    const int answered = round.Right + round.Wrong + round.Lost;
    return answered > 0 ? 100.0 * round.Right / answered : -1;
}

std::string ExportRounds(const ResultsModel& model, const std::vector<std::uint32_t>& rounds) {
    std::string text = "\xEF\xBB\xBF";
    // The header is translated, and the rounds are written in the order given, one CSV line each.
    text += CsvLine({_("Student"), _("Subject"), _("Game"), _("Date"), _("Grade"), _("Right"), _("Wrong"), _("Lost"),
                     _("Minutes")});
    for (std::uint32_t r : rounds) {
        const BookRound& round = model.Data().Rounds[r];
        text += CsvLine({model.Students()[model.StudentOf(r)], model.Subjects()[model.SubjectOf(r)],
                         GameName(round.Game), RoundDate(round), RoundGrade(round), std::to_string(round.Right),
                         std::to_string(round.Wrong), std::to_string(round.Lost), RoundMinutes(round)});
    }
    return text;
}
