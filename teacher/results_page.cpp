// SPDX-License-Identifier: GPL-3.0-or-later
// The Results page: the folder it reads, filters by student and subject, the rounds newest
// first, the answers of the round chosen, the student's progress as a chart, the questions
// most often missed, and "Export…".
#include "teacher/results_page.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "results/record_time.h"
#include "results/results_places.h"
#include "teacher/results_chart.h"
#include "teacher/results_i18n.h"
#include "teacher/results_model.h"
#include "teacher/results_settings.h"

namespace {

enum RoundsColumn {
    StudentCol,
    SubjectCol,
    GameCol,
    DateCol,
    GradeCol,
    RightCol,
    WrongCol,
    LostCol,
    MinutesCol,
    RoundCol,
    RoundsCols
};
enum AnswersColumn { TimeCol, QuestionCol, AnswerCol, RightAnswerCol, ResultCol, AnswersCols };
enum MissedColumn { MissedQuestionCol, MissedSubjectCol, AskedCol, ShareCol, WrongAnswersCol, MissedCols };

constexpr std::size_t MissedShown = 200;

struct Page {
    GtkWindow* window = nullptr;
    GtkWidget* root = nullptr;
    GtkWidget *folderLabel = nullptr, *localButton = nullptr, *statusLabel = nullptr;
    GtkComboBoxText *studentCombo = nullptr, *subjectCombo = nullptr;
    GtkWidget* countLabel = nullptr;
    GtkTreeView *roundsView = nullptr, *answersView = nullptr, *missedView = nullptr;
    GtkListStore *roundsStore = nullptr, *answersStore = nullptr, *missedStore = nullptr;
    GtkWidget *chart = nullptr, *answersFrame = nullptr;
    ResultsModel model;
    std::vector<std::uint32_t> shown;
    int chartStudent = -1;
    long long chosenRound = -1;
    bool filling = false;
    guint firstLoad = 0;  // the first reading, once the main loop runs

    ~Page() {
        if (firstLoad) g_source_remove(firstLoad);
    }
};

// Finds the Page that BuildResultsPage attached to the root widget under the same key. It gives
// null for any widget that carries no such data.
Page* PageOf(GtkWidget* widget) { return static_cast<Page*>(g_object_get_data(G_OBJECT(widget), "results-page")); }

// Replaces each "%s" in turn with the next value. Extra values are dropped, and extra "%s" stay as
// they are. The search goes on after the inserted text, so a value that itself holds "%s" is not
// filled again. Example: "%s: right answers in each round" with {"Ann", ""} gives "Ann: right
// answers in each round".
std::string Format(const char* text, std::initializer_list<std::string> values) {
    std::string out = text;
    std::size_t at = 0;
    for (const std::string& value : values) {
        at = out.find("%s", at);
        if (at == std::string::npos) break;
        out.replace(at, 2, value);
        at += value.size();
    }
    return out;
}

GtkWidget* Scrolled(GtkWidget* child) {
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    gtk_container_add(GTK_CONTAINER(scrolled), child);
    return scrolled;
}

GtkWidget* Framed(const std::string& title, GtkWidget* child) {
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
    GtkWidget* label = gtk_label_new(nullptr);
    // The title is escaped before it goes into the bold markup, so a heading holding "&" or "<"
    // shows as typed.
    gchar* markup = g_markup_printf_escaped("<b>%s</b>", title.c_str());
    gtk_label_set_markup(GTK_LABEL(label), markup);
    g_free(markup);
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_box_pack_start(GTK_BOX(box), label, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), child, TRUE, TRUE, 0);
    return box;
}

// A column of text. With `fixed` it keeps the width given, so that the view need not measure
// every row: the rounds table may hold a hundred thousand.
void AddColumn(GtkTreeView* view, const std::string& title, int column, bool number, bool wrap = false, int width = -1,
               bool fixed = false) {
    // A number column sets xalign 1 so that its digits line up on the right. Wrapping uses `width`
    // as the wrap width in pixels.
    GtkCellRenderer* cell = gtk_cell_renderer_text_new();
    if (number) g_object_set(cell, "xalign", 1.0, nullptr);
    if (wrap) g_object_set(cell, "wrap-mode", PANGO_WRAP_WORD_CHAR, "wrap-width", width, nullptr);
    GtkTreeViewColumn* col = gtk_tree_view_column_new_with_attributes(title.c_str(), cell, "text", column, nullptr);
    gtk_tree_view_column_set_resizable(col, TRUE);
    if (fixed) {
        // Never narrower than its heading, which is longer in some languages than in English.
        PangoLayout* heading = gtk_widget_create_pango_layout(GTK_WIDGET(view), title.c_str());
        int headingWidth = 0;
        pango_layout_get_pixel_size(heading, &headingWidth, nullptr);
        g_object_unref(heading);
        gtk_tree_view_column_set_sizing(col, GTK_TREE_VIEW_COLUMN_FIXED);
        // Example: a width of 60 with a translated heading that measures 70 pixels gives a column
        // of 86 pixels.
        gtk_tree_view_column_set_fixed_width(col, std::max(width, headingWidth + 16));
    }
    gtk_tree_view_append_column(view, col);
}

GtkTreeView* NewView(GtkListStore* store) {
    GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    // Typing in the table then does not open the search box.
    gtk_tree_view_set_enable_search(GTK_TREE_VIEW(view), FALSE);
    return GTK_TREE_VIEW(view);
}

// Shows the time of an answer as hours, minutes and seconds, worked out with the round's stored
// Offset, such as "09:05:03".
std::string Clock(long long seconds, int offset) {
    const CalendarTime c = LocalCalendar({seconds, offset});
    char text[16];
    g_snprintf(text, sizeof text, "%02d:%02d:%02d", c.Hour, c.Minute, c.Second);
    return text;
}

std::string ResultText(AnswerResult result) {
    switch (result) {
        case AnswerResult::Right:
            return _("right");
        case AnswerResult::Wrong:
            return _("wrong");
        case AnswerResult::Lost:
            return _("lost to the game");
        case AnswerResult::Skipped:
            return _("skipped (F5)");
    }
    // Any value outside the four listed gives an empty cell.
    return std::string();
}

// ---- what the page shows ----

void ShowAnswers(Page& page, int round) {
    // The round is recorded even when it is -1, so the chart draws with whatever round is now
    // chosen.
    page.chosenRound = round;
    gtk_list_store_clear(page.answersStore);
    if (round < 0) return;
    const ResultsData& data = page.model.Data();
    const BookRound& r = data.Rounds[static_cast<std::size_t>(round)];
    // A round's answers are one unbroken run in data.Answers, starting at FirstAnswer and
    // AnswerCount long.
    for (std::uint32_t i = r.FirstAnswer; i < r.FirstAnswer + r.AnswerCount; ++i) {
        const BookAnswer& a = data.Answers[i];
        gtk_list_store_insert_with_values(
            page.answersStore, nullptr, -1, TimeCol, Clock(a.Time, r.Offset).c_str(), QuestionCol,
            page.model.Text(a.Question).c_str(), AnswerCol, page.model.Text(a.Answer).c_str(), RightAnswerCol,
            page.model.Text(a.RightAnswer).c_str(), ResultCol, ResultText(a.Result).c_str(), -1);
    }
}

void ShowChart(Page& page, int student) {
    // Only records the student and asks for a redraw. OnDrawChart reads chartStudent and the
    // subject filter when it paints.
    page.chartStudent = student;
    gtk_widget_queue_draw(page.chart);
}

void ShowMostMissed(Page& page) {
    gtk_list_store_clear(page.missedStore);
    for (const MissedQuestion& q : page.model.MostMissed(page.shown, MissedShown)) {
        std::string wrong;
        // At most the three wrong answers listed first are shown, each followed by the number of
        // times it was chosen.
        for (std::size_t i = 0; i < q.WrongAnswers.size() && i < 3; ++i) {
            if (!wrong.empty()) wrong += ", ";
            wrong += q.WrongAnswers[i].first + " (" + std::to_string(q.WrongAnswers[i].second) + "\xC3\x97)";
        }
        // The share is rounded to the nearest whole percent. Example: 1 missed of 3 asked gives
        // (100 + 1) / 3 = 33, so "33%"; 2 of 3 gives 201 / 3 = 67.
        const std::string share = std::to_string((q.Missed * 100 + q.Asked / 2) / q.Asked) + "%";
        gtk_list_store_insert_with_values(page.missedStore, nullptr, -1, MissedQuestionCol, q.Question.c_str(),
                                          MissedSubjectCol, q.Subject.c_str(), AskedCol, q.Asked, ShareCol,
                                          share.c_str(), WrongAnswersCol, wrong.c_str(), -1);
    }
}

// Index 0 of each combo is the "All …" entry, so subtracting one turns it into the model's -1 for
// every student or subject. Nothing active (-1) gives -2.
int Chosen(GtkComboBoxText* combo) { return gtk_combo_box_get_active(GTK_COMBO_BOX(combo)) - 1; }

// Fills the rounds table from the filters; the answers and the chart follow the first round.
void ShowRounds(Page& page) {
    // Both filters are read from the combos as they are now, so the table always matches what they
    // show.
    const int student = Chosen(page.studentCombo), subject = Chosen(page.subjectCombo);
    page.shown = page.model.RoundsShown(student, subject);
    // Filled away from the view: a hundred thousand rows then take a fraction of a second.
    g_object_ref(page.roundsStore);
    gtk_tree_view_set_model(page.roundsView, nullptr);
    gtk_list_store_clear(page.roundsStore);
    const ResultsData& data = page.model.Data();
    for (std::uint32_t r : page.shown) {
        const BookRound& round = data.Rounds[r];
        gtk_list_store_insert_with_values(
            page.roundsStore, nullptr, -1, StudentCol, page.model.Students()[page.model.StudentOf(r)].c_str(),
            SubjectCol, page.model.Subjects()[page.model.SubjectOf(r)].c_str(), GameCol, GameName(round.Game).c_str(),
            DateCol, RoundDate(round).c_str(), GradeCol, RoundGrade(round).c_str(), RightCol, round.Right, WrongCol,
            round.Wrong, LostCol, round.Lost, MinutesCol, RoundMinutes(round).c_str(), RoundCol, r, -1);
    }
    gtk_tree_view_set_model(page.roundsView, GTK_TREE_MODEL(page.roundsStore));
    g_object_unref(page.roundsStore);

    gtk_label_set_text(
        GTK_LABEL(page.countLabel),
        Format(ngettext("%s round", "%s rounds", static_cast<unsigned long>(page.shown.size())),
               {std::to_string(page.shown.size())})
            .c_str());
    ShowMostMissed(page);
    // Selecting the first row, the newest round, reaches OnRoundChosen through the selection's
    // "changed" signal. That fills the answers and the chart. With no rows, both are cleared here
    // instead.
    if (!page.shown.empty()) {
        GtkTreePath* first = gtk_tree_path_new_first();
        gtk_tree_selection_select_path(gtk_tree_view_get_selection(page.roundsView), first);
        gtk_tree_path_free(first);
    } else {
        ShowAnswers(page, -1);
        ShowChart(page, student);
    }
}

// Puts the "All …" entry first, then the names. The entry named `keep` is made active again; if
// that name is gone, the choice falls back to "All". Both the clearing and the setting emit
// "changed".
void FillCombo(GtkComboBoxText* combo, const std::string& all, const std::vector<std::string>& names,
               const std::string& keep) {
    gtk_combo_box_text_remove_all(combo);
    gtk_combo_box_text_append_text(combo, all.c_str());
    int active = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        gtk_combo_box_text_append_text(combo, names[i].c_str());
        if (names[i] == keep) active = static_cast<int>(i) + 1;
    }
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), active);
}

std::string ActiveText(GtkComboBoxText* combo) {
    // The "All" entry (0) and no choice (-1) both give an empty string, so nothing is kept by
    // name.
    if (gtk_combo_box_get_active(GTK_COMBO_BOX(combo)) <= 0) return std::string();
    gchar* text = gtk_combo_box_text_get_active_text(combo);
    std::string out = text ? text : "";
    g_free(text);
    return out;
}

// The folder line and the plain line under it: where the records are read from, what waits on
// this computer, what could not be read.
void ShowFolder(Page& page) {
    const ResultsFolderSetting setting = ReadResultsFolderSetting();
    std::string folder = Format(_("Results folder: %s"), {setting.Folder});
    // The note about every user is added only when the setting came from a file other than the
    // user's own settings.
    if (!setting.From.empty() && setting.From != UserSettingsPath())
        folder += "   " + Format(_("(set for every user of this computer in %s)"), {setting.From});
    gtk_label_set_text(GTK_LABEL(page.folderLabel), folder.c_str());
    // The button is enabled only when the setting was read from the user's own settings file.
    gtk_widget_set_sensitive(page.localButton, setting.From == UserSettingsPath());

    std::vector<std::string> lines;
    const WaitingRecords waiting = ReadWaitingRecords();
    if (waiting.Records > 0) {
        lines.push_back(Format(ngettext("%s record made on this computer could not reach the results folder and "
                                        "waits in %s. It is shown here, and the game moves it into the results "
                                        "folder as soon as it can write there.",
                                        "%s records made on this computer could not reach the results folder and "
                                        "wait in %s. They are shown here, and the game moves them into the results "
                                        "folder as soon as it can write there.",
                                        static_cast<unsigned long>(waiting.Records)),
                               {std::to_string(waiting.Records), WaitingResultsFolder()}));
        for (const std::string& note : waiting.Notes) lines.push_back(Format(_("Since %s"), {note}));
    }
    // A missing local folder is reported as no rounds yet. Any other missing folder is reported as
    // a connection problem.
    if (!g_file_test(setting.Folder.c_str(), G_FILE_TEST_IS_DIR)) {
        lines.push_back(setting.Folder == LocalResultsFolder()
                            ? _("No round has been played on this computer yet.")
                            : Format(_("The results folder %s cannot be found. Is the shared folder connected?"),
                                     {setting.Folder}));
    }
    const ResultsData& data = page.model.Data();
    for (const std::string& problem : data.Problems) lines.push_back(Format(_("Could not read %s"), {problem}));
    if (data.LinesSkipped > 0)
        lines.push_back(Format(ngettext("%s damaged line was left out (a computer switched off while writing, say).",
                                        "%s damaged lines were left out (a computer switched off while writing, say).",
                                        static_cast<unsigned long>(data.LinesSkipped)),
                               {std::to_string(data.LinesSkipped)}));
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    gtk_label_set_text(GTK_LABEL(page.statusLabel), text.c_str());
    gtk_widget_set_visible(page.statusLabel, !text.empty());
}

void Reload(Page& page) {
    // A pending first reading is cancelled, so an early reload does not read the folders a second
    // time from the idle callback.
    if (page.firstLoad) {
        g_source_remove(page.firstLoad);
        page.firstLoad = 0;
    }
    // The filters are saved by name before Load, because the indices may point to other names once
    // the students and subjects are worked out again.
    const std::string student = ActiveText(page.studentCombo), subject = ActiveText(page.subjectCombo);
    page.model.Load(FoldersToRead());
    page.filling = true;
    FillCombo(page.studentCombo, _("All students"), page.model.Students(), student);
    FillCombo(page.subjectCombo, _("All subjects"), page.model.Subjects(), subject);
    page.filling = false;
    ShowFolder(page);
    ShowRounds(page);
}

// ---- what the teacher does ----

void OnFilter(GtkComboBox*, gpointer data) {
    Page& page = *static_cast<Page*>(data);
    // Set by Reload while the combos are refilled.
    if (!page.filling) ShowRounds(page);
}

void OnRoundChosen(GtkTreeSelection* selection, gpointer data) {
    Page& page = *static_cast<Page*>(data);
    GtkTreeModel* model = nullptr;
    GtkTreeIter iter;
    // Nothing is selected after the table is cleared; the answers and chart are then left for
    // ShowRounds to handle.
    if (!gtk_tree_selection_get_selected(selection, &model, &iter)) return;
    guint round = 0;
    gtk_tree_model_get(model, &iter, RoundCol, &round, -1);
    ShowAnswers(page, static_cast<int>(round));
    const int student = Chosen(page.studentCombo);
    // With a student filter, the chart follows that student. Under "All students", it follows the
    // student of the round clicked.
    ShowChart(page, student >= 0 ? student : page.model.StudentOf(round));
}

gboolean OnDrawChart(GtkWidget* widget, cairo_t* cr, gpointer data) {
    Page& page = *static_cast<Page*>(data);
    const int width = gtk_widget_get_allocated_width(widget), height = gtk_widget_get_allocated_height(widget);
    std::vector<ChartPoint> points;
    std::string caption = _("Progress");
    // chartStudent is -1 until a student is filtered or a round chosen. The chart then has no
    // points and its message asks for a choice.
    if (page.chartStudent >= 0) {
        const int subject = Chosen(page.subjectCombo);
        points = page.model.AccuracyOverTime(page.chartStudent, subject);
        // Format ignores the empty second value when no subject is chosen, because that caption
        // holds only one "%s".
        caption = Format(
            subject >= 0 ? _("%s: right answers in each round of %s") : _("%s: right answers in each round"),
            {page.model.Students()[page.chartStudent], subject >= 0 ? page.model.Subjects()[subject] : std::string()});
    }
    DrawAccuracyChart(cr, width, height, points, caption,
                      page.chartStudent >= 0 ? _("No answered round yet.") : _("Choose a student or a round."),
                      page.chosenRound);
    // TRUE tells GTK that the drawing is done and no other handler needs to run.
    return TRUE;
}

void ShowError(Page& page, const std::string& text) {
    // The text goes in through "%s", so a "%" in a path or message is shown rather than read as a
    // format.
    GtkWidget* dialog =
        gtk_message_dialog_new(page.window, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

void OnExport(GtkButton*, gpointer data) {
    Page& page = *static_cast<Page*>(data);
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        _("Export the rounds shown"), page.window, GTK_FILE_CHOOSER_ACTION_SAVE, _("_Export"), _("_Cancel"));
    GtkFileChooser* file = GTK_FILE_CHOOSER(chooser);
    // The chooser asks before it replaces a file that already exists.
    gtk_file_chooser_set_do_overwrite_confirmation(file, TRUE);
    gtk_file_chooser_set_current_name(file, _("results.csv"));
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, _("Spreadsheet (CSV)"));
    gtk_file_filter_add_pattern(filter, "*.csv");
    gtk_file_chooser_add_filter(file, filter);
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
        gchar* path = gtk_file_chooser_get_filename(file);
        // The export holds page.shown, the rounds under the current filters, in the table's
        // newest-first order.
        const std::string text = ExportRounds(page.model, page.shown);
        GError* error = nullptr;
        // g_file_set_contents writes the whole text or fails with a GError. That error's message
        // is shown and then freed.
        if (path && !g_file_set_contents(path, text.c_str(), static_cast<gssize>(text.size()), &error)) {
            ShowError(page, Format(_("The rounds could not be written to %s: %s"), {path, error->message}));
            g_error_free(error);
        }
        g_free(path);
    }
    g_object_unref(chooser);
}

void OnChooseFolder(GtkButton*, gpointer data) {
    Page& page = *static_cast<Page*>(data);
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        _("Choose the results folder"), page.window, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, _("_Choose"), _("_Cancel"));
    const std::string current = ReadResultsFolderSetting().Folder;
    // The chooser starts in the current results folder only when that folder exists.
    if (g_file_test(current.c_str(), G_FILE_TEST_IS_DIR))
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), current.c_str());
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
        gchar* folder = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
        if (folder) {
            const std::string error = SaveResultsFolder(folder);
            if (!error.empty()) ShowError(page, error);
            // The page is read again even after a failed save, so it shows the setting that is now
            // in effect.
            Reload(page);
        }
        g_free(folder);
    }
    g_object_unref(chooser);
}

void OnLocalFolder(GtkButton*, gpointer data) {
    Page& page = *static_cast<Page*>(data);
    // An empty folder is what this button saves; the page then reads again.
    const std::string error = SaveResultsFolder(std::string());
    if (!error.empty()) ShowError(page, error);
    Reload(page);
}

void OnRefresh(GtkButton*, gpointer data) { Reload(*static_cast<Page*>(data)); }

gboolean FirstLoad(gpointer data) {
    Page& page = *static_cast<Page*>(data);
    // Cleared before Reload, so Reload does not remove the source while it is running. Returning
    // G_SOURCE_REMOVE ends it.
    page.firstLoad = 0;
    Reload(page);
    return G_SOURCE_REMOVE;
}

GtkWidget* Button(const std::string& text, GCallback handler, Page* page, const std::string& tip = std::string()) {
    // The underscore in a label marks the key used with Alt. Each handler gets the Page as its
    // data.
    GtkWidget* button = gtk_button_new_with_mnemonic(text.c_str());
    if (!tip.empty()) gtk_widget_set_tooltip_text(button, tip.c_str());
    g_signal_connect(button, "clicked", handler, page);
    return button;
}

}  // namespace

GtkWidget* BuildResultsPage(GtkWindow* window) {
    auto* page = new Page;
    page->window = window;
    GtkWidget* root = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
    page->root = root;
    gtk_container_set_border_width(GTK_CONTAINER(root), 8);
    g_object_set_data_full(G_OBJECT(root), "results-page", page, [](gpointer p) { delete static_cast<Page*>(p); });

    // Where the records come from.
    GtkWidget* folderRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
    page->folderLabel = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(page->folderLabel), 0);
    // The middle of a long path is elided, so both its start and the folder name stay visible.
    gtk_label_set_ellipsize(GTK_LABEL(page->folderLabel), PANGO_ELLIPSIZE_MIDDLE);
    gtk_label_set_selectable(GTK_LABEL(page->folderLabel), TRUE);
    gtk_widget_set_can_focus(page->folderLabel, FALSE);  // else the page opens with the path all selected
    gtk_box_pack_start(GTK_BOX(folderRow), page->folderLabel, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(folderRow),
                       Button(_("_Change…"), G_CALLBACK(OnChooseFolder), page,
                              _("Choose the folder the game writes its results to, such as a folder on the school's "
                                "shared drive that every computer of the class can reach")),
                       FALSE, FALSE, 0);
    page->localButton = Button(_("This _computer's folder"), G_CALLBACK(OnLocalFolder), page,
                               _("Keep the results on this computer again"));
    gtk_box_pack_start(GTK_BOX(folderRow), page->localButton, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(folderRow), Button(_("_Refresh"), G_CALLBACK(OnRefresh), page), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(root), folderRow, FALSE, FALSE, 0);

    page->statusLabel = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(page->statusLabel), 0);
    gtk_label_set_line_wrap(GTK_LABEL(page->statusLabel), TRUE);
    gtk_label_set_selectable(GTK_LABEL(page->statusLabel), TRUE);
    gtk_widget_set_no_show_all(page->statusLabel, TRUE);
    gtk_box_pack_start(GTK_BOX(root), page->statusLabel, FALSE, FALSE, 0);

    // The filters and the export.
    GtkWidget* filterRow = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
    page->studentCombo = GTK_COMBO_BOX_TEXT(gtk_combo_box_text_new());
    page->subjectCombo = GTK_COMBO_BOX_TEXT(gtk_combo_box_text_new());
    gtk_box_pack_start(GTK_BOX(filterRow), gtk_label_new(_("Student:")), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(filterRow), GTK_WIDGET(page->studentCombo), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(filterRow), gtk_label_new(_("Subject:")), FALSE, FALSE, 6);
    gtk_box_pack_start(GTK_BOX(filterRow), GTK_WIDGET(page->subjectCombo), FALSE, FALSE, 0);
    page->countLabel = gtk_label_new("");
    gtk_box_pack_start(GTK_BOX(filterRow), page->countLabel, FALSE, FALSE, 12);
    gtk_box_pack_end(GTK_BOX(filterRow),
                     Button(_("_Export…"), G_CALLBACK(OnExport), page,
                            _("Save the rounds shown as a file that a spreadsheet opens")),
                     FALSE, FALSE, 0);
    g_signal_connect(page->studentCombo, "changed", G_CALLBACK(OnFilter), page);
    g_signal_connect(page->subjectCombo, "changed", G_CALLBACK(OnFilter), page);
    gtk_box_pack_start(GTK_BOX(root), filterRow, FALSE, FALSE, 0);

    // The rounds, newest first.
    page->roundsStore =
        gtk_list_store_new(RoundsCols, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING,
                           G_TYPE_INT, G_TYPE_INT, G_TYPE_INT, G_TYPE_STRING, G_TYPE_UINT);
    page->roundsView = NewView(page->roundsStore);
    // From here the view owns the store; the page keeps only a borrowed pointer.
    g_object_unref(page->roundsStore);
    AddColumn(page->roundsView, _("Student"), StudentCol, false, false, 170, true);
    AddColumn(page->roundsView, _("Subject"), SubjectCol, false, false, 150, true);
    AddColumn(page->roundsView, _("Game"), GameCol, false, false, 70, true);
    AddColumn(page->roundsView, _("Date"), DateCol, false, false, 135, true);
    AddColumn(page->roundsView, _("Grade"), GradeCol, false, false, 80, true);
    AddColumn(page->roundsView, _("Right"), RightCol, true, false, 60, true);
    AddColumn(page->roundsView, _("Wrong"), WrongCol, true, false, 60, true);
    AddColumn(page->roundsView, _("Lost"), LostCol, true, false, 55, true);
    AddColumn(page->roundsView, _("Minutes"), MinutesCol, true, false, 70, true);
    // Rows are given one height without being measured each, which keeps a very large table quick
    // to fill and scroll.
    gtk_tree_view_set_fixed_height_mode(page->roundsView, TRUE);
    // Choosing a row fills the answers and the chart through OnRoundChosen.
    g_signal_connect(gtk_tree_view_get_selection(page->roundsView), "changed", G_CALLBACK(OnRoundChosen), page);

    // Below: the chosen round's answers; the progress chart over the questions most often missed.
    page->answersStore =
        gtk_list_store_new(AnswersCols, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING);
    page->answersView = NewView(page->answersStore);
    g_object_unref(page->answersStore);
    AddColumn(page->answersView, _("Time"), TimeCol, false);
    AddColumn(page->answersView, _("Question"), QuestionCol, false, true, 220);
    AddColumn(page->answersView, _("Answer"), AnswerCol, false);
    AddColumn(page->answersView, _("Right answer"), RightAnswerCol, false);
    AddColumn(page->answersView, _("Result"), ResultCol, false);

    page->missedStore =
        gtk_list_store_new(MissedCols, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_INT, G_TYPE_STRING, G_TYPE_STRING);
    page->missedView = NewView(page->missedStore);
    g_object_unref(page->missedStore);
    AddColumn(page->missedView, _("Question"), MissedQuestionCol, false, true, 220);
    AddColumn(page->missedView, _("Subject"), MissedSubjectCol, false);
    AddColumn(page->missedView, _("Asked"), AskedCol, true);
    AddColumn(page->missedView, _("Share wrong"), ShareCol, true);
    AddColumn(page->missedView, _("Wrong answers most chosen"), WrongAnswersCol, false);

    page->chart = gtk_drawing_area_new();
    // A minimum size, so the chart stays readable when the panes are dragged small.
    gtk_widget_set_size_request(page->chart, 380, 200);
    g_signal_connect(page->chart, "draw", G_CALLBACK(OnDrawChart), page);

    GtkWidget* right = gtk_paned_new(GTK_ORIENTATION_VERTICAL);
    // The chart pane is not resized when the window grows; the missed-questions list below it
    // takes the extra height.
    gtk_paned_pack1(GTK_PANED(right), Framed(_("Progress"), page->chart), FALSE, FALSE);
    gtk_paned_pack2(GTK_PANED(right), Framed(_("Questions most often missed"), Scrolled(GTK_WIDGET(page->missedView))),
                    TRUE, FALSE);
    GtkWidget* below = gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
    page->answersFrame = Framed(_("Answers in the round chosen above"), Scrolled(GTK_WIDGET(page->answersView)));
    gtk_paned_pack1(GTK_PANED(below), page->answersFrame, TRUE, FALSE);
    gtk_paned_pack2(GTK_PANED(below), right, TRUE, FALSE);

    GtkWidget* split = gtk_paned_new(GTK_ORIENTATION_VERTICAL);
    GtkWidget* rounds = Scrolled(GTK_WIDGET(page->roundsView));
    // The rounds table keeps at least 180 pixels of height however the split is dragged.
    gtk_widget_set_size_request(rounds, -1, 180);
    gtk_paned_pack1(GTK_PANED(split), rounds, TRUE, FALSE);
    gtk_paned_pack2(GTK_PANED(split), below, TRUE, FALSE);
    gtk_box_pack_start(GTK_BOX(root), split, TRUE, TRUE, 0);

    // The first reading waits until the main loop runs, so this function returns the built page
    // without reading any folder.
    page->firstLoad = g_idle_add(FirstLoad, page);
    return root;
}

void ReloadResultsPage(GtkWidget* page) {
    // Does nothing for a widget not built by BuildResultsPage.
    if (Page* p = PageOf(page)) Reload(*p);
}
