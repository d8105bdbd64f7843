// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture holds, square by square: which squares are wholly clear, wholly solid or
// wholly white. A quad drawn one texel to a pixel can then skip the squares that would change
// nothing on the surface and copy the solid ones without blending, for the same pixels.
#pragma once
#include <vector>

constexpr int CellSide = 16;   // texels along a side of a square (the last row and column may be shorter)

enum : unsigned char {
    CellClear = 1,   // every texel has alpha 0
    CellSolid = 2,   // every texel has alpha 255
    CellWhite = 4,   // every texel is white (255, 255, 255), whatever its alpha
};

struct PictureCells {
    int width = 0, height = 0;    // the picture's size in texels
    int columns = 0, rows = 0;    // squares across and down
    std::vector<unsigned char> flags;   // columns * rows, row by row
};

// rgba: width * height * 4 bytes, rows top to bottom.
PictureCells MeasureCells(const unsigned char* rgba, int width, int height);

// A picture whose every texel is solid (a copy of the surface, for one).
PictureCells SolidCells(int width, int height);

// The flags of the square that holds texel (x, y); 0 outside the picture.
unsigned char CellAt(const PictureCells& cells, int x, int y);
