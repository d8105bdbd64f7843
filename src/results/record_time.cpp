// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/record_time.h"

#include <cstdio>

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, and back
// (H. Hinnant's algorithms: exact for every year, no time zone database involved).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as months of the year before, so each reckoned year ends with its
    // leap day: 2024-02-10 becomes day 346 of the year that began in March 2023.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to floor into the right
    // 400-year era, keeping yoe within 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    // The same flooring for day counts before the start, keeping doe within the 146097 days of one
    // era.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the year before, so they move back into the next
    // calendar year here.
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

CalendarTime LocalCalendar(const WallClockTime& time) {
    const long long local = time.Seconds + time.OffsetSeconds;
    // Division truncates toward zero, so a moment before 1970 leaves a negative rest: local = -1
    // gives days 0 and rest -1, corrected to day -1 (1969-12-31) at 23:59:59.
    long long days = local / 86400, rest = local % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    CalendarTime c{};
    CivilFromDays(days, c.Year, c.Month, c.Day);
    c.Hour = static_cast<int>(rest / 3600);
    c.Minute = static_cast<int>(rest / 60 % 60);
    c.Second = static_cast<int>(rest % 60);
    return c;
}

std::string FormatRecordTime(const WallClockTime& time) {
    const CalendarTime c = LocalCalendar(time);
    // The sign is printed on its own, so hours and minutes come from the absolute offset: -5400
    // seconds prints as "-01:30".
    const int offset = time.OffsetSeconds < 0 ? -time.OffsetSeconds : time.OffsetSeconds;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", c.Year, c.Month, c.Day, c.Hour,
                  c.Minute, c.Second, time.OffsetSeconds < 0 ? '-' : '+', offset / 3600, offset / 60 % 60);
    return text;
}

std::string CompactRecordTime(const WallClockTime& time) {
    const CalendarTime c = LocalCalendar(time);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second);
    return text;
}

bool ParseRecordTime(std::string_view text, WallClockTime& time) {
    int year, month, day, hour, minute, second;
    // The fixed positions of "YYYY-MM-DDTHH:MM:SS"; the size check comes first, so none of these
    // reads can fall off the end.
    if (text.size() < 20 || !Digits(text, 0, 4, year) || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
        text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return false;
    int offset = 0;
    // "Z" is taken only as the 20th and last character; any other ending must be exactly "+HH:MM"
    // or "-HH:MM", 25 characters in all.
    if (text.size() == 20 && text[19] == 'Z') {
        offset = 0;
    } else {
        int hours, minutes;
        if (text.size() != 25 || (text[19] != '+' && text[19] != '-') || !Digits(text, 20, 2, hours) ||
            text[22] != ':' || !Digits(text, 23, 2, minutes) || hours > 23 || minutes > 59)
            return false;
        offset = (hours * 3600 + minutes * 60) * (text[19] == '-' ? -1 : 1);
    }
    const long long local = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
                            hour * 3600 + minute * 60 + second;
    // The local wall time less its offset gives the moment itself: 12:15 at +02:00 is stored as
    // 10:15 UTC with offset 7200, which LocalCalendar turns back into 12:15.
    time.Seconds = local - offset;
    time.OffsetSeconds = offset;
    return true;
}
