// SPDX-License-Identifier: GPL-3.0-or-later
// The native window, held in memory. Clicks behave as on screen: a check box toggles, an
// option button selects itself and deselects the others, disabled controls ignore the user.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>

#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_reset.h"
#include "platform/pictures.h"

namespace {
// One scripted user action; entry is used only by Choose steps and text only by Type steps.
struct ScriptStep {
    enum Kind { Click, Type, Choose, Close, ProgramEnds } kind = Click;
    int control = 0;
    std::string text;
    int entry = 0;
};

// WaitNativeEvent takes steps from the front; ScriptRanOut records that it found the script empty
// while a window waited.
std::deque<ScriptStep> Script;
bool ScriptRanOut = false;
bool FailOpen = false;
// Open is the current window; Shown stays true after it closes, until the reset.
bool Open = false;
bool Shown = false;
std::string Caption;
int Width = 0, Height = 0;
// A control's id is its index here; the list survives CloseNativeWindow so tests can read the last
// window.
std::vector<FakeControl> Controls;
std::vector<FakeLaunch> Launches;
bool FailLaunches = false;
std::function<void()> LaunchWork;

// Null when no window is open or the id is out of range, so setters then do nothing and getters
// answer defaults.
FakeControl* Find(int control) {
    if (!Open || control < 0 || control >= static_cast<int>(Controls.size())) return nullptr;
    return &Controls[static_cast<std::size_t>(control)];
}

// Only these three kinds produce click events; clicks on the other kinds are taken from the script
// and lost.
bool ReportsClicks(NativeControlKind kind) {
    return kind == NativeOptionButton || kind == NativeCheckBox || kind == NativePushButton;
}
}  // namespace

void ResetFakeNativeWindow() {
    Script.clear();
    ScriptRanOut = false;
    FailOpen = false;
    Open = false;
    Shown = false;
    Caption.clear();
    Width = Height = 0;
    Controls.clear();
    Launches.clear();
    FailLaunches = false;
    LaunchWork = nullptr;
}

void FakeClickControl(int control) { Script.push_back({ScriptStep::Click, control, {}}); }
void FakeTypeText(int control, const std::string& text) { Script.push_back({ScriptStep::Type, control, text}); }
void FakeChooseEntry(int control, int entry) {
    ScriptStep step{ScriptStep::Choose, control, {}};
    step.entry = entry;
    Script.push_back(step);
}
void FakeUseCloseBox() { Script.push_back({ScriptStep::Close, 0, {}}); }
bool FakeNativeScriptRanOut() { return ScriptRanOut; }
void FakeFailNativeWindow(bool fail) { FailOpen = fail; }
bool FakeNativeWindowShown() { return Shown; }
std::string FakeNativeWindowCaption() { return Caption; }
int FakeNativeWindowWidth() { return Width; }
int FakeNativeWindowHeight() { return Height; }
const std::vector<FakeControl>& FakeNativeControls() { return Controls; }

// Open is cleared first, so a failed open leaves no window open but keeps the previous controls; a
// successful one clears them and ids restart at 0.
bool OpenNativeWindow(const std::string& caption, int clientWidth, int clientHeight) {
    Open = false;
    if (FailOpen) return false;
    Open = Shown = true;
    Caption = caption;
    Width = clientWidth;
    Height = clientHeight;
    Controls.clear();
    return true;
}

bool NativeWindowIsOpen() { return Open; }

// Answers -1 without a window; otherwise the new control's index.
int AddNativeControl(NativeControlKind kind, int x, int y, int width, int height, const std::string& text) {
    if (!Open) return -1;
    FakeControl control;
    control.kind = kind;
    control.x = x;
    control.y = y;
    control.width = width;
    control.height = height;
    control.text = text;
    if (kind == NativeChoiceList) control.state = -1;   // nothing chosen until it has entries
    Controls.push_back(control);
    return static_cast<int>(Controls.size()) - 1;
}

void SetNativeControlState(int control, int state) {
    FakeControl* c = Find(control);
    if (!c) return;
    // A choice list keeps only an index it has, else -1: with 3 entries, state 5 gives -1; every
    // other kind collapses to 0 or 1, so 7 gives 1.
    if (c->kind == NativeChoiceList) c->state = state >= 0 && state < static_cast<int>(c->choices.size()) ? state : -1;
    else c->state = state != 0 ? 1 : 0;
}

// Unknown ids answer 0, the same as unchecked.
int NativeControlState(int control) {
    const FakeControl* c = Find(control);
    return c ? c->state : 0;
}

void SetNativeControlText(int control, const std::string& text) {
    if (FakeControl* c = Find(control)) c->text = text;
}

std::string NativeControlText(int control) {
    const FakeControl* c = Find(control);
    return c ? c->text : std::string();
}

void EnableNativeControl(int control, bool enabled) {
    if (FakeControl* c = Find(control)) c->enabled = enabled;
}

void SetNativeToolTip(int control, const std::string& tip) {
    if (FakeControl* c = Find(control)) c->toolTip = tip;
}

NativeFont NativeControlFont(int control) {
    const FakeControl* c = Find(control);
    return c ? c->font : NativeFont();
}

void SetNativeControlFont(int control, const NativeFont& font) {
    if (FakeControl* c = Find(control)) c->font = font;
}

void SetNativeChoices(int control, const std::vector<std::string>& entries) {
    FakeControl* c = Find(control);
    if (!c || c->kind != NativeChoiceList) return;
    c->choices = entries;
    // A shorter list drops a choice past its end: state 4 with 3 new entries becomes -1.
    if (c->state >= static_cast<int>(entries.size())) c->state = -1;
}

void SetNativeWindowCaption(const std::string& caption) {
    // The caption changes only while a window is open.
    if (Open) Caption = caption;
}

void SetNativeControlPicture(int control, const Image& picture) {
    if (FakeControl* c = Find(control)) {
        // Only the picture's size is kept, for tests to check.
        c->pictureWidth = picture.width;
        c->pictureHeight = picture.height;
    }
}

// Steps that cause no event are used up and the next one is taken; returns the control id of the
// first event, or the close event when the script runs out or the window is closed.
int WaitNativeEvent() {
    while (Open) {
        if (Script.empty()) {
            ScriptRanOut = true;
            return NativeCloseEvent;
        }
        ScriptStep step = Script.front();
        Script.pop_front();
        // Close and program-end steps are answered before any control lookup, so they need no
        // control.
        if (step.kind == ScriptStep::Close) return NativeCloseEvent;
        if (step.kind == ScriptStep::ProgramEnds) return NativeProgramEndedEvent;
        FakeControl* c = Find(step.control);
        // A step for an unknown or disabled control is lost, as on screen.
        if (!c || !c->enabled) continue;
        if (step.kind == ScriptStep::Type) {
            // Typing never raises an event, and typing into anything but a text field is simply
            // dropped.
            if (c->kind == NativeTextField) c->text += step.text;
            continue;
        }
        if (step.kind == ScriptStep::Choose) {
            // Choosing the entry already chosen, or one out of range, is lost without an event.
            if (c->kind != NativeChoiceList || step.entry == c->state || step.entry < 0 ||
                step.entry >= static_cast<int>(c->choices.size()))
                continue;
            c->state = step.entry;
            return step.control;
        }
        if (!ReportsClicks(c->kind)) continue;
        // A check box flips between 0 and 1.
        if (c->kind == NativeCheckBox) c->state = 1 - c->state;
        if (c->kind == NativeOptionButton) {
            // Every option button of the window is cleared, not one group, then the clicked one is
            // set; clicking the selected one still raises an event.
            for (FakeControl& other : Controls)
                if (other.kind == NativeOptionButton) other.state = 0;
            c->state = 1;
        }
        return step.control;
    }
    return NativeCloseEvent;
}

void CloseNativeWindow() { Open = false; }

std::string LocalFileAddress(const std::string& path) {
    std::error_code error;
    // Anything but an existing regular file, or a failed path lookup, gives an empty address.
    if (!std::filesystem::is_regular_file(path, error)) return std::string();
    std::filesystem::path full = std::filesystem::absolute(path, error);
    if (error) return std::string();
    // Escaped as the real service does, so that a folder with a blank still gives one address.
    std::string address = "file://";
    // Each byte outside letters, digits and "/-._~" becomes %XX in upper-case hex: a blank gives
    // %20. The c != 0 test is needed because strchr finds the string's terminating zero.
    for (unsigned char c : full.lexically_normal().string()) {
        if (std::isalnum(c) || (c != 0 && std::strchr("/-._~", c))) {
            address += static_cast<char>(c);
        } else {
            // Room for "%XX" and the terminating zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address;
}

const std::vector<FakeLaunch>& FakeLaunchedPrograms() { return Launches; }
void FakeFailLaunches(bool fail) { FailLaunches = fail; }
void FakeLaunchedProgramDoes(std::function<void()> work) { LaunchWork = std::move(work); }
// The end goes into the same script as the clicks, so it arrives in order with them.
void FakeEndLaunchedProgram() { Script.push_back({ScriptStep::ProgramEnds, 0, {}}); }

bool LaunchNativeProgram(const std::string& program, const std::vector<std::string>& arguments) {
    // A failing launch records nothing and runs no work.
    if (FailLaunches) return false;
    Launches.push_back({program, arguments});
    // The scripted work runs inside the call, before the launch reports success.
    if (LaunchWork) LaunchWork();
    return true;
}
