// SPDX-License-Identifier: GPL-3.0-or-later
// Which pixels of a frame can differ from the frame drawn before it, when the surface still
// holds that frame: a pixel's colour follows only from the drawing steps that reach it, in
// their order, so where the same steps in the same order reach a square of the surface in
// both frames, the square is already right and need not be drawn again.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/common/frame_plan.h"

// One step of a frame's drawing: the pixels it can reach (nothing outside `reach` changes
// when it is drawn) and its full description, which two frames compare byte for byte.
struct FrameStep {
    PixelRect reach;
    const void* bytes = nullptr;
    std::size_t size = 0;
};

// The squares `square` pixels wide of a width x height surface that some step of `before` or
// of `now` reaches and whose steps differ, joined into at most about `limit` rectangles that
// hold every such square (more pixels are drawn where joining takes in squares that did not
// change). Empty when the two frames give the same picture. No two of them overlap, so a frame
// may be drawn step by step, each step in every area, as well as area by area.
std::vector<PixelRect> ChangedAreas(const std::vector<FrameStep>& before, const std::vector<FrameStep>& now, int width,
                                    int height, int square = 32, int limit = 16);

// The pixels a quad with corners x, y (output pixels) can reach, one pixel wider on every side
// than its corners' bounds, within a width x height surface.
PixelRect QuadReach(const float x[4], const float y[4], int width, int height);

// Whether presenting a frame keeps it in the back buffer, where the driver promises nothing
// either way (GLX): a software renderer copies its back buffer to the window and keeps it, a
// graphics card usually swaps it for another. So it is watched: the picture read just before a
// present must still be there when the next frame begins, on a few frames that differ from the
// one before (a swapped buffer then shows something else), before it is trusted; while it is
// trusted it is checked again every so often. One difference and it is never trusted again.
class BackBufferWatch {
public:
    enum State { Watching, Kept, Lost };
    explicit BackBufferWatch(State start = Watching) : state_(start) {}
    State Now() const { return state_; }
    bool KeepsFrames() const { return state_ == Kept; }
    // Before a present: whether to read the finished picture for a check, given whether this
    // frame differs from the one presented before it.
    bool WantsPicture(bool differsFromLast);
    // When the next frame begins: whether the picture was still there.
    void Judge(bool stillThere);

    static constexpr int ChecksToTrust = 3;
    static constexpr int PresentsBetweenChecks = 600;

private:
    State state_;
    int passed_ = 0;
    int presentsSinceCheck_ = 0;
};
