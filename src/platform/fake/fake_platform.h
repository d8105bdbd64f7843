// SPDX-License-Identifier: GPL-3.0-or-later
// Test doubles of the platform services. Tests set the clock, script the pointer and
// keys before each frame, and read back every drawing and sound call.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/video.h"

// ---- video ----
struct RecordedDraw {
    enum Kind { Quad, Region, Clear, Present, Blend, Begin, End, LayerBegin, LayerEnd } kind = Quad;
    int quad = 0;
    QuadCorner points[4];   // on the surface, clockwise from the texture's top-left
    int alpha = 255;
    unsigned tint = 0xFFFFFF;   // 0xRRGGBB
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    BlendFactor source = BlendFactor::SourceAlpha, dest = BlendFactor::OneMinusSourceAlpha;
    unsigned colour = 0;   // ClearFrame's colour
    int x = 0, y = 0;      // DrawQuad's position
    int width = 0, height = 0;   // drawn size of the quad at the time
    float angle = 0;
};

std::vector<RecordedDraw>& FakeDraws();
// Only the quad drawings (DrawQuad and DrawQuadRegion) of the record.
std::vector<RecordedDraw> FakeQuadDraws();
int FakeCreateQuad(int width, int height);   // a quad of that natural size, without a picture
int FakeQuadCount();
float FakeQuadAngle(int quad);
bool FakeQuadShaped(int quad);
void FakeQuadCorners(int quad, QuadCorner out[4]);

// Start-up failures to simulate, by step name: "sprites", "quads", "window", "surface".
void FakeFailVideoStep(const std::string& step);
void FakeSetSurfaceActive(bool active);
void FakeSetBeginQuadsFails(bool fails);
bool FakeSurfaceOpen();
bool FakeSurfaceWindowed();
std::string FakeSurfaceTitle();
int FakeFrameCap();

// ---- input ----
void FakeMoveMouse(float dx, float dy);      // movement for the next reading
void FakeSetMouseButton(bool down);
void FakeSetKey(int scanCode, bool down);
void FakeSetKeyCharacter(int scanCode, int character);   // a code point; default: a US layout without modifiers
// Text that arrives without key presses (UTF-8), as an on-screen keyboard would type it.
void FakeTypeText(const std::string& text);
void FakeRequestClose();
bool FakePointerCaptured();
int FakePointerX();
int FakePointerY();

// ---- clock ----
void FakeSetTime(std::uint64_t milliseconds);
void FakeAdvanceTime(std::uint64_t milliseconds);
std::uint64_t FakeSleptMs();   // total of every SleepMs since the reset
// The calendar from now on: `seconds` since 1970 UTC, moving on with the tick clock.
// After a reset it reads 2024-06-11 12:15:00 at two hours east of UTC.
void FakeSetWallClock(long long seconds, int offsetSeconds);

// ---- sound ----
struct RecordedSound {
    enum Kind { Load, Play, Volume } kind = Play;
    int sound = 0;
    int volume = 0;
    bool loop = false;
    std::string path;
};
std::vector<RecordedSound>& FakeSounds();
void FakeSetSoundAvailable(bool available);

// ---- messages ----
struct RecordedMessage {
    std::string title, text;
};
std::vector<RecordedMessage>& FakeMessages();
std::vector<std::string>& FakeOpenedAddresses();   // every address asked for, opened or not
void FakeSetBrowserAvailable(bool available);       // without one no address opens
void FakeSetProfileFolder(const std::string& folder);

// ---- translation ----
// The texts of one language, text as written -> translated; without one, texts stay as written.
void FakeSetCatalogue(const std::string& code, const std::map<std::string, std::string>& texts);
const std::string& FakeTranslationLanguage();   // "en" until SetTranslationLanguage
const std::string& FakeCatalogueFolder();       // as StartTranslation was given it

// ---- records (the results book's files, kept in memory) ----
// Folders exist only once made: by MakeFolders, or by the test.
void FakeSetRecordFolder(const std::string& folder, bool present);   // absent: it vanishes with its files
enum class FakeRecordFault {
    None,
    ReadOnly,   // every write refused
    Full,       // `amount` more bytes fit; the write that overflows leaves a torn line
    Slow,       // every call takes `amount` milliseconds
    Hang,       // every call waits until the fault is changed (or the fakes are reset)
};
// The fault of a folder and every folder below it.
void FakeSetRecordFault(const std::string& folder, FakeRecordFault fault, long long amount = 0);
std::string FakeRecordFile(const std::string& path);   // the file's text, "" when there is none
bool FakeRecordFileExists(const std::string& path);
void FakeWriteRecordFile(const std::string& path, const std::string& text);
int FakeRecordCalls();           // calls of the records service since the reset
int FakeRecordCallsHanging();    // calls waiting in a hanging folder now
void FakeSetMachine(const std::string& machine, const std::string& account);   // "testhost", "tester"

// Puts every fake back as it was when the process started.
void FakePlatformReset();
