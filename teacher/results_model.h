// SPDX-License-Identifier: GPL-3.0-or-later
// What the Results page shows, worked out from the results book: students (one however their
// name was typed), subjects, the rounds shown newest first, a student's accuracy round by
// round, the questions a class misses most, and the rounds shown as a CSV file.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "results/results_reader.h"

// The same student however the name was typed: "Ann", "ann ", "ANN" and "Ann" with its letters
// composed differently give one key (trimmed, spaces inside taken as one, Unicode-normalised
// and case-folded).
std::string StudentKey(const std::string& name);

struct ChartPoint {
    long long Time;    // seconds since 1970 UTC, when the round began
    double Accuracy;   // right answers among the answers given, 0..100
    std::uint32_t Round = 0;
};

struct MissedQuestion {
    std::string Subject, Question;
    int Asked = 0;    // times answered: right, wrong or lost
    int Missed = 0;   // wrong or lost
    std::vector<std::pair<std::string, int>> WrongAnswers;   // the wrong answers chosen, most often first
};

class ResultsModel {
public:
    // Reads the folders (the results folder, and the local and waiting ones) afresh.
    void Load(const std::vector<std::string>& folders);
    void Load(ResultsData data);   // the same from data already read

    const ResultsData& Data() const { return data_; }
    // Display names in alphabetical order; a filter is an index into these, -1 for all.
    const std::vector<std::string>& Students() const { return students_; }
    const std::vector<std::string>& Subjects() const { return subjects_; }
    int StudentOf(std::uint32_t round) const { return studentOfText_[data_.Rounds[round].Student]; }
    int SubjectOf(std::uint32_t round) const { return subjectOfText_[data_.Rounds[round].Subject]; }
    const std::string& Text(std::uint32_t number) const { return data_.Texts[number]; }

    // The rounds of a student and a subject (-1: every one), newest first.
    std::vector<std::uint32_t> RoundsShown(int student, int subject) const;
    // A student's accuracy round by round, oldest first; rounds without an answer are left out.
    std::vector<ChartPoint> AccuracyOverTime(int student, int subject) const;
    // The questions missed at least once among the rounds given, most missed first.
    std::vector<MissedQuestion> MostMissed(const std::vector<std::uint32_t>& rounds, std::size_t limit) const;

private:
    ResultsData data_;
    std::vector<std::string> students_, subjects_;
    std::vector<int> studentOfText_, subjectOfText_;   // text number -> index, -1 for texts that are neither
};

// The columns of the rounds table, as shown and as exported.
std::string GameName(std::uint8_t game);                  // "Jump!" .. "Spook!", "Mix!"
std::string RoundDate(const BookRound& round);            // "2024-06-11 12:15", the machine's local time
std::string RoundGrade(const BookRound& round);           // "AA".."F"; "left", "unfinished"
std::string RoundMinutes(const BookRound& round);         // "4.5"
double RoundAccuracy(const BookRound& round);             // right among the answers given, 0..100; -1 without any

// The rounds as the table shows them, as an RFC 4180 file that a spreadsheet opens (UTF-8
// with a byte-order mark, which Excel needs to see the accents).
std::string ExportRounds(const ResultsModel& model, const std::vector<std::uint32_t>& rounds);
