// SPDX-License-Identifier: GPL-3.0-or-later
// How long the teacher's Results page takes to open a big shared results folder: it writes a
// folder of 100,000 rounds and 2,000,000 answers (40 computers of a school, 3 subjects, 30
// students whose names were typed in several ways), then reads it as the page does and works
// out what the page shows first. Prints the time of each step.
//   results_open_bench [--rounds N] [--answers-per-round N] [--folder DIR] [--keep] [--reuse]
// --reuse reads a folder kept by an earlier run instead of writing it again.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "results/csv_line.h"
#include "results/record_time.h"
#include "results/results_columns.h"
#include "results/results_reader.h"
#include "teacher/results_model.h"

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock seconds from a start point up to now, read from the steady clock so that a change to
// the system time cannot skew a step.
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The processor time of the whole process so far (every thread): on a machine shared with other
// work the wall time says how busy it is as much as how fast the page is.
double ProcessorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // This adds the seconds and nanoseconds fields together; subtracting two readings gives the
    // processor time that every thread used in between.
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

// One quiz question: its text, the right answer and three wrong ones.
struct Question {
    std::string text, right, wrong[3];
};

// This builds count questions for a subject; the numbers are a = 2 + i % 11 and b = 3 + i / 11, so
// i = 0 gives "What is 2 x 3?" and i = 13 gives a = 4, b = 4. The right answer is a*b for every
// subject, and the wrong ones are a*b plus 1 to 9, so a wrong answer never matches the right one,
// but two wrong answers may match each other.
std::vector<Question> Questions(const std::string& subject, int count, std::mt19937& random) {
    std::vector<Question> questions;
    for (int i = 0; i < count; ++i) {
        const int a = 2 + i % 11, b = 3 + i / 11;
        Question q;
        q.text = subject == "Maths" ? "What is " + std::to_string(a) + " x " + std::to_string(b) + "?"
                 : subject == "Science"
                     ? "Which of these is needed for plant number " + std::to_string(i) + " to grow?"
                     : "What is the capital of country number " + std::to_string(i) + ", \"far away\"?";
        q.right = std::to_string(a * b);
        for (int w = 0; w < 3; ++w) q.wrong[w] = std::to_string(a * b + 1 + static_cast<int>(random() % 9));
        questions.push_back(q);
    }
    return questions;
}

void Write(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    // If the file cannot be opened or the write comes up short, the program stops with exit status
    // 1 rather than going on to time a folder that was only partly written.
    if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    std::fclose(file);
}

// The folder as 40 computers would have written it over a school year.
void MakeFolder(const std::string& folder, int rounds, int perRound) {
    std::filesystem::create_directories(folder);
    // With a fixed seed the same arguments always produce the same folder, so timings from
    // different runs read the same data.
    std::mt19937 random(20240611);
    const std::vector<std::string> subjects = {"Maths", "Science", "Geography"};
    std::vector<std::vector<Question>> banks;
    for (const std::string& subject : subjects) banks.push_back(Questions(subject, 120, random));
    std::vector<std::string> students;
    const char* names[] = {"Ann",   "Bo",    "Chloé", "Dmitri", "Émile",  "Fatima", "Giulia", "Hiro",
                           "Ines",  "Jonas", "Kai",   "Lena",   "Mateo",  "Nour",   "Oskar",  "Priya",
                           "Quinn", "Rosa",  "Sami",  "Tariq",  "Ursula", "Viktor", "Wen",    "Xenia",
                           "Yusuf", "Zoë",   "Ayşe",  "Björn",  "Ciarán", "Đorđe"};
    for (const char* name : names) students.push_back(name);
    constexpr int Computers = 40;
    // Each of the 40 computers gets one rounds text and one answers text, each starting with its
    // header, and every line is appended in memory before anything is written.
    std::vector<std::string> roundFiles(Computers, RoundsHeader), answerFiles(Computers, AnswersHeader);
    long long time = 1693555200;  // 1 September 2023
    for (int r = 0; r < rounds; ++r) {
        // Each round goes to a randomly chosen computer, so one student's rounds end up spread
        // over many files.
        const int computer = static_cast<int>(random() % Computers);
        std::string student = students[random() % students.size()];
        // Student names vary in the ways they would be typed: one in ten gets a trailing space and
        // one in twenty is upper-cased byte by byte. In the default C locale, toupper changes only
        // a to z, so the bytes of accented letters stay as they are.
        if (random() % 10 == 0) student += " ";  // typed with a space after it
        if (random() % 20 == 0)
            for (char& c : student) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::size_t subject = random() % subjects.size();
        // A draw of 0 makes a "mix" round, and in a mix round each answer line records game 1 + a
        // % 5 instead of "mix".
        const int gameNumber = static_cast<int>(random() % 6);
        const std::string game = gameNumber == 0 ? "mix" : std::to_string(gameNumber);
        // A round starts 60 to 359 seconds after the last answer of the round before (time is set
        // to at when the round ends), so rounds never overlap across the whole folder.
        time += 60 + random() % 300;
        const WallClockTime started{time, 7200};
        // The round's id joins the computer, the round's start in compact form and a random
        // number, and it links the round's answer lines to its round line.
        const std::string id =
            "pc" + std::to_string(computer) + "-class-" + CompactRecordTime(started) + "-" + std::to_string(random());
        int right = 0, wrong = 0, lost = 0, skipped = 0;
        long long at = time;
        for (int a = 0; a < perRound; ++a) {
            const Question& q = banks[subject][random() % banks[subject].size()];
            at += 5 + random() % 20;
            // A roll of 0 to 69 is right, 70 to 87 is wrong, 88 to 96 is lost and 97 to 99 is
            // skipped; lost and skipped answers record an empty answer text.
            const unsigned roll = random() % 100;
            const char* result = roll < 70 ? "right" : roll < 88 ? "wrong" : roll < 97 ? "lost" : "skipped";
            const std::string answer = roll < 70 ? q.right : roll < 88 ? q.wrong[random() % 3] : "";
            ++(roll < 70 ? right : roll < 88 ? wrong : roll < 97 ? lost : skipped);
            answerFiles[computer] +=
                CsvLine({id, FormatRecordTime({at, 7200}), student, subjects[subject],
                         gameNumber == 0 ? std::to_string(1 + a % 5) : game, q.text, answer, q.right, result});
        }
        // One round in five ends without a report card ("left") and gets no grade. Otherwise
        // accuracy is the integer percentage right: with 20 answers, 20 right gives 100 and "AA",
        // 17 right gives 85 and "A", and 14 right gives exactly 70, which is "C" because "B" needs
        // more than 70.
        const bool report = random() % 5 != 0;
        const int accuracy = (100 * right) / perRound;
        const char* grade = !report ? "" : accuracy > 98 ? "AA" : accuracy > 80 ? "A" : accuracy > 70 ? "B" : "C";
        // The last column is the round's length in seconds, from its start to its last answer.
        roundFiles[computer] +=
            CsvLine({id, FormatRecordTime(started), FormatRecordTime({at, 7200}), student, subjects[subject], game,
                     report ? "report" : "left", grade, std::to_string(right), std::to_string(wrong),
                     std::to_string(lost), std::to_string(skipped), std::to_string(at - time)});
        time = at;
    }
    for (int c = 0; c < Computers; ++c) {
        Write(folder + "/pc" + std::to_string(c) + "-class-rounds.csv", roundFiles[c]);
        Write(folder + "/pc" + std::to_string(c) + "-class-answers.csv", answerFiles[c]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 100000, perRound = 20;
    std::string folder;
    bool keep = false, reuse = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that is missing its value, or any unknown argument, prints the usage and
        // returns 2; atoi turns a value that is not a number into 0.
        if (arg == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (arg == "--answers-per-round" && i + 1 < argc)
            perRound = std::atoi(argv[++i]);
        else if (arg == "--folder" && i + 1 < argc)
            folder = argv[++i];
        else if (arg == "--keep")
            keep = true;
        else if (arg == "--reuse")
            keep = reuse = true;
        else {
            std::fprintf(stderr,
                         "usage: results_open_bench [--rounds N] [--answers-per-round N] [--folder DIR] [--keep] "
                         "[--reuse]\n");
            return 2;
        }
    }
    if (folder.empty()) folder = (std::filesystem::temp_directory_path() / "quillbrook-results-bench").string();

    auto start = Clock::now();
    // --reuse skips writing only when the folder already exists; otherwise the folder is written
    // as usual.
    if (!reuse || !std::filesystem::exists(folder)) MakeFolder(folder, rounds, perRound);
    std::uintmax_t bytes = 0;
    // This sums the sizes of every entry in the folder, including any files that were not written
    // by MakeFolder; the "80 files" in the message is a fixed figure, 40 computers times two
    // files.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += entry.file_size();
    std::printf("folder of %d rounds and %d answers (%.0f MB in 80 files) ready in %.2f s\n", rounds, rounds * perRound,
                bytes / 1e6, Seconds(start));

    // What the page does when it opens: read, group the students, then fill its views.
    start = Clock::now();
    const double processorStart = ProcessorSeconds();
    // The steps run in the order the page needs them, each with its own wall time: read the files,
    // group them in Load (which takes the data by move, so data is not used afterwards), sort the
    // rounds, list the 200 most-missed questions, then chart the student of the first round shown.
    ResultsData data;
    ReadResultsFolders({folder}, data);
    const double read = Seconds(start);
    auto step = Clock::now();
    ResultsModel model;
    model.Load(std::move(data));
    const double group = Seconds(step);
    step = Clock::now();
    const std::vector<std::uint32_t> shown = model.RoundsShown(-1, -1);
    const double sort = Seconds(step);
    step = Clock::now();
    const std::vector<MissedQuestion> missed = model.MostMissed(shown, 200);
    const double most = Seconds(step);
    step = Clock::now();
    const std::vector<ChartPoint> chart = model.AccuracyOverTime(model.StudentOf(shown.front()), -1);
    const double points = Seconds(step);
    // Comparing processor time across all threads with the wall total shows how much of the open
    // ran in parallel, and how much the wall time was stretched by other work on the machine.
    const double total = Seconds(start), processor = ProcessorSeconds() - processorStart;

    std::printf("read %zu rounds, %zu answers, %zu texts: %.3f s (%d lines left out)\n", model.Data().Rounds.size(),
                model.Data().Answers.size(), model.Data().Texts.size(), read, model.Data().LinesSkipped);
    std::printf("students and subjects (%zu, %zu): %.3f s\n", model.Students().size(), model.Subjects().size(), group);
    std::printf("rounds newest first: %.3f s\n", sort);
    std::printf("questions most often missed (%zu shown): %.3f s\n", missed.size(), most);
    std::printf("accuracy of one student (%zu rounds): %.3f s\n", chart.size(), points);
    std::printf("open time (read and work out): %.3f s (processor time of all threads %.3f s, %u cores)\n", total,
                processor, std::thread::hardware_concurrency());
    // Without --keep or --reuse, the written folder is removed so temporary space is not left
    // filled.
    if (!keep) std::filesystem::remove_all(folder);
    return 0;
}
