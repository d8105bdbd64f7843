// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"
#include "platform/stop_signals.h"

// Calls each fake service's own reset in turn, then ReleaseStopSignals, so every test begins from
// the same state.
void FakePlatformReset() {
    ResetFakeVideo();
    ResetFakeInput();
    ResetFakeClock();
    ResetFakeSound();
    ResetFakeMessages();
    ResetFakeNativeWindow();
    ResetFakeTranslation();
    ResetFakeRecords();
    ReleaseStopSignals();
}
