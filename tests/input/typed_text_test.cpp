// SPDX-License-Identifier: GPL-3.0-or-later
// Typing through the real input layer: SDL's key presses and text events, pushed into its
// queue, come out as each key's character (a code point) and as the frame's typed text in UTF-8.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/keys.h"
#include "platform/input.h"
#include "platform/video.h"

namespace {

// Set-1 scan codes of the keys pressed here.
constexpr int CodeQ = 16, CodeW = 17, CodeE = 18, CodeA = 30, CodeTwo = 3, CodeCaret = 26, CodeLeftShift = 42;

class SdlTyping : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(InitSprites()) << SDL_GetError(); }
    void SetUp() override {
        ReadKeyboard();   // whatever an earlier test left in the queue is read and dropped
        ResetKeys();
    }

    static void Push(SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void Press(SDL_Scancode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.scancode = key;
        Push(event);
    }
    static void Release(SDL_Scancode key) {
        SDL_Event event{};
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        event.key.keysym.scancode = key;
        Push(event);
    }
    static void Text(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
        Push(event);
    }
    // One frame's reading of the keyboard, then the text the name entry would take.
    static std::string Frame() {
        ReadKeyboard();
        return TypedText();
    }
};

TEST_F(SdlTyping, KeyPressWithItsTextGivesTheKeysCharacter) {
    struct Case {
        const char* name;
        SDL_Scancode key;
        int code;
        const char* text;
        int character;
    } cases[] = {
        {"a on any layout", SDL_SCANCODE_A, CodeA, "a", 'a'},
        {"e acute on the French 2 key", SDL_SCANCODE_2, CodeTwo, "\xC3\xA9", 0xE9},
        {"euro sign", SDL_SCANCODE_E, CodeE, "\xE2\x82\xAC", 0x20AC},
        {"Greek alpha", SDL_SCANCODE_Q, CodeQ, "\xCE\xB1", 0x3B1},
        {"Cyrillic zhe", SDL_SCANCODE_W, CodeW, "\xD0\xB6", 0x436},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.key);
        Text(c.text);
        EXPECT_EQ(Frame(), "") << "the text belongs to the key, typed when it is released";
        EXPECT_EQ(KeyCharacter(c.code), c.character);
        Release(c.key);
        Frame();
    }
}

TEST_F(SdlTyping, DeadKeyGivesNothingAndTheLetterAfterItCarriesTheAccent) {
    // The dead key once gave a caret of its own (pressed twice); its next press gives nothing.
    Press(SDL_SCANCODE_LEFTBRACKET);
    Text("^");
    Release(SDL_SCANCODE_LEFTBRACKET);
    Frame();
    ASSERT_EQ(KeyCharacter(CodeCaret), '^');

    Press(SDL_SCANCODE_LEFTBRACKET);
    Release(SDL_SCANCODE_LEFTBRACKET);
    Press(SDL_SCANCODE_E);
    Text("\xC3\xAA");
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(KeyCharacter(CodeCaret), 0);
    EXPECT_EQ(KeyCharacter(CodeE), 0xEA);
}

TEST_F(SdlTyping, HeldKeysRepeatsKeepItsCharacter) {
    Press(SDL_SCANCODE_A);
    Text("a");
    Press(SDL_SCANCODE_A, true);
    Text("a");
    Press(SDL_SCANCODE_A, true);
    Text("a");
    EXPECT_EQ(Frame(), "") << "a repeat's text is its key's, not text of its own";
    EXPECT_EQ(KeyCharacter(CodeA), 'a');
}

// An on-screen keyboard, an input method or synthetic input sends text with no key press.
TEST_F(SdlTyping, TextWithoutKeyPressesIsTypedInTheFrameItArrivesInOrder) {
    struct Case {
        const char* name;
        std::vector<const char*> events;
        std::string typed;   // UTF-8
    } cases[] = {
        {"one letter an event", {"L", "\xC3\xA9", "a"}, "L\xC3\xA9" "a"},
        {"one event", {"L\xC3\xA9" "a"}, "L\xC3\xA9" "a"},
        {"a name with a space", {"Zo\xC3\xAB Jos\xC3\xA9"}, "Zo\xC3\xAB Jos\xC3\xA9"},
        {"Greek, Cyrillic and beyond", {"\xCE\xB1" "b\xF0\x9F\x98\x80" "c\xD0\xB6"}, "\xCE\xB1" "b\xF0\x9F\x98\x80" "c\xD0\xB6"},
        {"control characters and broken bytes are left out", {"a\tb\x7F\xC3" "c\xC2\x85" "d"}, "abcd"},
    };
    // A key pressed long before must keep its own character.
    Press(SDL_SCANCODE_A);
    Text("a");
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* text : c.events) Text(text);
        EXPECT_EQ(Frame(), c.typed);
        EXPECT_EQ(KeyCharacter(CodeA), 'a');
        EXPECT_EQ(Frame(), "") << "typed once";
    }

    // Text nobody asked for in its frame is gone at the next reading.
    Text("x");
    ReadKeyboard();
    EXPECT_EQ(Frame(), "");
}

TEST_F(SdlTyping, KeyPressesAndTextOfItsOwnInOneFrame) {
    Press(SDL_SCANCODE_Q);
    Text("q");
    Text("\xC3\xA9");   // right after the q's own text: none of the q's
    Press(SDL_SCANCODE_W);
    Text("w");
    Release(SDL_SCANCODE_Q);
    Text("!");
    Press(SDL_SCANCODE_LSHIFT);
    Text("Z");   // a modifier alone owns no text
    EXPECT_EQ(Frame(), "\xC3\xA9!Z");
    EXPECT_EQ(KeyCharacter(CodeQ), 'q');
    EXPECT_EQ(KeyCharacter(CodeW), 'w');
    EXPECT_EQ(KeyCharacter(CodeLeftShift), 0);
}

}  // namespace
