// SPDX-License-Identifier: GPL-3.0-or-later
// A soak run of the whole game on the recording platform: seeded random input drives the real
// program through every screen (the options window, the hub, the name entry, every game in the
// game table, tip bubbles, revision pages, report cards, F5, F6 with the question file caught in
// any state, Escape, the exit button and the close box), frame after frame, checking after each
// frame that the game's state stays sound and its drawing bounded. The same seed gives the same
// run. Prints frames run, screens visited and the memory in use at the start and the end.
//
//   soak_bench [--seed N] [--frames N] [--from-frame N] [GAME_FOLDER]
//
// --from-frame prints every frame's input and state from that frame on, to replay a failure.
// On a failed check, a crash or a sanitizer report the seed and the frame are printed first.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QB_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define QB_SOAK_SANITIZED 1
#endif
#endif
#ifdef QB_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#include "app/frame.h"
#include "app/game.h"
#include "app/keys.h"
#include "app/random.h"
#include "app/reset.h"
#include "app/screen.h"
#include "content/question_bank.h"
#include "content/subject_descriptor.h"
#include "games/game_scene.h"
#include "launcher/startup_window.h"
#include "platform/fake/fake_native_window.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "quiz/hub.h"
#include "quiz/judgement.h"
#include "quiz/notepad.h"
#include "quiz/rounds.h"
#include "quiz/screens.h"
#include "quiz/tip.h"

namespace {

namespace fs = std::filesystem;

// ---- what a failure prints, from a signal handler or a sanitizer's last words ----

volatile std::uint64_t SoakSeed = 0;
volatile std::int64_t SoakFrame = -1;

void WriteText(const char* text) {
    ssize_t ignored = write(2, text, std::strlen(text));
    (void)ignored;
}

void WriteNumber(std::uint64_t n) {
    char digits[24];
    int at = 23;
    digits[at] = 0;
    do {
        digits[--at] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    WriteText(digits + at);
}

// Only async-signal-safe calls: this runs inside signal handlers and sanitizer reports.
void PrintReplay() {
    WriteText("\nsoak: stopped at seed ");
    WriteNumber(SoakSeed);
    WriteText(" frame ");
    WriteNumber(SoakFrame < 0 ? 0 : static_cast<std::uint64_t>(SoakFrame));
    WriteText(SoakFrame < 0 ? " (during start-up)" : "");
    WriteText("; replay with: soak_bench --seed ");
    WriteNumber(SoakSeed);
    WriteText(" --frames ");
    WriteNumber(static_cast<std::uint64_t>(SoakFrame + 1));
    WriteText(" --from-frame ");
    WriteNumber(SoakFrame < 50 ? 0 : static_cast<std::uint64_t>(SoakFrame - 50));
    WriteText("\n");
}

void OnFatalSignal(int signal) {
    PrintReplay();
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void InstallReplayReports() {
    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) signal(s, OnFatalSignal);
#ifdef QB_SOAK_SANITIZED
    __sanitizer_set_death_callback(PrintReplay);
#endif
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "soak: check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

long RssKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

// ---- the random student, parent and teacher ----

// Scan codes of letter keys and the space bar, for the name entry.
const int TypingKeys[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32, 33,
                          34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50, 57};

struct Driver {
    std::mt19937_64 Rng;
    float VelocityX = 0, VelocityY = 0;
    int Mode = 0, ModeFrames = 0;   // 0 wander, 1 aim, 2 jitter, 3 rest
    int TargetX = 512, TargetY = 384;
    bool ClickAtTarget = false;
    int ButtonFrames = 0;           // frames the button stays down
    int HeldKey = 0, KeyFrames = 0;
    int QuestionFileAtF6 = 0;       // how the question file is when the F6 held now is let go
    int InactiveFrames = 0;

    explicit Driver(std::uint64_t seed) : Rng(seed) {}

    double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(Rng); }
    bool Chance(double p) { return Uniform() < p; }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Rng); }
    float Normal(float sigma) { return std::normal_distribution<float>(0.0f, sigma)(Rng); }
};

struct FrameInput {
    float dx = 0, dy = 0;
    bool button = false;
    int keyDown = 0;      // a key pressed this frame
    int keyUp = 0;        // a key let go this frame
    std::uint64_t stallMs = 0;
    bool close = false;
    bool inactive = false;
    int questionFile = -1;   // the question file's state while F6 is let go this frame (see below)
};

bool Overlay() { return TipShown == 1 || NotepadOpen == 1; }

// Where a student on the hub goes: mostly a game button, now and then the mute or exit button.
void ChooseHubTarget(Driver& d) {
    const double pick = d.Uniform();
    if (pick < 0.04) {
        d.TargetX = d.Between(10, 160), d.TargetY = d.Between(630, 715);   // exit
    } else if (pick < 0.10) {
        d.TargetX = d.Between(5, 65), d.TargetY = d.Between(185, 240);     // mute
    } else if (pick < 0.85) {
        const int b = d.Between(1, 6);
        d.TargetX = static_cast<int>(ButtonTargetX[b]) + d.Between(-90, 90);
        d.TargetY = static_cast<int>(ButtonTargetY[b]) + d.Between(-35, 35);
    } else {
        d.TargetX = d.Between(0, 1023), d.TargetY = d.Between(0, 767);
    }
    d.ClickAtTarget = d.Chance(0.9);
}

void ChooseMode(Driver& d) {
    d.ModeFrames = d.Between(10, 300);
    const double pick = d.Uniform();
    d.Mode = pick < 0.35 ? 0 : pick < 0.75 ? 1 : pick < 0.9 ? 2 : 3;
    if (d.Mode != 1) return;
    if (CurrentScreen == 0 && !Overlay()) {
        ChooseHubTarget(d);
    } else if (NameEntryOpen == 1 && d.Chance(0.6)) {
        d.TargetX = CenterX + d.Between(70, 180);   // the name entry's OK button
        d.TargetY = static_cast<int>(NotepadY) + d.Between(426, 538);
        d.ClickAtTarget = true;
    } else {
        d.TargetX = d.Between(0, 1023), d.TargetY = d.Between(0, 767);
        d.ClickAtTarget = d.Chance(0.5);
    }
}

FrameInput NextInput(Driver& d) {
    FrameInput in;
    if (d.HeldKey != 0 && --d.KeyFrames <= 0) {
        in.keyUp = d.HeldKey;
        d.HeldKey = 0;
        // F6 acts when it is let go: that is when the file is read.
        if (in.keyUp == KeyF6) in.questionFile = d.QuestionFileAtF6;
    }

    // The pointer.
    if (--d.ModeFrames <= 0) ChooseMode(d);
    switch (d.Mode) {
    case 0:
        d.VelocityX = std::clamp(d.VelocityX * 0.9f + d.Normal(4.0f), -45.0f, 45.0f);
        d.VelocityY = std::clamp(d.VelocityY * 0.9f + d.Normal(4.0f), -45.0f, 45.0f);
        in.dx = std::round(d.VelocityX), in.dy = std::round(d.VelocityY);
        break;
    case 1: {
        const float toX = static_cast<float>(d.TargetX - FakePointerX()), toY = static_cast<float>(d.TargetY - FakePointerY());
        in.dx = std::round(std::clamp(toX * 0.25f + d.Normal(1.5f), -60.0f, 60.0f));
        in.dy = std::round(std::clamp(toY * 0.25f + d.Normal(1.5f), -60.0f, 60.0f));
        if (std::abs(toX) < 6 && std::abs(toY) < 6 && d.ClickAtTarget && d.ButtonFrames == 0) {
            d.ButtonFrames = d.Between(1, 3);
            d.ClickAtTarget = false;
            d.ModeFrames = std::min(d.ModeFrames, 8);
        }
        break;
    }
    case 2: in.dx = static_cast<float>(d.Between(-3, 3)), in.dy = static_cast<float>(d.Between(-2, 2)); break;
    default: break;
    }

    // The button: taps, and long holds in the games.
    if (d.ButtonFrames > 0) {
        --d.ButtonFrames;
        in.button = true;
    } else {
        const double press = Overlay() ? 0.02 : CurrentScreen > 0 ? 0.05 : 0.01;
        if (d.Chance(press)) {
            d.ButtonFrames = d.Chance(0.75) ? d.Between(1, 3) : d.Between(10, 150);
            in.button = true;
        }
    }

    // The keyboard: one key at a time.
    if (d.HeldKey == 0 && in.keyUp == 0) {
        int key = 0, hold = d.Between(1, 3);
        if (NameEntryOpen == 1 && d.Chance(0.08)) {
            key = d.Chance(0.1) ? KeyBackspace : d.Chance(0.08) ? KeyEnter
                                                                : TypingKeys[d.Between(0, std::size(TypingKeys) - 1)];
        } else if (d.Chance(0.0006)) {
            key = KeyF5;
        } else if (d.Chance(0.0003)) {
            key = KeyF6;
            // The question file as F6 finds it: as it was, edited to fewer questions, caught
            // empty while being saved, or garbage.
            const double pick = d.Uniform();
            d.QuestionFileAtF6 = pick < 0.6 ? 0 : pick < 0.8 ? 1 : pick < 0.9 ? 2 : 3;
        } else if (d.Chance(CurrentScreen > 0 ? 0.00012 : 0.00005)) {
            key = KeyEscape;
            hold = d.Between(1, 20);
        } else if (d.Chance(0.001)) {
            key = KeyEnter;
        } else if (d.Chance(0.0005)) {
            key = d.Between(1, 127);   // anything at all
        }
        if (key != 0) {
            in.keyDown = key;
            d.HeldKey = key;
            d.KeyFrames = hold;
        }
    }

    // The machine: a slow frame now and then, the window losing the focus, the close box.
    if (d.Chance(0.02)) in.stallMs = static_cast<std::uint64_t>(d.Between(1, 30));
    if (d.Chance(0.001)) in.stallMs = static_cast<std::uint64_t>(d.Between(100, 2000));
    if (d.InactiveFrames > 0) {
        --d.InactiveFrames;
        in.inactive = true;
    } else if (d.Chance(0.00005)) {
        d.InactiveFrames = d.Between(10, 200);
        in.inactive = true;
    }
    in.close = d.Chance(0.00001);
    return in;
}

// ---- the program's working folder, with a question file the soak can spoil ----

struct Workspace {
    fs::path Folder, Profile;
    std::string Questions;       // the pack's q.dat
    std::string FewerQuestions;  // its first three blocks
};

Workspace MakeWorkspace(const fs::path& game) {
    char pattern[] = "/tmp/qb-soak-XXXXXX";
    if (!mkdtemp(pattern)) Fail("cannot make a temporary folder");
    Workspace w;
    w.Folder = pattern;
    w.Profile = w.Folder / "profile";
    fs::create_directories(w.Profile);
    fs::create_directories(w.Folder / "subject");
    for (const char* shared : {"graph", "audio", "Helv20.tf"}) fs::create_symlink(fs::absolute(game / shared), w.Folder / shared);
    for (const auto& entry : fs::directory_iterator(game / "subject"))
        fs::copy_file(entry.path(), w.Folder / "subject" / entry.path().filename());
    std::ifstream in(game / "subject" / "q.dat", std::ios::binary);
    w.Questions.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    for (int lines = 0; lines < 24 && at != std::string::npos; ++lines) at = w.Questions.find('\n', at + 1);
    w.FewerQuestions = w.Questions.substr(0, at == std::string::npos ? w.Questions.size() : at + 1);
    return w;
}

void WriteQuestionFile(const Workspace& w, int state) {
    static const std::string garbage("\x8F\x01\xFF\xFE\x00garbage\x1B[2J\r\n\xC3", 19);
    const std::string* text = state == 1 ? &w.FewerQuestions : state == 3 ? &garbage : &w.Questions;
    std::ofstream out(w.Folder / "subject" / "q.dat", std::ios::binary | std::ios::trunc);
    if (state != 2) out << *text;
}

// ---- the run ----

struct Tally {
    std::map<std::string, long> Seen;
    int LastScreen = -1, LastRevision = 0, LastRight = 0, LastWrong = 0;
    bool LastTip = false, LastNameEntry = false, LastReport = false, LastHub = false;

    void Count(const std::string& what) { ++Seen[what]; }

    void Observe() {
        if (CurrentScreen != LastScreen) {
            Count(CurrentScreen == 0 ? "hub" : "game " + std::to_string(CurrentScreen));
            LastScreen = CurrentScreen;
        }
        if (CurrentScreen == 0 && !Overlay()) Count("hub frames");
        if (CurrentScreen > 0 && !Overlay()) Count("game " + std::to_string(CurrentScreen) + " frames");
        const bool tip = TipShown == 1, nameEntry = NameEntryOpen == 1, report = ReportGrade > 0;
        if (tip && !LastTip) Count("tip bubble");
        if (nameEntry && !LastNameEntry) Count("name entry");
        static const char* const grades[] = {"?", "AA", "A", "B", "C", "F"};
        if (report && !LastReport) Count(std::string("report card ") + grades[ReportGrade >= 1 && ReportGrade <= 5 ? ReportGrade : 0]);
        const int revision = NotepadOpen == 1 && !nameEntry && !report ? RevisionPage : 0;
        if (revision > 0 && revision != LastRevision) Count("revision page " + std::to_string(revision));
        LastTip = tip, LastNameEntry = nameEntry, LastReport = report, LastRevision = revision;
        if (CorrectCount > LastRight) Count("right answer");
        if (WrongCount > LastWrong) Count("wrong or lost answer");
        LastRight = CorrectCount, LastWrong = WrongCount;
    }

    void Forget() {
        LastScreen = -1, LastRevision = 0, LastRight = LastWrong = 0;
        LastTip = LastNameEntry = LastReport = false;
    }
};

// The game's state after a frame: everything a student could reach stays sound, and a
// frame's drawing stays bounded.
void CheckFrame() {
    auto check = [](bool ok, const std::string& what) {
        if (!ok) Fail(what);
    };
    check(CurrentScreen >= 0 && CurrentScreen <= 5, "the screen is " + std::to_string(CurrentScreen));
    check(CurrentScreen == 0 || GameSceneFor(CurrentScreen) != nullptr,
          "game " + std::to_string(CurrentScreen) + " is shown but not in the game table");
    check(QuestionCount >= 1, "no question in the bank");
    check(QuestionCursor >= 1 && QuestionCursor <= QuestionCount,
          "question cursor " + std::to_string(QuestionCursor) + " of " + std::to_string(QuestionCount));
    check(Lives >= 0 && Lives <= StartLives, "lives " + std::to_string(Lives) + " of " + std::to_string(StartLives));
    // 1..20 while a round runs and 21 once it has ended; F5 and F6 still count on while the
    // report card is up (each grades the round again), so only the start is certain.
    check(QuestionNumber >= 0, "question number " + std::to_string(QuestionNumber));
    check(QuestionNumber <= 21 || ReportGrade > 0 || CurrentScreen == 0,
          "question number " + std::to_string(QuestionNumber) + " in a running round");
    check(CorrectCount >= 0 && CorrectCount <= 20 && WrongCount >= 0, "the round's counts");
    check(PointerX >= 0 && PointerX < ScreenWidth && PointerY >= 0 && PointerY < ScreenHeight, "the pointer left the surface");
    check(FrameFactor >= 0.0f && FrameFactor <= 3.0f, "frame factor " + std::to_string(FrameFactor));
    check(TipShown == 0 || CurrentScreen > 0, "a tip bubble on the hub");
    int drawn = 0;
    for (const RecordedDraw& d : FakeDraws()) {
        if (d.kind != RecordedDraw::Quad && d.kind != RecordedDraw::Region) continue;
        ++drawn;
        for (const QuadCorner& p : d.points)
            check(std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) < 1e5f && std::abs(p.y) < 1e5f,
                  "quad " + std::to_string(d.quad) + " drawn at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    }
    check(drawn <= 20000, std::to_string(drawn) + " pictures drawn in one frame");
}

struct Options {
    std::uint64_t seed = 1;
    long long frames = 1000000;
    long long fromFrame = -1;
    std::string game = QB_GAME_DIR;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--seed" && hasValue) o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--frames" && hasValue) o.frames = std::atoll(argv[++i]);
        else if (a == "--from-frame" && hasValue) o.fromFrame = std::atoll(argv[++i]);
        else if (!a.empty() && a[0] != '-') o.game = a;
        else return false;
    }
    return o.frames >= 0;
}

// Start-up as a parent does it: the options window with a few choices, then "Start >>".
bool LaunchGame(const Workspace& w, Driver& d, std::uint64_t gameSeed, Tally& tally) {
    FakePlatformReset();
    ResetGameState();
    SetWorkingFolder(w.Folder.string());
    FakeSetProfileFolder(w.Profile.string());
    WriteQuestionFile(w, 0);
    if (d.Chance(0.3)) FakeClickControl(MuteAudioBox);
    FakeClickControl(d.Chance(0.15) ? FullScreenOption : WindowedOption);
    if (d.Chance(0.4)) {
        FakeClickControl(OwnNameBox);
        FakeTypeText(NameField, d.Chance(0.5) ? "Sam" : "L\xE9" "a");
    }
    FakeClickControl(StartButton);
    const bool started = StartProgram();
    SeedRandom(static_cast<unsigned>(gameSeed));
    tally.Forget();
    tally.Count("start-up");
    return started;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: soak_bench [--seed N] [--frames N] [--from-frame N] [GAME_FOLDER]\n");
        return 2;
    }
    SoakSeed = options.seed;
    InstallReplayReports();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const fs::path game = options.game;
    if (!fs::exists(game / "subject" / "q.dat") || !fs::exists(game / "Helv20.tf")) {
        std::fprintf(stderr, "soak: %s is not a built game folder\n", game.c_str());
        return 1;
    }
    const Workspace w = MakeWorkspace(game);
    Driver driver(options.seed);
    std::mt19937_64 gameSeeds(options.seed ^ 0x5eed5eedULL);
    Tally tally;

    std::printf("soak: seed %llu, %lld frames, game folder %s\n", static_cast<unsigned long long>(options.seed),
                options.frames, game.c_str());
    std::fflush(stdout);
    const auto started = std::chrono::steady_clock::now();
    if (!LaunchGame(w, driver, gameSeeds(), tally)) Fail("the game did not start");
    const long rssStart = RssKb("VmRSS:");

    long long frame = 0;
    for (; frame < options.frames; ++frame) {
        SoakFrame = frame;
        const FrameInput in = NextInput(driver);
        if (in.keyUp) FakeSetKey(in.keyUp, false);
        if (in.keyDown) FakeSetKey(in.keyDown, true);
        if (in.questionFile >= 0) {
            WriteQuestionFile(w, in.questionFile);
            tally.Count(in.questionFile == 0 ? "F6" : "F6 on a spoilt question file");
        }
        if (in.keyDown == KeyF5) tally.Count("F5");
        if (in.keyDown == KeyEscape) tally.Count(CurrentScreen > 0 ? "Escape in a game" : "Escape on the hub");
        FakeMoveMouse(in.dx, in.dy);
        FakeSetMouseButton(in.button);
        FakeAdvanceTime(in.stallMs);
        FakeSetSurfaceActive(!in.inactive);
        if (in.close) {
            FakeRequestClose();
            tally.Count("close box");
        }
        if (frame >= options.fromFrame && options.fromFrame >= 0)
            std::printf("frame %lld: screen %d tip %d notepad %d name %d report %d q %d/%d lives %d score %d | pointer "
                        "%d,%d move %+.0f,%+.0f button %d key +%d -%d stall %llu%s%s\n",
                        frame, CurrentScreen, TipShown, NotepadOpen, NameEntryOpen, ReportGrade, QuestionNumber,
                        QuestionCursor, Lives, Score, FakePointerX(), FakePointerY(), in.dx, in.dy, in.button ? 1 : 0,
                        in.keyDown, in.keyUp, static_cast<unsigned long long>(in.stallMs), in.inactive ? " inactive" : "",
                        in.close ? " close" : "");

        const bool going = RunFrame();
        // Random steering rarely brings a student to the right answer often enough to open the
        // later revision pages or earn the better grades. Now and then the soak answers as a game
        // does when its hero reaches a choice, mostly rightly.
        if (going && CurrentScreen > 0 && QuestionOpen == 1 && !Overlay() && driver.Chance(0.008)) {
            const bool right = driver.Chance(0.9) && CorrectAnswer >= 1 && CorrectAnswer <= 4;
            SubmitAnswer(right ? CorrectAnswer : CorrectAnswer % 4 + 1);
            tally.Count(right ? "right answer given by the soak" : "wrong answer given by the soak");
        }
        if (in.questionFile > 0) WriteQuestionFile(w, 0);   // the teacher saves the file whole again
        if (going) {
            CheckFrame();
            tally.Observe();
        } else {
            tally.Count(QuitRequested         ? "ended by the exit button"
                        : in.close            ? "ended by the close box"
                        : in.questionFile > 0 ? "ended by F6 on a spoilt question file"
                                              : "ended otherwise");
            ShutDownGame();
            driver.HeldKey = 0;
            driver.ButtonFrames = 0;
            if (!LaunchGame(w, driver, gameSeeds(), tally)) Fail("the game did not start again");
        }
        FakeDraws().clear();
        FakeSounds().clear();
    }
    ShutDownGame();
    SoakFrame = -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("frames run: %lld in %.1f s (%.0f frames a second, %.1f game minutes at 100 a second)\n", frame,
                seconds, frame / std::max(seconds, 1e-9), frame / 6000.0);
    std::printf("screens visited and inputs:\n");
    for (const auto& [what, count] : tally.Seen) std::printf("  %-40s %ld\n", what.c_str(), count);
    std::printf("memory (RSS): %ld kB after start-up, %ld kB at the end, peak %ld kB\n", rssStart, RssKb("VmRSS:"),
                RssKb("VmHWM:"));
    std::error_code ignored;
    fs::remove_all(w.Folder, ignored);
    return 0;
}
