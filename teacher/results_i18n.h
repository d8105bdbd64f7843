// SPDX-License-Identifier: GPL-3.0-or-later
// Texts a teacher reads go through gettext.
#pragma once
#include <libintl.h>

#ifndef _
#define _(text) gettext(text)
#endif
