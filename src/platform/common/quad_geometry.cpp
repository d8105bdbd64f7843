// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/quad_geometry.h"

#include <cmath>

void PlaceQuad(const QuadShape& shape, float x, float y, QuadCorner out[4]) {
    // Explicit corners from a shaped quad are offsets from (x, y) and ignore width, height and
    // angle.
    if (shape.shaped) {
        for (int i = 0; i < 4; ++i) out[i] = {x + shape.corners[i].x, y + shape.corners[i].y};
        return;
    }
    const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
    const QuadCorner local[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    // An unturned quad skips the trigonometry, so its corners stay exact sums of position and
    // size.
    if (shape.angle == 0.0f) {
        for (int i = 0; i < 4; ++i) out[i] = {x + local[i].x, y + local[i].y};
        return;
    }
    // Each corner turns about the quad's centre in double precision and is rounded to float once;
    // with rows growing downward a positive angle turns clockwise, e.g. 90° on a 4x2 quad moves
    // its top-left from (0, 0) to (3, -1).
    const double radians = shape.angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double cx = w / 2.0, cy = h / 2.0;
    for (int i = 0; i < 4; ++i) {
        double dx = local[i].x - cx, dy = local[i].y - cy;
        out[i] = {static_cast<float>(x + cx + dx * c - dy * s), static_cast<float>(y + cy + dx * s + dy * c)};
    }
}

PlacedPicture PlacePicture(int x, int y, int width, int height, float degrees) {
    QuadShape shape;
    shape.width = width;
    shape.height = height;
    shape.angle = degrees;
    QuadCorner corners[4];
    PlaceQuad(shape, static_cast<float>(x), static_cast<float>(y), corners);
    // Texture coordinates keep their defaults, mapping the whole picture.
    PlacedPicture placed;
    for (int i = 0; i < 4; ++i) {
        placed.x[i] = corners[i].x;
        placed.y[i] = corners[i].y;
    }
    return placed;
}
