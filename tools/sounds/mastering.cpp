// SPDX-License-Identifier: GPL-3.0-or-later
#include "mastering.h"

#include <algorithm>

// The floor at 1e-9 turns silence into -180 dB instead of minus infinity.
double ToDb(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

Mastered MasterForVolume(Signal& s, int volume, double heardDb) {
    constexpr float ceiling = 0.966f;  // -0.3 dB
    // Target loudness before the game's volume: heardDb -25 at volume 20 gives 0.0562 / 0.2, about
    // 0.28.
    const double target = std::pow(10.0, heardDb / 20.0) / (volume / 100.0);
    const float loud = ShortTermLoudness(s), peak = Peak(s);
    float gain = static_cast<float>(target / loud);
    // If reaching the target would push the peak past the ceiling, the gain puts the peak exactly
    // at the ceiling, and the sound is then heard below heardDb.
    const bool limited = gain * peak > ceiling;
    if (limited) gain = ceiling / peak;
    Scale(s, gain);
    return {gain, Peak(s), ShortTermLoudness(s), limited};
}
