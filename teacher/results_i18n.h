// Texts a teacher reads go through gettext.
#pragma once
#include <libintl.h>

#ifndef _
#define _(text) gettext(text)
#endif
