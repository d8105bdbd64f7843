// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own font on the texts schools write: lines in six languages measured and wrapped at
// the blackboard's width a whole character at a time, and the wraps that once left a full stop
// or question mark alone on a line, or started a line left of the first.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/reset.h"
#include "unit/code_points.h"
#include "platform/fake/fake_platform.h"
#include "render/font.h"
#include "render/text.h"

namespace {

// The question panel's blackboard: text from (32, 548), 320 wide, at scale 1.2.
constexpr float BoardX = 32, BoardY = 548, BoardWidth = 320, BoardScale = 1.2f;

struct DrawnCharacter {
    int code;            // ' ' for any blank
    float penX, penY;
};

class SchoolText : public ::testing::Test {
protected:
    BitmapFont* font = nullptr;
    std::map<std::pair<float, float>, int> byRectangle;   // atlas corner -> code point

    void SetUp() override {
        const std::string path = std::string(QB_GAME_DIR) + "/Helv20.tf";
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "the font forge has not written " << path;
        FakePlatformReset();
        ResetGameState();
        font = LoadFont(MainFont, path);
        ASSERT_NE(font, nullptr);
        for (std::size_t code = 1; code < font->Glyphs.size(); ++code) {
            const GlyphEntry& g = font->Glyphs[code];
            if (g.Defined && g.Width > 0) byRectangle[{g.U0, g.V0}] = static_cast<int>(code);
        }
    }
    void TearDown() override { ResetGameState(); }

    std::vector<DrawnCharacter> Drawn(float scale) const {
        std::vector<DrawnCharacter> out;
        for (const RecordedDraw& d : FakeQuadDraws()) {
            auto found = byRectangle.find({d.u0, d.v0});
            const int code = d.u1 == d.u0 || found == byRectangle.end() ? ' ' : found->second;
            const GlyphEntry& g = FindGlyph(*font, static_cast<std::uint32_t>(code));
            out.push_back({code, d.points[0].x - scale * g.OffsetX, d.points[0].y - scale * g.OffsetY});
        }
        return out;
    }
    // The drawn characters line by line, wherever the pen's y changes.
    std::vector<std::vector<DrawnCharacter>> Lines(float scale) const {
        std::vector<std::vector<DrawnCharacter>> lines;
        for (const DrawnCharacter& c : Drawn(scale)) {
            if (lines.empty() || std::fabs(c.penY - lines.back().back().penY) > 1) lines.emplace_back();
            lines.back().push_back(c);
        }
        return lines;
    }
    static std::string Text(const std::vector<DrawnCharacter>& line) {
        std::string text;
        for (const DrawnCharacter& c : line) {
            const int v = c.code;
            if (v < 0x80) {
                text += static_cast<char>(v);
            } else if (v < 0x800) {
                text += static_cast<char>(0xC0 | v >> 6);
                text += static_cast<char>(0x80 | (v & 0x3F));
            } else {
                text += static_cast<char>(0xE0 | v >> 12);
                text += static_cast<char>(0x80 | (v >> 6 & 0x3F));
                text += static_cast<char>(0x80 | (v & 0x3F));
            }
        }
        return text;
    }
    // Draws the text frame after frame until its breaks settle, then once more for the record.
    std::string Settle(std::string text, float x, float y, float width, float scale, bool semicolonAsSpace = false) {
        for (int frame = 0; frame < 8; ++frame) {
            SemicolonAsSpace = semicolonAsSpace ? 1 : 0;
            const std::string next = DrawTextWrapped(MainFont, x, y, text, width, -1, -1, scale, FontDefault);
            SemicolonAsSpace = 0;
            if (next == text) break;
            text = next;
        }
        FakeDraws().clear();
        SemicolonAsSpace = semicolonAsSpace ? 1 : 0;
        EXPECT_EQ(DrawTextWrapped(MainFont, x, y, text, width, -1, -1, scale, FontDefault), text) << "never settles";
        SemicolonAsSpace = 0;
        return text;
    }
};

TEST_F(SchoolText, LinesInSixLanguagesAreMeasuredAndWrappedByWholeCharacters) {
    struct Case {
        const char* language;
        std::string question;
    };
    const Case cases[] = {
        {"Polish", "Ile jabłek zostało Łucji, jeśli zjadła dwa z pięciu, a Jaś przyniósł jej jeszcze trzy? "
                   "Źdźbło trawy też się liczy."},
        {"Czech", "Kolik je třikrát osm? Příliš žluťoučký kůň úpěl ďábelské ódy a Čeněk řekl, že už ví."},
        {"Romanian", "Câte mere îi rămân lui Ștefan dacă mănâncă două din cele șapte și își împarte restul cu "
                     "Țața?"},
        {"Vietnamese", "Bạn Hùng có mười hai quả táo, bạn ấy cho em gái năm quả. Hỏi bạn Hùng còn lại mấy quả "
                       "táo? Ước lượng nhanh đấy!"},
        {"Greek", "Πόσα μήλα έμειναν στη Ζωή, αν έφαγε δύο από τα επτά και έδωσε ένα στον αδελφό της\xCD\xBE"},
        {"Russian", "Сколько яблок осталось у Андрея, если он съел два из семи и отдал одно своему брату? "
                    "Ёжик тоже хочет."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const std::vector<int> characters = CodePoints(c.question);
        // Every character is the font's, and the text measures as its characters do.
        float advances = 0;
        for (int code : characters) {
            const GlyphEntry& g = FindGlyph(*font, static_cast<std::uint32_t>(code));
            EXPECT_TRUE(g.Defined) << "U+" << std::hex << code;
            advances += BoardScale * g.Advance;
        }
        EXPECT_EQ(TextWidth(MainFont, c.question, BoardScale), static_cast<int>(std::nearbyint(advances)));
        EXPECT_EQ(TextHeight(MainFont, c.question, 1.0f), FindGlyph(*font, 'A').Rise);

        const std::string settled = Settle(c.question, BoardX, BoardY, BoardWidth, BoardScale);
        // The only change is a mark before a space, where a line breaks.
        std::string unmarked;
        for (std::size_t i = 0; i < settled.size(); ++i) {
            if (settled[i] == ';') {
                EXPECT_EQ(settled[i + 1], ' ') << "a mark inside a word: " << settled;
                continue;
            }
            unmarked += settled[i];
        }
        EXPECT_EQ(unmarked, c.question);

        const auto lines = Lines(BoardScale);
        ASSERT_GE(lines.size(), 3u) << "the question is long enough to wrap";
        std::string words;
        for (const auto& line : lines) {
            EXPECT_NE(line.front().code, ' ') << Text(line);
            for (int mark : {int('.'), int(','), int('?'), int('!'), int(':'), 0x37E}) EXPECT_NE(line.front().code, mark) << Text(line);
            EXPECT_NEAR(line.front().penX, lines.front().front().penX, 0.01) << Text(line);
            // The box holds the line's advances; a letter that starts a line after a space is
            // not counted in it (the wrap never has to mark that break).
            const auto advance = [&](const DrawnCharacter& d) {
                return BoardScale * FindGlyph(*font, static_cast<std::uint32_t>(d.code)).Advance;
            };
            const float end = line.back().penX + advance(line.back());
            EXPECT_LE(end - line.front().penX - (&line == &lines.front() ? 0 : advance(line.front())), BoardWidth)
                << Text(line);
            std::string text = Text(line);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            words += (words.empty() ? "" : " ") + text;
        }
        // Whole words on whole lines, every character drawn exactly once and never split.
        EXPECT_EQ(words, c.question);
    }
}

// A word and the punctuation after it go to the next line together, and every line of a wrapped
// text starts where the first does: the blackboard, game 4's tip bubble and the report card.
TEST_F(SchoolText, NoLineStartsWithPunctuationOrLeftOfTheFirst) {
    struct Case {
        const char* where;
        std::string text;
        float x, y, width, scale;
        bool semicolonAsSpace;
        std::vector<std::string> lines;   // as drawn, spaces at their ends left out
    };
    const Case cases[] = {
        {"blackboard", "In which country is Mount Fuji?", BoardX, BoardY, BoardWidth, BoardScale, false,
         {"In which country is Mount", "Fuji?"}},
        {"blackboard", "7 + ? = 10;What is the missing number?", BoardX, BoardY, BoardWidth, BoardScale, false,
         {"7 + ? = 10", "What is the missing number?"}},
        {"game 4's tip",
         "Move the mouse to steer the boat. Hold the button to go faster. Sail into the ring with your answer's "
         "colour. Avoid the bomb!",
         280, 160, 460, 1.5f, true,
         {"Move the mouse to steer the", "boat. Hold the button to go faster.", "Sail into the ring with your",
          "answer's colour. Avoid the bomb!"}},
        {"report card", "Name: Ann;Questions Complete: 20/20;Correct: 20", 342, 184, 360, 1.2f, false,
         {"Name: Ann", "Questions Complete: 20/20", "Correct: 20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where + (": " + c.text));
        Settle(c.text, c.x, c.y, c.width, c.scale, c.semicolonAsSpace);
        const auto lines = Lines(c.scale);
        std::vector<std::string> shown;
        for (const auto& line : lines) {
            std::string text = Text(line);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            shown.push_back(text);
            EXPECT_NEAR(line.front().penX, c.x - 0.5f, 0.01) << text;
        }
        EXPECT_EQ(shown, c.lines);
    }
}

}  // namespace
