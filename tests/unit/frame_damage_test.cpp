// SPDX-License-Identifier: GPL-3.0-or-later
// A frame drawn only where it changed: over the last frame's picture, drawing the new frame's
// steps inside the changed areas alone must give the picture the whole new frame gives. Here on
// a model surface whose steps are rectangles that replace or mix with what is below (so their
// order counts); tests/render checks the real renderer on every scene.
#include "platform/common/frame_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int W = 200, H = 120;

struct Paint {
    int left, top, right, bottom;
    unsigned colour;
    int mix;  // 0: replaces the pixels; 1: half its colour, half theirs
};

using Frame = std::vector<Paint>;
using Picture = std::vector<unsigned>;

unsigned Mix(unsigned below, unsigned colour) {
    unsigned out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((below >> shift) & 0xFF) + ((colour >> shift) & 0xFF)) / 2) << shift;
    return out;
}

void Draw(const Frame& frame, Picture& picture, const PixelRect& clip) {
    for (const Paint& p : frame)
        for (int y = std::max(p.top, clip.top); y < std::min(p.bottom, clip.bottom); ++y)
            for (int x = std::max(p.left, clip.left); x < std::min(p.right, clip.right); ++x) {
                unsigned& pixel = picture[static_cast<std::size_t>(y) * W + x];
                pixel = p.mix ? Mix(pixel, p.colour) : p.colour;
            }
}

Picture Whole(const Frame& frame) {
    Picture picture(static_cast<std::size_t>(W) * H, 0);
    Draw(frame, picture, {0, 0, W, H});
    return picture;
}

std::vector<FrameStep> Steps(const Frame& frame) {
    std::vector<FrameStep> steps;
    for (const Paint& p : frame) {
        const float x[4] = {float(p.left), float(p.right), float(p.right), float(p.left)};
        const float y[4] = {float(p.top), float(p.top), float(p.bottom), float(p.bottom)};
        steps.push_back({QuadReach(x, y, W, H), &p, sizeof p});
    }
    return steps;
}

// The frame drawn inside the areas as the renderer draws it: each step in every area before the
// next step, which gives the whole frame's pixels only where no two areas overlap (a mixing
// step would mix twice where they did).
void DrawInAreas(const Frame& frame, Picture& picture, const std::vector<PixelRect>& areas) {
    for (const Paint& p : frame)
        for (const PixelRect& a : areas) Draw({p}, picture, a);
}

bool AnyTwoOverlap(const std::vector<PixelRect>& areas) {
    for (std::size_t i = 0; i < areas.size(); ++i)
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            if (!Intersect(areas[i], areas[j]).Empty()) return true;
    return false;
}

// The new frame drawn over the old one's picture, only inside the areas that changed.
Picture OnlyChanged(const Frame& before, const Frame& now, int square, int limit, std::size_t* areaCount = nullptr) {
    Picture picture = Whole(before);
    const std::vector<PixelRect> areas = ChangedAreas(Steps(before), Steps(now), W, H, square, limit);
    if (areaCount) *areaCount = areas.size();
    EXPECT_FALSE(AnyTwoOverlap(areas));
    DrawInAreas(now, picture, areas);
    return picture;
}

// A backdrop filling the surface, then a few rectangles.
Frame Scene() {
    return {{0, 0, W, H, 0x204060, 0},
            {10, 10, 50, 40, 0xFF0000, 0},
            {30, 20, 90, 70, 0x00FF00, 1},
            {120, 60, 190, 110, 0x0000FF, 1},
            {140, 5, 160, 25, 0xFFFFFF, 0}};
}

struct Change {
    const char* name;
    void (*apply)(Frame&);
};

const Change Changes[] = {
    {"one rectangle moves a pixel", [](Frame& f) { f[1].left += 1, f[1].right += 1; }},
    {"a mixed rectangle moves far", [](Frame& f) { f[3].left -= 100, f[3].right -= 100; }},
    {"a colour changes", [](Frame& f) { f[2].colour = 0x123456; }},
    {"two overlapping rectangles change places", [](Frame& f) { std::swap(f[1], f[2]); }},
    {"a rectangle is added",
     [](Frame& f) {
         f.push_back({60, 80, 75, 95, 0xFFFF00, 1});
     }},
    {"a rectangle is taken away", [](Frame& f) { f.erase(f.begin() + 4); }},
    {"the backdrop changes", [](Frame& f) { f[0].colour = 0x000000; }},
    {"a rectangle reaches past the edge", [](Frame& f) { f[4].right = W + 40, f[4].top = -30; }},
    {"nothing changes", [](Frame&) {}},
};

TEST(FrameDamage, DrawingOnlyTheChangedAreasGivesTheWholeNewFrame) {
    for (const Change& change : Changes)
        for (int square : {8, 32, 64})
            for (int limit : {1, 3, 16}) {
                const Frame before = Scene();
                Frame now = before;
                change.apply(now);
                EXPECT_EQ(OnlyChanged(before, now, square, limit), Whole(now))
                    << change.name << ", squares of " << square << ", at most " << limit << " areas";
            }
}

TEST(FrameDamage, ManyRandomChangesInARowStayRight) {
    // Frames follow one another, each drawn only where it changed over the last one's picture
    // as drawing left it, so a square missed once would stay wrong.
    std::mt19937 random(7);
    auto any = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Frame frame = Scene();
    Picture picture = Whole(frame);
    for (int step = 0; step < 300; ++step) {
        Frame next = frame;
        for (Paint& p : next)
            if (&p != &next[0] && any(3) == 0) {
                const int dx = any(21) - 10, dy = any(21) - 10;
                p.left += dx, p.right += dx, p.top += dy, p.bottom += dy;
            }
        if (any(10) == 0 && next.size() < 12) {
            const int x = any(W), y = any(H);
            next.push_back(
                {x, y, x + 1 + any(60), y + 1 + any(40), static_cast<unsigned>(random() & 0xFFFFFF), any(2)});
        }
        if (any(10) == 0 && next.size() > 2) next.erase(next.begin() + 1 + any(static_cast<int>(next.size()) - 1));
        const std::vector<PixelRect> areas = ChangedAreas(Steps(frame), Steps(next), W, H, 16, 4);
        ASSERT_FALSE(AnyTwoOverlap(areas)) << "after frame " << step;
        DrawInAreas(next, picture, areas);
        ASSERT_EQ(picture, Whole(next)) << "after frame " << step;
        frame = next;
    }
}

TEST(FrameDamage, AreasHoldOnlyTheSquaresThatChangedWhenFewEnough) {
    const Frame before = Scene();
    Frame now = before;
    now[4].left += 2, now[4].right += 2;  // 140..160 x 5..25 moves to 142..162
    const std::vector<PixelRect> areas = ChangedAreas(Steps(before), Steps(now), W, H, 8, 16);
    ASSERT_EQ(areas.size(), 1u);
    // Its reach (one pixel round it) from 139 to 163 and 4 to 26, in squares of 8.
    EXPECT_EQ(areas[0].left, 136);
    EXPECT_EQ(areas[0].right, 168);
    EXPECT_EQ(areas[0].top, 0);
    EXPECT_EQ(areas[0].bottom, 32);

    EXPECT_TRUE(ChangedAreas(Steps(before), Steps(before), W, H).empty()) << "the same frame changes nothing";
    EXPECT_TRUE(ChangedAreas({}, {}, 0, 0).empty());
}

TEST(FrameDamage, ScatteredChangesAreJoinedIntoNoMoreAreasThanAsked) {
    Frame before = {{0, 0, W, H, 0x000000, 0}};
    for (int i = 0; i < 10; ++i) before.push_back({i * 20, (i % 3) * 40, i * 20 + 5, (i % 3) * 40 + 5, 0xFFFFFF, 0});
    Frame now = before;
    for (std::size_t i = 1; i < now.size(); ++i) now[i].colour = 0x808080;
    for (int limit : {1, 2, 5}) {
        std::size_t count = 0;
        EXPECT_EQ(OnlyChanged(before, now, 8, limit, &count), Whole(now)) << limit;
        EXPECT_LE(count, static_cast<std::size_t>(limit));
    }
}

TEST(FrameDamage, AQuadsReachHoldsEveryPixelItCanTouch) {
    const float x[4] = {10.5f, 20.25f, 20.25f, 10.5f}, y[4] = {3.9f, 3.9f, 9.0f, 9.0f};
    const PixelRect r = QuadReach(x, y, W, H);
    EXPECT_EQ(r.left, 9);
    EXPECT_EQ(r.right, 22);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.bottom, 10);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float bad[4] = {nan, 1, 2, 3};
    const PixelRect all = QuadReach(bad, y, W, H);
    EXPECT_EQ(all.Area(), static_cast<long long>(W) * H) << "a quad with no sure place may reach anywhere";
}

struct WatchCase {
    const char* name;
    // Each check in turn: 's' the picture was still there, 'x' it was not; '=' a present of a
    // frame like the one before (no check can tell then).
    const char* checks;
    BackBufferWatch::State expected;
};

const WatchCase WatchCases[] = {
    {"trusted after three pictures found again", "sss", BackBufferWatch::Kept},
    {"not yet after two", "ss", BackBufferWatch::Watching},
    {"a swapped buffer is found out at once", "x", BackBufferWatch::Lost},
    {"one picture lost among found ones is enough", "ssxs", BackBufferWatch::Lost},
    {"frames like the one before prove nothing", "==s==s=", BackBufferWatch::Watching},
};

TEST(BackBufferWatch, TrustsTheBackBufferOnlyAfterFindingTheLastFrameInItSeveralTimes) {
    for (const WatchCase& c : WatchCases) {
        BackBufferWatch watch;
        for (const char* at = c.checks; *at; ++at) {
            const bool wants = watch.WantsPicture(*at != '=');
            EXPECT_EQ(wants, *at != '=' && watch.Now() != BackBufferWatch::Lost) << c.name;
            if (wants) watch.Judge(*at == 's');
        }
        EXPECT_EQ(watch.Now(), c.expected) << c.name;
        EXPECT_EQ(watch.KeepsFrames(), c.expected == BackBufferWatch::Kept) << c.name;
    }
}

TEST(BackBufferWatch, ATrustedBackBufferIsCheckedAgainNowAndThenAndDroppedOnADifference) {
    BackBufferWatch watch(BackBufferWatch::Kept);
    int wanted = 0;
    for (int present = 1; present <= 3 * BackBufferWatch::PresentsBetweenChecks; ++present)
        if (watch.WantsPicture(true)) {
            ++wanted;
            watch.Judge(true);
        }
    EXPECT_EQ(wanted, 3);
    EXPECT_TRUE(watch.KeepsFrames());
    for (int present = 1; present <= BackBufferWatch::PresentsBetweenChecks; ++present)
        if (watch.WantsPicture(true)) watch.Judge(false);
    EXPECT_EQ(watch.Now(), BackBufferWatch::Lost);
    EXPECT_FALSE(watch.WantsPicture(true)) << "a lost back buffer is never checked again";
}

}  // namespace
