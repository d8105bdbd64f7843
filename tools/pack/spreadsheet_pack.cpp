// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a teacher's spreadsheet into a subject pack (see spreadsheet_pack.h for the layout
// a teacher writes), and telling every problem of the built pack at its row and cell.
#include "spreadsheet_pack.h"

#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "content/game_tips.h"
#include "pack_build.h"
#include "pack_pictures.h"
#include "pack_tips.h"
#include "spreadsheet_colours.h"
#include "tool_text.h"

namespace {

// The words a header row is made of, in the languages of the game's schools; a header cell
// holds nothing else ("Wrong answer 2", "Réponse juste"), so a question is never taken for one.
const char* const HeaderWords[] = {
    "question", "questions", "answer", "answers", "right", "correct", "wrong", "incorrect", "false", "other",
    "notes", "note", "choice", "option", "the", "a", "an", "no", "nr", "number",
    // French, German, Spanish, Italian, Portuguese, Dutch
    "réponse", "réponses", "bonne", "mauvaise", "fausse", "juste", "vraie", "autre", "la", "le", "de",
    "frage", "antwort", "richtig", "richtige", "falsch", "falsche", "notizen", "die", "der",
    "pregunta", "respuesta", "correcta", "incorrecta", "falsa", "notas", "el",
    "domanda", "risposta", "giusta", "sbagliata", "corretta", "errata", "il",
    "pergunta", "resposta", "certa", "errada", "errado",
    "vraag", "antwoord", "goed", "fout", "juist", "onjuist", "het",
    // Polish, Greek, Russian, Ukrainian
    "pytanie", "odpowiedź", "poprawna", "dobra", "zła", "błędna", "notatki",
    "ερώτηση", "απάντηση", "σωστή", "λάθος", "λανθασμένη", "σημειώσεις",
    "вопрос", "ответ", "правильный", "верный", "неправильный", "неверный", "заметки",
    "питання", "відповідь", "правильна", "неправильна", "нотатки",
    // The templates' own headings for the notes column, in each language of the game
    "hinweis", "nota", "opmerking", "uwaga", "σημείωση", "примечание", "примітка",
};
const char* const TitleWords[] = {"title", "titre", "titel", "título", "titolo", "tytuł", "τίτλος", "название", "назва"};
const char* const LanguageWords[] = {"language", "langue", "sprache", "idioma", "lingua", "língua", "taal", "język",
                                     "γλώσσα", "язык", "мова"};
const char* const NotesSheetNames[] = {"notes", "revision", "revision pages", "notizen", "notas", "note",
                                       "révision", "notatki", "σημειώσεις", "заметки", "нотатки", "notities"};
const char* const QuestionsSheetNames[] = {"questions", "question", "fragen", "preguntas", "domande", "perguntas",
                                           "vragen", "pytania", "ερωτήσεις", "вопросы", "питання"};

std::string Folded(const std::string& text) {
    if (!g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr)) return text;
    gchar* folded = g_utf8_casefold(text.c_str(), static_cast<gssize>(text.size()));
    std::string out = folded ? folded : "";
    g_free(folded);
    return out;
}

// The words are folded too: folding also turns a Greek final sigma into a plain one, so
// "Τίτλος" folds to "τίτλοσ", never to the "τίτλος" written in the lists.
template <std::size_t N>
bool IsOneOf(const std::string& folded, const char* const (&words)[N]) {
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return folded == Folded(w); });
}

// Spaces, tabs and line breaks off both ends.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A cell's text on one line; lineBreak replaces its line breaks (the question's ";" makes
// a line break on the blackboard).
std::string OneLine(const std::string& cell, const char* lineBreak) {
    std::string out;
    const std::string text = Trimmed(cell);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\r' || c == '\n') out += lineBreak;
        else if (c == '\t') out += ' ';
        else out += c;
    }
    return out;
}

std::string Cell(const SheetRow& row, int column) {
    return column < static_cast<int>(row.Cells.size()) ? Trimmed(row.Cells[static_cast<std::size_t>(column)]) : std::string();
}

// A keyword cell ("Title", "title:", "TITLE") of the given words.
template <std::size_t N>
bool IsKeywordCell(const std::string& cell, const char* const (&words)[N]) {
    std::string text = Trimmed(cell);
    if (!text.empty() && text.back() == ':') text.pop_back();
    return IsOneOf(Folded(Trimmed(text)), words);
}

bool IsHeaderCell(const std::string& cell) {
    const std::string folded = Folded(cell);
    bool anyWord = false;
    for (const char* p = folded.c_str(); *p;) {
        const gunichar c = g_utf8_get_char(p);
        if (!g_unichar_isalpha(c)) {
            p = g_utf8_next_char(p);
            continue;
        }
        const char* start = p;
        while (*p && g_unichar_isalpha(g_utf8_get_char(p))) p = g_utf8_next_char(p);
        if (!IsOneOf(std::string(start, p), HeaderWords)) return false;
        anyWord = true;
    }
    return anyWord;
}

// A header row has at least three header cells among its first five.
bool IsHeaderRow(const SheetRow& row) {
    int cells = 0;
    for (int column = 0; column < 5; ++column) cells += IsHeaderCell(Cell(row, column));
    return cells >= 3;
}

// The first cell after the keyword cell that holds something.
int ValueColumn(const SheetRow& row) {
    for (int column = 1; column < static_cast<int>(row.Cells.size()); ++column)
        if (!Cell(row, column).empty()) return column;
    return -1;
}

std::string FileTitle(const std::string& fileName) {
    std::string stem = std::filesystem::path(fileName).stem().string();
    std::replace(stem.begin(), stem.end(), '_', ' ');
    return Trimmed(stem);
}

// A row whose first cell starts with "#" is a note for whoever edits the spreadsheet.
bool IsNoteForTeacher(const SheetRow& row) { return Cell(row, 0).rfind('#', 0) == 0; }

bool IsNotesSheet(const Sheet& sheet) { return IsOneOf(Folded(Trimmed(sheet.Name)), NotesSheetNames); }

// The notes sheet's pages: each a heading row and the rows right below it, up to an empty row.
void ReadNotesSheet(const Sheet& sheet, SpreadsheetPack& pack, int& pages, std::vector<SpreadsheetDiagnostic>& problems) {
    int previousRow = -1;
    RevisionSource* page = nullptr;
    for (const SheetRow& row : sheet.Rows) {
        std::vector<std::string> cells;
        for (int column = 0; column < static_cast<int>(row.Cells.size()); ++column) cells.push_back(OneLine(row.Cells[static_cast<std::size_t>(column)], " "));
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        const bool startsPage = row.Number != previousRow + 1;
        previousRow = row.Number;
        if (IsNoteForTeacher(row)) {
            if (startsPage) previousRow = -1;   // an empty row before it still ends the page
            continue;
        }
        if (startsPage) {
            if (pages == 5) {
                problems.push_back({{sheet.Name, row.Number, -1, ""}, true,
                                    _("a subject has five revision pages, and this row starts a sixth: leave no empty "
                                      "row inside a page, or move the notes onto five pages")});
                return;
            }
            ++pages;
            page = &pack.Source.Pages[pages];
            pack.PagePlace[pages] = {sheet.Name, row.Number, -1, Format(_("revision page %d"), pages)};
            std::string heading;
            for (const std::string& cell : cells)
                if (!cell.empty()) heading += (heading.empty() ? "" : " ") + cell;
            page->Heading = heading;
            continue;
        }
        RevisionItem item;
        item.Line = row.Number;
        const int filled = static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const std::string& c) { return !c.empty(); }));
        if (filled == 1 && !cells[0].empty()) {
            const std::string& text = cells[0];
            if (text.rfind("* ", 0) == 0 || text.rfind("- ", 0) == 0) {
                item.Kind = RevisionItemKind::Bullet;
                item.Text = Trimmed(text.substr(2));
            } else if (text.rfind("! ", 0) == 0) {
                item.Kind = RevisionItemKind::Important;
                item.Text = Trimmed(text.substr(2));
            } else {
                item.Text = text;
            }
            page->Items.push_back(item);
            continue;
        }
        // Rows of several cells, one after another, are one table.
        if (!page->Items.empty() && page->Items.back().Kind == RevisionItemKind::Table) {
            page->Items.back().Rows.push_back(cells);
        } else {
            item.Kind = RevisionItemKind::Table;
            item.Rows.push_back(cells);
            page->Items.push_back(item);
        }
    }
    // Every row of a table gets as many cells as its widest row.
    for (int n = 1; n <= pages; ++n)
        for (RevisionItem& item : pack.Source.Pages[n].Items)
            if (item.Kind == RevisionItemKind::Table) {
                std::size_t width = 0;
                for (const auto& r : item.Rows) width = std::max(width, r.size());
                for (auto& r : item.Rows) r.resize(width);
            }
}

// A page of facts is filled only as far as it fits at this text size or larger: a pack's pages
// share one size, so a crowded page would make every page small.
constexpr double FactsPageText = 16.0;

bool RevisionPageFits(const RevisionSource& page) { return RevisionPagesTextSize(&page, 1) >= FactsPageText; }

// A page of facts for the questions first..last-1: as many as fit on the paper.
RevisionSource FactsPage(const std::string& heading, const std::vector<std::string>& facts, std::size_t first,
                         std::size_t last) {
    RevisionSource page;
    page.Heading = heading;
    auto pageWith = [&](std::size_t count) {
        RevisionSource p;
        p.Heading = heading;
        for (std::size_t i = first; i < first + count; ++i) {
            RevisionItem item;
            item.Kind = RevisionItemKind::Bullet;
            item.Text = facts[i];
            p.Items.push_back(item);
        }
        return p;
    };
    std::size_t low = 1, high = last - first;
    if (RevisionPageFits(pageWith(high))) return pageWith(high);
    // The largest number of facts that fits, found by halving; at least one is kept.
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        if (RevisionPageFits(pageWith(middle))) low = middle;
        else high = middle;
    }
    page = pageWith(low);
    if (low == 1 && !RevisionPageFits(page) && page.Items[0].Text.size() > 160) {
        // One very long fact: its beginning, so the page still teaches something.
        std::string& text = page.Items[0].Text;
        std::size_t cut = 150;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "…";
    }
    return page;
}

std::string AnswerInColumn(const std::string& message, const SheetQuestion& question) {
    // The checker names answers by their place on the buttons ("answer 3"); in the
    // spreadsheet they are known by their column.
    std::string out;
    const std::string word = "answer ";
    std::size_t at = 0;
    for (;;) {
        const std::size_t found = message.find(word, at);
        const std::size_t digit = found + word.size();
        if (found == std::string::npos) break;
        if (digit < message.size() && message[digit] >= '1' && message[digit] <= '4' &&
            (digit + 1 >= message.size() || message[digit + 1] < '0' || message[digit + 1] > '9')) {
            out += message.substr(at, found - at);
            out += Format(_("the answer in column %s"), ColumnLetters(question.ChoiceColumn[message[digit] - '0']).c_str());
            at = digit + 1;
        } else {
            out += message.substr(at, digit - at);
            at = digit;
        }
    }
    return out + message.substr(at);
}

// The file's own problems first, then sheet by sheet and row by row.
bool PlaceBefore(const SpreadsheetDiagnostic& a, const SpreadsheetDiagnostic& b) {
    const bool aRow = a.Place.Row > 0, bRow = b.Place.Row > 0;
    if (aRow != bRow) return bRow;
    if (a.Place.Sheet != b.Place.Sheet) return a.Place.Sheet < b.Place.Sheet;
    return a.Place.Row < b.Place.Row;
}

}  // namespace

bool MakeSpreadsheetPack(const Workbook& book, const std::string& fileName, const std::string& title,
                         SpreadsheetPack& pack, std::vector<SpreadsheetDiagnostic>& problems) {
    pack = SpreadsheetPack();
    auto errors = [&] {
        return std::count_if(problems.begin(), problems.end(), [](const SpreadsheetDiagnostic& d) { return d.Error; });
    };
    const std::ptrdiff_t before = errors();

    // The questions sheet: one named so, else the first that is no notes sheet.
    const Sheet* questions = nullptr;
    const Sheet* notes = nullptr;
    for (const Sheet& sheet : book.Sheets) {
        if (!notes && IsNotesSheet(sheet) && book.Sheets.size() > 1) notes = &sheet;
        if (!questions && IsOneOf(Folded(Trimmed(sheet.Name)), QuestionsSheetNames)) questions = &sheet;
    }
    for (const Sheet& sheet : book.Sheets)
        if (!questions && &sheet != notes) questions = &sheet;
    if (!questions) {
        problems.push_back({{}, true, _("the file holds no sheet of questions")});
        return false;
    }
    pack.QuestionsSheet = questions->Name;

    std::string subject = OneLine(title.empty() ? FileTitle(fileName) : title, " ");
    pack.TitlePlace.What = title.empty() ? _("the file's name") : _("the title given");
    std::string language;
    bool titleSeen = false, languageSeen = false;
    struct Row {
        const SheetRow* From;
        std::string Question, Answers[4], Note;
    };
    std::vector<Row> rows;
    for (const SheetRow& row : questions->Rows) {
        const SheetPlace place{questions->Name, row.Number, -1, ""};
        const std::string first = Cell(row, 0);
        if (IsNoteForTeacher(row)) continue;
        if (IsKeywordCell(first, TitleWords) || IsKeywordCell(first, LanguageWords)) {
            const bool isTitle = IsKeywordCell(first, TitleWords);
            const int column = ValueColumn(row);
            bool& seen = isTitle ? titleSeen : languageSeen;
            if (column < 0) {
                problems.push_back({place, false, isTitle ? _("this Title row gives no title in the cell beside it")
                                                          : _("this Language row gives no language in the cell beside it")});
            } else if (seen) {
                problems.push_back({place, false, isTitle ? _("a second Title row: the first one gives the title")
                                                          : _("a second Language row: the first one gives the language")});
            } else if (isTitle) {
                seen = true;
                if (title.empty()) {
                    subject = OneLine(Cell(row, column), " ");
                    pack.TitlePlace = {questions->Name, row.Number, column, ""};
                }
            } else {
                seen = true;
                language = Cell(row, column);
                pack.LanguagePlace = {questions->Name, row.Number, column, ""};
                if (!IsLanguageCode(language)) {
                    problems.push_back({pack.LanguagePlace, false,
                                        _("the language must be a code such as en, fr or pt_BR: it is left out")});
                    language.clear();
                }
            }
            continue;
        }
        if (rows.empty() && IsHeaderRow(row)) continue;
        Row r{&row, OneLine(Cell(row, 0), ";"), {}, OneLine(Cell(row, 5), " ")};
        std::string empty;
        int answers = 0;
        for (int k = 0; k < 4; ++k) {
            r.Answers[k] = OneLine(Cell(row, k + 1), " ");
            if (r.Answers[k].empty()) empty += (empty.empty() ? "" : ", ") + ColumnLetters(k + 1);
            else ++answers;
        }
        if (r.Question.empty()) {
            problems.push_back({{questions->Name, row.Number, 0, ""}, true,
                                _("this row has answers but no question: write the question in column A")});
            continue;
        }
        if (answers < 4) {
            problems.push_back(
                {place, true,
                 Format(_("this question has %d of its 4 answers (empty: %s): write the right answer in column B and "
                          "three wrong answers in columns C, D and E"),
                        answers, empty.c_str())});
            continue;
        }
        rows.push_back(r);
    }
    if (rows.empty() && errors() == before) {
        problems.push_back({{questions->Name, 0, -1, ""}, true,
                            _("there are no questions: write one question a row, the question in column A, the right "
                              "answer in column B and three wrong answers in columns C, D and E")});
    }
    if (static_cast<int>(rows.size()) > MostSpreadsheetQuestions)
        problems.push_back({{questions->Name, rows[MostSpreadsheetQuestions].From->Number, -1, ""}, true,
                            Format(_("more than %d questions: no class needs so many in one subject; split them into "
                                     "several spreadsheets"),
                                   MostSpreadsheetQuestions)});

    // The revision pages the notes give.
    int notesPages = 0;
    if (notes) ReadNotesSheet(*notes, pack, notesPages, problems);
    if (errors() > before) return false;

    // The right answers' colours, seeded by everything the questions say.
    std::string content;
    for (const Row& r : rows) {
        content += r.Question + '\x1f';
        for (const std::string& a : r.Answers) content += a + '\x1f';
        content += '\x1e';
    }
    const std::vector<int> colours = ChooseRightColours(static_cast<int>(rows.size()), ColourSeedOf(content));

    // questions.txt: one block of seven lines a question, with no blank line between, so
    // that a line number tells the question and its field.
    std::string text;
    for (std::size_t q = 0; q < rows.size(); ++q) {
        const Row& r = rows[q];
        SheetQuestion where;
        where.Row = r.From->Number;
        where.NoteColumn = r.Note.empty() ? -1 : 5;
        const int right = colours[q];
        text += "Question " + std::to_string(q + 1) + "\n" + r.Question + "\n" + std::to_string(right) + "\n";
        int wrong = 1;   // the wrong answers fill the other colours in their columns' order
        for (int choice = 1; choice <= 4; ++choice) {
            const int column = choice == right ? 1 : 1 + wrong++;
            where.ChoiceColumn[choice] = column;
            text += r.Answers[column - 1] + "\n";
        }
        pack.Questions.push_back(where);
    }
    pack.Source.Questions.assign(text.begin(), text.end());

    // pack.txt as a teacher would have written it, read by the same reader as a source folder's.
    std::ostringstream settings;
    settings << "name: " << subject << "\n" << "lives: 3\n" << "picture: badge\n";
    if (!language.empty()) settings << "language: " << language << "\n";
    // The game's own tips, in the sheet's language when the game speaks it, else in the teacher's.
    const std::string catalogues = language.empty() ? std::string() : FindGameCatalogues();
    for (int n = 1; n <= 5; ++n) {
        std::string tip = language.empty() ? std::string() : GameTipIn(n, language, catalogues);
        if (tip.empty()) tip = _(GameTips[n]);
        settings << "tip" << n << ": " << tip << "\n";
    }
    const std::string settingsText = settings.str();
    std::vector<SourceProblem> settingProblems;
    ParsePackSettings(std::vector<unsigned char>(settingsText.begin(), settingsText.end()), pack.Source, settingProblems);
    pack.Source.Folder = fileName;
    for (const SourceProblem& p : settingProblems) {
        const bool aboutLanguage = p.Line == 4 && !language.empty();
        problems.push_back({aboutLanguage ? pack.LanguagePlace : pack.TitlePlace, true,
                            subject.empty() ? std::string(_("the title is empty")) : p.Message});
    }

    // The revision pages the notes did not give, from the questions' facts.
    const int factPages = 5 - notesPages;
    std::vector<std::string> facts;
    for (const Row& r : rows) {
        std::string question = r.Question;
        std::replace(question.begin(), question.end(), ';', ' ');
        // No-break spaces keep the arrow between the question's last word and the answer's first.
        facts.push_back(!r.Note.empty() ? r.Note : question + "\u00A0→\u00A0" + r.Answers[0]);
    }
    for (int k = 0; k < factPages && !rows.empty(); ++k) {
        std::size_t first = rows.size() * static_cast<std::size_t>(k) / static_cast<std::size_t>(factPages);
        std::size_t last = rows.size() * static_cast<std::size_t>(k + 1) / static_cast<std::size_t>(factPages);
        if (first == last) {   // fewer questions than pages: each page shows one, taken in turn
            first = static_cast<std::size_t>(k) % rows.size();
            last = first + 1;
        }
        const int n = notesPages + k + 1;
        pack.Source.Pages[n] = FactsPage(subject, facts, first, last);
        pack.PagePlace[n] = {questions->Name, 0, -1,
                             Format(_("revision page %d (made from the questions in rows %d to %d)"), n,
                                    rows[first].From->Number, rows[last - 1].From->Number)};
    }
    return errors() == before;
}

SpreadsheetDiagnostic PlaceInSpreadsheet(const PackDiagnostic& d, const SpreadsheetPack& pack) {
    SpreadsheetDiagnostic out;
    out.Error = d.Error;
    out.Message = d.Message;
    const PackSource& source = pack.Source;
    if (d.File == "pack.txt") {
        if (d.Line == source.SettingLine[1]) out.Place = pack.TitlePlace;
        else if (!source.Language.empty() && d.Line == 4) out.Place = pack.LanguagePlace;
        else out.Place.What = _("the game tips the tool gives");
    } else if (d.File == "questions.txt") {
        out.Place.Sheet = pack.QuestionsSheet;
        if (d.Line > 0 && static_cast<std::size_t>((d.Line - 1) / 7) < pack.Questions.size()) {
            const SheetQuestion& question = pack.Questions[static_cast<std::size_t>((d.Line - 1) / 7)];
            const int field = (d.Line - 1) % 7;
            out.Place.Row = question.Row;
            if (field == 1) out.Place.Column = 0;
            if (field >= 3) out.Place.Column = question.ChoiceColumn[field - 2];
            out.Message = AnswerInColumn(d.Message, question);
        }
    } else if (d.File.size() == 13 && d.File.rfind("revision", 0) == 0 && d.File[8] >= '1' && d.File[8] <= '5') {
        out.Place = pack.PagePlace[d.File[8] - '0'];
    } else {
        out.Place.What = d.File;
    }
    return out;
}

std::vector<SpreadsheetDiagnostic> BuildSpreadsheetPack(const std::string& spreadsheetPath, const std::string& packFolder,
                                                        const std::string& fontPath, const std::string& title,
                                                        bool& built) {
    built = false;
    std::vector<SpreadsheetDiagnostic> found;
    Workbook book;
    std::string problem;
    if (!ReadSpreadsheet(spreadsheetPath, book, problem)) {
        found.push_back({{}, true, Format(_("cannot be read: %s"), problem.c_str())});
        return found;
    }
    SpreadsheetPack pack;
    const std::string fileName = std::filesystem::path(spreadsheetPath).filename().string();
    if (!MakeSpreadsheetPack(book, fileName, title, pack, found)) return found;
    for (const PackDiagnostic& d : BuildCheckedPackSource(pack.Source, packFolder, fontPath, built))
        found.push_back(PlaceInSpreadsheet(d, pack));
    std::stable_sort(found.begin(), found.end(), PlaceBefore);
    return found;
}

std::string DescribePlace(const SheetPlace& place) {
    std::string out;
    auto add = [&](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
    if (!place.Sheet.empty()) add(Format(_("sheet \"%s\""), place.Sheet.c_str()));
    if (place.Row > 0) add(Format(_("row %d"), place.Row));
    if (place.Row > 0 && place.Column >= 0) add(Format(_("column %s"), ColumnLetters(place.Column).c_str()));
    if (!place.What.empty()) add(place.What);
    return out;
}

std::string FormatSpreadsheetDiagnostic(const std::string& fileName, const SpreadsheetDiagnostic& d) {
    const std::string place = DescribePlace(d.Place);
    return PrintableMessage(fileName + (place.empty() ? "" : ": " + place) + (d.Error ? _(": error: ") : _(": warning: ")) +
                            d.Message);
}

std::string PackNameForSpreadsheet(const std::string& path) {
    const std::string stem = std::filesystem::path(path).stem().string();
    gchar* ascii = g_utf8_validate(stem.c_str(), -1, nullptr) ? g_str_to_ascii(stem.c_str(), "C") : g_strdup("");
    std::string name;
    for (const char* p = ascii; *p; ++p) {
        const char c = *p;
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (keep) name += c;
        else if (!name.empty() && name.back() != '-') name += '-';
    }
    g_free(ascii);
    while (!name.empty() && name.back() == '-') name.pop_back();
    if (name.size() > 64) name.resize(64);
    while (!name.empty() && name.back() == '-') name.pop_back();
    return name.empty() ? std::string("subject") : name;
}
