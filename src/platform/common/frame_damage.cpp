// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The steps that reach each square, in drawing order: one list per square, counted first and
// then filled, so a frame of a few hundred quads costs a few thousand small writes.
struct SquareLists {
    // Square s owns steps[start[s]] up to steps[start[s+1]], so start has columns*rows+1 entries.
    std::vector<int> start;  // where each square's list begins in `steps`; one more at the end
    std::vector<int> steps;
};

struct Grid {
    int width = 0, height = 0, square = 32, columns = 0, rows = 0;
    // Pixel bounds become square indices, clipped to the surface. With square 32 on a 100x100
    // surface, reach {10,0,70,40} gives columns 0..3 and rows 0..2, as {0,0,3,2}.
    PixelRect Squares(const PixelRect& reach) const {
        const PixelRect r = Intersect(reach, {0, 0, width, height});
        if (r.Empty()) return {};
        return {r.left / square, r.top / square, (r.right - 1) / square + 1, (r.bottom - 1) / square + 1};
    }
};

// A counting sort. Each count is stored one slot ahead, so the running sum turns start[s] into
// where square s begins. `next` then serves as a write cursor per square. Steps are placed in
// frame order, so each list keeps the drawing order.
SquareLists ListSquares(const std::vector<FrameStep>& frame, const Grid& grid) {
    SquareLists lists;
    lists.start.assign(static_cast<std::size_t>(grid.columns) * grid.rows + 1, 0);
    std::vector<PixelRect> squares(frame.size());
    for (std::size_t k = 0; k < frame.size(); ++k) {
        squares[k] = grid.Squares(frame[k].reach);
        for (int r = squares[k].top; r < squares[k].bottom; ++r)
            for (int c = squares[k].left; c < squares[k].right; ++c)
                ++lists.start[static_cast<std::size_t>(r) * grid.columns + c + 1];
    }
    for (std::size_t i = 1; i < lists.start.size(); ++i) lists.start[i] += lists.start[i - 1];
    lists.steps.resize(static_cast<std::size_t>(lists.start.back()));
    std::vector<int> next(lists.start.begin(), lists.start.end() - 1);
    for (std::size_t k = 0; k < frame.size(); ++k)
        for (int r = squares[k].top; r < squares[k].bottom; ++r)
            for (int c = squares[k].left; c < squares[k].right; ++c)
                lists.steps[static_cast<std::size_t>(next[static_cast<std::size_t>(r) * grid.columns + c]++)] =
                    static_cast<int>(k);
    return lists;
}

bool SameStep(const FrameStep& a, const FrameStep& b) {
    return a.size == b.size && a.reach.left == b.reach.left && a.reach.top == b.reach.top &&
           a.reach.right == b.reach.right && a.reach.bottom == b.reach.bottom &&
           (a.size == 0 || std::memcmp(a.bytes, b.bytes, a.size) == 0);
}

// Changed if the square's step count differs or any pair of steps at the same position differs. A
// step that moves into or out of the square alters its list either way.
bool SquareChanged(std::size_t square, const std::vector<FrameStep>& before, const SquareLists& was,
                   const std::vector<FrameStep>& now, const SquareLists& is) {
    const int wasFrom = was.start[square], wasTo = was.start[square + 1];
    const int isFrom = is.start[square], isTo = is.start[square + 1];
    if (wasTo - wasFrom != isTo - isFrom) return true;
    for (int i = 0; i < isTo - isFrom; ++i)
        if (!SameStep(before[static_cast<std::size_t>(was.steps[static_cast<std::size_t>(wasFrom + i)])],
                      now[static_cast<std::size_t>(is.steps[static_cast<std::size_t>(isFrom + i)])]))
            return true;
    return false;
}

// Rectangles of squares (columns left..right, rows top..bottom) joined down the rows: a run
// of a row that spans exactly the columns of a rectangle ending on the row above extends it.
std::vector<PixelRect> JoinRuns(const std::vector<std::vector<PixelRect>>& runsOfRows) {
    // `open` holds rectangles ending on the previous row. Any that no run of this row extends are
    // final and move to `done`. For example, run {2,0,5,1} followed by {2,1,5,2} becomes
    // {2,0,5,2}.
    std::vector<PixelRect> done, open;
    for (std::size_t row = 0; row < runsOfRows.size(); ++row) {
        std::vector<PixelRect> still;
        for (PixelRect run : runsOfRows[row]) {
            auto above = std::find_if(open.begin(), open.end(), [&](const PixelRect& o) {
                return o.left == run.left && o.right == run.right && o.bottom == run.top;
            });
            if (above != open.end()) {
                run.top = above->top;
                open.erase(above);
            }
            still.push_back(run);
        }
        done.insert(done.end(), open.begin(), open.end());
        open.swap(still);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace

std::vector<PixelRect> ChangedAreas(const std::vector<FrameStep>& before, const std::vector<FrameStep>& now, int width,
                                    int height, int square, int limit) {
    if (width <= 0 || height <= 0 || square <= 0) return {};
    Grid grid;
    grid.width = width;
    grid.height = height;
    grid.square = square;
    // Rounding up adds a partial last square: width 100 with square 32 gives 4 columns, the last
    // one 4 pixels wide.
    grid.columns = (width + square - 1) / square;
    grid.rows = (height + square - 1) / square;
    const SquareLists was = ListSquares(before, grid), is = ListSquares(now, grid);

    std::vector<std::vector<PixelRect>> runs(static_cast<std::size_t>(grid.rows));
    std::vector<PixelRect> bands;  // each row's changed squares, first to last, as one run
    std::size_t runCount = 0;
    for (int r = 0; r < grid.rows; ++r) {
        int runStart = -1, first = -1, last = -1;
        // The extra pass at c == columns is never changed, so it closes a run that reaches the
        // right edge.
        for (int c = 0; c <= grid.columns; ++c) {
            const bool changed =
                c < grid.columns && SquareChanged(static_cast<std::size_t>(r) * grid.columns + c, before, was, now, is);
            if (changed) {
                if (runStart < 0) runStart = c;
                if (first < 0) first = c;
                last = c;
            } else if (runStart >= 0) {
                runs[static_cast<std::size_t>(r)].push_back({runStart, r, c, r + 1});
                ++runCount;
                runStart = -1;
            }
        }
        // A band runs from the first to the last changed square of the row, so it takes in any
        // unchanged squares between them.
        if (first >= 0) bands.push_back({first, r, last + 1, r + 1});
    }
    if (runCount == 0) return {};

    std::vector<PixelRect> areas = JoinRuns(runs);
    if (static_cast<int>(areas.size()) > limit) {
        // Too many pieces to draw one by one: each row's changes as one band, bands of the
        // same columns joined, then the two neighbours that add the fewest squares joined until
        // few enough are left.
        std::vector<std::vector<PixelRect>> bandRows(static_cast<std::size_t>(grid.rows));
        for (const PixelRect& b : bands) bandRows[static_cast<std::size_t>(b.top)].push_back(b);
        areas = JoinRuns(bandRows);
        std::sort(areas.begin(), areas.end(), [](const PixelRect& a, const PixelRect& b) { return a.top < b.top; });
        // std::max keeps at least one area even when limit is 0 or less. Only neighbours in top
        // order are tried: {0,0,2,1} and {1,1,3,2} join into {0,0,3,2}, which adds 6-2-2=2
        // squares.
        while (static_cast<int>(areas.size()) > std::max(limit, 1)) {
            std::size_t best = 0;
            long long bestAdded = -1;
            for (std::size_t i = 0; i + 1 < areas.size(); ++i) {
                const PixelRect& a = areas[i];
                const PixelRect& b = areas[i + 1];
                const PixelRect joined{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                                       std::max(a.bottom, b.bottom)};
                const long long added = joined.Area() - a.Area() - b.Area();
                if (bestAdded < 0 || added < bestAdded) {
                    bestAdded = added;
                    best = i;
                }
            }
            PixelRect& a = areas[best];
            const PixelRect& b = areas[best + 1];
            a = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom)};
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        }
    }
    for (PixelRect& a : areas)
        a = {a.left * square, a.top * square, std::min(a.right * square, width), std::min(a.bottom * square, height)};
    return areas;
}

PixelRect QuadReach(const float x[4], const float y[4], int width, int height) {
    const PixelRect surface{0, 0, std::max(width, 0), std::max(height, 0)};
    float minX = x[0], maxX = x[0], minY = y[0], maxY = y[0];
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, x[i]);
        maxX = std::max(maxX, x[i]);
        minY = std::min(minY, y[i]);
        maxY = std::max(maxY, y[i]);
    }
    // Corners that are NaN or infinite could reach anywhere, so the whole surface is returned.
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return surface;
    // Clamping before the cast keeps huge coordinates within int range.
    auto clampInt = [](double v) { return static_cast<int>(std::max(-1.0e9, std::min(1.0e9, v))); };
    const PixelRect r{clampInt(std::floor(minX) - 1), clampInt(std::floor(minY) - 1), clampInt(std::ceil(maxX) + 1),
                      clampInt(std::ceil(maxY) + 1)};
    return Intersect(r, surface);
}

// Lost never asks. Kept counts every present and asks only at the 600th; if that frame matches the
// last one, the count is not reset, so the next differing frame is checked. Watching asks on every
// differing frame.
bool BackBufferWatch::WantsPicture(bool differsFromLast) {
    if (state_ == Lost) return false;
    if (state_ == Kept && ++presentsSinceCheck_ < PresentsBetweenChecks) return false;
    if (!differsFromLast) return false;  // a swapped buffer could hold the same picture
    presentsSinceCheck_ = 0;
    return true;
}

// A single failure makes the state Lost, and nothing leaves Lost. Only passes while Watching count
// toward ChecksToTrust, so three passes make it Kept.
void BackBufferWatch::Judge(bool stillThere) {
    if (!stillThere) {
        state_ = Lost;
        return;
    }
    if (state_ == Watching && ++passed_ >= ChecksToTrust) state_ = Kept;
}
