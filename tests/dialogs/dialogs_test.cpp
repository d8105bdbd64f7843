// SPDX-License-Identifier: GPL-3.0-or-later
// The game's side of the dialog program, talking to the real quillbrook-dialogs where no
// display can be opened: every call fails as the window's absence asks, nothing waits for a
// user, and the program ends when it is no longer needed. The dialog program itself stops
// talking, without harm, to anything that is not a whole request of the game's.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_wire.h"
#include "platform/messages.h"
#include "platform/native_window.h"

extern char** environ;

namespace {

// No child of this test is left running.
bool NoChildLeft() {
    errno = 0;
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

class DialogsWithoutDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
};

TEST_F(DialogsWithoutDisplay, TheWindowDoesNotOpenAndItsCallsDoNothing) {
    EXPECT_FALSE(OpenNativeWindow("Options", 520, 300));
    EXPECT_FALSE(NativeWindowIsOpen());
    EXPECT_EQ(AddNativeControl(NativeCheckBox, 0, 0, 10, 10, "Mute"), -1);
    EXPECT_EQ(NativeControlState(0), 0);
    EXPECT_EQ(NativeControlText(0), "");
    EXPECT_EQ(WaitNativeEvent(), NativeCloseEvent);
    CloseNativeWindow();
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(DialogsWithoutDisplay, AMessageBoxReturnsAtOnceAndLeavesNoProgramBehind) {
    ShowMessageBox("Error", "Failed to read QBA.ini");
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(DialogsWithoutDisplay, LocalFilesGetTheirWholeAddress) {
    const std::string name = "dialogs test page.html";
    std::ofstream(name) << "<p>subjects</p>";
    const std::string address = LocalFileAddress(name);
    EXPECT_EQ(address.rfind("file:///", 0), 0u) << address;
    EXPECT_NE(address.find("/dialogs%20test%20page.html"), std::string::npos) << address;
    std::remove(name.c_str());
    EXPECT_EQ(LocalFileAddress(name), "");
    EXPECT_TRUE(NoChildLeft());
}

// The dialog program started as the game starts it, with the test holding the other end.
struct DialogProgram {
    pid_t pid = -1;
    int socket = -1;
    DialogProgram() {
        int ends[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
        char program[] = QB_DIALOGS_PROGRAM;
        char serve[] = "--serve", three[] = "3";
        char* argv[] = {program, serve, three, nullptr};
        EXPECT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        socket = ends[0];
    }
    // How the program ended: its exit status, or -1 when it did not exit by itself.
    int End() {
        close(socket);
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
};

TEST_F(DialogsWithoutDisplay, TheDialogProgramAnswersAWholeRequest) {
    DialogProgram program;
    DialogMessage request, reply;
    request.PutInt(DialogOpenWindow);
    request.PutText("Options");
    request.PutInt(520);
    request.PutInt(300);
    ASSERT_TRUE(SendDialogMessage(program.socket, request));
    ASSERT_EQ(ReceiveDialogMessage(program.socket, reply), DialogReceived::Message);
    int opened = -1;
    ASSERT_TRUE(reply.GetInt(opened));
    EXPECT_EQ(opened, 0);  // no display
    EXPECT_EQ(program.End(), 0);
}

TEST_F(DialogsWithoutDisplay, TheDialogProgramStopsTalkingToAnythingElse) {
    struct Case {
        const char* what;
        std::vector<unsigned char> frame;  // sent as it stands, length and all
    };
    const Case cases[] = {
        {"an unknown request", {5, 0, 0, 0, 'i', 99, 0, 0, 0}},
        {"a request without its fields", {5, 0, 0, 0, 'i', DialogSetText, 0, 0, 0}},
        {"a control of no known kind", {30,  0,   0,   0,   'i', DialogAddControl,
                                        0,   0,   0,   'i', 77,  0,
                                        0,   0,   'i', 0,   0,   0,
                                        0,   'i', 0,   0,   0,   0,
                                        'i', 1,   0,   0,   0,   'i',
                                        1,   0,   0,   0}},
        {"a frame cut short", {9, 0, 0, 0, 'i'}},
        {"no kind at all", {4, 0, 0, 0, 't', 0, 0, 0}},
    };
    for (const Case& c : cases) {
        DialogProgram program;
        ASSERT_EQ(write(program.socket, c.frame.data(), c.frame.size()), static_cast<ssize_t>(c.frame.size()));
        shutdown(program.socket, SHUT_WR);
        DialogMessage reply;
        EXPECT_EQ(ReceiveDialogMessage(program.socket, reply), DialogReceived::Ended) << c.what;
        EXPECT_EQ(program.End(), 0) << c.what;
    }
}

}  // namespace
