// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad: typing the name, its motion, its three pages, and how it is dismissed.
#include "quiz_test_support.h"

#include "content/utf8_text.h"
#include "quiz/name_entry.h"
#include "render/pointer.h"

namespace {

class Notepad : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        StudentName = "";
        StartUp();
    }
};

TEST_F(Notepad, CapitalLetters) {
    struct Case {
        std::uint32_t small, capital;
    };
    const Case cases[] = {{'a', 'A'},           {'z', 'Z'},           {0xE0, 0xC0},         {0xE9, 0xC9},
                          {0xFE, 0xDE},         {0xF7, 0xF7},         {0xFF, 0x178},        {'1', '1'},
                          {'A', 'A'},           {0xDF, 0xDF},         {0x142, 0x141} /* ł */, {0x107, 0x106} /* ć */,
                          {0x17C, 0x17B} /* ż */, {0x159, 0x158} /* ř */, {0x11F, 0x11E} /* ğ */, {0x131, 'I'} /* ı */,
                          {0x219, 0x218} /* ș */, {0x21B, 0x21A} /* ț */, {0x1C6, 0x1C5} /* dž */, {0x1C9, 0x1C8} /* lj */,
                          {0x1A1, 0x1A0} /* ơ */, {0x1B0, 0x1AF} /* ư */, {0x1EA1, 0x1EA0} /* ạ */, {0x1EF9, 0x1EF8} /* ỹ */,
                          {0x3B6, 0x396} /* ζ */, {0x3C2, 0x3A3} /* ς */, {0x3AC, 0x386} /* ά */, {0x3CE, 0x38F} /* ώ */,
                          {0x3AE, 0x389} /* ή */, {0x430, 0x410} /* а */, {0x44F, 0x42F} /* я */, {0x457, 0x407} /* ї */,
                          {0x491, 0x490} /* ґ */, {0x4D9, 0x4D8} /* ә */, {0x49B, 0x49A} /* қ */, {0x4AF, 0x4AE} /* ү */,
                          {0x410, 0x410} /* А */, {0x20AC, 0x20AC} /* € */};
    for (const Case c : cases) EXPECT_EQ(CapitalLetter(c.small), c.capital) << "code " << c.small;
}

TEST_F(Notepad, TypingTheName) {
    OpenNameEntry(1);
    for (int key : {30, 49, 49, 30}) TapKey(key);   // a n n a
    EXPECT_EQ(StudentName, "Anna");
    TapKey(KeyBackspace);
    EXPECT_EQ(StudentName, "Ann");
    for (int i = 0; i < 3; ++i) TapKey(KeyBackspace);
    EXPECT_EQ(StudentName, "");
    TapKey(KeyBackspace);
    EXPECT_EQ(StudentName, "") << "Backspace on an empty name does nothing";

    FakeSetKeyCharacter(18, 0xE9);   // e with an acute accent, from some keyboard layout
    TapKey(18);
    EXPECT_EQ(StudentName, "\xC3\x89");   // UTF-8
}

// A school's on-screen keyboard types text without key presses of its own.
TEST_F(Notepad, TypingTheNameWithoutKeyPresses) {
    OpenNameEntry(1);
    FakeTypeText("zo\xEB");
    Frames(2);   // read with one frame's keys, typed in the next
    FakeTypeText(" Jos\xE9");
    Frames(2);
    EXPECT_EQ(StudentName, "Zo\xEB Jos\xE9");

    // A key released and text of its own in one frame: the key's letter, then the text.
    StudentName = "L";
    FakeSetKey(30, true);
    Frames(1);
    FakeSetKey(30, false);
    FakeTypeText("\xE9");
    Frames(2);
    EXPECT_EQ(StudentName, "La\xE9");
}

// Names in every script the font has: typed key by key on a keyboard layout of that language or
// as text of their own (an input method), the first letter a capital, and Backspace takes off
// one whole letter however many bytes it is.
TEST_F(Notepad, NamesInOtherScriptsAreTypedAndErasedLetterByLetter) {
    // The fixture font with the letters of these names too (and no check mark).
    BitmapFont* font = FindFont(MainFont);
    font->Glyphs.resize(0x500);
    for (std::uint32_t c : {0x141u, 0x142u, 0x396u, 0x3B6u, 0x3C9u, 0x3AEu, 0x410u, 0x430u, 0x43Du, 0x434u, 0x440u,
                            0x456u, 0x439u}) {
        font->Glyphs[c] = font->Glyphs['x'];
    }
    struct Case {
        const char* typed;      // the small first letter is made a capital
        bool byKeys;            // one key a letter, else one text without key presses
        const char* name;
        std::vector<const char*> erased;   // after each Backspace
    };
    const Case cases[] = {
        {"\xC5\x82ukasz", true, "\xC5\x81ukasz",
         {"\xC5\x81ukas", "\xC5\x81uka", "\xC5\x81uk", "\xC5\x81u", "\xC5\x81", ""}},
        {"\xCE\xB6\xCF\x89\xCE\xAE", false, "\xCE\x96\xCF\x89\xCE\xAE", {"\xCE\x96\xCF\x89", "\xCE\x96", ""}},
        {"\xD0\xB0\xD0\xBD\xD0\xB4\xD1\x80\xD1\x96\xD0\xB9", true,
         "\xD0\x90\xD0\xBD\xD0\xB4\xD1\x80\xD1\x96\xD0\xB9",
         {"\xD0\x90\xD0\xBD\xD0\xB4\xD1\x80\xD1\x96", "\xD0\x90\xD0\xBD\xD0\xB4\xD1\x80",
          "\xD0\x90\xD0\xBD\xD0\xB4", "\xD0\x90\xD0\xBD", "\xD0\x90", ""}},
    };
    OpenNameEntry(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StudentName = "";
        if (c.byKeys) {
            const std::string typed = c.typed;
            for (std::size_t at = 0; at < typed.size();) {
                const std::uint32_t letter = ReadCharacter(typed.data(), typed.size(), at);
                FakeSetKeyCharacter(18, static_cast<int>(letter));
                TapKey(18);
            }
        } else {
            FakeTypeText(c.typed);
            Frames(2);
        }
        EXPECT_EQ(StudentName, c.name);
        for (const char* left : c.erased) {
            TapKey(KeyBackspace);
            EXPECT_EQ(StudentName, left);
        }
    }

    // A letter the font cannot show is not typed; nineteen letters are nineteen, not bytes.
    StudentName = "";
    FakeTypeText("\xE2\x9C\x93" "a\xE2\x9C\x93");
    Frames(2);
    EXPECT_EQ(StudentName, "A");
    std::string nineteen;
    for (int i = 0; i < 21; ++i) nineteen += "\xD0\xB0";
    StudentName = "";
    FakeTypeText(nineteen);
    Frames(2);
    EXPECT_EQ(StudentName, "\xD0\x90" + nineteen.substr(0, 36));
}

TEST_F(Notepad, NameKeepsItsFirstNineteenCharacters) {
    OpenNameEntry(1);
    StudentName = "bcdefghijklmnopqrst";
    for (int key : {30, 31, 32}) TapKey(key);
    EXPECT_EQ(StudentName, "Bcdefghijklmnopqrst");
}

// The cursor blinks every 20 ticks; the name shown is the name before this frame's typing.
TEST_F(Notepad, BlinkingCursor) {
    OpenNameEntry(1);
    StudentName = "Ann";
    std::vector<std::string> shown;
    for (int frame = 1; frame <= 43; ++frame) {
        FakeDraws().clear();
        DrawNotepad();
        for (const DrawnText& t : DrawnTexts()) shown.push_back(t.text);
    }
    ASSERT_EQ(shown.size(), 43u);
    EXPECT_EQ(shown[0], "Ann_");
    EXPECT_EQ(shown[20], "Ann_");
    EXPECT_EQ(shown[21], "Ann");
    EXPECT_EQ(shown[41], "Ann");
    EXPECT_EQ(shown[42], "Ann_");
}

TEST_F(Notepad, RisesToItsPlaceAndSlidesAway) {
    struct Case {
        const char* mode;
        void (*open)();
        float settles;
    };
    const Case cases[] = {{"name entry", [] { OpenNameEntry(2); }, 80},
                          {"revision page", [] { OpenRevision(1); }, 14},
                          {"report card", [] { ShowReport(3); }, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        c.open();
        EXPECT_EQ(NotepadY, 768);
        for (int i = 0; i < 300; ++i) DrawNotepad();
        EXPECT_NEAR(NotepadY, c.settles, 0.01);
        FakeDraws().clear();
        DrawNotepad();
        EXPECT_EQ(DrawsOf(NotepadQuad).at(0).x, 222);
        EXPECT_EQ(DrawsOf(NotepadQuad).at(0).y, static_cast<int>(c.settles));

        NameEntryOpen = 0;
        CloseNotepad();
        const float from = NotepadY;
        DrawNotepad();
        EXPECT_NEAR(NotepadY, from + 32, 1e-3);
        for (int i = 0; i < 30; ++i) DrawNotepad();
        EXPECT_EQ(NotepadY, 768) << "it stops at the bottom edge";
    }
}

TEST_F(Notepad, PagesAreMultipliedOntoThePaper) {
    struct Case {
        const char* mode;
        void (*open)();
        int* page;
    };
    const Case cases[] = {{"revision page 4", [] { OpenRevision(4); }, &RevisionQuad[4]},
                          {"report card B", [] { ShowReport(3); }, &ResultQuad[3]},
                          {"name entry", [] { OpenNameEntry(1); }, &NameQuad}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        c.open();
        FakeDraws().clear();
        DrawNotepad();
        const std::vector<RecordedDraw> page = DrawsOf(*c.page);
        ASSERT_EQ(page.size(), 1u);
        EXPECT_EQ(page[0].source, BlendFactor::Zero);
        EXPECT_EQ(page[0].dest, BlendFactor::SourceColour);
        EXPECT_EQ(page[0].y, std::lround(NotepadY + 120));
        NameEntryOpen = 0;
        CloseNotepad();
    }
}

TEST_F(Notepad, EveryOpenerPlaysThePageSoundAndHandsTheGlove) {
    for (void (*open)() : {+[] { OpenNameEntry(1); }, +[] { OpenRevision(2); }, +[] { ShowReport(1); }}) {
        FakeSounds().clear();
        SetPointerSprite(WandQuad, WandShadowQuad, -38, -16);
        open();
        ASSERT_EQ(PlaysOf(PageSound).size(), 1u);
        EXPECT_EQ(PlaysOf(PageSound)[0].volume, 50);
        EXPECT_EQ(CurrentPointer.PointerQuad, GloveQuad);
        EXPECT_EQ(NotepadOpen, 1);
        NameEntryOpen = 0;
        CloseNotepad();
        EXPECT_EQ(CurrentPointer.PointerQuad, WandQuad) << "closing gives the game its pointer back";
    }
}

TEST_F(Notepad, RevisionPageClosesOnAnyClickAndTheGameGoesOn) {
    EnterGameWithoutTip(3);
    OpenRevision(1);
    PointAt(5, 5);
    ClickFrame();
    EXPECT_EQ(NotepadOpen, 0);
    EXPECT_EQ(CurrentScreen, 3);
}

// The report card leads back to the hub, and the click that closed it does not reach the
// hub's buttons, which start out all on top of each other under the centred pointer.
TEST_F(Notepad, ReportCardLeadsToTheHubAndSwallowsItsClick) {
    StudentName = "Ann";
    EnterGameWithoutTip(3);
    ShowReport(2);
    Frames(5);
    PointAt(512, 384);
    ClickFrame();
    EXPECT_EQ(CurrentScreen, 0);
    EXPECT_EQ(NotepadOpen, 0);
    EXPECT_EQ(ReportGrade, 0);
    EXPECT_EQ(CurrentPointer.PointerQuad, GloveQuad);
    Frames(1);
    EXPECT_EQ(CurrentScreen, 0) << "no game was started by that click";
}

TEST_F(Notepad, EnterClosesARevisionPage) {
    EnterGameWithoutTip(3);
    OpenRevision(2);
    TapKey(KeyEnter);
    EXPECT_EQ(NotepadOpen, 0);
}

}  // namespace
