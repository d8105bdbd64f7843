// SPDX-License-Identifier: GPL-3.0-or-later
// Sound that records every call. A sound loads when its file can be read.
#include <vector>

#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"
#include "platform/files.h"
#include "platform/sound.h"

namespace {
// Every successful load, play and volume call, in call order. ResetFakeSound empties it and
// FakeSounds hands it to a test.
std::vector<RecordedSound> Calls;
bool Available = true;
// Set only by InitSound, which copies Available, and cleared by CloseSound. While false, every
// load, play and volume call does nothing.
bool Open = false;
// Each load takes the next number, so the first is 1 and 0 is left to mean a failed load.
// CloseSound keeps the count, so numbering goes on after a reopen.
int Loaded = 0;

int Load(const std::string& path) {
    if (!Open) return 0;
    std::vector<unsigned char> bytes;
    // The file only has to be readable within SoundFileLimit; its bytes are then thrown away.
    if (!ReadWholeFile(path, bytes, SoundFileLimit)) return 0;
    RecordedSound call;
    call.kind = RecordedSound::Load;
    call.sound = ++Loaded;
    call.path = path;
    Calls.push_back(call);
    return Loaded;
}
}  // namespace

void ResetFakeSound() {
    Calls.clear();
    Available = true;
    Open = false;
    Loaded = 0;
}

std::vector<RecordedSound>& FakeSounds() { return Calls; }
void FakeSetSoundAvailable(bool available) { Available = available; }

bool InitSound() {
    Open = Available;
    return Open;
}

int LoadSound(const std::string& path) { return Load(path); }
int LoadMusic(const std::string& path) { return Load(path); }

void PlaySound(int sound, int volume, bool loop) {
    // A sound of 0 or below, as a failed load returns, is ignored rather than recorded.
    if (!Open || sound <= 0) return;
    RecordedSound call;
    call.kind = RecordedSound::Play;
    call.sound = sound;
    call.volume = volume;
    call.loop = loop;
    Calls.push_back(call);
}

void SetSoundVolume(int sound, int volume) {
    if (!Open || sound <= 0) return;
    RecordedSound call;
    call.kind = RecordedSound::Volume;
    call.sound = sound;
    call.volume = volume;
    Calls.push_back(call);
}

void CloseSound() { Open = false; }
