// SPDX-License-Identifier: GPL-3.0-or-later
// The system asking the program to stop: SIGTERM (a desktop logging out, `kill`) and
// SIGINT (Ctrl+C in a terminal). Once caught, they no longer kill the process on the spot:
// they set a flag that the frame loop reads, so the game ends through its own shutdown.
#pragma once

void CatchStopSignals();   // from now on SIGTERM and SIGINT only set the flag
bool StopRequested();      // true once either signal has arrived; stays true
// Puts the system's own reaction back and forgets a caught signal (tests).
void ReleaseStopSignals();
