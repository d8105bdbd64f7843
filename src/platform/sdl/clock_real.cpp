// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/clock.h"

std::uint64_t TickCount() {
    using namespace std::chrono;
    // steady_clock never jumps when the wall clock is set, so only differences between two counts
    // mean anything, as elapsed milliseconds.
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SleepMs(int milliseconds) {
    // A zero or negative wait returns at once.
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

WallClockTime WallClockNow() {
    WallClockTime now;
    const std::time_t seconds = std::time(nullptr);
    now.Seconds = static_cast<long long>(seconds);
    std::tm local{};
    // tm_gmtoff is the local offset east of UTC in seconds (3600 for UTC+1); when localtime_r
    // fails, OffsetSeconds stays as WallClockTime sets it.
    if (localtime_r(&seconds, &local)) now.OffsetSeconds = static_cast<int>(local.tm_gmtoff);
    return now;
}
