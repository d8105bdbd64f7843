// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/frame_plan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// What a square of a quad's picture needs, given how the quad meets the pixels below.
enum SquareNeed { Skip, Blend, Solid };

// The rectangles kept as certainly covered: the largest few, largest first. A small one hides
// little and costs a test for every quad before it.
constexpr std::size_t MaxCovers = 24;
constexpr long long SmallestCover = 256;

bool SameRect(const PixelRect& a, const PixelRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void AddCover(std::vector<PixelRect>& covers, const PixelRect& r) {
    if (r.Area() < SmallestCover) return;
    auto at = std::find_if(covers.begin(), covers.end(), [&](const PixelRect& c) { return c.Area() < r.Area(); });
    covers.insert(at, r);
    if (covers.size() > MaxCovers) covers.pop_back();
}

SquareNeed Need(const PlanQuad& q, unsigned char flags) {
    switch (q.meeting) {
        case QuadMeeting::Replace: return Solid;
        case QuadMeeting::Ordinary:
            if (flags & CellClear) return Skip;   // alpha 0 leaves the pixel as it was
            if ((flags & CellSolid) && q.alpha >= 255) return Solid;   // alpha 1 replaces it
            return Blend;
        case QuadMeeting::Glow: return (flags & CellClear) ? Skip : Blend;
        case QuadMeeting::Multiply: return (flags & CellWhite) && q.untinted ? Skip : Blend;
        default: return Blend;
    }
}

// Rectangles of texels of the same need within `texels`: squares side by side in a row join
// into runs, and equal runs in rows one under the other into one rectangle.
struct Run {
    PixelRect rect;
    SquareNeed need;
};
template <typename NeedOf>
void Runs(const PictureCells* cells, const PixelRect& texels, NeedOf needOf, std::vector<Run>& out) {
    out.clear();
    if (texels.Empty()) return;
    if (!cells || cells->columns == 0) {
        out.push_back({texels, needOf(static_cast<unsigned char>(0))});
        return;
    }
    std::vector<Run> open, row;
    const int firstRow = std::max(0, texels.top) / CellSide, lastRow = (texels.bottom - 1) / CellSide;
    for (int cy = firstRow; cy <= lastRow; ++cy) {
        const int top = std::max(texels.top, cy * CellSide), bottom = std::min(texels.bottom, (cy + 1) * CellSide);
        row.clear();
        for (int x = texels.left; x < texels.right;) {
            const int next = std::min(texels.right, (x / CellSide + 1) * CellSide);
            const SquareNeed need = needOf(CellAt(*cells, x, top));
            if (!row.empty() && row.back().need == need && row.back().rect.right == x)
                row.back().rect.right = next;
            else
                row.push_back({{x, top, next, bottom}, need});
            x = next;
        }
        // A run that continues one of the rectangles still open above it grows it downwards.
        std::vector<Run> stillOpen;
        for (const Run& r : row) {
            auto above = std::find_if(open.begin(), open.end(), [&](const Run& o) {
                return o.need == r.need && o.rect.left == r.rect.left && o.rect.right == r.rect.right &&
                       o.rect.bottom == top;
            });
            if (above != open.end()) {
                Run grown = *above;
                grown.rect.bottom = bottom;
                stillOpen.push_back(grown);
                open.erase(above);
            } else {
                stillOpen.push_back(r);
            }
        }
        for (const Run& closed : open) out.push_back(closed);
        open.swap(stillOpen);
    }
    for (const Run& r : open) out.push_back(r);
}

bool AxisAligned(const PlanQuad& q) {
    return q.x[0] == q.x[3] && q.x[1] == q.x[2] && q.y[0] == q.y[1] && q.y[2] == q.y[3] && q.u[0] == q.u[3] &&
           q.u[1] == q.u[2] && q.v[0] == q.v[1] && q.v[2] == q.v[3] && q.x[1] > q.x[0] && q.y[2] > q.y[1] &&
           q.u[1] > q.u[0] && q.v[2] > q.v[1];
}

bool Covers(const PlanQuad& q) {
    return q.meeting == QuadMeeting::Replace || (q.meeting == QuadMeeting::Ordinary && q.alpha >= 255);
}

// The pixels a quad can touch: every pixel its corners' bounding box reaches into.
PixelRect Bounds(const PlanQuad& q, const PixelRect& surface) {
    float minX = q.x[0], maxX = q.x[0], minY = q.y[0], maxY = q.y[0];
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, q.x[i]);
        maxX = std::max(maxX, q.x[i]);
        minY = std::min(minY, q.y[i]);
        maxY = std::max(maxY, q.y[i]);
    }
    if (!(minX == minX) || !(maxX == maxX) || !(minY == minY) || !(maxY == maxY)) return surface;   // NaN
    auto clampInt = [](double v) {
        return static_cast<int>(std::max(-1.0e9, std::min(1.0e9, v)));
    };
    const PixelRect box{clampInt(std::floor(minX)), clampInt(std::floor(minY)), clampInt(std::ceil(maxX)),
                        clampInt(std::ceil(maxY))};
    return Intersect(box, surface);
}

// Pixels that a filtered, stretched quad covers for certain with its solid texels: one texel
// in from the edge of each solid rectangle (filtering reaches that far) and one pixel more.
void FilteredCovers(const PlanQuad& q, const PixelRect& surface, std::vector<PixelRect>& covers) {
    if (!AxisAligned(q) || q.textureWidth <= 0 || q.textureHeight <= 0) return;
    const double w = q.textureWidth, h = q.textureHeight;
    const double tl = q.u[0] * w, tr = q.u[1] * w, tt = q.v[0] * h, tb = q.v[2] * h;
    const double sx = (q.x[1] - q.x[0]) / (tr - tl), sy = (q.y[2] - q.y[1]) / (tb - tt);
    const PixelRect texels{static_cast<int>(std::floor(tl)), static_cast<int>(std::floor(tt)),
                           static_cast<int>(std::ceil(tr)), static_cast<int>(std::ceil(tb))};
    std::vector<Run> runs;
    Runs(q.cells, Intersect(texels, {0, 0, q.textureWidth, q.textureHeight}), [&](unsigned char f) {
        return (q.meeting == QuadMeeting::Replace || (f & CellSolid)) ? Solid : Skip;
    }, runs);
    const double inf = std::numeric_limits<double>::infinity();
    for (const Run& r : runs) {
        if (r.need != Solid) continue;
        // Texture coordinates (in texels) whose filtered sample reads only this rectangle; at
        // the picture's own edge the sampler repeats the edge texel.
        const double lo = r.rect.left == 0 ? -inf : r.rect.left + 0.5, hi = r.rect.right == q.textureWidth ? inf : r.rect.right - 0.5;
        const double top = r.rect.top == 0 ? -inf : r.rect.top + 0.5, bottom = r.rect.bottom == q.textureHeight ? inf : r.rect.bottom - 0.5;
        const double x0 = std::max<double>(q.x[0], q.x[0] + (lo - tl) * sx) + 1.0;
        const double x1 = std::min<double>(q.x[1], q.x[0] + (hi - tl) * sx) - 1.0;
        const double y0 = std::max<double>(q.y[0], q.y[0] + (top - tt) * sy) + 1.0;
        const double y1 = std::min<double>(q.y[2], q.y[0] + (bottom - tt) * sy) - 1.0;
        if (!(x1 > x0) || !(y1 > y0)) continue;
        // Pixels whose centres lie between those lines.
        PixelRect p{static_cast<int>(std::ceil(x0 - 0.5)), static_cast<int>(std::ceil(y0 - 0.5)),
                    static_cast<int>(std::floor(x1 - 0.5)) + 1, static_cast<int>(std::floor(y1 - 0.5)) + 1};
        p = Intersect(p, surface);
        if (!p.Empty()) AddCover(covers, p);
    }
}

}  // namespace

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

std::vector<PixelRect> SubtractRects(const PixelRect& r, const std::vector<PixelRect>& holes, int limit) {
    std::vector<PixelRect> pieces;
    if (r.Empty()) return pieces;
    pieces.push_back(r);
    std::vector<PixelRect> next;
    for (const PixelRect& hole : holes) {
        next.clear();
        for (const PixelRect& p : pieces) {
            const PixelRect in = Intersect(p, hole);
            if (in.Empty()) {
                next.push_back(p);
                continue;
            }
            // Above, below, then left and right of the hole within the piece.
            if (p.top < in.top) next.push_back({p.left, p.top, p.right, in.top});
            if (in.bottom < p.bottom) next.push_back({p.left, in.bottom, p.right, p.bottom});
            if (p.left < in.left) next.push_back({p.left, in.top, in.left, in.bottom});
            if (in.right < p.right) next.push_back({in.right, in.top, p.right, in.bottom});
        }
        if (static_cast<int>(next.size()) > limit) break;   // keep the coarser answer
        pieces.swap(next);
        if (pieces.empty()) break;
    }
    return pieces;
}

bool ExactPlacement(const PlanQuad& q, PixelRect& pixels, int& texelLeft, int& texelTop) {
    if (!q.nearest || !AxisAligned(q) || q.textureWidth <= 0 || q.textureHeight <= 0) return false;
    for (int i = 0; i < 4; ++i)
        if (q.x[i] != std::floor(q.x[i]) || q.y[i] != std::floor(q.y[i]) || std::fabs(q.x[i]) > 1.0e6f ||
            std::fabs(q.y[i]) > 1.0e6f)
            return false;
    const double tl = static_cast<double>(q.u[0]) * q.textureWidth, tr = static_cast<double>(q.u[1]) * q.textureWidth;
    const double tt = static_cast<double>(q.v[0]) * q.textureHeight, tb = static_cast<double>(q.v[2]) * q.textureHeight;
    const double l = std::round(tl), r = std::round(tr), t = std::round(tt), b = std::round(tb);
    if (std::fabs(tl - l) > 1e-3 || std::fabs(tr - r) > 1e-3 || std::fabs(tt - t) > 1e-3 || std::fabs(tb - b) > 1e-3)
        return false;
    if (r - l != q.x[1] - q.x[0] || b - t != q.y[2] - q.y[1]) return false;   // not one texel to a pixel
    pixels = {static_cast<int>(q.x[0]), static_cast<int>(q.y[0]), static_cast<int>(q.x[1]), static_cast<int>(q.y[2])};
    texelLeft = static_cast<int>(l);
    texelTop = static_cast<int>(t);
    return true;
}

std::vector<PlanPart> PlanFrame(const std::vector<PlanQuad>& quads, int width, int height, bool fillsOutput,
                                int barrier) {
    const PixelRect surface{0, 0, width, height};
    std::vector<std::vector<PlanPart>> perQuad(quads.size());
    std::vector<PixelRect> covers, fresh;
    std::vector<Run> runs;
    // From the last quad back to the first: each learns what the quads after it cover.
    for (int i = static_cast<int>(quads.size()) - 1; i >= 0; --i) {
        if (i == barrier - 1) covers.clear();   // the frame up to the barrier is kept whole
        const PlanQuad& q = quads[static_cast<std::size_t>(i)];
        std::vector<PlanPart>& parts = perQuad[static_cast<std::size_t>(i)];
        if (q.meeting == QuadMeeting::Clear) {
            if (!fillsOutput || !SubtractRects(surface, covers).empty()) parts.push_back({i, PlanPart::Whole, surface});
            continue;
        }
        const PixelRect box = Bounds(q, surface);
        if (box.Empty()) continue;
        const std::vector<PixelRect> visible = SubtractRects(box, covers);
        if (visible.empty()) continue;
        fresh.clear();
        PixelRect pixels;
        int texelLeft = 0, texelTop = 0;
        if (ExactPlacement(q, pixels, texelLeft, texelTop)) {
            const int dx = pixels.left - texelLeft, dy = pixels.top - texelTop;
            for (const PixelRect& seen : visible) {
                const PixelRect p = Intersect(seen, pixels);
                if (p.Empty()) continue;
                Runs(q.cells, {p.left - dx, p.top - dy, p.right - dx, p.bottom - dy},
                     [&](unsigned char f) { return Need(q, f); }, runs);
                for (const Run& r : runs) {
                    if (r.need == Skip) continue;
                    const PixelRect at{r.rect.left + dx, r.rect.top + dy, r.rect.right + dx, r.rect.bottom + dy};
                    parts.push_back({i, PlanPart::Piece, at, r.rect.left, r.rect.top, r.need == Solid});
                    if (r.need == Solid && Covers(q)) fresh.push_back(at);
                }
            }
        } else {
            PixelRect shown = visible.front();
            for (const PixelRect& seen : visible)
                shown = {std::min(shown.left, seen.left), std::min(shown.top, seen.top), std::max(shown.right, seen.right),
                         std::max(shown.bottom, seen.bottom)};
            parts.push_back({i, SameRect(shown, box) ? PlanPart::Whole : PlanPart::Clipped, shown});
            if (Covers(q)) FilteredCovers(q, surface, fresh);
        }
        for (const PixelRect& r : fresh) AddCover(covers, r);
    }
    std::vector<PlanPart> out;
    for (const std::vector<PlanPart>& parts : perQuad) out.insert(out.end(), parts.begin(), parts.end());
    return out;
}
