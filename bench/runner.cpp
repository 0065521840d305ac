// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and idle benchmark: Zorvik against a bare Qt Widgets window
// built in the same project, measured in one go on the same display.
//
//     zorvik_bench [runs]        (at least 10; 15 when left out)
//
// Each run starts a program (bench_bare or bench_zorvik, next to this one)
// and takes the time from just before the process is started to the
// moment its probe reports the first tasks drawn in the shown window, and
// the program's peak resident memory (wait4); also the CPU time the
// program spent until then, which a busy machine disturbs less. The two programs take turns,
// in the order ABBA, so that a drift of the machine falls on both; one
// round before the measured ones warms the caches. Then each program idles
// once for 5 s with its window open, and reports its timers, CPU time and
// wake-ups. Figures are printed as ratios against the bare window.
#include "clock.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int DefaultRuns = 15;
constexpr int LeastRuns = 10;
constexpr double Goal = 1.10;

struct Run
{
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    double peakMiB = 0;
    std::map<std::string, std::string> report;
};

// Starts the program, reads its report to the end and waits for it.
Run Start(const std::filesystem::path &program, bool idle)
{
    std::vector<std::string> settings;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        if (std::string(*entry).rfind("BENCH_IDLE=", 0) != 0)
            settings.emplace_back(*entry);
    }
    if (idle)
        settings.emplace_back("BENCH_IDLE=1");
    std::vector<char *> environment;
    for (std::string &setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);

    std::string path = program.string();
    char *arguments[] = {path.data(), nullptr};
    pid_t child = 0;
    const std::int64_t started = MonotonicNanoseconds();
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environment.data()) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(output[0]);

    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", path.c_str(), status);
        std::exit(1);
    }

    Run run;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        if (space != std::string::npos)
            run.report[line.substr(0, space)] = line.substr(space + 1);
    }
    if (run.report.count("drawn") == 0 || run.report.count("cpu_ms") == 0) {
        std::fprintf(stderr, "%s reported no drawn window\n", path.c_str());
        std::exit(1);
    }
    run.milliseconds = static_cast<double>(std::stoll(run.report["drawn"]) - started) / 1e6;
    run.cpuMilliseconds = std::stod(run.report["cpu_ms"]);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

// Linear interpolation between the closest ranks.
double Quantile(std::vector<double> values, double quantile)
{
    std::sort(values.begin(), values.end());
    const double place = quantile * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (place - static_cast<double>(below));
}

void PrintRow(const char *name, const std::vector<double> &values)
{
    std::printf("  %-14s %8.2f %8.2f %8.2f %8.2f %8.2f\n", name, Quantile(values, 0), Quantile(values, 0.25),
        Quantile(values, 0.5), Quantile(values, 0.75), Quantile(values, 1));
}

void PrintMeasure(const char *title, const std::vector<double> &bare, const std::vector<double> &zorvik)
{
    std::vector<double> ratios;
    for (std::size_t run = 0; run < bare.size(); ++run)
        ratios.push_back(zorvik[run] / bare[run]);
    const double ratio = Quantile(zorvik, 0.5) / Quantile(bare, 0.5);
    std::printf("%s\n  %-14s %8s %8s %8s %8s %8s\n", title, "", "min", "q1", "median", "q3", "max");
    PrintRow("bare window", bare);
    PrintRow("Zorvik", zorvik);
    PrintRow("ratio per run", ratios);
    std::printf("  ratio of medians Zorvik / bare: %.3f (goal at most %.2f: %s)\n\n", ratio, Goal,
        ratio <= Goal ? "met" : "not met");
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : DefaultRuns;
    if (runs < LeastRuns) {
        std::fprintf(stderr, "usage: zorvik_bench [runs], at least %d runs\n", LeastRuns);
        return 2;
    }
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path bare = here / "bench_bare";
    const std::filesystem::path zorvik = here / "bench_zorvik";

    Start(bare, false);
    Start(zorvik, false);
    std::vector<double> bareTimes, zorvikTimes, bareCpu, zorvikCpu, bareMemory, zorvikMemory;
    for (int round = 0; round < runs; ++round) {
        const bool bareFirst = round % 4 == 0 || round % 4 == 3;
        Run first = Start(bareFirst ? bare : zorvik, false);
        Run second = Start(bareFirst ? zorvik : bare, false);
        const Run &bareRun = bareFirst ? first : second;
        const Run &zorvikRun = bareFirst ? second : first;
        bareTimes.push_back(bareRun.milliseconds);
        zorvikTimes.push_back(zorvikRun.milliseconds);
        bareCpu.push_back(bareRun.cpuMilliseconds);
        zorvikCpu.push_back(zorvikRun.cpuMilliseconds);
        bareMemory.push_back(bareRun.peakMiB);
        zorvikMemory.push_back(zorvikRun.peakMiB);
    }

    std::printf("%d runs of each program, taking turns\n\n", runs);
    PrintMeasure("Start-up: process start to first tasks drawn in the shown window (ms)", bareTimes, zorvikTimes);
    PrintMeasure("CPU time of the process until then, all threads (ms)", bareCpu, zorvikCpu);
    PrintMeasure("Peak resident memory (MiB)", bareMemory, zorvikMemory);

    std::printf("Idle: 5 s with the window open and no pause running, after 1 s to settle\n");
    std::printf("  %-14s %8s %10s %10s %12s  %s\n", "", "objects", "CPU ms", "wake-ups", "preemptions", "timers");
    for (const auto &[name, program] : {std::pair {"bare window", bare}, std::pair {"Zorvik", zorvik}}) {
        Run run = Start(program, true);
        std::printf("  %-14s %8s %10s %10s %12s  %s\n", name, run.report["objects"].c_str(),
            run.report["idle_cpu_ms"].c_str(), run.report["idle_voluntary"].c_str(),
            run.report["idle_involuntary"].c_str(), run.report["timers"].c_str());
    }
    std::printf("  (wake-ups: voluntary context switches of all threads; the end of the 5 s is one of them)\n");
    return 0;
}
