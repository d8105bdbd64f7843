// SPDX-License-Identifier: GPL-3.0-or-later
// The results book's formats: RFC 4180 fields and lines, the times, the settings file that
// names the results folder, and the files' names.
#include <gtest/gtest.h>

#include "results/csv_line.h"
#include "results/record_time.h"
#include "results/results_places.h"
#include "results_test_support.h"
#include "temp_folder.h"

namespace {

// Each case is a text and the field CsvField writes for it. Quotes are added only for a comma, a
// quote or a tab, and inner quotes are doubled. CR and LF each become one space, so "two\r\nlines"
// gets two spaces. Bytes that are not valid UTF-8 are read as Windows-1252, including the tail of
// a cut-short character. Leading spaces are kept.
TEST(CsvFields, AreQuotedOnlyWhenTheyMustBeAndAlwaysValidUtf8) {
    const struct {
        std::string text, field;
    } cases[] = {
        {"7 x 8", "7 x 8"},
        {"", ""},
        {"3,5", "\"3,5\""},
        {"the \"big\" one", "\"the \"\"big\"\" one\""},
        {"two\r\nlines", "two  lines"},  // a record never spans lines
        {"tab\there", "\"tab\there\""},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},                // UTF-8 stays
        {"Zo\xEB \x80", "Zo\xC3\xAB \xE2\x82\xAC"},  // Windows-1252 bytes become UTF-8
        {"\xE4\xB8\x80\xE4\xBA\x8C", "\xE4\xB8\x80\xE4\xBA\x8C"},
        {"cut \xE4\xB8", "cut \xC3\xA4\xC2\xB8"},  // a character cut short is read as Windows-1252
        {" Ann ", " Ann "},
        // Texts a spreadsheet would run as formulas are written as text; numbers stay numbers.
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-A1+1", "'-A1+1"},
        {"+cmd", "'+cmd"},
        {"-5", "-5"},
        {"+ 3", "+ 3"},
        {"-", "-"},
        {"'=1", "''=1"},
        {"'quoted'", "'quoted'"},
    };
    // Streaming c.text names the failing case in the gtest message.
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
    // Fields are joined by commas and the line ends in CRLF. An empty last field still leaves its
    // comma, giving "a,...,\r\n".
    EXPECT_EQ(CsvLine({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

// A round trip: CsvField's apostrophe before a formula-like text ("=1+1", "-A1") is taken off
// again on splitting, while "-5", "'=1" and a lone "'" come back as written.
TEST(CsvFields, SplitBackIntoWhatWasWritten) {
    const std::vector<std::string> fields = {"", "plain", "with, comma", "\"quoted\"", " spaced ", "\xC3\xA9t\xC3\xA9",
                                             "=1+1", "'=1", "-A1", "-5", "'", ""};
    std::string line = CsvLine(fields);
    // SplitCsvLine takes a line without its ending, as ForEachCompleteLine hands it over, so the
    // trailing "\r\n" is cut off.
    line.resize(line.size() - 2);
    std::vector<std::string_view> split;
    // split holds string_views, so line and scratch are kept alive until split has been compared.
    std::string scratch;
    ASSERT_TRUE(SplitCsvLine(line, split, scratch));
    EXPECT_EQ(std::vector<std::string>(split.begin(), split.end()), fields);
}

// The refused lines are an unclosed quote, a quote inside an unquoted field, text after a closing
// quote, and a lone quote.
TEST(CsvFields, LinesThatAreNotWholeRecordsAreRefused) {
    std::vector<std::string_view> fields;
    std::string scratch;
    for (const char* line : {"a,\"torn off", "a,b\"c", "a,\"closed\"after", "\""}) {
        EXPECT_FALSE(SplitCsvLine(line, fields, scratch)) << line;
    }
    // An empty line is one empty field, not zero fields.
    EXPECT_TRUE(SplitCsvLine("", fields, scratch));
    EXPECT_EQ(fields.size(), 1u);
}

// ForEachCompleteLine skips a leading byte order mark, ends lines at LF with or without CR, and
// passes blank lines on. It returns the length of the unfinished tail: 4 for the bytes d , " e.
TEST(CsvFields, CompleteLinesAreFoundAndATornLastLineIsLeftOver) {
    std::vector<std::string> lines;
    const auto take = [&](std::string_view line) { lines.emplace_back(line); };
    // The literal is split after the byte order mark because a hex escape would otherwise swallow
    // the following "a" as another hex digit.
    EXPECT_EQ(ForEachCompleteLine("\xEF\xBB\xBF"
                                  "a,b\r\nc\n\r\nd,\"e",
                                  take),
              4u);
    EXPECT_EQ(lines, (std::vector<std::string>{"a,b", "c", ""}));
}

// A WallClockTime is seconds since the epoch plus the local offset in seconds. 1718100900 is 10:15
// UTC, so +7200 shows 12:15+02:00 and -12600 shows 06:45-03:30. 1709164800 + 86399 is 23:59:59 UTC
// on 2024-02-29, and +20700 (5 h 45 min) carries it to 05:44:59 on March 1.
TEST(RecordTimes, AreIso8601WithTheOffsetAndReadBack) {
    const struct {
        WallClockTime time;
        const char* text;
    } cases[] = {
        {{1718100900, 7200}, "2024-06-11T12:15:00+02:00"},
        {{1718100900, 0}, "2024-06-11T10:15:00+00:00"},
        {{1718100900, -12600}, "2024-06-11T06:45:00-03:30"},
        {{1709164800 + 86399, 20700}, "2024-03-01T05:44:59+05:45"},  // past a leap day
        {{0, 0}, "1970-01-01T00:00:00+00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRecordTime(c.time), c.text);
        WallClockTime back;
        // Parsing must give back both the instant and the offset, not only the instant.
        ASSERT_TRUE(ParseRecordTime(c.text, back)) << c.text;
        EXPECT_EQ(back.Seconds, c.time.Seconds) << c.text;
        EXPECT_EQ(back.OffsetSeconds, c.time.OffsetSeconds) << c.text;
    }
    // The compact form is the local time with no separators and no offset.
    EXPECT_EQ(CompactRecordTime({1718100900, 7200}), "20240611T121500");
    WallClockTime utc;
    // A "Z" suffix is accepted as UTC.
    ASSERT_TRUE(ParseRecordTime("2024-06-11T10:15:00Z", utc));
    EXPECT_EQ(utc.Seconds, 1718100900);
    // Refused are an empty text, a space instead of T, month 13, a one-digit offset hour, a
    // missing offset, a non-digit and trailing text.
    for (const char* bad : {"", "2024-06-11 10:15:00+02:00", "2024-13-11T10:15:00+02:00", "2024-06-11T10:15:00+2:00",
                            "2024-06-11T10:15:00", "2024-06-11T10:15:0x+02:00", "2024-06-11T10:15:00+02:00 "})
        EXPECT_FALSE(ParseRecordTime(bad, utc)) << bad;
}

// Lines starting with # or ; and [section] lines are skipped. Spaces and CR around the key and the
// value are trimmed, but the space inside "class 4b" stays. The key must match whole, so
// results_folders is not results_folder.
TEST(ResultsSettings, AValueIsFoundAmongCommentsSectionsAndSpaces) {
    std::string value;
    EXPECT_TRUE(
        SettingValue("# where\n[quillbrook]\n results_folder = /srv/class 4b \r\nother=1\n", "results_folder", value));
    EXPECT_EQ(value, "/srv/class 4b");
    EXPECT_FALSE(SettingValue("; results_folder=/x\nresults_folders=/y\n", "results_folder", value));
    EXPECT_TRUE(SettingValue("results_folder=/a\nresults_folder=/b", "results_folder", value));
    EXPECT_EQ(value, "/b") << "the last line wins";
}

// Comment and other lines are kept as they are. A missing setting is appended, with a newline
// added first if the text lacks one. The first existing line is replaced in place and later
// duplicates are dropped. An empty value removes the setting.
TEST(ResultsSettings, SettingAValueKeepsEveryOtherLine) {
    EXPECT_EQ(TextWithSetting("", "results_folder", "/srv/x"), "results_folder=/srv/x\n");
    EXPECT_EQ(TextWithSetting("# mine\nother=1", "results_folder", "/srv/x"),
              "# mine\nother=1\nresults_folder=/srv/x\n");
    EXPECT_EQ(TextWithSetting("a=1\nresults_folder=/old\nb=2\nresults_folder=/older\n", "results_folder", "/new"),
              "a=1\nresults_folder=/new\nb=2\n");
    EXPECT_EQ(TextWithSetting("a=1\nresults_folder=/old\nb=2\n", "results_folder", ""), "a=1\nb=2\n");
}

// ScopedEnvironment puts every variable back when the test ends.
TEST(ResultsSettings, TheUsersSettingComesBeforeTheSystemsAndTheLocalFolderLast) {
    TempFolder folder;
    ScopedEnvironment environment;
    environment.Set("HOME", folder.Path("home"));
    environment.Set("XDG_DATA_HOME", folder.Path("data"));
    environment.Set("XDG_CONFIG_HOME", folder.Path("config"));
    // The relative entry in XDG_CONFIG_DIRS is skipped, and lab is tried before xdg.
    environment.Set("XDG_CONFIG_DIRS", folder.Path("lab") + ":relative/ignored:" + folder.Path("xdg"));

    EXPECT_EQ(LocalResultsFolder(), folder.Path("data") + "/quillbrook/results/");
    EXPECT_EQ(WaitingResultsFolder(), folder.Path("data") + "/quillbrook/results/waiting/");
    ResultsFolderSetting setting = ReadResultsFolderSetting();
    // With no settings file at all, the folder is the local one and From is empty.
    EXPECT_EQ(setting.Folder, LocalResultsFolder());
    EXPECT_EQ(setting.From, "");

    folder.Write("xdg/quillbrook/settings.ini", "results_folder=/mnt/school/results\n");
    setting = ReadResultsFolderSetting();
    // A trailing slash is added to the folder read from settings.
    EXPECT_EQ(setting.Folder, "/mnt/school/results/");
    EXPECT_EQ(setting.From, folder.Path("xdg") + "/quillbrook/settings.ini");

    folder.Write("lab/quillbrook/settings.ini", "results_folder=/mnt/lab\n");
    EXPECT_EQ(ReadResultsFolderSetting().Folder, "/mnt/lab/") << "the first system folder wins";

    folder.Write("config/quillbrook/settings.ini", "results_folder=~/class results\n");
    setting = ReadResultsFolderSetting();
    // The user's file, under XDG_CONFIG_HOME, overrides every system file, and a leading ~ is
    // replaced with HOME.
    EXPECT_EQ(setting.Folder, folder.Path("home") + "/class results/");
    EXPECT_EQ(setting.From, UserSettingsPath());

    folder.Write("config/quillbrook/settings.ini", "results_folder=\n");
    EXPECT_EQ(ReadResultsFolderSetting().Folder, "/mnt/lab/") << "an empty value is no choice of the user's";

    environment.Unset("XDG_CONFIG_DIRS");
    // Without XDG_CONFIG_DIRS, /etc/xdg is the only system folder.
    EXPECT_EQ(SystemSettingsPaths(), std::vector<std::string>{"/etc/xdg/quillbrook/settings.ini"});
}

// Machine and user names are joined by "-". A space, a slash and each byte of the two-byte ü
// become "_", so "pc 1/ü" gives "pc_1___"; dots and hyphens stay. Only a leading dot is replaced,
// so the file is never hidden.
TEST(ResultsFiles, AreNamedAfterTheMachineAndTheUserInPlainLetters) {
    EXPECT_EQ(RecordFileStem("lab-pc-07", "ann"), "lab-pc-07-ann");
    EXPECT_EQ(RecordFileStem("pc 1/ü", "j.smith"), "pc_1___-j.smith");
    EXPECT_EQ(RecordFileStem(".hidden", "x"), "_hidden-x");
    EXPECT_EQ(RoundsFileName("pc-ann"), "pc-ann-rounds.csv");
    EXPECT_EQ(AnswersFileName("pc-ann"), "pc-ann-answers.csv");
}

}  // namespace
