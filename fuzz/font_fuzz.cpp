// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a font file, through the loader the game uses. Whatever loads is then
// drawn, wrapped and measured with every byte and with UTF-8 characters across the code space,
// so wild metrics and glyph tables of any length are exercised too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/utf8_text.h"
#include "platform/fake/fake_platform.h"
#include "render/font.h"
#include "render/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FakePlatformReset();   // drops the quads and draw records of earlier inputs
    ResetFonts();
    if (!LoadFontFromMemory(MainFont, data, size)) return 0;

    std::string every;
    for (int code = 1; code < 256; ++code) every += static_cast<char>(code);
    every += "aaaa bbbb;  cc, dd. ee? ;";
    for (std::uint32_t c = 0x80; c < 0x110000; c += c < 0x8000 ? 13 : 4099) AppendUtf8(every, c);
    DrawText(MainFont, 10, 10, every, -1, -1, -1, 15.0f);
    SemicolonAsSpace = 1;
    std::string settled = DrawTextWrapped(MainFont, 11, 20, every, 120, 200, 0x123456, 1.5f, FontDefault);
    SemicolonAsSpace = 0;
    DrawTextWrapped(MainFont, 11, 20, settled, 120, 200, 0x123456, 1.5f, FontDefault);
    TextWidth(MainFont, every, FontDefault);
    TextHeight(MainFont, every, 2.0f);
    return 0;
}
