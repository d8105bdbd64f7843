// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <map>

#include "content/question_bank.h"
#include "content/subject_content.h"
#include "content/subject_descriptor.h"
#include "content/text_lines.h"
#include "content/windows1252.h"
#include "language/fill_in.h"
#include "pack_glyphs.h"
#include "pack_guess.h"
#include "pack_pictures.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "render/font.h"
#include "render/text.h"
#include "tool_text.h"

namespace {

struct Checker {
    std::vector<PackDiagnostic> Found;
    BitmapFont* Font = nullptr;
    bool OldCodePage = false;   // the file being checked is in Windows-1252, not UTF-8

    void Error(const std::string& file, int line, const std::string& message) {
        Found.push_back({file, line, true, message});
    }
    void Warning(const std::string& file, int line, const std::string& message) {
        Found.push_back({file, line, false, message});
    }
};

// Characters of a game text that the font has no glyph for: they are not drawn at all.
void CheckGlyphs(Checker& check, const std::string& file, int line, const std::string& text) {
    if (!check.Font) return;
    for (const std::string& message : MissingGlyphMessages(*check.Font, text, check.OldCodePage))
        check.Error(file, line, message);
}

struct WrappedText {
    int Lines = 0;
    float Bottom = 0;       // lowest drawn pixel
    bool Settled = true;    // the line breaks stopped changing from one frame to the next
};

// Draws a text the way the game's panel or bubble does, frame after frame until its
// line breaks settle, and measures the last frame from the recorded glyphs.
WrappedText MeasureWrapped(const std::string& text, float x, float y, float width, float scale, bool semicolonAsSpace) {
    std::string current = text;
    bool settled = false;
    for (int frame = 0; frame < 16 && !settled; ++frame) {
        SemicolonAsSpace = semicolonAsSpace ? 1 : 0;
        std::string next = DrawTextWrapped(MainFont, x, y, current, width, 255, 0xFFFFFF, scale, FontDefault);
        SemicolonAsSpace = 0;
        settled = next == current;
        current = next;
    }
    BitmapFont* font = FindFont(MainFont);
    // The glyph each drawn texture rectangle belongs to, to find its pen position.
    std::map<std::pair<float, float>, int> glyphAt;
    for (int code = static_cast<int>(font->Glyphs.size()) - 1; code >= 1; --code) {
        const GlyphEntry& g = font->Glyphs[code];
        if (g.Defined && g.Width > 0 && g.Height > 0) glyphAt[{g.U0, g.V0}] = code;
    }
    float lineHeight = static_cast<float>(TextHeight(MainFont, current, scale) + 2);
    FakeDraws().clear();
    SemicolonAsSpace = semicolonAsSpace ? 1 : 0;
    DrawTextWrapped(MainFont, x, y, current, width, 255, 0xFFFFFF, scale, FontDefault);
    SemicolonAsSpace = 0;
    WrappedText result;
    result.Settled = settled;
    for (const RecordedDraw& d : FakeDraws()) {
        if (d.kind != RecordedDraw::Region) continue;
        auto found = glyphAt.find({d.u0, d.v0});
        if (found == glyphAt.end()) continue;
        float penY = d.points[0].y - scale * static_cast<float>(font->Glyphs[found->second].OffsetY);
        int line = static_cast<int>(std::lround((penY - (y - 0.5f)) / std::max(lineHeight, 1.0f)));
        result.Lines = std::max(result.Lines, line + 1);
        result.Bottom = std::max(result.Bottom, d.points[2].y);
    }
    FakeDraws().clear();
    return result;
}

void CheckLongWords(Checker& check, const std::string& file, int line, const std::string& text, float width,
                    float scale, const std::string& where) {
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        char c = i < text.size() ? text[i] : ' ';
        if (c == ' ' || c == ';') {
            if (!word.empty() && static_cast<float>(TextWidth(MainFont, word, scale)) > width)
                // TRANSLATORS: the first %s is a word of the pack's text; the second is where it is
                // drawn: "the tip bubble" or "the blackboard".
                check.Warning(file, line, Format(_("the word \"%s\" is wider than %s and is split"), word.c_str(),
                                                 where.c_str()));
            word.clear();
        } else {
            word += c;
        }
    }
}

// True when the game's integer reader uses every character of the text.
bool IsWholeNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    const char* digits = "0123456789";
    if (i < text.size() && text[i] == '$') {
        digits = "0123456789abcdefABCDEF";
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        digits = "01";
        ++i;
    }
    return i < text.size() && text.find_first_not_of(digits, i) == std::string::npos;
}

// The subject's name is shown twice: on the ribbon of the hub's emblem, which the pack tool
// draws, and in the game window's caption after "Quillbrook Rizizer - ".
void CheckNameRoom(Checker& check, const std::string& file, int line, const std::string& name) {
    NameRibbonFit ribbon = FitNameOnRibbon(name);
    if (!ribbon.Fits)
        // TRANSLATORS: %d is the smallest size of the lettering, in pixels.
        check.Error(file, line, Format(ribbon.Lines == 1 ? _("the subject's name is too long for the ribbon of the hub's "
                                                             "emblem: even at %d px on one line it runs past the "
                                                             "ribbon's ends: shorten it")
                                                         : _("the subject's name is too long for the ribbon of the hub's "
                                                             "emblem: even at %d px on two lines it runs past the "
                                                             "ribbon's ends: shorten it"),
                                       static_cast<int>(ribbon.Size)));
    std::string caption = "Quillbrook Rizizer - " + name;
    double width = CaptionTextWidth(caption);
    if (width > CaptionRoom)
        // TRANSLATORS: the first %d is the caption's width, the second the room of a title bar, in pixels.
        check.Warning(file, line, Format(_("the window's caption \"Quillbrook Rizizer - \" and the subject's name is "
                                           "about %d px wide; a title bar has about %d px and cuts it short"),
                                         static_cast<int>(width), static_cast<int>(CaptionRoom)));
}

// One of the pack's files, read by its path as given (a backslash in it is no separator) and
// as the game reads it: a regular file within its kind's limit. why says what kept a file
// that is there from being read; it is "" for a missing one.
bool ReadPackFile(const std::string& folder, const std::string& file, std::vector<unsigned char>& bytes,
                  std::string& why) {
    return ReadFileLimited(folder + "/" + file, PackFileLimit(file), bytes, &why);
}

// A file that cannot be read, why (if known) and what the game then does, as one sentence.
std::string CannotBeRead(const std::string& why, const std::string& consequence) {
    // TRANSLATORS: %s says what the game then does, e.g. "the game shows nothing in its place".
    if (why.empty()) return Format(_("cannot be read: %s"), consequence.c_str());
    // TRANSLATORS: the first %s says why the file cannot be read, the second what the game then does.
    return Format(_("cannot be read (%s): %s"), why.c_str(), consequence.c_str());
}

// A text file holds no zero bytes; the game reads each as the end of a line, and a file
// padded with them (or saved as UTF-16) is no pack's own text.
void CheckZeroBytes(Checker& check, const std::string& file, const std::vector<unsigned char>& bytes) {
    const auto first = std::find(bytes.begin(), bytes.end(), 0);
    if (first == bytes.end()) return;
    int line = 1;
    for (auto at = bytes.begin(); at != first; ++at)
        if (*at == '\n' || (*at == '\r' && (at + 1 == bytes.end() || at[1] != '\n'))) ++line;
    const auto count = std::count(first, bytes.end(), 0);
    if (count == 1)
        check.Error(file, line,
                    _("a zero byte: a text file has none, and the game reads each as the end of a line (a file saved "
                      "as UTF-16 has one in every other byte: save it as UTF-8)"));
    else
        check.Error(file, line,
                    Format(ngettext("%ld zero byte, the first here: a text file has none, and the game reads each as "
                                    "the end of a line (a file saved as UTF-16 has one in every other byte: save it "
                                    "as UTF-8)",
                                    "%ld zero bytes, the first here: a text file has none, and the game reads each as "
                                    "the end of a line (a file saved as UTF-16 has one in every other byte: save it "
                                    "as UTF-8)",
                                    static_cast<unsigned long>(count)),
                           static_cast<long>(count)));
}

// Lines longer than the game keeps of a text: it reads only their first LongestTextLine bytes.
void CheckLongLines(Checker& check, const std::string& file, const std::vector<unsigned char>& bytes) {
    const std::string text = SubjectFileText(bytes.data(), bytes.size());
    TextCursor cursor = StartText(text);
    while (!AtEndOfText(cursor)) {
        const int line = cursor.LineNumber;
        const std::size_t length = ReadTextLine(cursor).size();
        if (length > LongestTextLine)
            // TRANSLATORS: the first number is the line's length in bytes, the second how many the game keeps.
            check.Error(file, line, Format(ngettext("the line is %lu byte long: the game keeps only its first %lu, and no "
                                                    "text of a pack needs as many",
                                                    "the line is %lu bytes long: the game keeps only its first %lu, and "
                                                    "no text of a pack needs as many",
                                                    static_cast<unsigned long>(length)),
                                           static_cast<unsigned long>(length),
                                           static_cast<unsigned long>(LongestTextLine)));
    }
}

void CheckDescriptor(Checker& check, const std::string& folder) {
    const std::string file = "QBA.ini";
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadPackFile(folder, file, bytes, why)) {
        // TRANSLATORS: %s is the game's own message box text, "Failed to read QBA.ini".
        check.Error(file, 0, CannotBeRead(why, Format(_("the game stops at start-up with \"%s\""),
                                                      _("Failed to read QBA.ini"))));
        return;
    }
    CheckZeroBytes(check, file, bytes);
    CheckLongLines(check, file, bytes);
    check.OldCodePage = !IsValidUtf8(bytes.data(), bytes.size());
    ParseSubjectDescriptor(bytes.data(), bytes.size());

    std::string text = SubjectFileText(bytes.data(), bytes.size());
    TextCursor cursor = StartText(text);
    // TRANSLATORS: what each line of a pack's QBA.ini holds, as in "line 2 holds a version".
    const char* meaning[DescriptorLineCount + 1] = {"",                    N_("the subject's name"), N_("a version"),
                                                    N_("the lives"),       N_("the tip of game 1"),  N_("the tip of game 2"),
                                                    N_("the tip of game 3"), N_("the tip of game 4"), N_("the tip of game 5")};
    for (int n = 1; n <= DescriptorLineCount; ++n) {
        if (AtEndOfText(cursor)) {
            // TRANSLATORS: %d is the line's number, %s what it holds, e.g. "the lives".
            check.Error(file, n, Format(_("line missing: line %d holds %s"), n, _(meaning[n])));
            continue;
        }
        std::string line = ReadTextLine(cursor);
        if (n == 2) continue;   // the game reads this line and uses nothing of it
        std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            // TRANSLATORS: %s is what the line holds, e.g. "the lives".
            check.Error(file, n, Format(_("no \"=\": the value of this line (%s) reads as empty"), _(meaning[n])));
            continue;
        }
        if (line.find('=', equals + 1) != std::string::npos)
            check.Warning(file, n, _("a second \"=\" ends the value: the text after it is not read"));
        std::string value = CappedLine(LineValue(line));   // as the game keeps it
        if (n == 1) {
            if (value.empty()) check.Error(file, n, _("the subject's name is empty"));
            CheckGlyphs(check, file, n, value);
            if (!value.empty()) CheckNameRoom(check, file, n, value);
        } else if (n == 3) {
            if (StartLives < 1)
                check.Error(file, n, Format(_("lives must be at least 1 (reads as %d)"), StartLives));
            else if (StartLives > MostLivesShown)
                // TRANSLATORS: the first %d is the pack's lives, the second the most hearts a row can show.
                check.Error(file, n, Format(ngettext("%d life cannot be shown: a row of more than %d hearts does not "
                                                     "fit across the screen",
                                                     "%d lives cannot be shown: a row of more than %d hearts does not "
                                                     "fit across the screen",
                                                     static_cast<unsigned long>(StartLives)),
                                            StartLives, MostLivesShown));
            else if (StartLives > ComfortableLives)
                check.Warning(file, n, Format(ngettext("%d life: more than 9 hearts crowd the score line",
                                                       "%d lives: more than 9 hearts crowd the score line",
                                                       static_cast<unsigned long>(StartLives)),
                                              StartLives));
            if (StartLives != 0 && !IsWholeNumber(value))
                // TRANSLATORS: %s is the line's value as written, %d the number the game reads from it.
                check.Warning(file, n, Format(_("only the number at the start is read: \"%s\" gives %d"), value.c_str(),
                                              StartLives));
        } else if (n >= 4) {
            int game = n - 3;
            if (value.empty()) {
                check.Warning(file, n, Format(_("the tip of game %d is empty: its bubble shows no text"), game));
                continue;
            }
            CheckGlyphs(check, file, n, value);
            if (std::string greek = GreekQuestionMarkWarning(value); !greek.empty()) check.Warning(file, n, greek);
            if (!check.Font) continue;
            static const int pictureSize[6] = {0, 220, 180, 240, 140, 150};
            float pictureTop = 410.0f - static_cast<float>(pictureSize[game]) / 2.0f;
            WrappedText wrapped = MeasureWrapped(value, TipTextX, TipTextY, TipTextWidth, TipTextScale, true);
            if (!wrapped.Settled)
                check.Error(file, n, _("the tip's line breaks never settle: each frame the game breaks the line once "
                                       "more and the text creeps down the bubble (a word too wide for it does this)"));
            else if (wrapped.Bottom > pictureTop)
                check.Warning(file, n, Format(ngettext("the tip takes %d lines in the bubble and runs into the game's "
                                                       "picture: shorten it",
                                                       "the tip takes %d lines in the bubble and runs into the game's "
                                                       "picture: shorten it",
                                                       static_cast<unsigned long>(wrapped.Lines)),
                                              wrapped.Lines));
            CheckLongWords(check, file, n, value, TipTextWidth, TipTextScale, _("the tip bubble"));
        }
    }
}

void CheckQuestionBytes(Checker& check, const std::string& file, const std::vector<unsigned char>& bytes) {
    CheckZeroBytes(check, file, bytes);
    CheckLongLines(check, file, bytes);
    check.OldCodePage = !IsValidUtf8(bytes.data(), bytes.size());
    std::vector<QuestionBlockPlace> places;
    if (const int beyond = ParseQuestions(bytes.data(), bytes.size(), &places))
        // TRANSLATORS: both numbers are the most questions the game reads.
        check.Error(file, beyond, Format(_("more than %d questions: the game reads the first %d and leaves the rest out"),
                                         MostQuestions, MostQuestions));
    if (QuestionCount == 0) {
        check.Error(file, 0, _("holds no questions"));
        return;
    }
    const float boardLimit = static_cast<float>(BoardBottom - BoardMargin);
    for (int q = 1; q <= QuestionCount; ++q) {
        const BankQuestion& question = QuestionBank[q];
        const QuestionBlockPlace& place = places[q - 1];
        int header = place.HeaderLine;
        if (place.LinesPresent < 6)
            check.Error(file, header, Format(_("question block cut short by the end of the file: it has %d of its 7 lines"),
                                             place.LinesPresent + 1));
        // Lines the file does not have are reported once, above; the checks below
        // look at the lines that are there.
        if (place.LinesPresent >= 1) {
            if (question.Text.empty()) {
                check.Error(file, header + 1, _("the question is empty"));
            } else {
                CheckGlyphs(check, file, header + 1, question.Text);
                if (std::string greek = GreekQuestionMarkWarning(question.Text); !greek.empty())
                    check.Warning(file, header + 1, greek);
                if (check.Font) {
                    WrappedText wrapped =
                        MeasureWrapped(question.Text, BoardTextX, BoardTextY, BoardTextWidth, BoardTextScale, false);
                    if (!wrapped.Settled)
                        check.Error(file, header + 1,
                                    _("the line breaks never settle: each frame the game breaks the line once more "
                                      "and the text creeps down the blackboard (a word too wide for the board does "
                                      "this)"));
                    else if (wrapped.Bottom > boardLimit)
                        check.Error(file, header + 1,
                                    Format(ngettext("the question needs %d lines and runs off the bottom of the "
                                                    "blackboard: shorten it",
                                                    "the question needs %d lines and runs off the bottom of the "
                                                    "blackboard: shorten it",
                                                    static_cast<unsigned long>(wrapped.Lines)),
                                           wrapped.Lines));
                    else if (wrapped.Lines > BoardComfortableLines)
                        check.Warning(file, header + 1,
                                      Format(ngettext("the question takes %d line on the blackboard: it fits, but "
                                                      "it is long to read",
                                                      "the question takes %d lines on the blackboard: it fits, but "
                                                      "it is long to read",
                                                      static_cast<unsigned long>(wrapped.Lines)),
                                             wrapped.Lines));
                    CheckLongWords(check, file, header + 1, question.Text, BoardTextWidth, BoardTextScale,
                                   _("the blackboard"));
                }
            }
        }
        if (place.LinesPresent >= 2 && (question.RightChoice < 1 || question.RightChoice > 4))
            check.Error(file, header + 2,
                        Format(_("the right answer must be 1, 2, 3 or 4 (reads as %d)"), question.RightChoice));
        for (int k = 1; k <= 4 && k + 2 <= place.LinesPresent; ++k) {
            int line = header + 2 + k;
            const std::string& answer = question.ChoiceTexts[k];
            if (answer.empty()) {
                check.Error(file, line, Format(_("answer %d is empty"), k));
                continue;
            }
            CheckGlyphs(check, file, line, answer);
            for (int other = 1; other < k; ++other)
                if (question.ChoiceTexts[other] == answer)
                    check.Error(file, line, Format(_("answer %d is the same as answer %d"), k, other));
            if (!check.Font) continue;
            // The shrinking of the question rounds, step for step.
            float scale = 1.0f;
            while (static_cast<float>(TextWidth(MainFont, answer, scale)) > AnswerWidth) scale -= 0.025f;
            char shown[16];
            std::snprintf(shown, sizeof shown, "%.3g", scale);
            if (scale < SmallestAnswerScale - 0.001f)
                // TRANSLATORS: %d is the answer's number (1 to 4), %s the scale it shrinks to, e.g. 0.525.
                check.Error(file, line, Format(_("answer %d is too long: it must shrink to scale %s to fit its button, "
                                                 "too small to read"),
                                               k, shown));
            else if (scale < ShrunkAnswerScale - 0.001f)
                // TRANSLATORS: %d is the answer's number (1 to 4), %s the scale it shrinks to, e.g. 0.7.
                check.Warning(file, line, Format(_("answer %d shrinks to scale %s to fit its button: a shorter answer "
                                                   "reads better"),
                                                 k, shown));
        }
    }
    std::vector<int> rightColours;
    for (int q = 1; q <= QuestionCount; ++q) rightColours.push_back(QuestionBank[q].RightChoice);
    for (const std::string& message : GuessingWarnings(rightColours)) check.Warning(file, 0, message);
    if (QuestionCount < QuestionsPerRound)
        // TRANSLATORS: the first %d is the pack's questions, the second the questions of one round.
        check.Warning(file, 0, Format(ngettext("only %d question: a round of %d asks some of them twice",
                                               "only %d questions: a round of %d asks some of them twice",
                                               static_cast<unsigned long>(QuestionCount)),
                                      QuestionCount, QuestionsPerRound));
}

void CheckQuestions(Checker& check, const std::string& folder) {
    const std::string file = "q.dat";
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadPackFile(folder, file, bytes, why)) {
        // TRANSLATORS: %s is the game's own message box text, "Could not read question file.. subject\q.dat".
        check.Error(file, 0, CannotBeRead(why, Format(_("the game stops with \"%s\""),
                                                      FillIn(_("Could not read question file.. %s"), {"subject\\q.dat"})
                                                          .c_str())));
        return;
    }
    CheckQuestionBytes(check, file, bytes);
}

bool PngHasAlpha(const std::vector<unsigned char>& bytes) {
    // The colour type is byte 25 of a PNG file (after the signature, the IHDR chunk's length
    // and name, width, height and depth); a tRNS chunk gives the other kinds transparency.
    int colourType = bytes.size() > 25 ? bytes[25] : -1;
    if (colourType == 4 || colourType == 6) return true;
    static const char chunk[] = "tRNS";
    return std::search(bytes.begin(), bytes.end(), chunk, chunk + 4) != bytes.end();
}

void CheckPicture(Checker& check, const std::string& folder, const std::string& file, int size, int mode) {
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadPackFile(folder, file, bytes, why)) {
        check.Error(file, 0, why.empty() ? std::string(_("missing: the game shows nothing in its place"))
                                         : CannotBeRead(why, _("the game shows nothing in its place")));
        return;
    }
    Image picture;
    if (!DecodePngMemory(bytes.data(), bytes.size(), mode, picture)) {
        check.Error(file, 0, _("not a PNG picture the game can read"));
        return;
    }
    if (picture.width != size || picture.height != size)
        // TRANSLATORS: the picture's width and height, then the size the game draws it at, in pixels.
        check.Error(file, 0, Format(_("is %d x %d pixels; the game draws it at %d x %d"), picture.width, picture.height,
                                    size, size));
    if (mode == PictureOwnAlpha && !PngHasAlpha(bytes))
        check.Warning(file, 0, _("has no alpha channel: the game shows its pure black pixels as holes"));
    if (mode == PictureBlackIsHole) {
        std::size_t holes = 0;
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4) holes += picture.rgba[i] == 0;
        if (holes > 0)
            check.Warning(file, 0, Format(ngettext("%lu pure black pixels: the game shows them as holes; use a "
                                                   "near-black ink",
                                                   "%lu pure black pixels: the game shows them as holes; use a "
                                                   "near-black ink",
                                                   static_cast<unsigned long>(holes)),
                                          static_cast<unsigned long>(holes)));
    }
}

}  // namespace

std::size_t PackFileLimit(const std::string& file) {
    if (file == "QBA.ini") return SettingsFileLimit;
    if (file == "q.dat") return QuestionFileLimit;
    return PictureFileLimit;
}

std::string FindPackFont(const std::string& packFolder) {
    // The folder that holds the pack's folder, as the game's working folder holds subject/;
    // a font inside the pack is never taken.
    std::error_code failed;
    std::filesystem::path folder = std::filesystem::absolute(packFolder, failed).lexically_normal();
    if (failed) return std::string();
    if (!folder.has_filename()) folder = folder.parent_path();   // it was written with a final '/'
    const std::string candidate = (folder.parent_path() / "Helv20.tf").string();
    return IsFile(candidate) ? candidate : std::string();
}

std::vector<PackDiagnostic> CheckPack(const std::string& packFolder, const std::string& fontPath) {
    Checker check;
    FakePlatformReset();
    ResetFonts();
    ResetSubjectContent();
    if (fontPath.empty()) {
        check.Error("Helv20.tf", 0, _("the game's font was not found; name it with --font"));
    } else {
        // Read by its path as given: a backslash in the folder the game is installed in is no separator.
        std::vector<unsigned char> bytes;
        std::string why;
        if (ReadFileLimited(fontPath, FontFileLimit, bytes, &why))
            check.Font = LoadFontFromMemory(MainFont, bytes.data(), bytes.size());
        if (!check.Font)
            // TRANSLATORS: %s says why the font could not be read.
            check.Error(fontPath, 0, why.empty() ? std::string(_("cannot be loaded as the game's font"))
                                                 : Format(_("cannot be loaded as the game's font (%s)"), why.c_str()));
    }
    CheckDescriptor(check, packFolder);
    CheckQuestions(check, packFolder);
    CheckPicture(check, packFolder, "subject.png", 380, PictureOwnAlpha);
    for (int n = 1; n <= 5; ++n) CheckPicture(check, packFolder, "revis0" + std::to_string(n) + ".png", 360, PictureBlackIsHole);
    // Files in the order they were first reported, each file's problems by line.
    std::map<std::string, int> fileOrder;
    for (const PackDiagnostic& d : check.Found) fileOrder.emplace(d.File, static_cast<int>(fileOrder.size()));
    std::stable_sort(check.Found.begin(), check.Found.end(), [&](const PackDiagnostic& a, const PackDiagnostic& b) {
        int fa = fileOrder[a.File], fb = fileOrder[b.File];
        return fa != fb ? fa < fb : a.Line < b.Line;
    });
    return check.Found;
}

std::string FormatDiagnostic(const std::string& packFolder, const PackDiagnostic& d) {
    std::string where = d.File.find('/') == std::string::npos ? packFolder + "/" + d.File : d.File;
    if (d.Line > 0) where += ":" + std::to_string(d.Line);
    return PrintableMessage(where + (d.Error ? _(": error: ") : _(": warning: ")) + d.Message);
}

std::string PrintableMessage(const std::string& text) {
    const unsigned char* data = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    char escaped[16];
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t c = 0;
        std::size_t length = DecodeUtf8(data + i, text.size() - i, c);
        bool reorders = (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
        if (length == 0 || c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            // Not a character, or one that steers the terminal: each byte of it, escaped.
            std::size_t bytes = length == 0 ? 1 : length;
            for (std::size_t k = 0; k < bytes; ++k) {
                std::snprintf(escaped, sizeof escaped, "\\x%02X", data[i + k]);
                out += escaped;
            }
            i += bytes;
        } else if (reorders) {
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            out += escaped;
            i += length;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

std::vector<PackDiagnostic> CheckQuestionFile(const std::string& file, const std::vector<unsigned char>& bytes) {
    Checker check;
    check.Font = FindFont(MainFont);
    CheckQuestionBytes(check, file, bytes);
    return check.Found;
}
