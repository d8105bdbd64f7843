// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stop_signals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t Stop = 0;

// A signal handler may only touch a flag of this type.
extern "C" void OnStopSignal(int) { Stop = 1; }

void SetReaction(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;   // a read or write under way carries on
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace

void CatchStopSignals() { SetReaction(OnStopSignal); }

bool StopRequested() { return Stop != 0; }

void ReleaseStopSignals() {
    SetReaction(SIG_DFL);
    Stop = 0;
}
