// SPDX-License-Identifier: GPL-3.0-or-later
// What the game and its dialog process (the options window and the message boxes, shown by
// a program of their own so that the game never loads the desktop toolkit) say to each other:
// one message at a time, each a list of whole numbers, texts and pictures, sent over a local
// socket as one frame with its length first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pictures.h"

// The requests, each answered by one message. The game's calls on its native window and
// message boxes, one for one.
enum DialogRequest {
    DialogOpenWindow = 1,  // caption, width, height -> opened (0/1)
    DialogWindowIsOpen,    // -> open (0/1)
    DialogAddControl,      // kind, x, y, width, height, text -> number
    DialogSetState,        // control, state
    DialogState,           // control -> state
    DialogSetChoices,      // control, entries
    DialogSetCaption,      // caption
    DialogSetText,         // control, text
    DialogText,            // control -> text
    DialogEnable,          // control, enabled
    DialogSetToolTip,      // control, tip
    DialogFont,            // control -> weight, italic, underline, strike-out
    DialogSetFont,         // control, weight, italic, underline, strike-out
    DialogSetPicture,      // control, picture
    DialogWaitEvent,       // -> event
    DialogCloseWindow,
    DialogFileAddress,  // absolute path -> file:// address
    DialogLaunch,       // program, arguments -> started (0/1)
    DialogMessageBox,   // title, text
    DialogOpenAddress,  // address -> opened (0/1)
};

// No frame is larger: the biggest thing sent is a picture of a few hundred kilobytes.
constexpr std::size_t MaxDialogFrame = 32u << 20;

// One message, written field by field and read back in the same order. Each field carries
// its kind, so a reader that expects another kind, or runs past the end, is told so.
class DialogMessage {
public:
    void PutInt(int value);
    void PutText(const std::string& text);
    void PutTexts(const std::vector<std::string>& texts);
    void PutPicture(const Image& picture);

    // False, leaving `value` as it was, when the next field is not of that kind or is damaged.
    bool GetInt(int& value);
    bool GetText(std::string& text);
    bool GetTexts(std::vector<std::string>& texts);
    bool GetPicture(Image& picture);

    const std::vector<unsigned char>& Bytes() const { return bytes_; }
    void SetBytes(std::vector<unsigned char> bytes);

private:
    bool Take(std::size_t count, const unsigned char*& from);
    bool TakeLength(std::uint32_t& length);
    std::vector<unsigned char> bytes_;
    std::size_t read_ = 0;
};

// The whole frame written; false when the other side has gone (never a SIGPIPE).
bool SendDialogMessage(int socket, const DialogMessage& message);

enum class DialogReceived {
    Message,  // a whole frame
    Ended,    // the other side closed the socket between frames
    Broken,   // a read failed, a frame was cut short or was too long
};
// Blocks until a whole frame has come.
DialogReceived ReceiveDialogMessage(int socket, DialogMessage& message);
