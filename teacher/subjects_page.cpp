// SPDX-License-Identifier: GPL-3.0-or-later
#include "subjects_page.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "pack_add.h"
#include "pack_install.h"
#include "platform/files.h"
#include "spreadsheet_read.h"
#include "spreadsheet_template.h"
#include "subjects_list.h"
#include "tool_text.h"

namespace {

// The last three columns are not shown. ColumnName and ColumnYours identify the chosen pack;
// ColumnFolder is the rows' tooltip.
enum Column { ColumnTitle, ColumnLanguage, ColumnQuestions, ColumnWhere, ColumnName, ColumnYours, ColumnFolder, ColumnCount };

// Subjects is the single page state that every handler here reads. BuildSubjectsPage resets it, so
// the file serves one Subjects page at a time.
struct Page {
    GtkWindow* Window = nullptr;
    GtkWidget* Root = nullptr;
    GtkWidget* List = nullptr;
    GtkListStore* Store = nullptr;
    GtkWidget* RemoveButton = nullptr;
    GtkWidget* PlayButton = nullptr;
    GtkWidget* Status = nullptr;
    PackPlaces Places;
};
Page Subjects;

// A path as a person reads it: the home folder as "~".
std::string Shown(const std::string& path) {
    // Trailing slashes are dropped first. The prefix includes a slash, so with HOME=/home/t,
    // "/home/t/packs/" shows as "~/packs", while "/home/t" itself stays as it is.
    const char* home = std::getenv("HOME");
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (home && *home) {
        const std::string prefix = std::string(home) + "/";
        if (folder.rfind(prefix, 0) == 0) return "~/" + folder.substr(prefix.size());
    }
    return folder;
}

// Trailing slashes are ignored, so "/a/b/" gives "b" and a name with no slash comes back whole.
std::string FileName(const std::string& path) {
    std::string name = path;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

void SetStatus(const std::string& text) { gtk_label_set_text(GTK_LABEL(Subjects.Status), text.c_str()); }

// The chosen row's pack name and whether it is one of the user's own; false with none chosen.
bool Chosen(std::string& name, bool& yours, std::string* title = nullptr) {
    GtkTreeModel* model = nullptr;
    GtkTreeIter row;
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(GTK_TREE_VIEW(Subjects.List)), &model, &row))
        return false;
    // gtk_tree_model_get hands back copies of the strings, which are freed below. A null column
    // reads as "".
    gchar* packName = nullptr;
    gchar* packTitle = nullptr;
    gboolean packYours = FALSE;
    gtk_tree_model_get(model, &row, ColumnName, &packName, ColumnYours, &packYours, ColumnTitle, &packTitle, -1);
    name = packName ? packName : "";
    yours = packYours;
    if (title) *title = packTitle ? packTitle : "";
    g_free(packName);
    g_free(packTitle);
    return true;
}

// Remove is enabled only for the user's own packs, since game packs cannot be removed from here.
// Play works for any row.
void OnSelectionChanged(GtkTreeSelection*, gpointer) {
    std::string name;
    bool yours = false;
    const bool any = Chosen(name, yours);
    gtk_widget_set_sensitive(Subjects.RemoveButton, any && yours);
    gtk_widget_set_sensitive(Subjects.PlayButton, any);
}

// Lists the subjects afresh; the one named (and of the user's, or the game's) is chosen.
void Fill(const std::string& choose = "", bool chooseYours = true) {
    // Clearing the store drops the selection, so the matching row is chosen again below. Both name
    // and Yours must match, because a user pack and a game pack can share a name.
    gtk_list_store_clear(Subjects.Store);
    int yours = 0;
    for (const TeacherSubject& s : ListSubjects(Subjects.Places)) {
        std::string where = s.Yours      ? Format(_("Yours: %s"), Shown(s.Folder).c_str())
                            : s.Replaced ? std::string(_("With the game (yours of the same name plays instead)"))
                                         : std::string(_("With the game"));
        const std::string questions = s.Questions < 0 ? std::string(_("unreadable")) : std::to_string(s.Questions);
        GtkTreeIter row;
        gtk_list_store_append(Subjects.Store, &row);
        gtk_list_store_set(Subjects.Store, &row, ColumnTitle, s.Title.c_str(), ColumnLanguage, s.Language.c_str(),
                           ColumnQuestions, questions.c_str(), ColumnWhere, where.c_str(), ColumnName, s.Name.c_str(),
                           ColumnYours, s.Yours, ColumnFolder, Shown(s.Folder).c_str(), -1);
        if (s.Name == choose && s.Yours == chooseYours)
            gtk_tree_selection_select_iter(gtk_tree_view_get_selection(GTK_TREE_VIEW(Subjects.List)), &row);
        yours += s.Yours;
    }
    // The hint appears only when the user has no packs. Otherwise the status keeps whatever the
    // last action wrote.
    if (yours == 0)
        SetStatus(_("You have not added a subject of your own yet: choose \"Add…\", or \"Get a template…\" to start "
                    "from a ready-made spreadsheet."));
    // Called directly because a rebuild with nothing selected would leave the buttons in their old
    // state.
    OnSelectionChanged(nullptr, nullptr);
}

// While a pack is checked and built the window shows it is busy and takes no clicks.
void Busy(bool on, const std::string& what = "") {
    // When switched off, the status is left alone so the caller can write the outcome.
    if (on) SetStatus(what);
    gtk_widget_set_sensitive(Subjects.Root, !on);
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(Subjects.Window));
    if (window) {
        GdkCursor* cursor = on ? gdk_cursor_new_from_name(gdk_window_get_display(window), "wait") : nullptr;
        gdk_window_set_cursor(window, cursor);
        if (cursor) g_object_unref(cursor);
    }
    while (gtk_events_pending()) gtk_main_iteration();
}

// Blocks until closed, because gtk_dialog_run runs its own loop.
void Message(GtkMessageType type, const std::string& heading, const std::string& detail) {
    GtkWidget* dialog = gtk_message_dialog_new(Subjects.Window, GTK_DIALOG_MODAL, type, GTK_BUTTONS_CLOSE, "%s",
                                               heading.c_str());
    if (!detail.empty()) gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", detail.c_str());
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

// The checker's findings, one to a paragraph with its place in bold. With offerToAdd the
// teacher may add the subject (it has warnings only); true when they do.
bool ShowProblems(const std::string& heading, const std::string& advice, const PreparedPack& prepared, bool offerToAdd,
                  const std::string& addLabel) {
    // Cancel and Add appear only when the pack can be added; otherwise there is a single Close.
    // Accept is the default only in the first case.
    GtkWidget* dialog = gtk_dialog_new_with_buttons(
        offerToAdd ? _("Before it is added") : _("This subject cannot be added"), Subjects.Window,
        static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), nullptr, nullptr);
    if (offerToAdd) {
        gtk_dialog_add_button(GTK_DIALOG(dialog), _("_Cancel"), GTK_RESPONSE_CANCEL);
        gtk_dialog_add_button(GTK_DIALOG(dialog), addLabel.c_str(), GTK_RESPONSE_ACCEPT);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    } else {
        gtk_dialog_add_button(GTK_DIALOG(dialog), _("_Close"), GTK_RESPONSE_CLOSE);
    }
    GtkWidget* box = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
    gtk_box_set_spacing(GTK_BOX(box), 8);
    gtk_container_set_border_width(GTK_CONTAINER(box), 12);

    GtkWidget* title = gtk_label_new(nullptr);
    gchar* markup = g_markup_printf_escaped("<b>%s</b>", heading.c_str());
    gtk_label_set_markup(GTK_LABEL(title), markup);
    g_free(markup);
    gtk_label_set_xalign(GTK_LABEL(title), 0);
    gtk_label_set_line_wrap(GTK_LABEL(title), TRUE);
    gtk_box_pack_start(GTK_BOX(box), title, FALSE, FALSE, 0);

    GtkWidget* view = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
    gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(view), FALSE);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
    gtk_text_view_set_left_margin(GTK_TEXT_VIEW(view), 8);
    gtk_text_view_set_right_margin(GTK_TEXT_VIEW(view), 8);
    gtk_text_view_set_pixels_below_lines(GTK_TEXT_VIEW(view), 6);
    GtkTextBuffer* text = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
    GtkTextTag* place = gtk_text_buffer_create_tag(text, nullptr, "weight", PANGO_WEIGHT_BOLD, nullptr);
    GtkTextTag* error = gtk_text_buffer_create_tag(text, nullptr, "foreground", "#a01818", "weight", PANGO_WEIGHT_BOLD, nullptr);
    GtkTextTag* note = gtk_text_buffer_create_tag(text, nullptr, "foreground", "#7a5500", "weight", PANGO_WEIGHT_BOLD, nullptr);
    GtkTextIter end;
    // Each problem becomes one line: a coloured "Error" or "Note", the place in bold when there is
    // one, then the message.
    for (const PreparedProblem& p : prepared.Problems) {
        gtk_text_buffer_get_end_iter(text, &end);
        gtk_text_buffer_insert_with_tags(text, &end, p.Error ? _("Error") : _("Note"), -1, p.Error ? error : note, nullptr);
        gtk_text_buffer_insert(text, &end, " · ", -1);
        if (!p.Where.empty()) {
            // "sheet "Questions", row 3" begins the line here: a capital, as a sentence does.
            std::string where = p.Where;
            // Only an ASCII lowercase first letter is raised; any other first character is kept.
            if (where[0] >= 'a' && where[0] <= 'z') where[0] = static_cast<char>(where[0] - 'a' + 'A');
            gtk_text_buffer_insert_with_tags(text, &end, where.c_str(), -1, place, nullptr);
            gtk_text_buffer_insert(text, &end, ": ", -1);
        }
        gtk_text_buffer_insert(text, &end, p.Message.c_str(), -1);
        gtk_text_buffer_insert(text, &end, "\n", -1);
    }
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
    gtk_widget_set_size_request(scroll, 640, 220);
    gtk_container_add(GTK_CONTAINER(scroll), view);
    gtk_box_pack_start(GTK_BOX(box), scroll, TRUE, TRUE, 0);

    if (!advice.empty()) {
        GtkWidget* label = gtk_label_new(advice.c_str());
        gtk_label_set_xalign(GTK_LABEL(label), 0);
        gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
        gtk_label_set_max_width_chars(GTK_LABEL(label), 80);
        gtk_box_pack_start(GTK_BOX(box), label, FALSE, FALSE, 0);
    }
    gtk_widget_show_all(dialog);
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    // Without offerToAdd the result is always false, whatever button closed the dialog.
    return offerToAdd && response == GTK_RESPONSE_ACCEPT;
}

bool AskYesNo(const std::string& heading, const std::string& detail, const std::string& yes) {
    GtkWidget* dialog = gtk_message_dialog_new(Subjects.Window, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
                                               "%s", heading.c_str());
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", detail.c_str());
    gtk_dialog_add_button(GTK_DIALOG(dialog), _("_Cancel"), GTK_RESPONSE_CANCEL);
    gtk_dialog_add_button(GTK_DIALOG(dialog), yes.c_str(), GTK_RESPONSE_ACCEPT);
    // Cancel is the default, so pressing Enter does not confirm the action.
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    const bool accepted = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT;
    gtk_widget_destroy(dialog);
    return accepted;
}

void AddSpreadsheetFilters(GtkFileChooser* chooser) {
    GtkFileFilter* sheets = gtk_file_filter_new();
    gtk_file_filter_set_name(sheets, _("Spreadsheets (.ods, .xlsx, .csv, .tsv)"));
    // Both MIME types and patterns are added, in both cases, so files match whether the chooser
    // goes by type or by name.
    for (const char* type : {"application/vnd.oasis.opendocument.spreadsheet",
                             "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "text/csv",
                             "text/tab-separated-values"})
        gtk_file_filter_add_mime_type(sheets, type);
    for (const char* pattern : {"*.ods", "*.ODS", "*.xlsx", "*.XLSX", "*.csv", "*.CSV", "*.tsv", "*.TSV"})
        gtk_file_filter_add_pattern(sheets, pattern);
    gtk_file_chooser_add_filter(chooser, sheets);
    GtkFileFilter* all = gtk_file_filter_new();
    gtk_file_filter_set_name(all, _("All files"));
    gtk_file_filter_add_pattern(all, "*");
    gtk_file_chooser_add_filter(chooser, all);
}

// The desktop's own file chooser (through its portal where there is one); "" when cancelled.
std::string ChooseWithDesktop(GtkFileChooserAction action, const char* title, const char* accept) {
    // Spreadsheet filters apply only when opening files. A folder chooser gets none.
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(title, Subjects.Window, action, accept, _("_Cancel"));
    if (action == GTK_FILE_CHOOSER_ACTION_OPEN) AddSpreadsheetFilters(GTK_FILE_CHOOSER(chooser));
    std::string path;
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
        // gtk_file_chooser_get_filename gives null for a choice that is not a local file, which
        // then counts like a cancel.
        gchar* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser));
        if (file) path = file;
        g_free(file);
    }
    g_object_unref(chooser);
    return path;
}

void OnAddSpreadsheet(GtkMenuItem*, gpointer) {
    const std::string path =
        ChooseWithDesktop(GTK_FILE_CHOOSER_ACTION_OPEN, _("Add a subject from a spreadsheet"), _("_Add"));
    if (!path.empty()) AddSubjectFrom(path);
}

void OnAddFolder(GtkMenuItem*, gpointer) {
    const std::string path =
        ChooseWithDesktop(GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, _("Add a subject pack folder"), _("_Add"));
    if (!path.empty()) AddSubjectFrom(path);
}

void OnRemove(GtkButton*, gpointer) {
    std::string name, title;
    bool yours = false;
    // Checked again here, even though the button is disabled for game packs.
    if (!Chosen(name, yours, &title) || !yours) return;
    if (!AskYesNo(Format(_("Remove the subject \"%s\"?"), title.c_str()),
                  _("Its questions and pictures are taken off this computer, with its menu entry. The spreadsheet or "
                    "folder you added it from is not touched: you can add it again at any time."),
                  _("_Remove")))
        return;
    const PackToolResult r = RemovePack(Subjects.Places, name);
    // The list is rebuilt before reporting, so it shows what is actually installed whether or not
    // the removal worked.
    Fill();
    if (r.Status != 0) Message(GTK_MESSAGE_ERROR, Format(_("\"%s\" could not be removed"), title.c_str()), r.Err);
    else SetStatus(Format(_("Removed \"%s\"."), title.c_str()));
}

void OnPlay(GtkButton*, gpointer) {
    std::string name;
    bool yours = false;
    if (!Chosen(name, yours)) return;
    // A game's subject that one of the user's replaces is played from its folder by path.
    std::string argument = name;
    // A fresh ListSubjects is needed because the store keeps no Replaced flag.
    if (!yours) {
        for (const TeacherSubject& s : ListSubjects(Subjects.Places))
            if (!s.Yours && s.Name == name && s.Replaced) argument = s.Folder;
    }
    const std::string game = Subjects.Places.Game;
    // The game is found on PATH if Places.Game is a bare name. The child's output goes to
    // /dev/null, and nothing waits for it to end.
    gchar* argv[] = {const_cast<gchar*>(game.c_str()), const_cast<gchar*>(argument.c_str()), nullptr};
    GError* error = nullptr;
    const GSpawnFlags flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL);
    if (!g_spawn_async(nullptr, argv, nullptr, flags, nullptr, nullptr, nullptr, &error)) {
        Message(GTK_MESSAGE_ERROR, _("The game could not be started"), error ? error->message : "");
        if (error) g_error_free(error);
    }
}

void OnTemplate(GtkButton*, gpointer) {
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(_("Save a spreadsheet to fill in"), Subjects.Window,
                                                                GTK_FILE_CHOOSER_ACTION_SAVE, _("_Save"), _("_Cancel"));
    GtkFileChooser* files = GTK_FILE_CHOOSER(chooser);
    gtk_file_chooser_set_do_overwrite_confirmation(files, TRUE);
    gtk_file_chooser_set_current_name(files, _("My subject.ods"));
    struct Kind {
        const char* Name;
        const char* Pattern;
        const char* Extension;
    };
    // Kinds and filters share indexes, which lets the chosen filter be mapped back to its
    // extension below.
    const Kind kinds[] = {{N_("LibreOffice spreadsheet (.ods)"), "*.ods", ".ods"},
                          {N_("Excel spreadsheet (.xlsx)"), "*.xlsx", ".xlsx"},
                          {N_("Comma-separated text (.csv, the questions only)"), "*.csv", ".csv"}};
    std::vector<GtkFileFilter*> filters;
    for (const Kind& k : kinds) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, _(k.Name));
        gtk_file_filter_add_pattern(filter, k.Pattern);
        gtk_file_chooser_add_filter(files, filter);
        filters.push_back(filter);
    }
    std::string path;
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
        gchar* file = gtk_file_chooser_get_filename(files);
        if (file) path = file;
        g_free(file);
        // A name without one of the three endings gets the one of the kind chosen in the list.
        GtkFileFilter* chosen = gtk_file_chooser_get_filter(files);
        // Only a name SpreadsheetKindOf does not recognise gets an ending: "Quiz" saved with the
        // Excel filter becomes "Quiz.xlsx". With no filter matched, nothing is added.
        if (!path.empty() && SpreadsheetKindOf(path) == SpreadsheetKind::None)
            for (std::size_t k = 0; k < filters.size(); ++k)
                if (filters[k] == chosen) path += kinds[k].Extension;
    }
    g_object_unref(chooser);
    if (path.empty()) return;
    std::string problem;
    // TemplateKindOf picks the format from the final name, ending included.
    if (!WriteSpreadsheetTemplate(path, TemplateKindOf(path), problem)) {
        Message(GTK_MESSAGE_ERROR, _("The spreadsheet could not be saved"), problem);
        return;
    }
    SetStatus(Format(_("Saved %s. Fill in your questions, save it, then add it with \"Add…\"."), Shown(path).c_str()));
    if (AskYesNo(Format(_("Saved %s"), FileName(path).c_str()),
                 _("Open it in your spreadsheet program, write one question a row (the question in column A, the right "
                   "answer in column B, three wrong answers in columns C, D and E), save it, and add it here with "
                   "\"Add…\". The game chooses the answers' colours itself."),
                 _("_Open it now"))) {
        gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
        GError* error = nullptr;
        // A missing URI skips the open silently. Only a failed open shows the hint.
        if (uri && !gtk_show_uri_on_window(Subjects.Window, uri, GDK_CURRENT_TIME, &error)) {
            Message(GTK_MESSAGE_INFO, _("No program could open the spreadsheet"),
                    Format(_("Open %s with LibreOffice Calc or another spreadsheet program."), path.c_str()));
            if (error) g_error_free(error);
        }
        g_free(uri);
    }
}

void OnAdd(GtkButton* button, gpointer menu) {
    // The menu drops below the button, left edges lined up.
    gtk_menu_popup_at_widget(GTK_MENU(menu), GTK_WIDGET(button), GDK_GRAVITY_SOUTH_WEST, GDK_GRAVITY_NORTH_WEST, nullptr);
}

GtkWidget* Button(const char* label, const char* tip, GCallback clicked, gpointer data) {
    GtkWidget* button = gtk_button_new_with_mnemonic(label);
    gtk_widget_set_tooltip_text(button, tip);
    g_signal_connect(button, "clicked", clicked, data);
    return button;
}

void AddColumn(const char* title, int column, bool expand, float align) {
    GtkCellRenderer* cell = gtk_cell_renderer_text_new();
    // Only expanding columns are ellipsized, so Language and Questions keep their full text.
    g_object_set(cell, "xalign", align, "ellipsize", expand ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE, nullptr);
    GtkTreeViewColumn* c = gtk_tree_view_column_new_with_attributes(title, cell, "text", column, nullptr);
    gtk_tree_view_column_set_expand(c, expand);
    gtk_tree_view_column_set_resizable(c, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(Subjects.List), c);
}

}  // namespace

GtkWidget* BuildSubjectsPage(GtkWindow* window) {
    // Everything from an earlier build is dropped, including its widget pointers.
    Subjects = Page();
    Subjects.Window = window;
    Subjects.Places = FindPackPlaces();

    GtkWidget* page = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    gtk_container_set_border_width(GTK_CONTAINER(page), 12);
    Subjects.Root = page;

    GtkWidget* intro = gtk_label_new(
        _("The subjects the game can play. Add your own from a spreadsheet (one question a row) or from a subject "
          "pack folder; they are checked first, and your students find them in the game's options window."));
    gtk_label_set_xalign(GTK_LABEL(intro), 0);
    gtk_label_set_line_wrap(GTK_LABEL(intro), TRUE);
    gtk_box_pack_start(GTK_BOX(page), intro, FALSE, FALSE, 0);

    Subjects.Store = gtk_list_store_new(ColumnCount, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING,
                                        G_TYPE_STRING, G_TYPE_BOOLEAN, G_TYPE_STRING);
    Subjects.List = gtk_tree_view_new_with_model(GTK_TREE_MODEL(Subjects.Store));
    // The tree view holds its own reference, so this one is released and the store lives as long
    // as the view.
    g_object_unref(Subjects.Store);
    AddColumn(_("Subject"), ColumnTitle, true, 0.0f);
    AddColumn(_("Language"), ColumnLanguage, false, 0.0f);
    AddColumn(_("Questions"), ColumnQuestions, false, 1.0f);
    AddColumn(_("Where it lives"), ColumnWhere, true, 0.0f);
    gtk_tree_view_set_tooltip_column(GTK_TREE_VIEW(Subjects.List), ColumnFolder);
    g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(Subjects.List)), "changed",
                     G_CALLBACK(OnSelectionChanged), nullptr);
    GtkWidget* scroll = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroll), GTK_SHADOW_IN);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroll), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_container_add(GTK_CONTAINER(scroll), Subjects.List);
    gtk_box_pack_start(GTK_BOX(page), scroll, TRUE, TRUE, 0);

    // "Add…" offers the two kinds of thing a teacher may have: the desktop's file chooser
    // picks either files or folders, never both at once.
    GtkWidget* menu = gtk_menu_new();
    GtkWidget* fromSheet = gtk_menu_item_new_with_mnemonic(_("From a _spreadsheet (.ods, .xlsx, .csv)…"));
    GtkWidget* fromFolder = gtk_menu_item_new_with_mnemonic(_("From a subject _pack folder…"));
    g_signal_connect(fromSheet, "activate", G_CALLBACK(OnAddSpreadsheet), nullptr);
    g_signal_connect(fromFolder, "activate", G_CALLBACK(OnAddFolder), nullptr);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), fromSheet);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), fromFolder);
    gtk_widget_show_all(menu);

    GtkWidget* buttons = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
    gtk_box_pack_start(GTK_BOX(buttons),
                       Button(_("_Add…"), _("Add a subject from a spreadsheet or a subject pack folder"),
                              G_CALLBACK(OnAdd), menu),
                       FALSE, FALSE, 0);
    Subjects.RemoveButton = Button(_("_Remove"), _("Remove one of your own subjects"), G_CALLBACK(OnRemove), nullptr);
    gtk_box_pack_start(GTK_BOX(buttons), Subjects.RemoveButton, FALSE, FALSE, 0);
    Subjects.PlayButton = Button(_("_Play"), _("Start the game on this subject"), G_CALLBACK(OnPlay), nullptr);
    gtk_box_pack_start(GTK_BOX(buttons), Subjects.PlayButton, FALSE, FALSE, 0);
    gtk_box_pack_end(GTK_BOX(buttons),
                     Button(_("_Get a template…"), _("Save a ready-to-fill spreadsheet with three example questions"),
                            G_CALLBACK(OnTemplate), nullptr),
                     FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(page), buttons, FALSE, FALSE, 0);

    Subjects.Status = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(Subjects.Status), 0);
    gtk_label_set_line_wrap(GTK_LABEL(Subjects.Status), TRUE);
    gtk_label_set_selectable(GTK_LABEL(Subjects.Status), TRUE);
    gtk_box_pack_start(GTK_BOX(page), Subjects.Status, FALSE, FALSE, 0);

    // Runs last because Fill writes to Status and OnSelectionChanged needs both buttons, which
    // must exist first.
    Fill();
    return page;
}

void AddSubjectFrom(const std::string& chosen) {
    // A pack's own QBA.ini or pack.txt, picked in a file chooser, stands for its folder.
    std::string path = chosen;
    const std::string file = FileName(path);
    // The length check keeps a bare "QBA.ini" from being cut to an empty path. The trimmed path
    // keeps its trailing slash.
    if ((file == "QBA.ini" || file == "pack.txt") && path.size() > file.size()) path.resize(path.size() - file.size());
    // Works on the folder too, because FileName ignores the trailing slash.
    const std::string shown = FileName(path);

    Busy(true, Format(_("Checking %s…"), shown.c_str()));
    // The page is disabled only while PreparePack runs and is enabled again before any dialog
    // opens.
    PreparedPack prepared = PreparePack(Subjects.Places, path, "", "");
    Busy(false);
    const std::string advice = prepared.Kind == AddedKind::Spreadsheet
                                   ? _("Mend these in the spreadsheet, save it, and choose \"Add…\" again.")
                                   : _("Mend these in the pack's files and choose \"Add…\" again.");
    if (!prepared.Ready) {
        SetStatus(Format(_("%s was not added."), shown.c_str()));
        // ngettext chooses singular or plural from the number of errors, which also fills the %d.
        ShowProblems(Format(ngettext("%s has %d problem to mend before it can be added:",
                                     "%s has %d problems to mend before it can be added:", prepared.Errors.size()),
                            shown.c_str(), static_cast<int>(prepared.Errors.size())),
                     advice, prepared, false, "");
        DiscardPreparedPack(prepared);
        return;
    }
    // A pack in UserPacks with the same name means installing will overwrite it.
    const bool replaces = !Subjects.Places.UserPacks.empty() && IsFolder(Subjects.Places.UserPacks + prepared.Name);
    const std::string replacing =
        replaces ? Format(_("It replaces your subject \"%s\" of the same name."),
                          PackSubjectName(Subjects.Places.UserPacks + prepared.Name).c_str())
                 : std::string();
    bool add = true;
    // With warnings, the replacement notice takes the advice slot in the warnings dialog, so only
    // one question is asked. Without warnings, a replacement still gets its own confirmation.
    if (!prepared.Warnings.empty()) {
        add = ShowProblems(Format(_("%s can be added. Please read these notes first:"), shown.c_str()),
                           replacing.empty() ? _("Add it as it is, or cancel, mend it and add it again.") : replacing,
                           prepared, true, _("_Add it"));
    } else if (replaces) {
        add = AskYesNo(Format(_("Replace your subject with %s?"), shown.c_str()), replacing, _("_Replace"));
    }
    if (!add) {
        SetStatus(Format(_("%s was not added."), shown.c_str()));
        DiscardPreparedPack(prepared);
        return;
    }
    Busy(true, Format(_("Adding %s…"), shown.c_str()));
    const PackToolResult r = InstallPreparedPack(Subjects.Places, prepared);
    Busy(false);
    // The name is copied because DiscardPreparedPack runs before Fill needs it.
    const std::string name = prepared.Name;
    DiscardPreparedPack(prepared);
    // The list is refreshed even on failure, and on success the new pack is selected.
    Fill(name, true);
    if (r.Status != 0) {
        SetStatus(Format(_("%s was not added."), shown.c_str()));
        Message(GTK_MESSAGE_ERROR, Format(_("%s could not be added"), shown.c_str()), r.Err);
        return;
    }
    // The title is read from the installed pack, not from the chosen file.
    const std::string title = PackSubjectName(Subjects.Places.UserPacks + name);
    SetStatus(Format(_("Added \"%s\". Students choose it in the game's options window, or start it from the menu "
                       "(Quillbrook Rizizer: %s)."),
                     title.c_str(), title.c_str()));
}
