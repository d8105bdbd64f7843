// SPDX-License-Identifier: GPL-3.0-or-later
// The words the game draws with its own font fit where it draws them, in every language: the
// game's own tips, which the pack tool writes into a pack that leaves them out, keep clear of the
// game's picture in the tip bubble (the pack checker judges them as it judges a pack's tips), and
// each line of the report card stays one line on the card.
#include <gtest/gtest.h>
#include <libintl.h>
#include <stdlib.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/game_tips.h"
#include "language/fill_in.h"
#include "language/language.h"
#include "pack_check.h"
#include "render/font.h"
#include "render/text.h"

namespace {

// The built catalogues, read with gettext itself (this program translates nothing of its own).
class GameWords : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = getenv("LANGUAGE")) saved_ = old;
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        bindtextdomain("quillbrook", QB_LOCALE_DIR);
        bind_textdomain_codeset("quillbrook", "UTF-8");
    }
    void TearDown() override {
        if (saved_.empty()) unsetenv("LANGUAGE");
        else setenv("LANGUAGE", saved_.c_str(), 1);
        textdomain("quillbrook");
    }
    static std::string In(const char* language, const char* text) {
        setenv("LANGUAGE", language, 1);
        textdomain("quillbrook");   // gettext looks again
        return dgettext("quillbrook", text);
    }
    std::string saved_;
};

TEST_F(GameWords, OwnTipsStayClearOfTheGamesPicture) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qb_game_tips";
    for (const GameLanguage& language : GameLanguages) {
        SCOPED_TRACE(language.code);
        std::filesystem::remove_all(folder);
        std::filesystem::copy(std::string(QB_GAME_DIR) + "/subject", folder);
        std::ofstream descriptor(folder / "QBA.ini", std::ios::binary | std::ios::trunc);
        descriptor << "Subject=Maths\r\nVersion=1\r\nLives=3\r\n";
        for (int n = 1; n <= 5; ++n) descriptor << "Tip" << n << "=" << In(language.code, GameTips[n]) << "\r\n";
        descriptor.close();
        for (const PackDiagnostic& d : CheckPack(folder.string(), std::string(QB_GAME_DIR) + "/Helv20.tf"))
            EXPECT_NE(d.File, "QBA.ini") << d.Line << ": " << d.Message;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(GameWords, ReportCardLinesStayOneLine) {
    ASSERT_TRUE(LoadFont(MainFont, std::string(QB_GAME_DIR) + "/Helv20.tf"));
    const struct {
        const char* pattern;
        const char* value;
    } lines[] = {{"Name: %s", "Anna"},     {"Questions Complete: %s/20", "20"}, {"Correct: %s", "20"},
                 {"Incorrect: %s", "03"}, {"Accuracy: %s%%", "100"}};
    for (const GameLanguage& language : GameLanguages)
        for (const auto& line : lines) {
            const std::string text = FillIn(In(language.code, line.pattern), {line.value});
            // The card's text is 360 pixels wide at scale 1.2.
            EXPECT_LE(TextWidth(MainFont, text, 1.2f), 360) << language.code << ": " << text;
        }
}

}  // namespace
