// SPDX-License-Identifier: GPL-3.0-or-later
// The list of ripples on the water.
#include "games/ripples.h"

#include <algorithm>

#include "app/catalogue.h"
#include "app/frame.h"
#include "app/random.h"
#include "app/rounding.h"
#include "platform/video.h"
#include "render/blend.h"

std::vector<Ripple> Ripples(3);
int RippleCount = 0;

void ResetRipples() {
    Ripples.assign(3, Ripple{});
    RippleCount = 0;
}

void AddRipple(float x, float y, float width, float height, float growth, float angle, float spin, int mode) {
    ++RippleCount;
    if (RippleCount >= static_cast<int>(Ripples.size())) Ripples.resize(RippleCount + 2);
    Ripple& r = Ripples[RippleCount];
    if (angle == RandomRippleAngle) angle = static_cast<float>(Random(360));
    // A ripple lands within four pixels of where it was asked for.
    r.X = x + Random(8) - 4;
    r.Y = y + Random(8) - 4;
    r.Width = width;
    r.Height = height;
    r.Growth = growth;
    r.Angle = angle;
    r.Spin = spin;
    r.FadeMode = mode;
    r.Alpha = mode == 1 ? 220.0f : 255.0f;
}

void DrawRipples() {
    SetBlend(3);
    const int alive = RippleCount;
    int i = 1;
    for (int handled = 0; handled < alive; ++handled) {
        Ripple& r = Ripples[i];
        r.Alpha -= (1.5f + 1.5f * static_cast<float>(r.FadeMode)) * FrameFactor;
        if (r.Alpha < 0) r.Alpha = 0;
        // Growth, rounding out and spin are per frame, whatever its length.
        r.Width += r.Growth;
        r.Height += r.Growth;
        if (r.Width != r.Height) {
            // A wake ripple, stretched along the course, slowly becomes round.
            const float mean = (r.Width + r.Height) / 2;
            r.Width = r.Width * 0.98f + mean * 0.02f;
            r.Height = r.Height * 0.98f + mean * 0.02f;
        }
        r.Angle += r.Spin;
        if (r.Alpha <= 0) {
            // The later ripples move down one place, keeping their order; the one that
            // lands here is handled next.
            std::copy(Ripples.begin() + i + 1, Ripples.begin() + RippleCount + 1, Ripples.begin() + i);
            Ripples[RippleCount] = Ripple{};
            --RippleCount;
            continue;
        }
        SizeQuad(RippleQuad, Round(r.Width), Round(r.Height));
        TurnQuad(RippleQuad, r.Angle, 0);
        DrawQuad(RippleQuad, Round(r.X - r.Width / 2), Round(r.Y - r.Height / 2), Round(r.Alpha));
        ++i;
    }
    SetBlend(0);
}
