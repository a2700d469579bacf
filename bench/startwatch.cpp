// SPDX-License-Identifier: MIT
// startwatch: how long programs take from exec to their window mapped on the X
// server, and how much memory they peak at, measured in turns.
//
//   startwatch [--rounds N] [--warmup N] [--settle MS] [--timeout MS]
//              [--show-output] --title TITLE
//              --run NAME DIR PROGRAM [--run NAME DIR PROGRAM ...]
//
// Each round starts every program once, in the order given (A B A B ...), so
// a drift of the machine's speed hits all of them alike; warm-up rounds fill
// the page and font caches and are not counted.
//
// One run: the clock starts, the program is forked and exec'd in DIR with its
// output discarded, and the clock stops when the X server reports a MapNotify
// for a top-level window carrying the title (and the program's pid, when the
// window names one). Waiting for that event, not polling for the window,
// keeps a poll interval out of the figure. The program then runs for the
// settle time, so that work done after the map (the main window's first
// activation, which reads the word files) counts in its memory, and is
// killed. Peak memory is VmHWM from /proc, read just before the kill: it
// covers the program's own address space only, unlike wait4's ru_maxrss,
// which would also count the forked copy of this process (printed as a
// cross-check). CPU time is the program's user plus system time over its
// whole life, settle time included; cpu-to-map is the CPU time its threads had
// used when the map was reported, which a busy machine disturbs far less than
// the wall-clock time to the map.
//
// At the end: medians with their range, and the ratio of every program to each
// one given after it, of the medians and as the median of each round's own
// ratio. Give the floor last.

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Program
{
    std::string name;
    std::string dir;
    std::string path;
};

struct Options
{
    int rounds = 20;
    int warmup = 2;
    int settleMs = 300;
    int timeoutMs = 10000;
    bool showOutput = false;
    std::string title;
    std::vector<Program> programs;
};

struct RunResult
{
    bool ok = false;
    std::string failure;
    double mapMs = 0;
    double peakMiB = 0; // VmHWM
    double maxRssMiB = 0; // ru_maxrss, the cross-check
    double cpuMs = 0;
    double cpuToMapMs = 0; // CPU time of all the program's threads until the map
};

double nowMs()
{
    timespec time {};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// --- X --------------------------------------------------------------------------

struct Atoms
{
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t netWmPid = XCB_ATOM_NONE;
};

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
}

// The property's bytes, or nothing when the window does not have it.
std::string propertyBytes(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return std::string(bytes, bytes + length);
}

// The title as a window manager would show it: the UTF-8 name when set.
std::string windowTitle(xcb_connection_t *connection, xcb_window_t window, const Atoms &atoms)
{
    std::string title = propertyBytes(connection, window, atoms.netWmName);
    if (title.empty())
        title = propertyBytes(connection, window, XCB_ATOM_WM_NAME);
    return title;
}

// The pid the window says it belongs to, or -1 when it does not say.
long windowPid(xcb_connection_t *connection, xcb_window_t window, const Atoms &atoms)
{
    const std::string bytes = propertyBytes(connection, window, atoms.netWmPid);
    if (bytes.size() < 4)
        return -1;
    std::uint32_t pid = 0;
    std::memcpy(&pid, bytes.data(), 4);
    return static_cast<long>(pid);
}

void drainEvents(xcb_connection_t *connection)
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        std::free(event);
}

// --- a run ------------------------------------------------------------------------

long vmHwmKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// CPU time of all the process's threads so far, in nanoseconds, from the
// scheduler's own accounting (the first field of each thread's schedstat),
// which unlike clock ticks is exact to the nanosecond. Other processes
// competing for the cores stretch the wall-clock time to the map; they hardly
// change this, so it is the steadier figure on a busy machine.
double cpuNs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double total = 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            total += onCpu;
    }
    closedir(dir);
    return total;
}

pid_t startProgram(const Program &program, bool showOutput)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (chdir(program.dir.c_str()) != 0)
        _exit(126);
    if (!showOutput) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    char *const argv[] = {const_cast<char *>(program.path.c_str()), nullptr};
    execv(program.path.c_str(), argv);
    _exit(127);
}

RunResult runOnce(xcb_connection_t *connection, const Atoms &atoms, const Program &program, const Options &options)
{
    RunResult result;
    drainEvents(connection);
    const int fd = xcb_get_file_descriptor(connection);

    const double start = nowMs();
    const pid_t pid = startProgram(program, options.showOutput);
    if (pid < 0) {
        result.failure = std::string("fork: ") + std::strerror(errno);
        return result;
    }

    bool exited = false;
    int status = 0;
    rusage usage {};
    while (!result.ok && !exited) {
        const double waited = nowMs() - start;
        if (waited > options.timeoutMs) {
            result.failure = "no window titled \"" + options.title + "\" was mapped in time";
            break;
        }
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection)) {
                result.failure = "lost the X connection";
                break;
            }
            // Short waits, so that a program that dies early is noticed.
            pollfd wait {fd, POLLIN, 0};
            poll(&wait, 1, 50);
            exited = wait4(pid, &status, WNOHANG, &usage) == pid;
            if (exited)
                result.failure = "the program ended before its window was mapped";
            continue;
        }
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const double mapped = nowMs();
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            const long windowOwner = windowPid(connection, window, atoms);
            if (windowTitle(connection, window, atoms) == options.title && (windowOwner < 0 || windowOwner == pid)) {
                result.ok = true;
                result.mapMs = mapped - start;
                result.cpuToMapMs = cpuNs(pid) / 1e6;
            }
        }
        std::free(event);
    }

    if (result.ok) {
        const timespec settle {options.settleMs / 1000, (options.settleMs % 1000) * 1000000L};
        nanosleep(&settle, nullptr);
        const long peak = vmHwmKiB(pid);
        result.peakMiB = peak / 1024.0;
        if (peak < 0) {
            result.ok = false;
            result.failure = "the program ended during the settle time";
        }
    }
    if (!exited) {
        kill(pid, SIGKILL);
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
    }
    result.maxRssMiB = usage.ru_maxrss / 1024.0;
    result.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return result;
}

// --- figures -----------------------------------------------------------------------

double median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double minimum(const std::vector<double> &values)
{
    return values.empty() ? NAN : *std::min_element(values.begin(), values.end());
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? NAN : *std::max_element(values.begin(), values.end());
}

struct Series
{
    std::vector<double> mapMs, cpuToMapMs, peakMiB, maxRssMiB, cpuMs;
};

std::string spread(const std::vector<double> &values)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f (%.1f-%.1f)", median(values), minimum(values), maximum(values));
    return text;
}

std::string ratioSpread(const std::vector<double> &values)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f (%.2f-%.2f)", median(values), minimum(values), maximum(values));
    return text;
}

bool parseOptions(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto number = [&](int &value) {
            if (i + 1 >= argc)
                return false;
            value = std::atoi(argv[++i]);
            return true;
        };
        bool ok = true;
        if (arg == "--rounds") {
            ok = number(options.rounds);
        } else if (arg == "--warmup") {
            ok = number(options.warmup);
        } else if (arg == "--settle") {
            ok = number(options.settleMs);
        } else if (arg == "--timeout") {
            ok = number(options.timeoutMs);
        } else if (arg == "--show-output") {
            options.showOutput = true;
        } else if (arg == "--title" && i + 1 < argc) {
            options.title = argv[++i];
        } else if (arg == "--run" && i + 3 < argc) {
            options.programs.push_back({argv[i + 1], argv[i + 2], argv[i + 3]});
            i += 3;
        } else {
            ok = false;
        }
        if (!ok)
            return false;
    }
    return !options.title.empty() && !options.programs.empty() && options.rounds > 0;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fputs("usage: startwatch [--rounds N] [--warmup N] [--settle MS] [--timeout MS] [--show-output]\n"
                   "                  --title TITLE --run NAME DIR PROGRAM [--run NAME DIR PROGRAM ...]\n",
            stderr);
        return 2;
    }
    // The child changes into DIR first, so a relative path would miss; made
    // absolute, not resolved, so that a program run through a link keeps the
    // name it was started by.
    if (char *cwd = getcwd(nullptr, 0)) {
        for (Program &program : options.programs) {
            if (!program.path.empty() && program.path[0] != '/')
                program.path = std::string(cwd) + "/" + program.path;
        }
        std::free(cwd);
    }

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fputs("startwatch: cannot connect to the X server (is DISPLAY set?)\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    // Top-level windows are the root's children: their mapping is reported
    // to every client that selects SubstructureNotify on the root.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    Atoms atoms;
    atoms.netWmName = internAtom(connection, "_NET_WM_NAME");
    atoms.netWmPid = internAtom(connection, "_NET_WM_PID");
    xcb_flush(connection);

    // Ratios of every program to each one given after it (the last is the
    // floor); per round too, since a round's runs follow each other within a
    // second or so and share the machine's mood of that moment.
    const std::size_t count = options.programs.size();
    std::vector<Series> series(count);
    std::vector<std::vector<double>> roundRatios(count * count);
    std::printf("%-6s %-12s %9s %13s %9s %8s\n", "round", "program", "map ms", "cpu-to-map ms", "peak MiB", "cpu ms");

    int failures = 0;
    for (int round = -options.warmup + 1; round <= options.rounds; ++round) {
        const bool counted = round > 0;
        std::vector<RunResult> results;
        for (std::size_t p = 0; p < options.programs.size(); ++p) {
            const RunResult result = runOnce(connection, atoms, options.programs[p], options);
            results.push_back(result);
            std::printf(
                "%-6s %-12s ", counted ? std::to_string(round).c_str() : "warm", options.programs[p].name.c_str());
            if (!result.ok) {
                std::printf("failed: %s\n", result.failure.c_str());
                ++failures;
                continue;
            }
            std::printf("%9.1f %13.1f %9.1f %8.0f\n", result.mapMs, result.cpuToMapMs, result.peakMiB, result.cpuMs);
            std::fflush(stdout);
            if (counted) {
                series[p].mapMs.push_back(result.mapMs);
                series[p].cpuToMapMs.push_back(result.cpuToMapMs);
                series[p].peakMiB.push_back(result.peakMiB);
                series[p].maxRssMiB.push_back(result.maxRssMiB);
                series[p].cpuMs.push_back(result.cpuMs);
            }
        }
        for (std::size_t p = 0; counted && p < count; ++p) {
            for (std::size_t q = p + 1; q < count; ++q) {
                if (results[p].ok && results[q].ok)
                    roundRatios[p * count + q].push_back(results[p].mapMs / results[q].mapMs);
            }
        }
        if (failures > 3)
            break;
    }

    std::printf("\nmedians over %d rounds in turns (min-max):\n", options.rounds);
    std::printf(
        "%-12s %22s %22s %22s %10s %8s\n", "program", "map ms", "cpu-to-map ms", "peak MiB", "ru_maxrss", "cpu ms");
    for (std::size_t p = 0; p < series.size(); ++p) {
        const Series &s = series[p];
        std::printf("%-12s %22s %22s %22s %10.1f %8.0f\n", options.programs[p].name.c_str(), spread(s.mapMs).c_str(),
            spread(s.cpuToMapMs).c_str(), spread(s.peakMiB).c_str(), median(s.maxRssMiB), median(s.cpuMs));
    }
    for (std::size_t p = 0; p < count; ++p) {
        for (std::size_t q = p + 1; q < count; ++q) {
            const Series &a = series[p];
            const Series &b = series[q];
            std::printf("ratio %s/%s: start-up %.3f (per round %s), cpu to map %.3f, peak memory %.3f\n",
                options.programs[p].name.c_str(), options.programs[q].name.c_str(), median(a.mapMs) / median(b.mapMs),
                ratioSpread(roundRatios[p * count + q]).c_str(), median(a.cpuToMapMs) / median(b.cpuToMapMs),
                median(a.peakMiB) / median(b.peakMiB));
        }
    }
    xcb_disconnect(connection);
    return failures ? 1 : 0;
}
