// SPDX-License-Identifier: GPL-3.0-or-later
#include "instruments.h"

namespace {

// A rising ramp from -1 to 1 over each phase cycle, with PolyBlep subtracted to soften the jump
// where the phase wraps.
double Saw(double phase, double dt) { return 2.0 * phase - 1.0 - PolyBlep(phase, dt); }

// A held note's loudness: attack, fall to a sustain level, release after the note ends.
double HeldEnvelope(double t, double held, double attack, double sustain, double fall, double release) {
    // Rises linearly to 1 over attack, then decays exponentially toward sustain with time constant
    // fall.
    auto at = [&](double u) {
        if (u < attack) return u / attack;
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / fall);
    };
    if (t < held) return at(t);
    // Release starts from the level reached at the moment the note ends, so a note shorter than
    // its attack fades from below 1 with no jump.
    return at(held) * std::exp(-(t - held) / release);
}

}  // namespace

Signal PlayLead(int midi, double seconds) {
    const double hz = NoteHz(midi), held = seconds * 0.9;
    // The note sounds for 90% of its length; the extra 0.3 s of buffer holds the release and the
    // filter's ringing.
    Signal s(Samples(held + 0.3), 0.0f);
    Biquad tone;
    double phase = 0;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = Seconds(static_cast<int>(n));
        const double vibrato = 1.0 + 0.004 * Ramp(t, 0.12, 0.3) * std::sin(TwoPi * 5.5 * t);
        const double dt = hz * vibrato / SampleRate;
        phase += dt;
        phase -= std::floor(phase);
        double shifted = phase + 0.25;
        shifted -= std::floor(shifted);
        // Subtracting a copy shifted a quarter cycle gives a pulse that is high a quarter of each
        // period.
        const double pulse = Saw(phase, dt) - Saw(shifted, dt);
        // The cutoff is reset every sample: 5000 Hz at the start of the note, falling toward 2400
        // Hz with a 0.08 s time constant.
        tone.LowPass(2400 + 2600 * std::exp(-t / 0.08), 0.7);  // brighter at the start of each note
        s[n] = static_cast<float>(HeldEnvelope(t, held, 0.006, 0.6, 0.2, 0.05) * tone.Run(static_cast<float>(pulse)));
    }
    return s;
}

Signal PlayGlock(int midi) {
    const double hz = NoteHz(midi);
    Signal s(Samples(0.9), 0.0f);
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = Seconds(static_cast<int>(n));
        double v = std::sin(TwoPi * hz * t) * Strike(t, 0.001, 0.35);
        // The inharmonic 2.76x partial is left out when it would pass 18 kHz; for example, at 7000
        // Hz it would be 19320 Hz, so it is dropped.
        if (hz * 2.76 < 18000) v += 0.25 * std::sin(TwoPi * hz * 2.76 * t) * Strike(t, 0.001, 0.08);
        s[n] = static_cast<float>(v);
    }
    return s;
}

Signal PlayBass(int midi, double seconds) {
    // Bass sounds for 85% of its length, with 0.15 s of buffer for its short release.
    const double hz = NoteHz(midi), held = seconds * 0.85;
    Signal s(Samples(held + 0.15), 0.0f);
    Biquad tone;
    tone.LowPass(900, 0.8);
    double phase = 0;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = Seconds(static_cast<int>(n));
        const double dt = hz / SampleRate;
        phase += dt;
        phase -= std::floor(phase);
        const double body = std::sin(TwoPi * phase) + 0.25 * std::sin(2 * TwoPi * phase);
        // The filtered saw fades with a 0.05 s time constant, so it colours only the pluck and
        // leaves the sine body to sustain.
        const double edge = 0.3 * tone.Run(static_cast<float>(Saw(phase, dt))) * std::exp(-t / 0.05);
        s[n] = static_cast<float>(HeldEnvelope(t, held, 0.004, 0.5, 0.25, 0.03) * (body + edge));
    }
    return s;
}

Signal PlayStab(int midi, double seconds) {
    const double hz = NoteHz(midi);
    Signal s(Samples(seconds + 0.1), 0.0f);
    Biquad tone;
    tone.LowPass(2500, 0.7);
    double phase = 0;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = Seconds(static_cast<int>(n));
        const double dt = hz / SampleRate;
        phase += dt;
        phase -= std::floor(phase);
        s[n] = static_cast<float>(Strike(t, 0.003, 0.07) * tone.Run(static_cast<float>(Saw(phase, dt))));
    }
    return s;
}

Signal PlayPad(int midi, double seconds) {
    const double hz = NoteHz(midi);
    Signal s(Samples(seconds + 0.4), 0.0f);
    Biquad tone;
    tone.LowPass(1300, 0.6);
    // The second oscillator starts at 0.37 so that the two saws, detuned by 0.3% up and down, do
    // not begin in phase.
    double a = 0, b = 0.37;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = Seconds(static_cast<int>(n));
        const double da = hz * 1.003 / SampleRate, db = hz * 0.997 / SampleRate;
        a += da; a -= std::floor(a);
        b += db; b -= std::floor(b);
        // Fades in over 0.25 s, then fades out from 0.05 s before the note's end until 0.35 s
        // after it, inside the 0.4 s tail.
        const double env = Ramp(t, 0.0, 0.25) * (1.0 - Ramp(t, seconds - 0.05, seconds + 0.35));
        s[n] = static_cast<float>(env * tone.Run(static_cast<float>(0.5 * (Saw(a, da) + Saw(b, db)))));
    }
    return s;
}

Signal PlayMusicBox(int midi) {
    const double hz = NoteHz(midi);
    Signal s(Samples(0.6), 0.0f);
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = Seconds(static_cast<int>(n));
        const double v = std::sin(TwoPi * hz * t) * Strike(t, 0.002, 0.22) +
                         0.2 * std::sin(TwoPi * hz * 3 * t) * Strike(t, 0.001, 0.05);
        s[n] = static_cast<float>(v);
    }
    return s;
}

Signal PlayKick() {
    Signal s(Samples(0.3), 0.0f);
    double phase = 0;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = Seconds(static_cast<int>(n));
        // The pitch falls from 158 Hz at the start toward 48 Hz; accumulating the phase keeps the
        // wave continuous while the frequency moves.
        phase += (48 + 110 * std::exp(-t / 0.03)) / SampleRate;
        s[n] = static_cast<float>(Strike(t, 0.002, 0.12) * std::sin(TwoPi * phase));
    }
    FadeEdges(s, 0.0, 0.03);
    return s;
}

// The seed chooses the noise, so each variant sounds different while the same seed always renders
// the same hit.
Signal PlaySnare(std::uint32_t seed) {
    Noise noise(seed);
    Signal s(Samples(0.25), 0.0f);
    Biquad band;
    band.BandPass(1800, 0.8);
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = Seconds(static_cast<int>(n));
        const double body = 0.5 * std::sin(TwoPi * 190 * t) * Strike(t, 0.001, 0.04);
        s[n] = static_cast<float>(body + 1.4 * Strike(t, 0.001, 0.07) * band.Run(noise.White()));
    }
    FadeEdges(s, 0.0, 0.03);
    return s;
}

Signal PlayHat(std::uint32_t seed, bool open) {
    Noise noise(seed);
    // An open hat gets a longer buffer and a slower decay (0.1 s against 0.018 s).
    Signal s(Samples(open ? 0.35 : 0.08), 0.0f);
    Biquad high;
    high.HighPass(7000, 0.7);
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = Seconds(static_cast<int>(n));
        s[n] = static_cast<float>(Strike(t, 0.001, open ? 0.1 : 0.018) * high.Run(noise.White()));
    }
    FadeEdges(s, 0.0, 0.01);
    return s;
}
