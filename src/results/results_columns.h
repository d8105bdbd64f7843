// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of the results book's two files: the documented interface, in this order.
#pragma once

// <host>-<user>-rounds.csv: one line a round.
inline constexpr const char* RoundsHeader =
    "round,started,finished,student,subject,game,outcome,grade,right,wrong,lost,skipped,seconds\r\n";
enum RoundColumn {
    RoundIdColumn, RoundStartedColumn, RoundFinishedColumn, RoundStudentColumn, RoundSubjectColumn,
    RoundGameColumn, RoundOutcomeColumn, RoundGradeColumn, RoundRightColumn, RoundWrongColumn,
    RoundLostColumn, RoundSkippedColumn, RoundSecondsColumn, RoundColumns
};

// <host>-<user>-answers.csv: one line an answered (or lost, or skipped) question.
inline constexpr const char* AnswersHeader =
    "round,time,student,subject,game,question,answer,right_answer,result\r\n";
enum AnswerColumn {
    AnswerRoundColumn, AnswerTimeColumn, AnswerStudentColumn, AnswerSubjectColumn, AnswerGameColumn,
    AnswerQuestionColumn, AnswerTextColumn, AnswerRightColumn, AnswerResultColumn, AnswerColumns
};

// Grades as the report card gives them, 1..5; element 0 is a round left without one.
inline constexpr const char* GradeLetters[6] = {"", "AA", "A", "B", "C", "F"};
