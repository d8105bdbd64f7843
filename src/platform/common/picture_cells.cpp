// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/picture_cells.h"

#include <cstddef>

namespace {

// Rounds up: a picture 33 texels wide takes three squares, the last holding a single column.
int Squares(int texels) { return (texels + CellSide - 1) / CellSide; }

}  // namespace

PictureCells MeasureCells(const unsigned char* rgba, int width, int height) {
    PictureCells cells;
    // Null data or a non-positive size gives cells with zero sizes and no flags, for which CellAt
    // returns 0 everywhere.
    if (!rgba || width <= 0 || height <= 0) return cells;
    cells.width = width;
    cells.height = height;
    cells.columns = Squares(width);
    cells.rows = Squares(height);
    // Each square starts with all three flags, and each texel can only remove them, so a flag
    // survives only where every texel of its square agrees.
    cells.flags.assign(static_cast<std::size_t>(cells.columns) * cells.rows, CellClear | CellSolid | CellWhite);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + static_cast<std::size_t>(y) * width * 4;
        unsigned char* flags = &cells.flags[static_cast<std::size_t>(y / CellSide) * cells.columns];
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + x * 4;
            unsigned char keep = CellClear | CellSolid | CellWhite;
            if (p[3] != 0) keep &= static_cast<unsigned char>(~CellClear);
            if (p[3] != 255) keep &= static_cast<unsigned char>(~CellSolid);
            if (p[0] != 255 || p[1] != 255 || p[2] != 255) keep &= static_cast<unsigned char>(~CellWhite);
            flags[x / CellSide] &= keep;
        }
    }
    return cells;
}

PictureCells SolidCells(int width, int height) {
    PictureCells cells;
    if (width <= 0 || height <= 0) return cells;
    cells.width = width;
    cells.height = height;
    cells.columns = Squares(width);
    cells.rows = Squares(height);
    // Only solid is claimed; nothing is known of the colours.
    cells.flags.assign(static_cast<std::size_t>(cells.columns) * cells.rows, CellSolid);
    return cells;
}

unsigned char CellAt(const PictureCells& cells, int x, int y) {
    // Bounds are checked in texels, so the short last squares are still reached.
    if (x < 0 || y < 0 || x >= cells.width || y >= cells.height) return 0;
    return cells.flags[static_cast<std::size_t>(y / CellSide) * cells.columns + x / CellSide];
}
