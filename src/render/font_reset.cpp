// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/font.h"
#include "render/text.h"

// Frees each loaded font, then shrinks the table back to entries 0 and 1.
void ResetFonts() {
    for (BitmapFont* font : FontTable) FreeFont(font);
    FontTable.assign(2, nullptr);
    SemicolonAsSpace = 0;
}
