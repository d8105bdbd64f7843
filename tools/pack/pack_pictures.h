// SPDX-License-Identifier: GPL-3.0-or-later
// The pack's pictures, drawn with Cairo: the title emblem shown on the hub and the
// five revision pages multiplied onto the notepad.
#pragma once
#include <string>
#include <vector>

#include "pack_source.h"

constexpr int SubjectPictureSize = 380;
constexpr int RevisionPageSize = 360;
// The smallest text a revision page may use, in pixels: smaller is hard for a child to read.
constexpr double SmallestRevisionText = 14.0;

// The emblem: the motif (maths, science, geography, or a lettered badge) with the
// subject's name on a ribbon beneath it, on a transparent background.
bool DrawSubjectPicture(const std::string& name, const std::string& motif, const std::string& pngPath);

// How the emblem sets the subject's name (UTF-8) on its ribbon: the text size in pixels, on
// one line or two, and whether it fits between the ribbon's ends at all. The ribbon shrinks
// a name down to 16 px on one line or 14 px on two; a longer name runs past its ends.
struct NameRibbonFit {
    double Size = 0;
    int Lines = 1;
    bool Fits = true;
};
NameRibbonFit FitNameOnRibbon(const std::string& name);

// The game window's caption is drawn by the desktop's title bar, not by the game. A common
// title font is an 11-point bold sans serif, about 15 px at 96 dpi; Liberation Sans Bold at that
// size is as wide as the usual ones or wider. The title is centred on the 1024-pixel window
// between the close button and the window menu, about 60 px each: a caption wider than the
// room between them is shortened by the desktop.
constexpr double CaptionTextSize = 15, CaptionRoom = 1024 - 2 * 60;
double CaptionTextWidth(const std::string& caption);
// Revision pages are laid out at one text size from LargestRevisionText down to
// SmallestRevisionText in half pixels.
constexpr double LargestRevisionText = 19.0;
// The text size of a pack's revision pages: the largest at which every one of them fits, so
// that the pages keep one size from one to the next; 0 when some page does not fit even at
// SmallestRevisionText.
double RevisionPagesTextSize(const RevisionSource* pages, int count);
// A revision page in dark ink on white paper, laid out at the given text size. False, with the
// reason, when it does not fit at that size.
bool DrawRevisionPage(const RevisionSource& page, double size, const std::string& pngPath, std::string& problem);
// A page on its own, at the largest text size at which it fits (0 in textSize when none does).
bool DrawRevisionPage(const RevisionSource& page, const std::string& pngPath, std::string& problem,
                      double* textSize = nullptr);
// The lines a page's body text is broken into at a text size and width (UTF-8, as written).
std::vector<std::string> RevisionTextLines(const std::string& text, double size, double width);
