// SPDX-License-Identifier: GPL-3.0-or-later
// The game and its dialog process talk in frames of typed fields: what is written is read back
// the same, a reader expecting another kind or meeting a damaged message is told so without
// reading past the end, and a socket's frames arrive whole or are reported ended or broken.
#include "platform/dialogs/dialog_wire.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

namespace {

Image SmallPicture() {
    Image picture;
    picture.width = 2;
    picture.height = 1;
    picture.rgba = {1, 2, 3, 4, 250, 251, 252, 253};
    return picture;
}

// One field of each kind with the edges a reader could get wrong: both int limits, a text holding
// a zero byte (kept by the length-taking constructor), an empty text in a list and an empty list
// last.
DialogMessage EveryKind() {
    DialogMessage m;
    m.PutInt(INT_MIN);
    m.PutText(std::string("Zo\xC3\xAB\0b", 6));
    m.PutTexts({"", "Maths", "G\xC3\xA9ographie"});
    m.PutPicture(SmallPicture());
    m.PutInt(INT_MAX);
    m.PutTexts({});
    return m;
}

TEST(DialogWire, WhatIsWrittenIsReadBackInOrder) {
    DialogMessage m = EveryKind();
    // Reloads the message from its own bytes, so the reads below see what a receiver would.
    m.SetBytes(m.Bytes());
    int first = 0, last = 0;
    std::string text;
    // none starts with an item, so the last GetTexts shows it replaces the list rather than
    // appending to it.
    std::vector<std::string> texts, none = {"left"};
    Image picture;
    ASSERT_TRUE(m.GetInt(first));
    ASSERT_TRUE(m.GetText(text));
    ASSERT_TRUE(m.GetTexts(texts));
    ASSERT_TRUE(m.GetPicture(picture));
    ASSERT_TRUE(m.GetInt(last));
    ASSERT_TRUE(m.GetTexts(none));
    EXPECT_EQ(first, INT_MIN);
    EXPECT_EQ(last, INT_MAX);
    EXPECT_EQ(text, std::string("Zo\xC3\xAB\0b", 6));
    EXPECT_EQ(texts, (std::vector<std::string>{"", "Maths", "G\xC3\xA9ographie"}));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(picture.width, 2);
    EXPECT_EQ(picture.height, 1);
    EXPECT_EQ(picture.rgba, SmallPicture().rgba);
    EXPECT_FALSE(m.GetInt(first));  // nothing is left
}

TEST(DialogWire, AFieldOfAnotherKindIsRefusedAndLeftForTheRightReader) {
    DialogMessage m;
    m.PutInt(7);
    m.PutText("seven");
    std::string text = "unchanged";
    std::vector<std::string> texts;
    Image picture;
    // Each field carries its kind: a reader of another kind returns false, leaves its output alone
    // and does not use up the field, so GetInt below still finds 7.
    EXPECT_FALSE(m.GetText(text));
    EXPECT_FALSE(m.GetTexts(texts));
    EXPECT_FALSE(m.GetPicture(picture));
    EXPECT_EQ(text, "unchanged");
    int number = 0;
    ASSERT_TRUE(m.GetInt(number));
    EXPECT_EQ(number, 7);
    EXPECT_FALSE(m.GetInt(number));
    ASSERT_TRUE(m.GetText(text));
    EXPECT_EQ(text, "seven");
}

// Every message cut short at every length: each reader fails where its field is incomplete,
// and none reads a byte beyond what was received.
TEST(DialogWire, AMessageCutShortAnywhereIsReadOnlyAsFarAsItIsWhole) {
    const std::vector<unsigned char> whole = EveryKind().Bytes();
    // Every prefix shorter than the whole, down to none; the && chain stops at the first refused
    // read, and one must be refused for each cut.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        DialogMessage m;
        m.SetBytes(std::vector<unsigned char>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        int number = 0;
        std::string text;
        std::vector<std::string> texts;
        Image picture;
        const bool all = m.GetInt(number) && m.GetText(text) && m.GetTexts(texts) && m.GetPicture(picture) &&
                         m.GetInt(number) && m.GetTexts(texts);
        EXPECT_FALSE(all) << "cut at " << cut;
    }
}

TEST(DialogWire, DamagedCountsAndSizesAreRefused) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    // Each case opens with a kind's tag and then a count or size far beyond the bytes that follow;
    // with all three readers tried, two refuse the tag and the matching one must refuse the count.
    const Case cases[] = {
        {"a text longer than the message", {'t', 0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
        {"a list of four billion texts", {'l', 0xFF, 0xFF, 0xFF, 0xFF, 't', 0, 0, 0, 0}},
        {"a picture's bytes beyond the message", {'p', 1, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 9}},
    };
    for (const Case& c : cases) {
        DialogMessage m;
        m.SetBytes(c.bytes);
        std::string text;
        std::vector<std::string> texts;
        Image picture;
        EXPECT_FALSE(m.GetText(text) || m.GetTexts(texts) || m.GetPicture(picture)) << c.what;
    }
    // A whole field whose picture size does not match its bytes is no picture.
    DialogMessage m;
    // Width 3 by height 1 needs 12 bytes but the field holds 4: the whole field is read, yet the
    // picture comes out empty, cleared from the one it started as.
    m.SetBytes({'p', 3, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 1, 2, 3, 4});
    Image picture = SmallPicture();
    ASSERT_TRUE(m.GetPicture(picture));
    EXPECT_EQ(picture.width, 0);
    EXPECT_TRUE(picture.rgba.empty());
}

// A connected pair of Unix stream sockets; an end set to -1 is already closed and skipped by the
// destructor, so none is closed twice.
struct SocketPair {
    int ends[2] = {-1, -1};
    SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
    ~SocketPair() {
        for (int end : ends)
            if (end >= 0) close(end);
    }
    void CloseWriter() {
        close(ends[0]);
        ends[0] = -1;
    }
};

TEST(DialogWire, FramesArriveWholeAndAnEndIsToldFromABreak) {
    {
        SocketPair pair;
        DialogMessage one, two;
        one.PutText("first");
        two.PutInt(2);
        // Both frames go out before any read, so the receiver must split them by their own
        // lengths; once the writer closes, the stream after the last whole frame reads as Ended.
        ASSERT_TRUE(SendDialogMessage(pair.ends[0], one));
        ASSERT_TRUE(SendDialogMessage(pair.ends[0], two));
        pair.CloseWriter();
        DialogMessage got;
        std::string text;
        int number = 0;
        ASSERT_EQ(ReceiveDialogMessage(pair.ends[1], got), DialogReceived::Message);
        ASSERT_TRUE(got.GetText(text));
        EXPECT_EQ(text, "first");
        ASSERT_EQ(ReceiveDialogMessage(pair.ends[1], got), DialogReceived::Message);
        ASSERT_TRUE(got.GetInt(number));
        EXPECT_EQ(number, 2);
        EXPECT_EQ(ReceiveDialogMessage(pair.ends[1], got), DialogReceived::Ended);
    }
    struct Case {
        const char* what;
        std::vector<unsigned char> sent;
    };
    // A stream that stops inside a length or inside a body, or that states a length above the
    // receiver's limit, reads as Broken rather than Ended.
    const Case broken[] = {
        {"a length cut short", {5, 0}},
        {"a body cut short", {5, 0, 0, 0, 'i', 1}},
        {"a frame longer than any the game sends", {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : broken) {
        SocketPair pair;
        // Written straight to the socket, not through SendDialogMessage, so the damage arrives as
        // is.
        ASSERT_EQ(write(pair.ends[0], c.sent.data(), c.sent.size()), static_cast<ssize_t>(c.sent.size()));
        pair.CloseWriter();
        DialogMessage got;
        EXPECT_EQ(ReceiveDialogMessage(pair.ends[1], got), DialogReceived::Broken) << c.what;
    }
    // Sending to a side that has gone fails rather than ending the program with SIGPIPE.
    SocketPair gone;
    // Closing the reading end leaves the write below with no one to read it.
    close(gone.ends[1]);
    gone.ends[1] = -1;
    DialogMessage m;
    m.PutInt(1);
    EXPECT_FALSE(SendDialogMessage(gone.ends[0], m));
}

}  // namespace
