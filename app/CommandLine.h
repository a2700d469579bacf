// SPDX-License-Identifier: MIT
#pragma once

// The program's command line, decided before the toolkit starts, so that
// --help, --version and a wrong argument are answered with no display at all;
// and where the windows will go, so that a missing or unreachable display is
// told in one line rather than by the toolkit's abort.
//
// The program's own options are --help and --version. The options that Qt's
// application object takes on Linux (-platform, -style, -geometry, ...) are
// left in place for it, with their values; like Qt, either one or two leading
// dashes are taken. Anything else is refused. With no arguments the program
// simply runs.

#include <functional>
#include <optional>
#include <string>

enum class CommandAction {
    Run, // start the program; Qt gets the command line as it is
    ShowHelp, // print HelpText() on standard output and end
    ShowVersion, // print VersionText() on standard output and end
    Refuse, // print the message on standard error and end with status 2
};

struct CommandChoice
{
    CommandAction action = CommandAction::Run;
    // For Refuse: one line naming the argument and pointing to --help, its
    // control characters escaped.
    std::string message;
    // For Run: the values of Qt's -platform and -display options, the last
    // one given of each, as Qt takes them; absent when not given.
    std::optional<std::string> platform;
    std::optional<std::string> display;
};

// Reads the arguments after argv[0] in order: the first --help, --version or
// refused argument decides.
CommandChoice ChooseCommand(int argc, const char *const *argv);

// Where the windows go: a platform named by -platform or QT_QPA_PLATFORM, or
// else a display named by -display, DISPLAY or WAYLAND_DISPLAY.
struct WindowSystemChoice
{
    // The one line to print when there is none, and the program cannot run;
    // empty when there is one.
    std::string missing;
    // The one line to print when Qt then cannot open it, naming the display
    // or the platform.
    std::string unreachable;
};
using EnvironmentLookup = std::function<const char *(const char *name)>;
WindowSystemChoice ChooseWindowSystem(const CommandChoice &choice, const EnvironmentLookup &environment);

std::string HelpText();
std::string VersionText();
