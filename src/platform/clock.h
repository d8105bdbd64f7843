// SPDX-License-Identifier: GPL-3.0-or-later
// Monotonic millisecond clock and sleep; the calendar time that records carry.
#pragma once
#include <cstdint>

std::uint64_t TickCount();
void SleepMs(int milliseconds);

// The calendar time: seconds since 1970-01-01 UTC, and this machine's offset from UTC at
// that moment (seconds east of Greenwich), so a record says both when and in which local time.
struct WallClockTime {
    long long Seconds = 0;
    int OffsetSeconds = 0;
};
WallClockTime WallClockNow();
