// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the results book back: every rounds and answers file of one or more folders (the
// results folder, the local one, the waiting one), for the teacher's program, tests and
// benchmarks. Lines that are torn (the last line of a file without its line end) or damaged
// are left out and counted; a record found twice (a move of waiting records cut short, or a
// record written again at the end of a game whose folder hung) is kept once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class RoundOutcome : std::uint8_t {
    Report,       // ended with its report card
    Left,         // left before the report card
    Unfinished,   // answers without their round's line: a game that was killed, or is still running
};
enum class AnswerResult : std::uint8_t { Right, Wrong, Lost, Skipped };

struct BookRound {
    std::uint32_t Id = 0, Student = 0, Subject = 0;   // numbers of texts in ResultsData::Texts
    long long Started = 0, Finished = 0;              // seconds since 1970 UTC
    int Offset = 0;                                   // the machine's offset from UTC, seconds
    std::uint8_t Game = 0;                            // 1..5, 0 for Mix
    RoundOutcome Outcome = RoundOutcome::Report;
    std::uint8_t Grade = 0;                           // 1 AA .. 5 F; 0 none
    int Right = 0, Wrong = 0, Lost = 0, Skipped = 0, Seconds = 0;
    std::uint32_t FirstAnswer = 0, AnswerCount = 0;   // its answers in ResultsData::Answers, in time order
};

struct BookAnswer {
    std::uint32_t Round = 0;   // index in ResultsData::Rounds
    std::uint32_t Question = 0, Answer = 0, RightAnswer = 0;   // texts
    long long Time = 0;
    AnswerResult Result = AnswerResult::Right;
    std::uint8_t Game = 0;
};

struct ResultsData {
    std::vector<std::string> Texts;   // every distinct text once; text 0 is ""
    std::vector<BookRound> Rounds;
    std::vector<BookAnswer> Answers;   // grouped by round
    int Files = 0;
    int LinesSkipped = 0;   // torn or damaged lines left out
    int Copies = 0;         // records found a second time, left out
    std::vector<std::string> Problems;   // folders or files that could not be read, and why
};

// Reads the folders' "*-rounds.csv" and "*-answers.csv" files into `data` (emptied first).
// A folder named twice, or not there, is no error; one that cannot be read is a problem noted.
void ReadResultsFolders(const std::vector<std::string>& folders, ResultsData& data);
// The same from texts in memory: each pair is a file's name and its contents.
void ReadResultsTexts(const std::vector<std::pair<std::string, std::string>>& files, ResultsData& data);
