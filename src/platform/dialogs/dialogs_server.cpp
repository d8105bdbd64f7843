// SPDX-License-Identifier: GPL-3.0-or-later
// quillbrook-dialogs: the game's options window and message boxes, on the desktop's toolkit,
// in a process of their own. The game starts it with one end of a socket as descriptor 3 and
// asks for one thing at a time; it ends when the game closes the socket or ends itself, and
// with it everything the toolkit loaded.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_wire.h"
#include "platform/gtk/gtk_session.h"
#include "platform/native_window.h"
#include "platform/stop_signals.h"

namespace {

// One request carried out; false when the request is not one this program knows or is damaged.
bool Serve(DialogMessage& request, DialogMessage& reply) {
    int kind = 0, control = 0, a = 0, b = 0, c = 0, d = 0;
    std::string text, other;
    if (!request.GetInt(kind)) return false;
    switch (kind) {
        case DialogOpenWindow:
            if (!request.GetText(text) || !request.GetInt(a) || !request.GetInt(b)) return false;
            reply.PutInt(OpenNativeWindow(text, a, b) ? 1 : 0);
            return true;
        case DialogWindowIsOpen:
            reply.PutInt(NativeWindowIsOpen() ? 1 : 0);
            return true;
        case DialogAddControl: {
            int x = 0, y = 0;
            if (!request.GetInt(a) || !request.GetInt(x) || !request.GetInt(y) || !request.GetInt(b) ||
                !request.GetInt(c) || !request.GetText(text))
                return false;
            if (a < NativePicture || a > NativeChoiceList) return false;
            reply.PutInt(AddNativeControl(static_cast<NativeControlKind>(a), x, y, b, c, text));
            return true;
        }
        case DialogSetState:
            if (!request.GetInt(control) || !request.GetInt(a)) return false;
            SetNativeControlState(control, a);
            return true;
        case DialogState:
            if (!request.GetInt(control)) return false;
            reply.PutInt(NativeControlState(control));
            return true;
        case DialogSetChoices: {
            std::vector<std::string> entries;
            if (!request.GetInt(control) || !request.GetTexts(entries)) return false;
            SetNativeChoices(control, entries);
            return true;
        }
        case DialogSetCaption:
            if (!request.GetText(text)) return false;
            SetNativeWindowCaption(text);
            return true;
        case DialogSetText:
            if (!request.GetInt(control) || !request.GetText(text)) return false;
            SetNativeControlText(control, text);
            return true;
        case DialogText:
            if (!request.GetInt(control)) return false;
            reply.PutText(NativeControlText(control));
            return true;
        case DialogEnable:
            if (!request.GetInt(control) || !request.GetInt(a)) return false;
            EnableNativeControl(control, a != 0);
            return true;
        case DialogSetToolTip:
            if (!request.GetInt(control) || !request.GetText(text)) return false;
            SetNativeToolTip(control, text);
            return true;
        case DialogFont: {
            if (!request.GetInt(control)) return false;
            const NativeFont font = NativeControlFont(control);
            reply.PutInt(font.weight);
            reply.PutInt(font.italic ? 1 : 0);
            reply.PutInt(font.underline ? 1 : 0);
            reply.PutInt(font.strikeOut ? 1 : 0);
            return true;
        }
        case DialogSetFont: {
            if (!request.GetInt(control) || !request.GetInt(a) || !request.GetInt(b) || !request.GetInt(c) ||
                !request.GetInt(d))
                return false;
            NativeFont font;
            font.weight = a;
            font.italic = b != 0;
            font.underline = c != 0;
            font.strikeOut = d != 0;
            SetNativeControlFont(control, font);
            return true;
        }
        case DialogSetPicture: {
            Image picture;
            if (!request.GetInt(control) || !request.GetPicture(picture)) return false;
            SetNativeControlPicture(control, picture);
            return true;
        }
        case DialogWaitEvent:
            reply.PutInt(WaitNativeEvent());
            return true;
        case DialogCloseWindow:
            CloseNativeWindow();
            return true;
        case DialogFileAddress:
            if (!request.GetText(text)) return false;
            reply.PutText(LocalFileAddress(text));
            return true;
        case DialogLaunch: {
            std::vector<std::string> arguments;
            if (!request.GetText(text) || !request.GetTexts(arguments)) return false;
            reply.PutInt(LaunchNativeProgram(text, arguments) ? 1 : 0);
            return true;
        }
        case DialogMessageBox:
            if (!request.GetText(text) || !request.GetText(other)) return false;
            ShowGtkMessageBox(text, other);
            return true;
        case DialogOpenAddress:
            if (!request.GetText(text)) return false;
            reply.PutInt(OpenAddressInBrowser(text) ? 1 : 0);
            return true;
        default:
            return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--serve") != 0 || std::strcmp(argv[2], "3") != 0) {
        std::fputs("quillbrook-dialogs shows Quillbrook Rizizer's options window and messages; the game starts it.\n",
                   stderr);
        return 2;
    }
    const pid_t game = getppid();
    // Ends with the game, however the game ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != game) return 0;
    std::signal(SIGPIPE, SIG_IGN);
    // A stop signal ends the wait for the user's click as the close box does; the game, which
    // gets the same signal or passes it on, then closes the window.
    CatchStopSignals();
    const int socket = 3;
    for (;;) {
        DialogMessage request, reply;
        if (ReceiveDialogMessage(socket, request) != DialogReceived::Message) break;
        if (!Serve(request, reply)) break;  // not a request of the game's: talk no further
        if (!SendDialogMessage(socket, reply)) break;
    }
    CloseNativeWindow();
    return 0;
}
