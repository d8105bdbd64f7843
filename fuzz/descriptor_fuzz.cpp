// SPDX-License-Identifier: GPL-3.0-or-later
// The subject descriptor reader on any bytes: it must never read past the end,
// and whatever the file, the caption starts with the game's name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/screen.h"
#include "content/subject_descriptor.h"
#include "content/windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ParseSubjectDescriptor(data, size);
    if (WindowTitle.rfind("Quillbrook Rizizer - ", 0) != 0) __builtin_trap();
    // The game's text is always UTF-8, and a converted byte takes at most three.
    const std::string text = SubjectFileText(data, size);
    if (text.size() > 3 * size) __builtin_trap();
    if (!IsValidUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size())) __builtin_trap();
    return 0;
}
