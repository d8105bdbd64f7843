// SPDX-License-Identifier: GPL-3.0-or-later
// How long the Results page takes to show a big results folder in its window: the folder that
// results_open_bench writes (--folder, by default the one it keeps with --keep), read, worked
// out and put in the page's tables, until the window has drawn it. Needs a display (Xvfb will do).
//   results_page_bench [--folder DIR]
#include <gtk/gtk.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "teacher/results_page.h"

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "quillbrook-results-bench").string();
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--folder") folder = argv[++i];
    if (!std::filesystem::exists(folder)) {
        std::fprintf(stderr, "no folder %s: run results_open_bench --keep first\n", folder.c_str());
        return 1;
    }
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "results_page_bench needs a display\n");
        return 1;
    }
    // The page reads the folder that the settings name.
    const std::string config = (std::filesystem::temp_directory_path() / "quillbrook-results-bench-config").string();
    std::filesystem::create_directories(config + "/quillbrook");
    FILE* settings = std::fopen((config + "/quillbrook/settings.ini").c_str(), "w");
    if (!settings) return 1;
    std::fprintf(settings, "results_folder=%s\n", folder.c_str());
    std::fclose(settings);
    g_setenv("XDG_CONFIG_HOME", config.c_str(), TRUE);
    g_setenv("XDG_CONFIG_DIRS", config.c_str(), TRUE);

    const auto start = std::chrono::steady_clock::now();
    timespec processorStart{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processorStart);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1180, 800);
    GtkWidget* page = BuildResultsPage(GTK_WINDOW(window));
    gtk_container_add(GTK_CONTAINER(window), page);
    gtk_widget_show_all(window);
    ReloadResultsPage(page);
    while (gtk_events_pending()) gtk_main_iteration();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    timespec processorEnd{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &processorEnd);
    const double processor = static_cast<double>(processorEnd.tv_sec - processorStart.tv_sec) +
                             (processorEnd.tv_nsec - processorStart.tv_nsec) / 1e9;
    // On a machine shared with other work the wall time says how busy it is as much as how fast the page is.
    std::printf("Results page open with the folder shown: %.3f s (processor time of all threads %.3f s)\n", seconds,
                processor);
    gtk_widget_destroy(window);
    std::filesystem::remove_all(config);
    return 0;
}
