// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file on any bytes, through the reader the options window uses: it must
// never read past the end, the window's controls must agree with each other whatever the
// file says, and the file the window would write back (with its block of newer settings)
// reads as what it shows.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "launcher/preferences.h"
#include "launcher/startup_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/native_window.h"

namespace {

// The options window's controls, without its banner picture: the reader only sets states and texts.
void OpenOptionsWindow() {
    OpenNativeWindow("options", 418, 271);
    for (int c = 0; c < StartupControlCount; ++c) {
        NativeControlKind kind = NativePushButton;
        if (c == WindowedOption || c == FullScreenOption) kind = NativeOptionButton;
        if (c == MuteAudioBox || c == OwnNameBox || c == RememberBox || c == AnswerMarksBox) kind = NativeCheckBox;
        if (c == NameField) kind = NativeTextField;
        AddNativeControl(kind, 0, 0, 10, 10, std::string());
    }
    SetNativeControlState(WindowedOption, 1);
    SetNativeControlState(OwnNameBox, 1);
    SetNativeControlState(AnswerMarksBox, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    const int values[3] = {PreferenceValue(bytes, 0), PreferenceValue(bytes, 1), PreferenceValue(bytes, 2)};
    const std::string name = PreferenceName(bytes);
    // A short file reads 0 for every missing byte, and the name never reaches past the end
    // or over a line end.
    if (size <= 8 && values[2] != 0) __builtin_trap();
    if (size <= 4 && values[1] != 0) __builtin_trap();
    if (name.size() > (size > 12 ? size - 12 : 0)) __builtin_trap();
    if (name.find_first_of(std::string("\0\r\n", 3)) != std::string::npos) __builtin_trap();
    // The block's lines lie wholly after the name and never hold a line feed; the numbers stay
    // on unless the last "marks" line with a value the box knows says otherwise.
    const PreferenceSettings block = PreferenceBlock(bytes);
    std::size_t blockBytes = 0;
    int marks = 1;
    for (const auto& [key, value] : block) {
        blockBytes += key.size() + value.size() + 2;
        if ((key + value).find('\n') != std::string::npos) __builtin_trap();
        if (key == "marks" && (value == "0" || value == "1")) marks = value == "1";
    }
    if (!block.empty() && 12 + name.size() + 1 + blockBytes > size) __builtin_trap();

    // The window's reading of the same file.
    // A profile folder of its own for each input: libFuzzer ends without running exit handlers.
    char folder[] = "/tmp/qb-prefs-fuzz-XXXXXX";
    if (!mkdtemp(folder)) return 0;
    FakePlatformReset();
    FakeSetProfileFolder(folder);
    if (FILE* file = std::fopen(PreferencesPath().c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    OpenOptionsWindow();
    ReadPreferences();
    unlink(PreferencesPath().c_str());
    rmdir(folder);
    const int windowed = NativeControlState(WindowedOption), fullScreen = NativeControlState(FullScreenOption);
    const int mute = NativeControlState(MuteAudioBox), ownName = NativeControlState(OwnNameBox);
    if (windowed + fullScreen != 1) __builtin_trap();
    if (mute != (values[0] != 0) || windowed != (values[1] != 0) || ownName != (values[2] != 0)) __builtin_trap();
    const std::string shown = NativeControlText(NameField);
    if (shown != (ownName ? std::string() : name)) __builtin_trap();
    const int shownMarks = NativeControlState(AnswerMarksBox);
    if (shownMarks != marks) __builtin_trap();

    // What the window writes back is read as what it showed: the block only when the numbers
    // are off, and without it exactly the bytes older versions wrote.
    PreferenceSettings changed;
    if (shownMarks == 0) changed.emplace_back("marks", "0");
    const std::vector<unsigned char> written = PreferenceBytes(mute, windowed, ownName, shown, changed);
    if (written.size() != 12 + shown.size() + (changed.empty() ? 0 : 9)) __builtin_trap();
    if (PreferenceValue(written, 0) != mute || PreferenceValue(written, 1) != windowed ||
        PreferenceValue(written, 2) != ownName || PreferenceName(written) != shown ||
        PreferenceBlock(written) != changed)
        __builtin_trap();
    return 0;
}
