// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file "quillbrook_prefs.ini" in the user's home folder: three little-endian
// 32-bit integers (mute, windowed, student enters the name) and the name's bytes, no terminator.
// Settings added since follow in an optional block: a line feed after the name, then one
// "key=value" line each, every line ended by a line feed. A setting is written only when it
// differs from its default, so a parent who never touches the newer settings keeps exactly the
// file older versions wrote, and older versions, which stop the name at the line feed, never
// see the block.
#pragma once
#include <string>
#include <utility>
#include <vector>

// The block's lines as (key, value) pairs, in file order.
using PreferenceSettings = std::vector<std::pair<std::string, std::string>>;

// "$HOME/quillbrook_prefs.ini"; "" when there is no home folder, and then no file is read or written.
std::string PreferencesPath();
// Integer 0, 1 or 2 of the file; bytes missing at the end of a short file count as 0.
int PreferenceValue(const std::vector<unsigned char>& bytes, int index);
// The name after the integers, up to the first zero byte or line end.
std::string PreferenceName(const std::vector<unsigned char>& bytes);
// The file's bytes; any non-zero flag is written as 1. With settings, the block follows the name.
std::vector<unsigned char> PreferenceBytes(int muteAudio, int windowed, int studentEntersName,
                                           const std::string& name, const PreferenceSettings& settings = {});
// The block's "key=value" lines: everything after the first line feed that follows the
// integers. A line without "=" and a last line without its line feed (a file cut short) are
// skipped; a carriage return before a line feed is dropped.
PreferenceSettings PreferenceBlock(const std::vector<unsigned char>& bytes);

// Sets the options window's controls from the file; a missing file leaves them as they are,
// and so does a setting the file lacks or holds with a value the window does not know.
void ReadPreferences();
// The language the file remembers ("" for none, or one the game does not speak), read before
// the options window opens so that the window itself speaks it.
std::string RememberedLanguage();
// Writes the window's choices; a file that cannot be written is silently left alone.
void WritePreferences();
