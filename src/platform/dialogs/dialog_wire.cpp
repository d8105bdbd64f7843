// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/dialog_wire.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

enum FieldKind : unsigned char { IntField = 'i', TextField = 't', TextsField = 'l', PictureField = 'p' };

// Writes the word low byte first, whatever the host's byte order: 0x01020304 goes out as 04 03 02
// 01.
void PutWord(std::vector<unsigned char>& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(word >> shift));
}

std::uint32_t ReadWord(const unsigned char* from) {
    return static_cast<std::uint32_t>(from[0]) | static_cast<std::uint32_t>(from[1]) << 8 |
           static_cast<std::uint32_t>(from[2]) << 16 | static_cast<std::uint32_t>(from[3]) << 24;
}

// Reads exactly `count` bytes; false at the end of the stream or on an error.
bool ReadAll(int socket, unsigned char* into, std::size_t count, bool& nothingRead) {
    // Stays true only when the stream ends or fails before this call gets any byte, so the caller
    // can tell a close between frames from a frame cut short.
    nothingRead = true;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = recv(socket, into + done, count - done, 0);
        if (got < 0 && errno == EINTR) continue;
        // A zero from recv is the end of the stream.
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
        nothingRead = false;
    }
    return true;
}

}  // namespace

// Five bytes: the kind byte, then the value as an unsigned word; GetInt casts it back, so negative
// numbers come through unchanged.
void DialogMessage::PutInt(int value) {
    bytes_.push_back(IntField);
    PutWord(bytes_, static_cast<std::uint32_t>(value));
}

// No terminator is written, so a text may hold zero bytes: "ab" takes seven bytes, 't', 02 00 00
// 00, 'a', 'b'.
void DialogMessage::PutText(const std::string& text) {
    bytes_.push_back(TextField);
    PutWord(bytes_, static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// Each entry is a whole text field with its own kind byte, which GetTexts checks again through
// GetText.
void DialogMessage::PutTexts(const std::vector<std::string>& texts) {
    bytes_.push_back(TextsField);
    PutWord(bytes_, static_cast<std::uint32_t>(texts.size()));
    for (const std::string& text : texts) PutText(text);
}

// The byte count is sent as the picture holds it; only the reader checks it against width and
// height.
void DialogMessage::PutPicture(const Image& picture) {
    bytes_.push_back(PictureField);
    PutWord(bytes_, static_cast<std::uint32_t>(picture.width));
    PutWord(bytes_, static_cast<std::uint32_t>(picture.height));
    PutWord(bytes_, static_cast<std::uint32_t>(picture.rgba.size()));
    bytes_.insert(bytes_.end(), picture.rgba.begin(), picture.rgba.end());
}

void DialogMessage::SetBytes(std::vector<unsigned char> bytes) {
    bytes_ = std::move(bytes);
    // Reading starts again at the first field of the new bytes.
    read_ = 0;
}

bool DialogMessage::Take(std::size_t count, const unsigned char*& from) {
    // Written as a subtraction so a huge count cannot overflow; read_ never passes the end, so it
    // cannot wrap.
    if (count > bytes_.size() - read_) return false;
    from = bytes_.data() + read_;
    read_ += count;
    return true;
}

bool DialogMessage::TakeLength(std::uint32_t& length) {
    const unsigned char* from = nullptr;
    if (!Take(4, from)) return false;
    length = ReadWord(from);
    return true;
}

bool DialogMessage::GetInt(int& value) {
    const std::size_t start = read_;
    const unsigned char* from = nullptr;
    if (!Take(5, from) || from[0] != IntField) {
        // Rewinding leaves the field unread, so the caller may try another kind on it.
        read_ = start;
        return false;
    }
    value = static_cast<int>(ReadWord(from + 1));
    return true;
}

bool DialogMessage::GetText(std::string& text) {
    const std::size_t start = read_;
    const unsigned char* kind = nullptr;
    const unsigned char* from = nullptr;
    std::uint32_t length = 0;
    // Each Take moves read_ forward, and a failure at any step rewinds to the kind byte.
    if (!Take(1, kind) || kind[0] != TextField || !TakeLength(length) || !Take(length, from)) {
        read_ = start;
        return false;
    }
    text.assign(reinterpret_cast<const char*>(from), length);
    return true;
}

bool DialogMessage::GetTexts(std::vector<std::string>& texts) {
    const std::size_t start = read_;
    const unsigned char* kind = nullptr;
    std::uint32_t count = 0;
    if (!Take(1, kind) || kind[0] != TextsField || !TakeLength(count)) {
        read_ = start;
        return false;
    }
    // Entries are gathered apart so that `texts` is left as it was when a later entry fails.
    std::vector<std::string> read;
    // Each entry takes at least five bytes: a damaged count cannot make this loop run long.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string text;
        if (!GetText(text)) {
            // One damaged entry rewinds the whole list field, not just that entry.
            read_ = start;
            return false;
        }
        read.push_back(std::move(text));
    }
    texts = std::move(read);
    return true;
}

bool DialogMessage::GetPicture(Image& picture) {
    const std::size_t start = read_;
    const unsigned char* kind = nullptr;
    const unsigned char* from = nullptr;
    std::uint32_t width = 0, height = 0, size = 0;
    // The pixel bytes are taken before they are checked, so a picture that does not add up still
    // uses up its field and the next field can be read.
    if (!Take(1, kind) || kind[0] != PictureField || !TakeLength(width) || !TakeLength(height) || !TakeLength(size) ||
        !Take(size, from)) {
        read_ = start;
        return false;
    }
    // A picture whose bytes do not match its size is sent as no picture at all.
    const bool whole = width > 0 && height > 0 && width <= 65536 && height <= 65536 &&
                       static_cast<std::uint64_t>(width) * height * 4 == size;
    // A 2 by 3 picture needs 24 bytes; with 20 it arrives empty. The 64-bit product cannot
    // overflow: at most 65536 × 65536 × 4, that is 2^34.
    picture = Image();
    if (!whole) return true;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.rgba.assign(from, from + size);
    return true;
}

bool SendDialogMessage(int socket, const DialogMessage& message) {
    const std::vector<unsigned char>& body = message.Bytes();
    // Refused before anything is written, so the receiver never meets a frame over the limit.
    if (body.size() > MaxDialogFrame) return false;
    std::vector<unsigned char> frame;
    frame.reserve(body.size() + 4);
    // The length word counts the body only, not itself.
    PutWord(frame, static_cast<std::uint32_t>(body.size()));
    frame.insert(frame.end(), body.begin(), body.end());
    std::size_t done = 0;
    while (done < frame.size()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error rather than a SIGPIPE, and the loop
        // resends what a short send left.
        const ssize_t sent = send(socket, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // A send of zero bytes also counts as failure, so the loop cannot spin.
        if (sent <= 0) return false;
        done += static_cast<std::size_t>(sent);
    }
    return true;
}

DialogReceived ReceiveDialogMessage(int socket, DialogMessage& message) {
    unsigned char head[4];
    bool nothingRead = true;
    // A header cut short after its first byte is Broken, not Ended.
    if (!ReadAll(socket, head, sizeof head, nothingRead))
        return nothingRead ? DialogReceived::Ended : DialogReceived::Broken;
    const std::uint32_t length = ReadWord(head);
    // Checked before the body is allocated, so a damaged length cannot ask for more than the
    // limit.
    if (length > MaxDialogFrame) return DialogReceived::Broken;
    std::vector<unsigned char> body(length);
    // A zero length is a message with no fields.
    if (length > 0 && !ReadAll(socket, body.data(), length, nothingRead)) return DialogReceived::Broken;
    message.SetBytes(std::move(body));
    return DialogReceived::Message;
}
