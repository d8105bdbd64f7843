// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen.h"

int ScreenWidth = 1024, ScreenHeight = 768, ScreenDepth = 32;
int CenterX = 512, CenterY = 384;
int Windowed = 1;
std::string WindowTitle;

void ResetScreenState() {
    ScreenWidth = 1024;
    ScreenHeight = 768;
    ScreenDepth = 32;
    // The centres are halves of the size: 1024 by 768 gives 512 and 384, matching their initial
    // values.
    CenterX = ScreenWidth / 2;
    CenterY = ScreenHeight / 2;
    Windowed = 1;
    WindowTitle.clear();
}
