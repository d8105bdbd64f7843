// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and the cost of a frame on the real renderer (offscreen without a display) for
// the hub, a settled notepad page and every game, with every frame drawn and with frames that
// repeat the last one skipped. The clock is scripted, so the figures are pure drawing and
// logic time: a frame must cost well under 10 ms for 100 frames a second.
#include "frame_bench.h"
#include "platform/sdl/sdl_video.h"

int main(int argc, char** argv) {
    frame_bench::DrawEveryFrame = [](bool every) { SkipUnchangedFrames(!every); };
    frame_bench::DrawEveryQuadWhole = [](bool whole) { DrawPlainly(whole); };
    return RunFrameBenchmark(argc, argv);
}
