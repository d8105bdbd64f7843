// SPDX-License-Identifier: GPL-3.0-or-later
// Running a piece of the game or the pack tool in a child process, so that a fault that
// hangs it, crashes it or eats the machine's memory fails one case instead of the whole run:
// the child has a hang guard (an alarm far beyond any real run) and, outside the sanitizer
// builds (whose shadow memory needs the whole address space), a cap on its address space.
#pragma once
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace pack_test {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SanitizedBuild = true;
#else
constexpr bool SanitizedBuild = false;
#endif
#else
constexpr bool SanitizedBuild = false;
#endif

constexpr unsigned HangGuardSeconds = 60;
constexpr rlim_t ChildAddressSpace = rlim_t(3) << 30;
constexpr uid_t Nobody = 65534;

struct ChildResult {
    bool Exited = false;   // ended by itself, not by a signal
    int Status = -1;       // its exit code when it exited
    int Signal = 0;        // the signal that ended it otherwise (SIGALRM: it hung)
    std::string Output;    // what it wrote: standard output and error, or the body's report

    std::string Describe() const {
        if (Exited) return "exit " + std::to_string(Status) + "\n" + Output;
        return std::string("killed by signal ") + std::to_string(Signal) +
               (Signal == SIGALRM ? " (it hung)" : Signal == SIGABRT ? " (it aborted)" : "") + "\n" + Output;
    }
};

// Becomes the user nobody when running as root, so that permission bits count as they do
// for a teacher. False when that cannot be done.
inline bool DropRoot() {
    if (geteuid() != 0) return true;
    return setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0 && geteuid() == Nobody;
}

// Runs start in a child whose standard output and error go to one pipe; start either
// returns the exit code or replaces the process (exec).
inline ChildResult RunChild(const std::function<int(int reportFd)>& start, bool unprivileged) {
    ChildResult result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return result;
    const pid_t pid = fork();
    if (pid < 0) return result;
    if (pid == 0) {
        close(pipeFds[0]);
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        alarm(HangGuardSeconds);
        if (!SanitizedBuild) {
            const rlimit cap{ChildAddressSpace, ChildAddressSpace};
            setrlimit(RLIMIT_AS, &cap);
        }
        if (unprivileged && !DropRoot()) {
            const char message[] = "cannot become the user nobody\n";
            (void)!write(pipeFds[1], message, sizeof message - 1);
            _exit(99);
        }
        const int code = start(pipeFds[1]);
        _exit(code);
    }
    close(pipeFds[1]);
    char buffer[4096];
    ssize_t got;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) result.Output.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.Exited = WIFEXITED(status);
    result.Status = result.Exited ? WEXITSTATUS(status) : -1;
    result.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

// A piece of the program in a child: body fills its report and gives the exit code.
inline ChildResult RunInChild(const std::function<int(std::string& report)>& body, bool unprivileged = false) {
    return RunChild(
        [&](int fd) {
            std::string report;
            int code = 0;
            try {
                code = body(report);
            } catch (const std::exception& e) {
                // A program would end here: report it as the abort it would be.
                report += std::string("\nterminate: ") + e.what() + "\n";
                (void)!write(fd, report.data(), report.size());
                std::abort();
            }
            std::size_t at = 0;
            while (at < report.size()) {
                const ssize_t put = write(fd, report.data() + at, report.size() - at);
                if (put <= 0) break;
                at += static_cast<std::size_t>(put);
            }
            return code;
        },
        unprivileged);
}

// The pack tool itself, with a few variables of its environment set.
inline ChildResult RunPackTool(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                               bool unprivileged = false) {
    return RunChild(
        [&](int) {
            std::vector<char*> argv;
            std::string tool = QB_PACK_TOOL;
            argv.push_back(tool.data());
            std::vector<std::string> copies(args);
            for (std::string& a : copies) argv.push_back(a.data());
            argv.push_back(nullptr);
            for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
            execv(tool.c_str(), argv.data());
            return 127;
        },
        unprivileged);
}

}  // namespace pack_test
