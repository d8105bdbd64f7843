// SPDX-License-Identifier: GPL-3.0-or-later
// Typing the student's name on the notepad.
#include "quiz/name_entry.h"

#include "app/catalogue.h"
#include "app/frame.h"
#include "app/keys.h"
#include "app/rounding.h"
#include "app/screen.h"
#include "content/utf8_text.h"
#include "platform/video.h"
#include "quiz/notepad.h"
#include "render/blend.h"
#include "render/font.h"
#include "render/text.h"

namespace {

constexpr int Ink = 0x442222;   // dark blue

void TurnOkRing() {
    OkButtonAngle += FrameFactor;
    if (OkButtonAngle > 360) OkButtonAngle -= 360;
}

}  // namespace

std::uint32_t CapitalLetter(std::uint32_t c) {
    // Blocks where each capital is followed by its small letter, and blocks where the small
    // letters sit a fixed distance above their capitals.
    struct Pairs {
        std::uint32_t first, last;
        bool capitalEven;   // the capital at the even code point of each pair
    };
    static const Pairs pairs[] = {
        {0x0100, 0x0137, true},  {0x0139, 0x0148, false}, {0x014A, 0x0177, true},  {0x0179, 0x017E, false},
        {0x01A0, 0x01A1, true},  {0x01AF, 0x01B0, false}, {0x01CD, 0x01DC, false}, {0x01DE, 0x01EF, true},
        {0x01F4, 0x01F5, true},  {0x01F8, 0x021F, true},  {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},  {0x04C1, 0x04CE, false},
        {0x04D0, 0x052F, true},  {0x1E00, 0x1E95, true},  {0x1EA0, 0x1EFF, true},
    };
    struct Shift {
        std::uint32_t first, last, distance;
    };
    static const Shift shifts[] = {
        {'a', 'z', 0x20},        {0x00E0, 0x00FE, 0x20}, {0x03B1, 0x03C1, 0x20}, {0x03C3, 0x03CB, 0x20},
        {0x03AD, 0x03AF, 0x25},  {0x03CD, 0x03CE, 0x3F}, {0x0430, 0x044F, 0x20}, {0x0450, 0x045F, 0x50},
    };
    switch (c) {
        case 0x00F7: return c;        // the division sign sits among the small letters
        case 0x00FF: return 0x0178;   // ÿ
        case 0x0131: return 'I';      // dotless i
        case 0x03C2: return 0x03A3;   // final sigma
        case 0x03AC: return 0x0386;   // ά
        case 0x03CC: return 0x038C;   // ό
        case 0x01C4: case 0x01C5: case 0x01C6: return 0x01C5;   // Dž
        case 0x01C7: case 0x01C8: case 0x01C9: return 0x01C8;   // Lj
        case 0x01CA: case 0x01CB: case 0x01CC: return 0x01CB;   // Nj
        case 0x01F1: case 0x01F2: case 0x01F3: return 0x01F2;   // Dz
        case 0x04CF: return 0x04C0;   // palochka
        default: break;
    }
    for (const Shift& range : shifts)
        if (c >= range.first && c <= range.last) return c - range.distance;
    for (const Pairs& range : pairs)
        if (c >= range.first && c <= range.last) {
            const bool isCapital = (c % 2 == 0) == range.capitalEven;
            return isCapital ? c : c - 1;
        }
    return c;
}

void EditStudentName() {
    // Only characters the font can show: anything else would be an invisible letter in the name.
    const BitmapFont* font = FindFont(MainFont);
    const std::string typed = TypedText();
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t start = at;
        const std::uint32_t c = ReadCharacter(typed.data(), typed.size(), at);
        if (!font || FindGlyph(*font, c).Defined) StudentName.append(typed, start, at - start);
    }
    if (KeyReleased(KeyBackspace) && !StudentName.empty()) StudentName.resize(LastCharacterStart(StudentName));
    while (CharacterCount(StudentName) > LongestName) StudentName.resize(LastCharacterStart(StudentName));
    if (!StudentName.empty()) {
        std::size_t end = 0;
        const std::uint32_t first = ReadCharacter(StudentName.data(), StudentName.size(), end);
        const std::uint32_t capital = CapitalLetter(first);
        if (capital != first && (!font || FindGlyph(*font, capital).Defined)) {
            std::string letter;
            AppendUtf8(letter, capital);
            StudentName.replace(0, end, letter);
        }
    }
}

void DrawNameEntryPage() {
    CursorTimer -= FrameFactor;
    if (CursorTimer < 0) {
        CursorOn = 1 - CursorOn;
        CursorTimer = 20;
    }
    DrawQuad(NameQuad, CenterX - 186, Round(NotepadY + 120), 255);
    SetBlend(0);

    std::string shown = StudentName;   // as it stood before this frame's typing
    EditStudentName();

    const int okX = CenterX + 66, okY = Round(NotepadY + 422);
    TurnOkRing();
    TurnQuad(HudOptTurnQuad, OkButtonAngle, 0);
    DrawQuad(HudOptTurnQuad, CenterX + 56, Round(NotepadY + 412), 255);
    DrawQuad(HudOpt2Quad, okX, okY, 255);
    if (okX < PointerX && PointerX < CenterX + 186 && okY < PointerY && PointerY < Round(NotepadY + 542)) {
        SetBlend(3);
        DrawQuad(HudOpt2Quad, okX, okY, 90);
        SetBlend(0);
        TurnOkRing();   // the ring turns twice as fast under the pointer
    }

    if (CursorOn == 1) shown += "_";
    DrawText(MainFont, static_cast<float>(CenterX - 150), NotepadY + 198, shown, 255, Ink, 1.2f, FontDefault);
}
