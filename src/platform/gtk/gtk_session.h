// SPDX-License-Identifier: GPL-3.0-or-later
// GTK in the dialog process: started once, on first use, by whichever window needs it first.
#pragma once
#include <string>

bool EnsureGtk();        // false where there is no display to open windows on
void FlushGtkEvents();   // lets GTK finish drawing and closing windows
// A modal box with a title, the text and one OK button; a stop signal closes it.
void ShowGtkMessageBox(const std::string& title, const std::string& text);
// Opens an address in the user's default browser; false when that could not be done.
bool OpenAddressInBrowser(const std::string& address);
