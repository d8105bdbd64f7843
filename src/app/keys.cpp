// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keys.h"

#include <cstring>

#include "content/utf8_text.h"
#include "platform/input.h"

namespace {
unsigned char Down[256];
unsigned char ReleaseMark[256];   // KeyReleased saw the key down
unsigned char TypeMark[256];      // TypedText saw the key down
std::string FrameText;            // text that came with no key press of its own, read with this frame's keys

bool Valid(int key) { return key >= 0 && key < 256; }
}  // namespace

// Text without a key press of its own belongs to the frame it arrives in: it is typed if
// TypedText asks before the next reading, and gone after it, as a key released unseen would be.
void ReadKeyboard() {
    ReadKeyboardState(Down);
    FrameText = TakeTypedText();
}

int KeyDown(int key) { return Valid(key) && Down[key] ? 1 : 0; }

int KeyReleased(int key) {
    if (!Valid(key)) return 0;
    if (Down[key]) {
        ReleaseMark[key] = 1;
        return 0;
    }
    if (ReleaseMark[key]) {
        ReleaseMark[key] = 0;
        return 1;
    }
    return 0;
}

std::string TypedText() {
    std::string typed;
    for (int key = 0; key <= 254; ++key) {
        if (Down[key]) {
            TypeMark[key] = 1;
        } else if (TypeMark[key]) {
            TypeMark[key] = 0;
            if (key == KeyEnter || key == KeyBackspace) continue;
            int ch = KeyCharacter(key);
            if (ch > 0) AppendUtf8(typed, static_cast<std::uint32_t>(ch));
        }
    }
    // After the keys released, the text that came without key presses, in its own order.
    typed += FrameText;
    FrameText.clear();
    return typed;
}

void ResetKeys() {
    std::memset(Down, 0, sizeof Down);
    std::memset(ReleaseMark, 0, sizeof ReleaseMark);
    std::memset(TypeMark, 0, sizeof TypeMark);
    FrameText.clear();
}
