// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet a teacher starts from, written in every language, reads back as a subject:
// its title row, its header row and its notes are each known for what they are.
#include <gtest/gtest.h>
#include <libintl.h>
#include <stdlib.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include "language/language.h"
#include "spreadsheet_pack.h"
#include "spreadsheet_template.h"

namespace {

// The built catalogues, read with gettext itself, as the tools read them.
class TemplateLanguages : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = getenv("LANGUAGE")) saved_ = old;
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        bindtextdomain("quillbrook", QB_LOCALE_DIR);
        bind_textdomain_codeset("quillbrook", "UTF-8");
        textdomain("quillbrook");
    }
    void TearDown() override {
        if (saved_.empty()) unsetenv("LANGUAGE");
        else setenv("LANGUAGE", saved_.c_str(), 1);
        textdomain("quillbrook");
    }
    static void Speak(const char* language) {
        setenv("LANGUAGE", language, 1);
        textdomain("quillbrook");   // gettext looks again
    }
    std::string saved_;
};

TEST_F(TemplateLanguages, TheTeachersTemplateReadsBackInEveryLanguage) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qb_template_languages";
    std::filesystem::create_directories(folder);
    for (const GameLanguage& language : GameLanguages)
        for (const char* file : {"template.ods", "template.csv"}) {
            SCOPED_TRACE(std::string(language.code) + " " + file);
            Speak(language.code);
            const std::string path = (folder / file).string();
            std::string problem;
            ASSERT_TRUE(WriteSpreadsheetTemplate(path, TemplateKindOf(path), problem)) << problem;
            Workbook book;
            ASSERT_TRUE(ReadSpreadsheet(path, book, problem)) << problem;
            SpreadsheetPack pack;
            std::vector<SpreadsheetDiagnostic> found;
            EXPECT_TRUE(MakeSpreadsheetPack(book, file, "", pack, found));
            for (const SpreadsheetDiagnostic& d : found) ADD_FAILURE() << d.Message;
            EXPECT_EQ(pack.Source.Name, gettext("My subject"));
            ASSERT_EQ(pack.Questions.size(), 3u);
            EXPECT_EQ(pack.Questions[0].Row, 5);
        }
    std::filesystem::remove_all(folder);
}

}  // namespace
