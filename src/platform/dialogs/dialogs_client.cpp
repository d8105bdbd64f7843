// SPDX-License-Identifier: GPL-3.0-or-later
// The game's side of its dialog process: every call on the options window and every message
// box is passed to quillbrook-dialogs, started when first needed and ended as soon as the
// window closes or the box is answered. The desktop toolkit, its themes, icons and fonts are
// loaded there and leave with it, rather than staying in the game for as long as it plays.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_wire.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/native_window.h"
#include "platform/stop_signals.h"
#include "platform/translation.h"

extern char** environ;

#ifndef QB_DIALOGS_FROM_PROGRAM
#define QB_DIALOGS_FROM_PROGRAM "../lib/quillbrook/quillbrook-dialogs"
#endif

namespace {

pid_t Helper = -1;
int Socket = -1;
bool WindowOpen = false;  // the last the helper said; false whenever no helper runs

// Installed, the dialog program lies in its own folder, found from the game's; in a build,
// where the build put it.
std::string HelperProgram() {
#ifdef QB_BUILD_DIALOGS
    return CompanionProgram(QB_DIALOGS_FROM_PROGRAM, QB_BUILD_DIALOGS);
#else
    return CompanionProgram(QB_DIALOGS_FROM_PROGRAM, "");
#endif
}

void EndHelper(bool now) {
    if (Socket >= 0) close(Socket);
    Socket = -1;
    WindowOpen = false;
    if (Helper <= 0) return;
    if (now) kill(Helper, SIGKILL);
    // Without its socket the helper ends by itself within moments; one that does not is ended.
    for (int i = 0; i < 300; ++i) {
        if (waitpid(Helper, nullptr, WNOHANG) != 0) {
            Helper = -1;
            return;
        }
        usleep(10000);
    }
    kill(Helper, SIGKILL);
    waitpid(Helper, nullptr, 0);
    Helper = -1;
}

// Only standard error is left to say it: the boxes are the missing program's to show.
void SayHelperMissing() {
    std::fprintf(stderr, "%s\n",
                 _("Quillbrook Rizizer: the program that shows its windows (quillbrook-dialogs) is missing or "
                   "cannot be started. Please reinstall the game."));
}

bool StartHelper() {
    if (Socket >= 0) return true;
    const std::string program = HelperProgram();
    if (program.empty()) {
        SayHelperMissing();
        return false;
    }
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 3);  // the copy keeps no close-on-exec
    // The helper starts with the usual reactions to signals, none blocked, whatever the game has set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t reset;
    sigemptyset(&reset);
    sigaddset(&reset, SIGTERM);
    sigaddset(&reset, SIGINT);
    sigaddset(&reset, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &reset);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string serve = "--serve", descriptor = "3";
    char* argv[] = {const_cast<char*>(program.c_str()), serve.data(), descriptor.data(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        SayHelperMissing();
        return false;
    }
    Helper = pid;
    Socket = ends[0];
    return true;
}

// One request and its answer. While the answer is awaited (the user may take their time), a
// stop signal is passed on: the helper then answers as if the window's close box was used. A
// helper that has gone, or answers nothing sensible, is ended; the call then fails.
bool Ask(DialogMessage& request, DialogMessage& reply) {
    if (!StartHelper()) return false;
    if (!SendDialogMessage(Socket, request)) {
        EndHelper(true);
        return false;
    }
    bool passedOn = false;
    int waitedAfterStop = 0;
    for (;;) {
        pollfd watch{Socket, POLLIN, 0};
        const int ready = poll(&watch, 1, 100);
        if (ready < 0 && errno != EINTR) break;
        if (ready > 0) {
            if (ReceiveDialogMessage(Socket, reply) == DialogReceived::Message) return true;
            break;
        }
        if (StopRequested()) {
            if (!passedOn) kill(Helper, SIGTERM);
            passedOn = true;
            if (++waitedAfterStop > 50) break;  // five seconds: it does not answer
        }
    }
    EndHelper(true);
    return false;
}

// A request that starts with its kind; `reply` is read by the caller.
DialogMessage Request(DialogRequest kind) {
    DialogMessage message;
    message.PutInt(kind);
    return message;
}

// Asks only while a window is open: the calls on its controls do nothing without one.
bool AskWindow(DialogMessage& request, DialogMessage& reply) {
    if (!WindowOpen) return false;
    return Ask(request, reply);
}

int AskInt(DialogMessage& request, int otherwise) {
    DialogMessage reply;
    int value = otherwise;
    if (AskWindow(request, reply)) reply.GetInt(value);
    return value;
}

// The helper as it was before a one-off request (a message box, the browser) needed it.
void EndUnlessWindowOpen() {
    if (!WindowOpen) EndHelper(false);
}

}  // namespace

bool OpenNativeWindow(const std::string& caption, int clientWidth, int clientHeight) {
    CloseNativeWindow();
    DialogMessage request = Request(DialogOpenWindow), reply;
    request.PutText(caption);
    request.PutInt(clientWidth);
    request.PutInt(clientHeight);
    int opened = 0;
    if (Ask(request, reply)) reply.GetInt(opened);
    WindowOpen = opened == 1;
    if (!WindowOpen) {
        if (Socket >= 0)  // Someone who started the game from a terminal without a desktop learns why nothing opens.
            std::fprintf(stderr, "%s\n", _("Quillbrook Rizizer: no display to open the options window on."));
        EndHelper(false);
    }
    return WindowOpen;
}

bool NativeWindowIsOpen() {
    DialogMessage request = Request(DialogWindowIsOpen);
    WindowOpen = AskInt(request, 0) == 1;
    return WindowOpen;
}

int AddNativeControl(NativeControlKind kind, int x, int y, int width, int height, const std::string& text) {
    DialogMessage request = Request(DialogAddControl);
    request.PutInt(kind);
    request.PutInt(x);
    request.PutInt(y);
    request.PutInt(width);
    request.PutInt(height);
    request.PutText(text);
    return AskInt(request, -1);
}

void SetNativeControlState(int control, int state) {
    DialogMessage request = Request(DialogSetState), reply;
    request.PutInt(control);
    request.PutInt(state);
    AskWindow(request, reply);
}

int NativeControlState(int control) {
    DialogMessage request = Request(DialogState);
    request.PutInt(control);
    return AskInt(request, 0);
}

void SetNativeControlText(int control, const std::string& text) {
    DialogMessage request = Request(DialogSetText), reply;
    request.PutInt(control);
    request.PutText(text);
    AskWindow(request, reply);
}

std::string NativeControlText(int control) {
    DialogMessage request = Request(DialogText), reply;
    request.PutInt(control);
    std::string text;
    if (AskWindow(request, reply)) reply.GetText(text);
    return text;
}

void EnableNativeControl(int control, bool enabled) {
    DialogMessage request = Request(DialogEnable), reply;
    request.PutInt(control);
    request.PutInt(enabled ? 1 : 0);
    AskWindow(request, reply);
}

void SetNativeToolTip(int control, const std::string& tip) {
    DialogMessage request = Request(DialogSetToolTip), reply;
    request.PutInt(control);
    request.PutText(tip);
    AskWindow(request, reply);
}

NativeFont NativeControlFont(int control) {
    DialogMessage request = Request(DialogFont), reply;
    request.PutInt(control);
    NativeFont font;
    int weight = 0, italic = 0, underline = 0, strikeOut = 0;
    if (AskWindow(request, reply) && reply.GetInt(weight) && reply.GetInt(italic) && reply.GetInt(underline) &&
        reply.GetInt(strikeOut)) {
        font.weight = weight;
        font.italic = italic != 0;
        font.underline = underline != 0;
        font.strikeOut = strikeOut != 0;
    }
    return font;
}

void SetNativeControlFont(int control, const NativeFont& font) {
    DialogMessage request = Request(DialogSetFont), reply;
    request.PutInt(control);
    request.PutInt(font.weight);
    request.PutInt(font.italic ? 1 : 0);
    request.PutInt(font.underline ? 1 : 0);
    request.PutInt(font.strikeOut ? 1 : 0);
    AskWindow(request, reply);
}

void SetNativeControlPicture(int control, const Image& picture) {
    DialogMessage request = Request(DialogSetPicture), reply;
    request.PutInt(control);
    request.PutPicture(picture);
    AskWindow(request, reply);
}

void SetNativeChoices(int control, const std::vector<std::string>& entries) {
    DialogMessage request = Request(DialogSetChoices), reply;
    request.PutInt(control);
    request.PutTexts(entries);
    AskWindow(request, reply);
}

void SetNativeWindowCaption(const std::string& caption) {
    DialogMessage request = Request(DialogSetCaption), reply;
    request.PutText(caption);
    AskWindow(request, reply);
}

int WaitNativeEvent() {
    DialogMessage request = Request(DialogWaitEvent);
    return AskInt(request, NativeCloseEvent);
}

void CloseNativeWindow() {
    if (WindowOpen) {
        DialogMessage request = Request(DialogCloseWindow), reply;
        Ask(request, reply);
    }
    EndHelper(false);
}

std::string LocalFileAddress(const std::string& path) {
    if (!IsFile(path)) return std::string();
    // The helper may have started in another folder: it is given the whole path.
    std::string whole = path;
    if (whole.empty() || whole[0] != '/') {
        char folder[PATH_MAX];
        if (!getcwd(folder, sizeof folder)) return std::string();
        whole = std::string(folder) + "/" + path;
    }
    DialogMessage request = Request(DialogFileAddress), reply;
    request.PutText(whole);
    std::string address;
    if (Ask(request, reply)) reply.GetText(address);
    EndUnlessWindowOpen();
    return address;
}

bool LaunchNativeProgram(const std::string& program, const std::vector<std::string>& arguments) {
    DialogMessage request = Request(DialogLaunch), reply;
    request.PutText(program);
    request.PutTexts(arguments);
    int started = 0;
    if (Ask(request, reply)) reply.GetInt(started);
    EndUnlessWindowOpen();
    return started == 1;
}

void ShowMessageBox(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    DialogMessage request = Request(DialogMessageBox), reply;
    request.PutText(title);
    request.PutText(text);
    Ask(request, reply);
    EndUnlessWindowOpen();
}

bool OpenWebAddress(const std::string& address) {
    DialogMessage request = Request(DialogOpenAddress), reply;
    request.PutText(address);
    int opened = 0;
    if (Ask(request, reply)) reply.GetInt(opened);
    EndUnlessWindowOpen();
    return opened == 1;
}

// $HOME, or without one the home the password database gives the user.
std::string ProfileFolder() { return HomeFolder(); }
