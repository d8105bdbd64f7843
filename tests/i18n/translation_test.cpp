// SPDX-License-Identifier: GPL-3.0-or-later
// The game's words through the C library's gettext and the catalogues the build compiled:
// the language in use is the one gettext reads, whatever locales the machine has, and English
// stays exactly as written.
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/reset.h"
#include "language/language.h"
#include "launcher/startup_window.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"
#include "platform/files.h"
#include "unit/locale_environment.h"

namespace {

// Every msgid of the template, unescaped.
std::vector<std::string> TemplateTexts() {
    std::ifstream in(QB_POT_FILE);
    std::vector<std::string> texts;
    std::string line, current;
    bool inId = false;
    // Drops the outer quotes and turns \n and \t into newline and tab and any other escaped
    // character into itself; "a\"b" gives a"b, and a backslash just before the closing quote is
    // kept as it stands.
    auto unquote = [](const std::string& quoted) {
        std::string out;
        for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 2 < quoted.size()) {
                ++i;
                out += quoted[i] == 'n' ? '\n' : quoted[i] == 't' ? '\t' : quoted[i];
            } else {
                out += quoted[i];
            }
        }
        return out;
    };
    while (std::getline(in, line)) {
        // A msgid line starts an entry and lines that begin with a quote continue it; the first
        // other line, such as msgstr or msgid_plural, ends it, so plural forms are not collected.
        if (line.rfind("msgid ", 0) == 0) {
            inId = true;
            current = unquote(line.substr(6));
        } else if (inId && !line.empty() && line[0] == '"') {
            current += unquote(line);
        } else if (inId) {
            inId = false;
            // The catalogue header's empty msgid is left out.
            if (!current.empty()) texts.push_back(current);
        }
    }
    return texts;
}

class Translation : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFakeNativeWindow();
        ResetFakeMessages();
        ResetGameState();
        // Each test starts from a fresh fake window, messages and game state, with catalogues from
        // the build's locale folder.
        StartTranslation(QB_LOCALE_DIR);
    }
    void TearDown() override { UseLanguage("en"); }
    LocaleEnvironment environment_;
};

TEST_F(Translation, EnglishTextsStayExactlyAsWritten) {
    const std::vector<std::string> texts = TemplateTexts();
    // More than 60 texts are required, so an unreadable or nearly empty template fails here
    // instead of passing with nothing checked.
    ASSERT_GT(texts.size(), 60u);
    UseLanguage("en");
    // In English each text must come back byte for byte, escapes included.
    for (const std::string& text : texts) EXPECT_STREQ(Translate(text.c_str()), text.c_str());
}

TEST_F(Translation, TheChosenLanguageIsSpokenWhateverTheLocale) {
    // "C" would make gettext ignore its language list, and no Polish locale is generated here.
    LocaleEnvironment::Set(nullptr, "C", nullptr, "C");
    UseLanguage("pl");
    EXPECT_STREQ(Translate("Correct: %s"), "Dobrze: %s");
    UseLanguage("ru");
    EXPECT_STREQ(Translate("Correct: %s"), "Верно: %s") << "a second language in the same run";
    UseLanguage("en");
    EXPECT_STREQ(Translate("Correct: %s"), "Correct: %s");
    UseLanguage("el");
    EXPECT_STREQ(Translate("Error"), "Σφάλμα");
}

TEST_F(Translation, TheEnvironmentsLanguageReachesTheOptionsWindow) {
    // With only a Polish locale in the environment, an empty language code takes its language from
    // there, as the assertion checks.
    LocaleEnvironment::Set(nullptr, nullptr, nullptr, "pl_PL.UTF-8");
    UseLanguage("");
    ASSERT_EQ(Language, "pl");
    FakeSetProfileFolder("/nonexistent-translation-test");  // no preferences read or written
    FakeUseCloseBox();
    // The options window is run through the fake, and its caption, one option and one tooltip must
    // then be in Polish.
    RunStartupWindow();
    EXPECT_EQ(FakeNativeWindowCaption(), "Quillbrook Learning Rizizer - Panel dla rodziców i nauczycieli");
    EXPECT_EQ(FakeNativeControls().at(WindowedOption).text, "W oknie");
    EXPECT_EQ(FakeNativeControls().at(StartButton).toolTip, "Kliknij, aby uruchomić grę.");
}

TEST_F(Translation, AMissingCatalogueLeavesTheTextsAsWritten) {
    // Pointing translation at a folder with no catalogues leaves a German request with the English
    // text.
    StartTranslation("/nonexistent/locale");
    UseLanguage("de");
    EXPECT_STREQ(Translate("Quit"), "Quit");
}

}  // namespace
