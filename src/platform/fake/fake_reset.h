// SPDX-License-Identifier: GPL-3.0-or-later
// Each fake service's own reset, gathered by FakePlatformReset.
#pragma once

void ResetFakeVideo();
void ResetFakeInput();
void ResetFakeClock();
void ResetFakeSound();
void ResetFakeMessages();
void ResetFakeNativeWindow();
void ResetFakeTranslation();
void ResetFakeRecords();
