// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and idle benchmark: Zorvik against two Qt Widgets windows built
// in the same project, measured in one go on the same display.
//
//     zorvik_bench [rounds]        (at least 15 when given; 15 when left out)
//
// The subjects are an empty QWidget with a title and a size (bench_empty),
// a bare window with one label that, like Zorvik, writes a task into it on
// its first activation (bench_bare), and Zorvik itself (bench_zorvik), all
// next to this program. Each round starts each of them once, in an order
// that changes from round to round, so that a drift of the machine falls on
// all; one round before the measured ones warms the caches. For each run:
//
// - mapped: from just before the process is started to the MapNotify of
//   its window, seen by this program as an X client that watches the root
//   window for its children being mapped and picks the window by its title;
//   nothing of this is linked into the program;
// - cpu at map: the CPU time of all the program's threads when the map was
//   seen (the scheduler's own account in /proc, in nanoseconds);
// - drawn: to the moment the probe linked into bench_bare and bench_zorvik
//   reports the first tasks drawn, and the CPU time until then;
// - peak resident memory (wait4): the program ends once drawn, the empty
//   window is ended by a signal once mapped and its expose handled.
//
// Figures are printed as quantiles and as ratios of medians against the
// bare window and against the empty one. Then Zorvik and the bare window
// each idle once for 5 s with the window open, and report their timers,
// CPU time and wake-ups.
#include "clock.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int DefaultRounds = 15;
constexpr int LeastRounds = 15;
constexpr double Goal = 1.10;
// A program that is not mapped by then has failed.
constexpr int TimeoutMilliseconds = 60000;

struct Subject
{
    const char *name;
    std::filesystem::path program;
    // The window's title, by which its map is told from any other.
    std::string title;
    // Whether the probe is linked in and reports the first tasks drawn.
    bool probed;
};

struct Run
{
    double mapped = 0;
    double cpuAtMap = 0;
    double drawn = 0;
    double cpuDrawn = 0;
    double peakMiB = 0;
    std::map<std::string, std::string> report;
};

// The display connection that watches for windows being mapped. It selects
// SubstructureNotify on the root window once, before any program starts, so
// that no map can be missed.
class MapWatch
{
public:
    MapWatch()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection) != 0) {
            std::fprintf(stderr, "zorvik_bench: cannot open the display\n");
            std::exit(1);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error {
                xcb_request_check(m_connection, cookie), &std::free}) {
            std::fprintf(stderr, "zorvik_bench: cannot watch the root window\n");
            std::exit(1);
        }
        m_wmName = Atom("WM_NAME");
        m_netWmName = Atom("_NET_WM_NAME");
    }
    ~MapWatch() { xcb_disconnect(m_connection); }
    MapWatch(const MapWatch &) = delete;
    MapWatch &operator=(const MapWatch &) = delete;

    int fd() const { return xcb_get_file_descriptor(m_connection); }

    // Drops the events that have come so far: an earlier run's are not the
    // next one's.
    void Forget()
    {
        while (auto *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Reads the events that have come; true when one of them is the map of
    // a window with this title.
    bool Mapped(const std::string &title)
    {
        bool found = false;
        while (auto *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (!found && (Title(map->window, m_netWmName) == title || Title(map->window, m_wmName) == title))
                    found = true;
            }
            std::free(event);
        }
        return found;
    }

private:
    xcb_atom_t Atom(const char *name)
    {
        auto *reply = xcb_intern_atom_reply(m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    std::string Title(xcb_window_t window, xcb_atom_t property)
    {
        auto *reply = xcb_get_property_reply(m_connection,
            xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        std::string title;
        if (reply != nullptr && reply->format == 8)
            title.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        return title;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_wmName = XCB_ATOM_NONE;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
};

// CPU time of all threads of a running process, from the scheduler's own
// account (nanoseconds, unlike the clock ticks of /proc/PID/stat).
double CpuMillisecondsOf(pid_t process)
{
    double total = 0;
    std::error_code error;
    for (const auto &task :
        std::filesystem::directory_iterator(std::filesystem::path("/proc") / std::to_string(process) / "task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds)
            total += nanoseconds / 1e6;
    }
    return total;
}

std::vector<char *> Environment(std::vector<std::string> &settings, bool idle)
{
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
    return environment;
}

// Starts the program, watches for its map, reads its report to the end and
// waits for it.
Run Start(MapWatch &watch, const Subject &subject, bool idle)
{
    std::vector<std::string> settings;
    std::vector<char *> environment = Environment(settings, idle);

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

    std::string path = subject.program.string();
    char *arguments[] = {path.data(), nullptr};
    pid_t child = 0;
    watch.Forget();
    const std::int64_t started = MonotonicNanoseconds();
    if (posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environment.data()) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    Run run;
    std::optional<std::int64_t> mapped;
    std::string text;
    bool open = true;
    while (open || !mapped) {
        // Events may already wait in the connection's queue, read together
        // with a reply, where polling the socket would not see them.
        if (!mapped && watch.Mapped(subject.title)) {
            mapped = MonotonicNanoseconds();
            run.cpuAtMap = CpuMillisecondsOf(child);
            // The empty window reports nothing: once mapped, it is given a
            // moment to handle its expose, as the others draw, and is ended.
            if (!subject.probed && !idle) {
                usleep(50'000);
                kill(child, SIGTERM);
            }
            continue;
        }
        std::array<pollfd, 2> fds {{{watch.fd(), POLLIN, 0}, {output[0], POLLIN, 0}}};
        // Once mapped, only the report is waited for; once the report has
        // ended, only the map.
        pollfd *first = mapped ? &fds[1] : &fds[0];
        const nfds_t count = (mapped ? 0 : 1) + (open ? 1 : 0);
        if (poll(first, count, TimeoutMilliseconds) <= 0) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(),
                mapped ? "no report" : ("no map of a window titled \"" + subject.title + '"').c_str());
            kill(child, SIGKILL);
            std::exit(1);
        }
        if (open && (fds[1].revents & (POLLIN | POLLHUP)) != 0) {
            char buffer[4096];
            const ssize_t got = read(output[0], buffer, sizeof buffer);
            if (got > 0) {
                text.append(buffer, static_cast<std::size_t>(got));
            } else {
                open = false;
                // A program that ends before its window is seen mapped has
                // failed; its status says how.
                if (!mapped && !watch.Mapped(subject.title)) {
                    int status = 0;
                    waitpid(child, &status, 0);
                    std::fprintf(stderr, "%s ended before its window was mapped (status %d)\n", path.c_str(), status);
                    std::exit(1);
                }
                if (!mapped) {
                    mapped = MonotonicNanoseconds();
                    run.cpuAtMap = CpuMillisecondsOf(child);
                }
            }
        }
    }
    close(output[0]);

    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const bool ended = subject.probed ? WIFEXITED(status) && WEXITSTATUS(status) == 0
                                      : WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
    if (!ended) {
        std::fprintf(stderr, "%s failed (status %d)\n", path.c_str(), status);
        std::exit(1);
    }

    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        if (space != std::string::npos)
            run.report[line.substr(0, space)] = line.substr(space + 1);
    }
    run.mapped = static_cast<double>(*mapped - started) / 1e6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (subject.probed) {
        if (run.report.count("drawn") == 0 || run.report.count("cpu_ms") == 0) {
            std::fprintf(stderr, "%s reported no drawn window\n", path.c_str());
            std::exit(1);
        }
        run.drawn = static_cast<double>(std::stoll(run.report["drawn"]) - started) / 1e6;
        run.cpuDrawn = std::stod(run.report["cpu_ms"]);
    }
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

void PrintRatio(const char *against, const std::vector<double> &zorvik, const std::vector<double> &baseline)
{
    const double ratio = Quantile(zorvik, 0.5) / Quantile(baseline, 0.5);
    std::printf("  ratio of medians Zorvik / %-12s %.3f (goal at most %.2f: %s)\n", against, ratio, Goal,
        ratio <= Goal ? "met" : "not met");
}

// One measure of every run, by subject: empty (may be left out), bare, Zorvik.
void PrintMeasure(const char *title, const std::vector<double> *empty, const std::vector<double> &bare,
    const std::vector<double> &zorvik)
{
    std::printf("%s\n  %-14s %8s %8s %8s %8s %8s\n", title, "", "min", "q1", "median", "q3", "max");
    if (empty != nullptr)
        PrintRow("empty QWidget", *empty);
    PrintRow("bare window", bare);
    PrintRow("Zorvik", zorvik);
    PrintRatio("bare window:", zorvik, bare);
    if (empty != nullptr)
        PrintRatio("empty:", zorvik, *empty);
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : DefaultRounds;
    if (rounds < LeastRounds) {
        std::fprintf(stderr, "usage: zorvik_bench [rounds], at least %d rounds\n", LeastRounds);
        return 2;
    }
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::array<Subject, 3> subjects {{
        {"empty QWidget", here / "bench_empty", "Empty", false},
        {"bare window", here / "bench_bare", "Bare", true},
        {"Zorvik", here / "bench_zorvik", "Zorvik", true},
    }};
    enum { Empty, Bare, Zorvik };

    MapWatch watch;
    for (const Subject &subject : subjects)
        Start(watch, subject, false);
    std::array<std::vector<Run>, 3> runs;
    // The six orders of three, in turn: each subject comes first, second and
    // last equally often.
    std::array<int, 3> order {Empty, Bare, Zorvik};
    for (int round = 0; round < rounds; ++round) {
        for (const int subject : order)
            runs[subject].push_back(Start(watch, subjects[subject], false));
        std::next_permutation(order.begin(), order.end());
    }

    const auto measure = [&](int subject, double Run::*field) {
        std::vector<double> values;
        for (const Run &run : runs[subject])
            values.push_back(run.*field);
        return values;
    };
    const auto print = [&](const char *title, double Run::*field, bool withEmpty) {
        const std::vector<double> empty = measure(Empty, field);
        PrintMeasure(title, withEmpty ? &empty : nullptr, measure(Bare, field), measure(Zorvik, field));
    };

    std::printf("%d rounds, each program once a round, in turns\n\n", rounds);
    print("Start-up: process start to the window's MapNotify, seen from outside (ms)", &Run::mapped, true);
    print("CPU time of all threads when the map is seen (ms)", &Run::cpuAtMap, true);
    print("Start-up: process start to first tasks drawn in the shown window (ms)", &Run::drawn, false);
    print("CPU time of all threads until the first tasks are drawn (ms)", &Run::cpuDrawn, false);
    print("Peak resident memory (MiB)", &Run::peakMiB, true);

    std::printf("Idle: 5 s with the window open and no pause running, after 1 s to settle\n");
    std::printf("  %-14s %8s %10s %10s %12s  %s\n", "", "objects", "CPU ms", "wake-ups", "preemptions", "timers");
    for (const int subject : {Bare, Zorvik}) {
        Run run = Start(watch, subjects[subject], true);
        std::printf("  %-14s %8s %10s %10s %12s  %s\n", subjects[subject].name, run.report["objects"].c_str(),
            run.report["idle_cpu_ms"].c_str(), run.report["idle_voluntary"].c_str(),
            run.report["idle_involuntary"].c_str(), run.report["timers"].c_str());
    }
    std::printf("  (wake-ups: voluntary context switches of all threads; the end of the 5 s is one of them)\n");
    return 0;
}
