// SPDX-License-Identifier: GPL-3.0-or-later
// A clock that only moves when the test (or the game's own sleep) moves it.
#include "platform/clock.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"

namespace {
std::uint64_t Now = 1000;
std::uint64_t Slept = 0;
// The calendar runs with the tick clock from a chosen moment: 2024-06-11 10:15:00 UTC, two
// hours east of it, when the ticks were at 1000.
constexpr long long StartSeconds = 1718100900;
long long CalendarSeconds = StartSeconds;
int CalendarOffset = 7200;
std::uint64_t CalendarTicks = 1000;
}  // namespace

void ResetFakeClock() {
    Now = 1000;
    Slept = 0;
    CalendarSeconds = StartSeconds;
    CalendarOffset = 7200;
    CalendarTicks = 1000;
}

void FakeSetWallClock(long long seconds, int offsetSeconds) {
    CalendarSeconds = seconds;
    CalendarOffset = offsetSeconds;
    CalendarTicks = Now;
}

void FakeSetTime(std::uint64_t milliseconds) { Now = milliseconds; }
void FakeAdvanceTime(std::uint64_t milliseconds) { Now += milliseconds; }
std::uint64_t FakeSleptMs() { return Slept; }

std::uint64_t TickCount() { return Now; }

void SleepMs(int milliseconds) {
    if (milliseconds <= 0) return;
    Now += static_cast<std::uint64_t>(milliseconds);
    Slept += static_cast<std::uint64_t>(milliseconds);
}

WallClockTime WallClockNow() {
    WallClockTime now;
    const long long ticks = static_cast<long long>(Now) - static_cast<long long>(CalendarTicks);
    now.Seconds = CalendarSeconds + ticks / 1000;
    now.OffsetSeconds = CalendarOffset;
    return now;
}
