// SPDX-License-Identifier: GPL-3.0-or-later
// The template a teacher starts from, in each format, reads back as a subject of three
// example questions; and what "Add…" and `install` take: spreadsheets, pack sources and
// packs, refused with the teacher's own places when they have errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "pack_add.h"
#include "pack_fixture.h"
#include "spreadsheet_pack.h"
#include "spreadsheet_template.h"

namespace {

namespace fs = std::filesystem;

const fs::path Sheets = fs::path(QB_FIXTURES) / "spreadsheets";

// Reads the whole file as bytes, so the checks below can look at exact offsets.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SpreadsheetTemplate, EachFormatReadsBackAsThreeExampleQuestions) {
    const fs::path out = pack_test::TempFolder("template");
    for (const char* name : {"template.ods", "template.xlsx", "template.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = (out / name).string();
        std::string problem;
        // TemplateKindOf picks the format from the path's extension.
        ASSERT_TRUE(WriteSpreadsheetTemplate(path, TemplateKindOf(path), problem)) << problem;
        // After a successful write, no .part file is left beside the template.
        EXPECT_FALSE(fs::exists(path + ".part"));
        Workbook book;
        ASSERT_TRUE(ReadSpreadsheet(path, book, problem)) << problem;
        SpreadsheetPack pack;
        std::vector<SpreadsheetDiagnostic> found;
        ASSERT_TRUE(MakeSpreadsheetPack(book, name, "", pack, found));
        EXPECT_TRUE(found.empty());
        EXPECT_EQ(pack.Source.Name, "My subject");
        ASSERT_EQ(pack.Questions.size(), 3u);
        // The template's first question is at row 5; the rows above it hold the title and the
        // header.
        EXPECT_EQ(pack.Questions[0].Row, 5);
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(pack.Source.Pages[n].Items.empty()) << n;
        // All five revision pages must have content. The first page's first item comes from the
        // template's notes.
        EXPECT_EQ(pack.Source.Pages[1].Items[0].Text, "7 x 8 = 56");
    }
    // An .ods names its kind first, unpacked, where programs look for it.
    const std::string ods = ReadAll(out / "template.ods");
    // A ZIP local file header is 30 bytes, so the first entry's name starts at offset 30. The
    // 8-byte name "mimetype" ends at 38, where its 46-byte content sits only if that entry is
    // first, stored uncompressed, and has no extra field.
    EXPECT_EQ(ods.compare(30, 8, "mimetype"), 0);
    EXPECT_EQ(ods.compare(38, 46, "application/vnd.oasis.opendocument.spreadsheet"), 0);
    // A .csv carries the byte-order mark Excel needs to read UTF-8.
    EXPECT_EQ(ReadAll(out / "template.csv").compare(0, 3, "\xEF\xBB\xBF"), 0);
    fs::remove_all(out);
}

class AddSubject : public ::testing::Test {
protected:
    // Every user folder lives under root, and TearDown deletes root. Installed packs are read from
    // the build tree.
    fs::path root;
    PackPlaces places;

    void SetUp() override {
        root = pack_test::TempFolder("add");
        places.UserPacks = (root / "data/quillbrook/subjects/").string();
        places.UserLaunchers = (root / "data/applications/").string();
        places.InstalledPacks = std::string(QB_BINARY_DIR) + "/subjects/";
        places.Font = pack_test::FontPath();
        places.Game = "/usr/games/quillbrook";
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(AddSubject, ASpreadsheetGoesInAfterItsWarningsAreShown) {
    // Preparing builds the pack in a temporary folder and checks it. Nothing is installed yet, so
    // the warnings can be shown first.
    PreparedPack prepared = PreparePack(places, (Sheets / "capitals.ods").string(), "", "");
    EXPECT_EQ(prepared.Kind, AddedKind::Spreadsheet);
    // The name comes from the file name without its extension.
    EXPECT_EQ(prepared.Name, "capitals");
    ASSERT_TRUE(prepared.Ready) << (prepared.Errors.empty() ? "" : prepared.Errors[0]);
    ASSERT_EQ(prepared.Warnings.size(), 1u);
    EXPECT_EQ(prepared.Warnings[0],
              "capitals.ods: sheet \"Questions\": warning: only 8 questions: a round of 20 asks some of them twice");
    // The path is kept because DiscardPreparedPack may clear prepared. The final check needs it.
    const std::string temporary = prepared.Temporary;
    EXPECT_TRUE(fs::exists(prepared.Folder + "/q.dat"));

    const PackToolResult r = InstallPreparedPack(places, prepared);
    EXPECT_EQ(r.Status, 0) << r.Err;
    // The built pack's own findings were told in the spreadsheet's terms already.
    EXPECT_EQ(r.Err.find(temporary), std::string::npos) << r.Err;
    // The success message and the launcher name come from the subject's title, not from the file
    // name.
    EXPECT_NE(r.Out.find("Installed Capitals of Europe as \"capitals\""), std::string::npos) << r.Out;
    EXPECT_TRUE(fs::exists(places.UserPacks + "capitals/revis05.png"));
    EXPECT_NE(ReadAll(places.UserLaunchers + "quillbrook-capitals.desktop").find("Name=Quillbrook Rizizer: Capitals of Europe"),
              std::string::npos);
    // Discarding after the install removes the temporary folder.
    DiscardPreparedPack(prepared);
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(AddSubject, WhatCannotGoInIsRefusedInTheTeachersTerms) {
    struct Case {
        std::string Path, Name, Error;
    };
    fs::create_directories(root / "empty folder");
    std::ofstream(root / "notes.pdf") << "%PDF";
    // In order: a spreadsheet with errors, an empty folder, a file that is neither a pack nor a
    // spreadsheet, and a name with a space. The first error of each must say why.
    const Case cases[] = {
        {(Sheets / "short_row.ods").string(), "",
         "short_row.ods: sheet \"Sums\", row 3: error: this question has 3 of its 4 answers"},
        {(root / "empty folder").string(), "", "is neither a subject pack folder nor a spreadsheet"},
        {(root / "notes.pdf").string(), "", "is neither a subject pack folder nor a spreadsheet"},
        {(Sheets / "capitals.ods").string(), "two words", "\"two words\" cannot be a pack's name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        PreparedPack prepared = PreparePack(places, c.Path, c.Name, "");
        EXPECT_FALSE(prepared.Ready);
        ASSERT_FALSE(prepared.Errors.empty());
        EXPECT_NE(prepared.Errors[0].find(c.Error), std::string::npos) << prepared.Errors[0];
        DiscardPreparedPack(prepared);
    }
    // A refused spreadsheet leaves no folder among the user's packs.
    EXPECT_FALSE(fs::exists(places.UserPacks + "short_row"));
}

TEST_F(AddSubject, PackSourcesAndBuiltPacksGoInToo) {
    // A pack source folder is built under the name given, "sci", instead of its folder's name.
    PreparedPack source = PreparePack(places, std::string(QB_SOURCE_DIR) + "/subjects/science", "sci", "");
    EXPECT_EQ(source.Kind, AddedKind::Source);
    ASSERT_TRUE(source.Ready) << (source.Errors.empty() ? "" : source.Errors[0]);
    EXPECT_TRUE(source.Warnings.empty());
    EXPECT_EQ(InstallPreparedPack(places, source).Status, 0);
    DiscardPreparedPack(source);

    PreparedPack pack = PreparePack(places, places.InstalledPacks + "geography", "", "");
    EXPECT_EQ(pack.Kind, AddedKind::Pack);
    EXPECT_EQ(pack.Name, "geography");
    EXPECT_TRUE(pack.Ready);
    // A built pack is checked in place, so there is no temporary copy.
    EXPECT_TRUE(pack.Temporary.empty());   // a built pack is checked where it is
    DiscardPreparedPack(pack);
    // Discarding a built pack must not touch the folder it came from.
    EXPECT_TRUE(fs::exists(places.InstalledPacks + "geography/q.dat"));
    // The installed "sci" copy keeps the source's QBA.ini byte for byte.
    EXPECT_EQ(ReadAll(places.UserPacks + "sci/QBA.ini"), ReadAll(places.InstalledPacks + "science/QBA.ini"));
}

}  // namespace
