// SPDX-License-Identifier: MIT
// startwatch: how long programs take from exec to their window mapped on the X
// server, and how much memory they peak at, measured in turns.
//
//   startwatch [--rounds N] [--warmup N] [--settle MS] [--timeout MS]
//              [--show-output] [--env NAME:VAR=VALUE ...] --title TITLE
//              NAME DIR PROGRAM [NAME DIR PROGRAM ...]
//
// --env sets an environment variable for the program of that name alone (the
// same program in another language: LANGUAGE=de), so that it starts exactly
// as the others do, with no wrapper process in between.
//
// Each round starts every program once, in the order given (A B A B ...), so
// a drift of the machine's speed hits all of them alike; warm-up rounds fill
// the page and font caches and are marked "warm".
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
// It prints one line a run, in columns separated by white space:
//
//   round program map_ms cpu_to_map_ms peak_mib maxrss_mib cpu_ms
//
// or "round program failed: why". Medians, ranges and ratios are left to
// whoever reads the lines (scripts/bench.sh).

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <getopt.h>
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
    std::vector<std::string> environment; // VAR=VALUE, set for this program alone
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
    std::vector<std::string> environment; // NAME:VAR=VALUE, as given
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
    for (const std::string &assignment : program.environment) {
        const std::size_t equals = assignment.find('=');
        setenv(assignment.substr(0, equals).c_str(), assignment.c_str() + equals + 1, 1);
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

// --- options ---------------------------------------------------------------------

void printUsage()
{
    std::fputs("usage: startwatch [--rounds N] [--warmup N] [--settle MS] [--timeout MS] [--show-output]\n"
               "                  [--env NAME:VAR=VALUE ...] --title TITLE NAME DIR PROGRAM [NAME DIR PROGRAM ...]\n",
        stderr);
}

// A whole number of at least `least`, or false.
bool readCount(const char *text, int least, int &value)
{
    char *end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || number < least || number > 1000000)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool parseOptions(int argc, char **argv, Options &options)
{
    enum { kRounds = 1, kWarmup, kSettle, kTimeout, kShowOutput, kTitle, kEnv };
    static const option longOptions[] = {
        {"rounds", required_argument, nullptr, kRounds},
        {"warmup", required_argument, nullptr, kWarmup},
        {"settle", required_argument, nullptr, kSettle},
        {"timeout", required_argument, nullptr, kTimeout},
        {"show-output", no_argument, nullptr, kShowOutput},
        {"title", required_argument, nullptr, kTitle},
        {"env", required_argument, nullptr, kEnv},
        {nullptr, 0, nullptr, 0},
    };
    // "+": options first, then the programs, whose own words are left alone.
    for (int choice; (choice = getopt_long(argc, argv, "+", longOptions, nullptr)) != -1;) {
        bool ok = true;
        switch (choice) {
        case kRounds:
            ok = readCount(optarg, 1, options.rounds);
            break;
        case kWarmup:
            ok = readCount(optarg, 0, options.warmup);
            break;
        case kSettle:
            ok = readCount(optarg, 0, options.settleMs);
            break;
        case kTimeout:
            ok = readCount(optarg, 1, options.timeoutMs);
            break;
        case kShowOutput:
            options.showOutput = true;
            break;
        case kTitle:
            options.title = optarg;
            break;
        case kEnv:
            options.environment.emplace_back(optarg);
            break;
        default:
            ok = false;
            break;
        }
        if (!ok)
            return false;
    }
    // The programs, three words each; a name is one column of the output.
    if ((argc - optind) % 3 != 0)
        return false;
    for (int i = optind; i < argc; i += 3) {
        const std::string name = argv[i];
        if (name.empty() || name.find_first_of(" \t\n") != std::string::npos)
            return false;
        options.programs.push_back({name, argv[i + 1], argv[i + 2], {}});
    }
    for (const std::string &setting : options.environment) {
        const std::size_t colon = setting.find(':');
        const std::size_t equals = setting.find('=', colon == std::string::npos ? 0 : colon);
        if (colon == std::string::npos || equals == std::string::npos || equals == colon + 1)
            return false;
        bool named = false;
        for (Program &program : options.programs) {
            if (program.name == setting.substr(0, colon)) {
                program.environment.push_back(setting.substr(colon + 1));
                named = true;
            }
        }
        if (!named)
            return false;
    }
    return !options.title.empty() && !options.programs.empty();
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        printUsage();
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

    std::printf("%-6s %-12s %9s %13s %9s %10s %8s\n", "round", "program", "map_ms", "cpu_to_map_ms", "peak_mib",
        "maxrss_mib", "cpu_ms");
    int failures = 0;
    for (int round = -options.warmup + 1; round <= options.rounds && failures <= 3; ++round) {
        const std::string roundName = round > 0 ? std::to_string(round) : "warm";
        for (const Program &program : options.programs) {
            const RunResult result = runOnce(connection, atoms, program, options);
            std::printf("%-6s %-12s ", roundName.c_str(), program.name.c_str());
            if (result.ok) {
                std::printf("%9.1f %13.1f %9.1f %10.1f %8.0f\n", result.mapMs, result.cpuToMapMs, result.peakMiB,
                    result.maxRssMiB, result.cpuMs);
            } else {
                std::printf("failed: %s\n", result.failure.c_str());
                ++failures;
            }
            std::fflush(stdout);
        }
    }
    xcb_disconnect(connection);
    return failures ? 1 : 0;
}
