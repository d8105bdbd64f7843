// SPDX-License-Identifier: GPL-3.0-or-later
// The options window's banner: 520 x 78, 24-bit colour.
#pragma once
#include "png_out.h"

Pixels DrawBanner();
