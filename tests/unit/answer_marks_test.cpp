// SPDX-License-Identifier: GPL-3.0-or-later
// The answers' numbers on the objects of games 1 to 4: drawn with each scene, every gem
// carries the number of its button right after it is drawn, upright and inside the gem, at
// the gem's alpha; the bomb and the rocks carry none, and with the numbers off no gem does.
#include <map>

#include "app/random.h"
#include "games/answer_marks.h"
#include "games/tokens.h"
#include "quiz_test_support.h"

namespace {

class AnswerMarks : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        GemQuad[0] = FakeCreateQuad(86, 86);   // the bomb
        for (int k = 1; k <= 4; ++k) MarkQuad[k] = FakeCreateQuad(36, 36);
        SeedRandom(4242);
    }

    // Game n's scene with all four answers in play, drawn once; the drifting gems are turned
    // to angles of their own so that an upright number is told from one that turns with them.
    static std::vector<RecordedDraw> DrawScene(int n) {
        EnterScreen(n);
        for (int t = 1; t <= TokenCount; ++t) Tokens[t].Angle = 20.0f + 37.0f * t;
        FakeDraws().clear();
        DrawScreen();
        return FakeQuadDraws();
    }

    static int ChoiceOfGem(int quad) {
        for (int k = 1; k <= 4; ++k)
            if (quad == GemQuad[k]) return k;
        return 0;
    }
    static bool IsMark(int quad) {
        for (int k = 1; k <= 4; ++k)
            if (quad == MarkQuad[k]) return true;
        return false;
    }
};

TEST_F(AnswerMarks, EveryGemCarriesItsNumberUprightInsideIt) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(testing::Message() << "game " << n);
        const std::vector<RecordedDraw> draws = DrawScene(n);
        std::map<int, int> marked;   // choice -> marks drawn
        int bombs = 0;
        for (std::size_t i = 0; i < draws.size(); ++i) {
            const RecordedDraw& d = draws[i];
            const bool followedByMark = i + 1 < draws.size() && IsMark(draws[i + 1].quad);
            if (d.quad == GemQuad[0]) {
                ++bombs;
                EXPECT_FALSE(followedByMark) << "the bomb is not an answer";
            }
            if (IsMark(d.quad)) {
                EXPECT_TRUE(i > 0 && ChoiceOfGem(draws[i - 1].quad) != 0) << "a number without its gem";
            }
            const int k = ChoiceOfGem(d.quad);
            if (k == 0) continue;
            ASSERT_TRUE(followedByMark) << "gem " << k << " drawn without its number";
            const RecordedDraw& m = draws[i + 1];
            SCOPED_TRACE(testing::Message() << "gem " << k << " at " << d.x << ", " << d.y << " turned " << d.angle);
            EXPECT_EQ(m.quad, MarkQuad[k]) << "the number of the gem's own button";
            ++marked[k];
            EXPECT_EQ(m.alpha, d.alpha);
            EXPECT_EQ(m.source, d.source);
            EXPECT_EQ(m.dest, d.dest);
            // Upright at its own size, over a gem that games 2 and 4 turn: the corners of an
            // unturned 36 x 36 square.
            if (n == 2 || n == 4) {
                EXPECT_NE(d.angle, 0.0f) << "the gem itself is turned";
            }
            EXPECT_EQ(m.angle, 0.0f);
            EXPECT_EQ(m.width, 36);
            EXPECT_EQ(m.height, 36);
            EXPECT_FLOAT_EQ(m.points[0].y, m.points[1].y);
            EXPECT_FLOAT_EQ(m.points[2].y, m.points[3].y);
            EXPECT_FLOAT_EQ(m.points[0].x, m.points[3].x);
            EXPECT_FLOAT_EQ(m.points[1].x, m.points[2].x);
            EXPECT_FLOAT_EQ(m.points[1].x - m.points[0].x, 36.0f);
            EXPECT_FLOAT_EQ(m.points[3].y - m.points[0].y, 36.0f);
            // Centred on the gem's square, turned or not.
            EXPECT_EQ(m.x, d.x + (d.width - 36) / 2);
            EXPECT_EQ(m.y, d.y + (d.height - 36) / 2);
            for (const QuadCorner& p : m.points) {
                EXPECT_GE(p.x, d.x);
                EXPECT_LE(p.x, d.x + d.width);
                EXPECT_GE(p.y, d.y);
                EXPECT_LE(p.y, d.y + d.height);
            }
        }
        EXPECT_EQ(marked, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}})) << "each answer once";
        EXPECT_EQ(bombs, n == 3 || n == 4 ? 1 : 0);
    }
}

TEST_F(AnswerMarks, NumbersOffOrMissingDrawNothingElseChanges) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(testing::Message() << "game " << n);
        SeedRandom(99);
        std::vector<RecordedDraw> shown = DrawScene(n);
        std::vector<RecordedDraw> withoutMarks;
        for (const RecordedDraw& d : shown)
            if (!IsMark(d.quad)) withoutMarks.push_back(d);
        EXPECT_EQ(shown.size(), withoutMarks.size() + 4);

        auto sameScene = [&](const std::vector<RecordedDraw>& drawn) {
            ASSERT_EQ(drawn.size(), withoutMarks.size());
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_EQ(drawn[i].quad, withoutMarks[i].quad);
                EXPECT_EQ(drawn[i].x, withoutMarks[i].x);
                EXPECT_EQ(drawn[i].y, withoutMarks[i].y);
            }
        };
        // The parent turned the numbers off.
        ShowAnswerMarks = 0;
        SeedRandom(99);
        sameScene(DrawScene(n));
        ShowAnswerMarks = 1;
        // The pictures are missing: handle 0 draws nothing.
        const int kept[5] = {0, MarkQuad[1], MarkQuad[2], MarkQuad[3], MarkQuad[4]};
        for (int k = 1; k <= 4; ++k) MarkQuad[k] = 0;
        SeedRandom(99);
        sameScene(DrawScene(n));
        for (int k = 1; k <= 4; ++k) MarkQuad[k] = kept[k];
    }
}

TEST_F(AnswerMarks, OnlyAnswersCarryNumbers) {
    struct Case {
        int choice;
        bool marked;
    };
    const Case cases[] = {{-1, false}, {0, false}, {1, true}, {4, true}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        FakeDraws().clear();
        DrawAnswerMark(c.choice, 100, 200, 72, 128);
        const std::vector<RecordedDraw> draws = FakeQuadDraws();
        ASSERT_EQ(draws.size(), c.marked ? 1u : 0u);
        if (!c.marked) continue;
        EXPECT_EQ(draws[0].quad, MarkQuad[c.choice]);
        EXPECT_EQ(draws[0].x, 118);
        EXPECT_EQ(draws[0].y, 218);
        EXPECT_EQ(draws[0].alpha, 128) << "the number fades with its gem";
    }
}

}  // namespace
