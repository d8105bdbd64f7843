// SPDX-License-Identifier: GPL-3.0-or-later
// Building a pack from its source: the game's text files in UTF-8 with CRLF
// line ends, the pictures at the game's sizes, and clear messages for faulty sources.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "pack_build.h"
#include "pack_check.h"
#include "pack_fixture.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary, so the CRLF line ends written by the build are compared exactly.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const fs::path Source = fs::path(QB_FIXTURES) / "packs" / "source";

TEST(PackBuild, TextFilesAreWrittenInUtf8WithCrlf) {
    fs::path out = pack_test::TempFolder("build");
    std::vector<SourceProblem> problems;
    // The untouched fixture must build with no problems reported.
    ASSERT_TRUE(BuildPack(Source.string(), (out / "subject").string(), problems));
    EXPECT_TRUE(problems.empty());

    // The keys come in a fixed order: Subject, Version, Lives, then Tip1 to Tip5, each line ended
    // by CRLF.
    EXPECT_EQ(ReadAll(out / "subject" / "QBA.ini"),
              "Subject=G\xC3\xA9ographie\r\nVersion=1\r\nLives=4\r\nTip1=Walk; jump.\r\nTip2=Fire.\r\nTip3=Fly.\r\n"
              "Tip4=Sail.\r\nTip5=Click.\r\n");
    // Line for line: a line number in q.dat is the same line of questions.txt.
    EXPECT_EQ(ReadAll(out / "subject" / "q.dat"),
              "Q1\r\nWhat is 3 \xC3\x97 4?\r\n2\r\n7\r\n12\r\n34\r\n1\r\n\r\n"
              "Q2\r\nWhich costs 2 \xE2\x82\xAC?\r\n1\r\nA bun\r\nA car\r\nA house\r\nA ship\r\n");

    // A check of the built pack passes every rule except the one about how many questions a pack
    // holds.
    std::vector<PackDiagnostic> found = CheckPack((out / "subject").string(), pack_test::FontPath());
    ASSERT_EQ(found.size(), 1u) << FormatDiagnostic("", found[0]);
    EXPECT_NE(found[0].Message.find("only 2 questions"), std::string::npos);
    fs::remove_all(out);
}

// A source a teacher saved in Windows-1252 years ago builds the same pack, in UTF-8.
TEST(PackBuild, OldWindows1252SourceIsBuiltInUtf8) {
    fs::path source = pack_test::TempFolder("old_source");
    // The fixture is copied, then both text files are overwritten with single-byte Windows-1252
    // text.
    for (const auto& entry : fs::directory_iterator(Source)) fs::copy_file(entry.path(), source / entry.path().filename());
    std::ofstream(source / "pack.txt", std::ios::binary)
        << "name: G\xE9ographie\nlives: 4\ntip1: Walk; jump.\ntip2: Fire.\ntip3: Fly.\ntip4: Sail.\ntip5: Click.\n";
    std::ofstream(source / "questions.txt", std::ios::binary)
        << "Q1\nWhat is 3 \xD7 4?\n2\n7\n12\n34\n1\n\nQ2\nWhich costs 2 \x80?\n1\nA bun\nA car\nA house\nA ship\n";
    fs::path out = pack_test::TempFolder("old_build");
    std::vector<SourceProblem> problems;
    ASSERT_TRUE(BuildPack(source.string(), (out / "subject").string(), problems));
    // The expected bytes equal those of the UTF-8 test above, so each single byte from the source
    // must come out as the same multi-byte UTF-8 sequence.
    EXPECT_EQ(ReadAll(out / "subject" / "QBA.ini"),
              "Subject=G\xC3\xA9ographie\r\nVersion=1\r\nLives=4\r\nTip1=Walk; jump.\r\nTip2=Fire.\r\nTip3=Fly.\r\n"
              "Tip4=Sail.\r\nTip5=Click.\r\n");
    EXPECT_EQ(ReadAll(out / "subject" / "q.dat"),
              "Q1\r\nWhat is 3 \xC3\x97 4?\r\n2\r\n7\r\n12\r\n34\r\n1\r\n\r\n"
              "Q2\r\nWhich costs 2 \xE2\x82\xAC?\r\n1\r\nA bun\r\nA car\r\nA house\r\nA ship\r\n");
    fs::remove_all(source);
    fs::remove_all(out);
}

// An editor that adds a byte order mark to a file that has one leaves two. The game drops one at the
// start of q.dat, so the second must reach the game as it stands in the source: a line holding only
// it is the block's header the check passed, and q.dat must not turn it into a blank line that moves
// every line of the block up by one.
TEST(PackBuild, DoubledByteOrderMarkKeepsTheFirstLine) {
    fs::path source = pack_test::TempFolder("bom_source");
    for (const auto& entry : fs::directory_iterator(Source)) fs::copy_file(entry.path(), source / entry.path().filename());
    const std::string mark = "\xEF\xBB\xBF";
    std::ofstream(source / "questions.txt", std::ios::binary)
        << mark << mark << "\nWhat is 3 x 4?\n2\n7\n12\n34\n1\n";
    fs::path out = pack_test::TempFolder("bom_build");
    std::vector<SourceProblem> problems;
    ASSERT_TRUE(BuildPack(source.string(), (out / "subject").string(), problems));
    EXPECT_EQ(ReadAll(out / "subject" / "q.dat"), mark + mark + "\r\nWhat is 3 x 4?\r\n2\r\n7\r\n12\r\n34\r\n1\r\n");
    fs::remove_all(source);
    fs::remove_all(out);
}

// pack.txt and a revision page saved with byte order marks in front (Notepad wrote one to every
// UTF-8 file) build as they do without: the marks are no part of the first line.
TEST(PackBuild, SourcesSavedWithByteOrderMarksBuildAsWithout) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::string settings = ReadAll(Source / "pack.txt");
    // The fixture's first line is dropped. Were there no '\n', find would give npos, and npos + 1
    // wraps to 0, keeping the whole text.
    const std::string withoutComment = settings.substr(settings.find('\n') + 1);
    const struct {
        const char* what;
        std::string packText;
    } cases[] = {
        {"one mark, a comment first", mark + settings},
        {"one mark, the name first", mark + withoutComment},
        {"two marks", mark + mark + settings},
    };
    for (const auto& c : cases) {
        fs::path source = pack_test::TempFolder("marked_source");
        for (const auto& entry : fs::directory_iterator(Source))
            fs::copy_file(entry.path(), source / entry.path().filename());
        std::ofstream(source / "pack.txt", std::ios::binary) << c.packText;
        fs::path out = pack_test::TempFolder("marked_build");
        std::vector<SourceProblem> problems;
        EXPECT_TRUE(BuildPack(source.string(), (out / "subject").string(), problems)) << c.what;
        // Any problem at all fails the case and reports its file, line and message.
        for (const SourceProblem& p : problems) ADD_FAILURE() << c.what << ": " << p.File << ":" << p.Line << " " << p.Message;
        // All three cases must give the same QBA.ini as the unmarked fixture.
        EXPECT_EQ(ReadAll(out / "subject" / "QBA.ini"),
                  "Subject=G\xC3\xA9ographie\r\nVersion=1\r\nLives=4\r\nTip1=Walk; jump.\r\nTip2=Fire.\r\n"
                  "Tip3=Fly.\r\nTip4=Sail.\r\nTip5=Click.\r\n")
            << c.what;
        fs::remove_all(source);
        fs::remove_all(out);
    }
    std::vector<SourceProblem> problems;
    const RevisionSource page = ParseRevisionPage(mark + "Rivers\n* The Nile\n", "revision1.txt", problems);
    EXPECT_EQ(page.Heading, "Rivers");
    ASSERT_EQ(page.Items.size(), 1u);
    EXPECT_EQ(page.Items[0].Line, 2);
    EXPECT_TRUE(problems.empty());
}

// Reads a built picture: its size, and the pixel at (x, y) as 0xAARRGGBB.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    // Pixels are stored row by row, so (x, y) is at y * width + x; x and y must lie inside the
    // picture.
    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

// cairo returns an error surface rather than null when the PNG cannot be read, so
// cairo_surface_destroy is still called on it; in that case the picture stays 0 by 0 with no
// pixels.
Picture Load(const fs::path& path) {
    Picture picture;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // The flush must come before the raw pixel data is read directly.
        cairo_surface_flush(surface);
        picture.width = cairo_image_surface_get_width(surface);
        picture.height = cairo_image_surface_get_height(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                // Rows may be padded, so each row starts at y * stride bytes rather than y * width
                // * 4; each pixel is a native 32-bit value in cairo's ARGB order.
                std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
                // In the RGB24 format the top byte is unused, so it is set to fully opaque,
                // letting callers test alpha the same way for both formats.
                picture.pixels.push_back(alpha ? p : (p | 0xFF000000u));
            }
    }
    cairo_surface_destroy(surface);
    return picture;
}

TEST(PackBuild, PicturesHaveTheGamesSizesAndPaperStaysWhite) {
    fs::path out = pack_test::TempFolder("pictures");
    std::vector<SourceProblem> problems;
    ASSERT_TRUE(BuildPack(Source.string(), out.string(), problems));

    // The emblem is 380 by 380; its top-left corner has alpha 0, while the point (190, 150) has
    // full alpha.
    Picture emblem = Load(out / "subject.png");
    ASSERT_EQ(emblem.width, 380);
    ASSERT_EQ(emblem.height, 380);
    EXPECT_EQ(emblem.At(0, 0) >> 24, 0u) << "the emblem's corners are transparent";
    EXPECT_EQ(emblem.At(190, 150) >> 24, 0xFFu) << "the badge itself is opaque";

    for (int n = 1; n <= 5; ++n) {
        // The pages are named revis01.png to revis05.png; the "0" before the number gives two
        // digits only for n up to 9.
        Picture page = Load(out / ("revis0" + std::to_string(n) + ".png"));
        ASSERT_EQ(page.width, 360) << n;
        ASSERT_EQ(page.height, 360) << n;
        int ink = 0, black = 0;
        for (std::uint32_t p : page.pixels) {
            // Alpha is masked off: ink counts every pixel whose colour is not pure white, and
            // black counts pixels whose colour is exactly zero.
            ink += (p & 0xFFFFFF) != 0xFFFFFF;
            black += (p & 0xFFFFFF) == 0;
        }
        // The corner pixels must be fully opaque pure white, 0xFFFFFFFF.
        EXPECT_EQ(page.At(0, 0), 0xFFFFFFFFu) << "paper is pure white, page " << n;
        EXPECT_EQ(page.At(359, 359), 0xFFFFFFFFu) << "paper is pure white, page " << n;
        EXPECT_GT(ink, 500) << "the page carries its text, page " << n;
        EXPECT_EQ(black, 0) << "pure black would be a hole, page " << n;
    }
    fs::remove_all(out);
}

TEST(PackBuild, FaultySourcesAreReportedWithTheirLine) {
    const std::map<std::string, std::string> base = {
        {"pack.txt", "name: Birds\nlives: 3\ntip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n"},
        {"questions.txt", "Q\nWhich?\n1\na\nb\nc\nd\n"},
        {"revision1.txt", "Birds\nText.\n"},
        {"revision2.txt", "Birds\nText.\n"},
        {"revision3.txt", "Birds\nText.\n"},
        {"revision4.txt", "Birds\nText.\n"},
        {"revision5.txt", "Birds\nText.\n"},
    };
    std::string tooLong = "A long page\n";
    // A heading and 40 long bullet lines, more than a revision page can hold.
    for (int i = 0; i < 40; ++i) tooLong += "* Line " + std::to_string(i) + " of a page that is far too long to fit.\n";
    struct Case {
        const char* file;
        const char* text;   // nullptr: the file is left out
        const char* problemFile;
        int line;
        const char* phrase;
    } cases[] = {
        {"pack.txt", "name: Birds\nlives: 3\ncolour: red\ntip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n", "pack.txt", 3,
         "unknown setting \"colour\""},
        {"pack.txt", "name: Birds\nlives: 0\ntip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n", "pack.txt", 2,
         "from 1 to 9"},
        {"pack.txt", "name: Birds\nlives: three\ntip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n", "pack.txt", 2,
         "from 1 to 9"},
        // A left-out tip is no fault: the build gives the game's own (see pack_language_test).
        {"pack.txt", "name: Birds\n\n# in Polish\nlanguage: Polski\ntip1: a\ntip2: b\ntip3: c\ntip4: d\n", "pack.txt", 4,
         "language must be a code such as"},
        {"pack.txt", "lives: 3\ntip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n", "pack.txt", 0, "\"name:\""},
        {"pack.txt", "name: Birds\ntip1: 1 + 1 = 2\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n", "pack.txt", 2,
         "cannot hold \"=\""},
        {"pack.txt", "name: Birds\npicture: dragon\ntip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n", "pack.txt", 2,
         "picture must be"},
        {"pack.txt", "name: Birds\njust some words\ntip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n", "pack.txt", 2,
         "label: value"},
        {"questions.txt", nullptr, "questions.txt", 0, "cannot be read"},
        {"revision2.txt", "Birds\n| a | b |\n| c |\n", "revision2.txt", 3, "has 1 cells; the rows above have 2"},
        {"revision3.txt", tooLong.c_str(), "revision3.txt", 0, "does not fit"},
        {"revision4.txt", nullptr, "revision4.txt", 0, "cannot be read"},
        {"revision5.txt", "# only notes\n\n", "revision5.txt", 0, "no heading"},
    };
    for (const Case& c : cases) {
        fs::path source = pack_test::TempFolder("source");
        for (const auto& [name, text] : base)
            if (name != c.file || c.text) std::ofstream(source / name) << (name == c.file ? c.text : text);
        std::vector<SourceProblem> problems;
        // The out folder lies inside the source folder, so removing the source also removes the
        // out folder.
        EXPECT_FALSE(BuildPack(source.string(), (source / "out").string(), problems)) << c.file << " " << c.phrase;
        // Exactly one problem per case: the one fault must not set off further reports.
        ASSERT_EQ(problems.size(), 1u) << c.phrase;
        EXPECT_EQ(problems[0].File, c.problemFile) << c.phrase;
        EXPECT_EQ(problems[0].Line, c.line) << c.phrase;
        EXPECT_NE(problems[0].Message.find(c.phrase), std::string::npos) << problems[0].Message;
        fs::remove_all(source);
    }
}

}  // namespace
