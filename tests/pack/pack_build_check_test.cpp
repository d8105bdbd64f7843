// SPDX-License-Identifier: GPL-3.0-or-later
// The build checks what it builds the way `check` does: a pack the game would refuse is never
// built, its diagnostics point at the source's lines, and no message echoes raw bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/windows1252.h"
#include "pack_build.h"
#include "pack_check.h"
#include "pack_fixture.h"

namespace {

namespace fs = std::filesystem;
using pack_test::FontPath;
using pack_test::TempFolder;

const fs::path Source = fs::path(QB_FIXTURES) / "packs" / "source";

// Reads the whole file in binary, so CRLF pairs and zero bytes come back unchanged; a file that
// cannot be opened gives an empty string, because the failed stream yields an empty iterator
// range.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Binary with truncation writes exactly the given bytes with no line-end translation; the
// temporary stream closes at the end of the statement, so the bytes are on disk before any later
// read.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Joins every diagnostic as FormatDiagnostic prints it under the folder name "SOURCE", one per
// line; it serves only as failure text for SCOPED_TRACE and the assertions.
std::string Describe(const std::vector<PackDiagnostic>& found) {
    std::string out;
    for (const PackDiagnostic& d : found) out += FormatDiagnostic("SOURCE", d) + "\n";
    return out;
}

// A copy of the fixture source whose questions.txt holds the given bytes.
fs::path SourceWithQuestions(const std::string& questions) {
    fs::path source = TempFolder("source");
    for (const auto& entry : fs::directory_iterator(Source))
        fs::copy_file(entry.path(), source / entry.path().filename());
    // Only questions.txt is replaced after the copy, so pack.txt and the other fixture files stay
    // as they were and every error in a case comes from the questions.
    WriteAll(source / "questions.txt", questions);
    return source;
}

TEST(PackBuildCheck, QuestionSourcesTheGameRefusesAreNotBuilt) {
    // A block has seven lines: the header, the question, the number of the right answer (here 2),
    // then four answers.
    const std::string good = "Q1\nWhat is 3 x 4?\n2\n7\n12\n34\n1\n";
    struct Case {
        std::string questions;
        int line;             // of the first error
        const char* phrase;   // of the first error
    } cases[] = {
        {"", 0, "holds no questions"},
        {"\r\n   \r\n\r\n", 0, "holds no questions"},
        {std::string("\x8F\x01\xFF\xFEgarbage\0\x1B[2J", 15), 1, "cut short by the end of the file"},
        {"Q\nWhat?\n7\na\nb\nc\nd\n", 3, "must be 1, 2, 3 or 4 (reads as 7)"},
        {"Q\nWhat?\n1\na\nb\n", 1, "cut short by the end of the file: it has 5 of its 7 lines"},
        {good + "\nQ2\n\n3\na\nb\nc\nd\n", 10, "the question is empty"},
    };
    // The good pack is built into out first; each refused build below targets the same folder, so
    // the test can see that a refused build leaves the earlier one untouched.
    fs::path out = TempFolder("out");
    bool built = false;
    fs::path goodSource = SourceWithQuestions(good);
    BuildCheckedPack(goodSource.string(), out.string(), FontPath(), built);
    ASSERT_TRUE(built);
    const std::string goodQuestions = ReadAll(out / "q.dat");

    for (const Case& c : cases) {
        fs::path source = SourceWithQuestions(c.questions);
        std::vector<PackDiagnostic> found = BuildCheckedPack(source.string(), out.string(), FontPath(), built);
        // Every failure in this pass of the loop carries the full list of diagnostics.
        SCOPED_TRACE(Describe(found));
        EXPECT_FALSE(built);
        std::vector<PackDiagnostic> errors;
        for (const PackDiagnostic& d : found)
            if (d.Error) errors.push_back(d);
        // Only the first error is compared; further errors and warnings may follow it.
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors[0].File, "questions.txt");
        EXPECT_EQ(errors[0].Line, c.line);
        EXPECT_NE(errors[0].Message.find(c.phrase), std::string::npos);
        // The pack built before is left as it was, and nothing half-built stays behind.
        EXPECT_EQ(ReadAll(out / "q.dat"), goodQuestions);
        // The name formed by appending ".building" to out must not exist once a build has been
        // refused.
        EXPECT_FALSE(fs::exists(out.string() + ".building"));

        // The same file checked as a built pack's q.dat gives the same diagnostics.
        fs::path pack = TempFolder("pack");
        // The good pack is copied so that every other file of the pack stays valid and only q.dat
        // differs.
        for (const auto& entry : fs::directory_iterator(out)) fs::copy_file(entry.path(), pack / entry.path().filename());
        // The raw source bytes, still with LF line ends, stand in as q.dat.
        WriteAll(pack / "q.dat", c.questions);
        // A built q.dat holds no zero byte (the build writes its own line ends): checked as
        // one, the source's zero byte is an error of its own, and the rest is the same.
        std::vector<PackDiagnostic> checked;
        bool zeroBytes = false;
        // Diagnostics about other files are dropped; the zero-byte error is set aside, and the
        // remaining q.dat diagnostics are kept in their order.
        for (const PackDiagnostic& d : CheckPack(pack.string(), FontPath())) {
            if (d.File == "q.dat" && d.Error && d.Message.find("zero byte") != std::string::npos) zeroBytes = true;
            else if (d.File == "q.dat") checked.push_back(d);
        }
        // Of the cases, only the one built with an explicit length holds a zero byte, so only it
        // may raise the zero-byte error.
        EXPECT_EQ(zeroBytes, c.questions.find('\0') != std::string::npos);
        std::vector<PackDiagnostic> fromSource;
        for (const PackDiagnostic& d : found)
            if (d.File == "questions.txt") fromSource.push_back(d);
        // The counts must match before the pairwise loop indexes both lists. Lines compare
        // directly because a source line and the q.dat line with the same number hold the same
        // text.
        ASSERT_EQ(fromSource.size(), checked.size()) << Describe(checked);
        for (std::size_t i = 0; i < checked.size(); ++i) {
            EXPECT_EQ(fromSource[i].Line, checked[i].Line) << i;
            EXPECT_EQ(fromSource[i].Error, checked[i].Error) << i;
            EXPECT_EQ(fromSource[i].Message, checked[i].Message) << i;
        }
        // Both folders are removed on each pass, so no copy from one case reaches the next.
        fs::remove_all(pack);
        fs::remove_all(source);
    }
    fs::remove_all(goodSource);
    fs::remove_all(out);
}

TEST(PackBuildCheck, SettingsAreReportedAtTheirLineOfPackTxt) {
    fs::path source = SourceWithQuestions("Q1\nWhat is 3 x 4?\n2\n7\n12\n34\n1\n");
    // Line 3: a character the game's code page lacks; line 5: a tip with a character the font has
    // no glyph for; the note on line 2 may use any character, it never reaches the game.
    WriteAll(source / "pack.txt",
             "name: Birds\n# notes may say \xE2\x9C\x93\nlives: 3\ntip1: Walk \xE2\x86\x92 jump.\ntip2: Fire\x01.\n"
             "tip3: Fly.\ntip4: Sail.\ntip5: Click.\n");
    fs::path out = TempFolder("out");
    // built starts true, so the test sees BuildCheckedPack clear it.
    bool built = true;
    std::vector<PackDiagnostic> found = BuildCheckedPack(source.string(), out.string(), FontPath(), built);
    SCOPED_TRACE(Describe(found));
    EXPECT_FALSE(built);
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0].File, "pack.txt");
    EXPECT_EQ(found[0].Line, 4);
    EXPECT_NE(found[0].Message.find("U+2192"), std::string::npos);
    EXPECT_EQ(found[1].File, "pack.txt");
    EXPECT_EQ(found[1].Line, 5);
    EXPECT_NE(found[1].Message.find("control character 0x01"), std::string::npos);
    for (const PackDiagnostic& d : found) EXPECT_NE(d.Line, 2) << d.Message;
    // A refused build writes no QBA.ini into out.
    EXPECT_FALSE(fs::exists(out / "QBA.ini"));
    fs::remove_all(source);
    fs::remove_all(out);
}

TEST(PackBuildCheck, MessagesShowRawBytesEscaped) {
    struct Case {
        std::string text, shown;
    } cases[] = {
        {"plain text, \"quoted\" and back\\slash", "plain text, \"quoted\" and back\\slash"},
        {"G\xC3\xA9ographie \xE2\x82\xAC", "G\xC3\xA9ographie \xE2\x82\xAC"},
        {"a\x01" "b\x1B[2J\x7F", "a\\x01b\\x1B[2J\\x7F"},
        {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
        {"lone \x8F and cut \xC3", "lone \\x8F and cut \\xC3"},
        {"C1 \xC2\x85 control", "C1 \\xC2\\x85 control"},
        {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},
        {"turned \xE2\x80\xAE" "around", "turned \\u202Earound"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintableMessage(c.text), c.shown);

    // Through the tool: an unknown setting and a long word are echoed from the files.
    fs::path source = SourceWithQuestions("Q1\nWhat is 3 x 4?\n2\n7\n12\n34\n1\n");
    WriteAll(source / "pack.txt", "name: Birds\n\x8F\x01shade: red\ntip1: a\ntip2: b\ntip3: c\ntip4: d\ntip5: e\n");
    bool built = true;
    // The out folder lies inside the source folder, so removing the source also removes anything
    // the build left there.
    std::vector<PackDiagnostic> found = BuildCheckedPack(source.string(), (source / "out").string(), FontPath(), built);
    EXPECT_FALSE(built);
    ASSERT_EQ(found.size(), 1u) << Describe(found);
    // The format is folder, "/", file, ":", line, ": error: ", then the message; quotes around the
    // echoed name stay plain while its bytes are escaped.
    EXPECT_EQ(FormatDiagnostic("SRC", found[0]), "SRC/pack.txt:2: error: unknown setting \"\\x8F\\x01shade\"");

    fs::path pack = TempFolder("pack");
    pack_test::WriteGoodPictures(pack);
    WriteAll(pack / "QBA.ini", "Subject=Birds\r\nVersion=1\r\nLives=3\r\nTip1=a\r\nTip2=b\r\nTip3=c\r\nTip4=d\r\nTip5=e\r\n");
    // The literal is split after \x1B because a following "e" would be read as a further hex digit
    // of the same escape.
    WriteAll(pack / "q.dat", "Q\r\nIs Supercalifragilistic\x1B" "expialidocious\x7F a word?\r\n1\r\na\r\nb\r\nc\r\nd\r\n");
    found = CheckPack(pack.string(), FontPath());
    bool echoed = false;
    for (const PackDiagnostic& d : found) {
        std::string line = FormatDiagnostic("PACK", d);
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(line.data());
        // Bytes from 0x80 upward may appear in a formatted line only as valid UTF-8, and no byte
        // below 0x20 and no 0x7F may appear at all.
        EXPECT_TRUE(IsValidUtf8(bytes, line.size())) << line;
        for (unsigned char b : line) EXPECT_TRUE(b >= 0x20 && b != 0x7F) << line;
        // At least one diagnostic must echo the word from q.dat, with both control bytes escaped.
        echoed = echoed || line.find("Supercalifragilistic\\x1Bexpialidocious\\x7F") != std::string::npos;
    }
    EXPECT_TRUE(echoed) << Describe(found);
    fs::remove_all(pack);
    fs::remove_all(source);
}

TEST(PackBuildCheck, SubjectNamesTooLongForTheHubOrTheCaption) {
    struct Case {
        const char* name;   // Windows-1252
        bool ribbonError, captionWarning;
    } cases[] = {
        {"Maths", false, false},
        {"G\xE9ographie", false, false},
        {"Fractions and Decimals", false, false},
        {"Times tables and number bonds to one hundred", false, false},
        {"Supercalifragilisticexpialidocious", false, false},
        {"Pneumonoultramicroscopicsilicovolcanoconiosis", true, false},
        {"The history of the kings and queens of England, Scotland, Wales and Ireland from 1066 to "
         "the present day, with their castles",
         true, true},
    };
    for (const Case& c : cases) {
        fs::path pack = TempFolder("pack");
        pack_test::WriteGoodPictures(pack);
        WriteAll(pack / "QBA.ini", std::string("Subject=") + c.name +
                                       "\r\nVersion=1\r\nLives=3\r\nTip1=a\r\nTip2=b\r\nTip3=c\r\nTip4=d\r\nTip5=e\r\n");
        WriteAll(pack / "q.dat", "Q\r\nWhat?\r\n1\r\na\r\nb\r\nc\r\nd\r\n");
        bool ribbon = false, caption = false;
        std::vector<PackDiagnostic> found = CheckPack(pack.string(), FontPath());
        for (const PackDiagnostic& d : found) {
            if (d.File != "QBA.ini") continue;
            EXPECT_EQ(d.Line, 1);
            // ribbon becomes true only for a ribbon message that is an error, and caption only for
            // a title-bar message that is a warning; the same message at the other severity leaves
            // the flag false.
            if (d.Message.find("ribbon of the hub's emblem") != std::string::npos) ribbon = d.Error;
            if (d.Message.find("title bar") != std::string::npos) caption = !d.Error;
        }
        EXPECT_EQ(ribbon, c.ribbonError) << c.name << "\n" << Describe(found);
        EXPECT_EQ(caption, c.captionWarning) << c.name << "\n" << Describe(found);
        fs::remove_all(pack);
    }

    // From the source: the name's own line of pack.txt, and nothing is built.
    fs::path source = SourceWithQuestions("Q1\nWhat is 3 x 4?\n2\n7\n12\n34\n1\n");
    WriteAll(source / "pack.txt",
             "# A pack with a long name\nname: Pneumonoultramicroscopicsilicovolcanoconiosis\ntip1: a\ntip2: b\ntip3: c\n"
             "tip4: d\ntip5: e\n");
    bool built = true;
    std::vector<PackDiagnostic> found = BuildCheckedPack(source.string(), (source / "out").string(), FontPath(), built);
    EXPECT_FALSE(built);
    ASSERT_FALSE(found.empty());
    // rfind with position 0 returns 0 only when the formatted line starts with the given text.
    EXPECT_EQ(FormatDiagnostic("SRC", found[0]).rfind("SRC/pack.txt:2: error: the subject's name is too long", 0), 0u)
        << Describe(found);
    fs::remove_all(source);
}

TEST(PackBuildCheck, WithoutTheFontTheTextChecksAreLeftOutWithAWarning) {
    fs::path source = SourceWithQuestions("Q1\nWhat is 3 x 4?\n2\n7\n12\n34\n1\n");
    fs::path out = TempFolder("out");
    bool built = false;
    // An empty font path still builds the pack, but the text checks are skipped, and a warning
    // filed under "Helv20.tf" says so.
    std::vector<PackDiagnostic> found = BuildCheckedPack(source.string(), (out / "subject").string(), "", built);
    EXPECT_TRUE(built) << Describe(found);
    bool warned = false;
    for (const PackDiagnostic& d : found) warned = warned || (d.File == "Helv20.tf" && !d.Error);
    EXPECT_TRUE(warned) << Describe(found);
    // With the font beside the pack's folder, as in the game's folder, it is found.
    fs::copy_file(FontPath(), out / "Helv20.tf");
    found = BuildCheckedPack(source.string(), (out / "subject").string(), "", built);
    EXPECT_TRUE(built);
    // Once the font is found, no diagnostic may name the font file at all.
    for (const PackDiagnostic& d : found) EXPECT_NE(d.File, "Helv20.tf") << d.Message;
    fs::remove_all(source);
    fs::remove_all(out);
}

}  // namespace
