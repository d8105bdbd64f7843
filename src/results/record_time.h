// SPDX-License-Identifier: GPL-3.0-or-later
// Times in the results book: ISO 8601 with the local offset, "2024-06-11T12:15:00+02:00".
#pragma once
#include <string>
#include <string_view>

#include "platform/clock.h"

std::string FormatRecordTime(const WallClockTime& time);
// "20240611T121500": the local time for names made of letters and digits (round ids).
std::string CompactRecordTime(const WallClockTime& time);
// Reads a time written by FormatRecordTime ("Z" for UTC is read as well); false when the
// text is not such a time.
bool ParseRecordTime(std::string_view text, WallClockTime& time);

// The local calendar date and time of a moment.
struct CalendarTime {
    int Year, Month, Day, Hour, Minute, Second;
};
CalendarTime LocalCalendar(const WallClockTime& time);
