// SPDX-License-Identifier: GPL-3.0-or-later
// quillbrook-teacher: the teacher's tools beside the game. Its "Subjects" page adds a
// teacher's own subjects (from a spreadsheet or a subject pack folder) and its "Results" page
// shows what the students answered.
//   quillbrook-teacher [FILE-OR-FOLDER]   opens the window, and adds FILE-OR-FOLDER as "Add…" does
#include <gtk/gtk.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "subjects_page.h"
#include "teacher_window.h"
#include "tool_text.h"

#ifndef QB_VERSION
#define QB_VERSION "unknown"
#endif

namespace {

std::string Added;   // what the command line asks to add, once the window is up

gboolean AddFromCommandLine(gpointer) {
    AddSubjectFrom(Added);
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    // The catalogues lie where the game's do, and the language is the one the game would speak.
    StartToolText();

    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("%s", _("usage: quillbrook-teacher [FILE]\n"
                            "The teacher's tools of Quillbrook Rizizer: the subjects the game plays, and adding\n"
                            "your own from a spreadsheet (.ods, .xlsx, .csv, .tsv) or a subject pack folder.\n"
                            "FILE, when given, is added as \"Add...\" adds it.\n"));
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Quillbrook Rizizer teacher's tools %s\n", QB_VERSION);
        return 0;
    }
    // The name the desktop matches with the launcher's icon.
    g_set_prgname("quillbrook-teacher");
    gtk_disable_setlocale();   // the locale is set above; GTK would undo the messages' one
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "%s\n", _("quillbrook-teacher: there is no display to open the window on."));
        return 1;
    }
    if (argc > 2) {
        std::fprintf(stderr, "%s\n", _("quillbrook-teacher: give one spreadsheet or pack folder at a time."));
        return 2;
    }
    gtk_window_set_default_icon_name("quillbrook-teacher");
    BuildTeacherWindow();
    if (argc == 2) {
        Added = argv[1];
        g_idle_add(AddFromCommandLine, nullptr);
    }
    gtk_main();
    return 0;
}
