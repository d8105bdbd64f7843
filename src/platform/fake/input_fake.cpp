// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted mouse and keyboard: tests set the state before each frame.
#include <cstring>
#include <string>

#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"
#include "platform/input.h"
#include "platform/video.h"

namespace {

// X and Y are the pointer position, kept within 0..1023 and 0..767 by ReadMouse; PendingX and
// PendingY add up FakeMoveMouse calls until the next reading.
int X = 0, Y = 0;
float PendingX = 0, PendingY = 0;
bool Button = false;
bool Captured = false;
bool Close = false;
// Indexed by scan code 0..255; a Characters entry counts only where CharactersSet is true, so a
// test can even set character 0 over the US default.
unsigned char Keys[256];
int Characters[256];
bool CharactersSet[256];
// Text typed without key presses, collected until TakeTypedText hands it out.
std::string LooseText;

// What a US keyboard gives without modifiers, by set-1 scan code.
int UsCharacter(int code) {
    static const char* row1 = "1234567890-=";   // 2..13
    static const char* row2 = "qwertyuiop[]";   // 16..27
    static const char* row3 = "asdfghjkl;'`";   // 30..41
    static const char* row4 = "\\zxcvbnm,./";   // 43..53
    // Each row string covers consecutive codes: code 16 gives row2[0] = 'q', code 44 gives row4[1]
    // = 'z'.
    if (code >= 2 && code <= 13) return row1[code - 2];
    if (code >= 16 && code <= 27) return row2[code - 16];
    if (code >= 30 && code <= 41) return row3[code - 30];
    if (code >= 43 && code <= 53) return row4[code - 43];
    // Any code outside the rows and 57 has no character and answers 0.
    if (code == 57) return ' ';
    return 0;
}

}  // namespace

void ResetFakeInput() {
    X = Y = 0;
    PendingX = PendingY = 0;
    Button = Captured = Close = false;
    std::memset(Keys, 0, sizeof Keys);
    std::memset(Characters, 0, sizeof Characters);
    std::memset(CharactersSet, 0, sizeof CharactersSet);
    LooseText.clear();
}

void FakeMoveMouse(float dx, float dy) {
    PendingX += dx;
    PendingY += dy;
}
void FakeSetMouseButton(bool down) { Button = down; }
void FakeSetKey(int scanCode, bool down) {
    if (scanCode >= 0 && scanCode < 256) Keys[scanCode] = down ? 1 : 0;
}
void FakeSetKeyCharacter(int scanCode, int character) {
    if (scanCode >= 0 && scanCode < 256) {
        Characters[scanCode] = character;
        CharactersSet[scanCode] = true;
    }
}
void FakeTypeText(const std::string& text) { LooseText += text; }
void FakeRequestClose() { Close = true; }
bool FakePointerCaptured() { return Captured; }
int FakePointerX() { return X; }
int FakePointerY() { return Y; }

void ReadMouse(MouseReading& out) {
    // Movement counts only while the pointer is captured and SurfaceActive() is true; otherwise it
    // is dropped, because the pending amounts are cleared either way.
    if (Captured && SurfaceActive()) {
        // The position moves by the truncated amount while dx and dy report the full one: PendingX
        // 2.7 moves X by 2 and gives dx 2.7.
        X += static_cast<int>(PendingX);
        Y += static_cast<int>(PendingY);
        out.dx = PendingX;
        out.dy = PendingY;
        out.leftDown = Button ? 1 : 0;
    } else {
        out.dx = out.dy = 0;
        out.leftDown = 0;
    }
    PendingX = PendingY = 0;
    // Clamped after moving, which also pulls a PlacePointer position back into range on the next
    // reading: X 1020 moved by 10 gives 1023.
    if (X < 0) X = 0;
    if (Y < 0) Y = 0;
    if (X > 1023) X = 1023;
    if (Y > 767) Y = 767;
    out.x = X;
    out.y = Y;
}

void PlacePointer(int x, int y) {
    X = x;
    Y = y;
}

void CapturePointer() { Captured = true; }

void ReadKeyboardState(unsigned char down[256]) { std::memcpy(down, Keys, 256); }

int KeyCharacter(int scanCode) {
    if (scanCode < 0 || scanCode > 255) return 0;
    // A character set by the test wins over both the fixed codes below and the US rows.
    if (CharactersSet[scanCode]) return Characters[scanCode];
    switch (scanCode) {
        case 71: return '7';
        case 72: return '8';
        case 73: return '9';
        case 75: return '4';
        case 76: return '5';
        case 77: return '6';
        case 79: return '1';
        case 80: return '2';
        case 81: return '3';
        case 82: return '0';
        case 83: return '.';
        case 0xB5: return '/';
        default: return UsCharacter(scanCode);
    }
}

std::string TakeTypedText() {
    std::string text;
    // Swapping leaves LooseText empty, so each piece of text is handed out once.
    text.swap(LooseText);
    return text;
}

bool PollWindowClose() {
    // The close request is cleared as it is read, so it is reported once.
    bool close = Close;
    Close = false;
    return close;
}
