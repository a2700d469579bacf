// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "app/Platform.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view kProgram = PLEXIDOR_PROGRAM_NAME;

// Qt 6's own options, without their leading dash: those of the GUI
// application object and of the widgets application, and on Linux those of
// the X11 platform plugin. Qt reads them itself; they are named here only so
// that they are not refused, and -platform and -display so that the program
// knows where its windows go. The rules are Qt's own, which neither ready-made
// parser follows: getopt_long_only would also take abbreviations such as
// -plat, and QCommandLineParser takes -platform=x as -platform x; Qt
// understands neither, and would start on another platform than the one named.
constexpr std::array<std::string_view, 10> kQtOptionsWithValue = {"platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "qwindowtitle", "qwindowicon", "session", "style", "stylesheet"};
constexpr std::array<std::string_view, 3> kQtFlags = {"reverse", "widgetcount", "testability"};
constexpr std::array<std::string_view, 6> kX11OptionsWithValue
    = {"geometry", "title", "icon", "display", "name", "visual"};
constexpr std::array<std::string_view, 2> kX11Flags = {"nograb", "dograb"};
// The options Qt also takes as -option=value.
constexpr std::array<std::string_view, 3> kQtOptionsWithJoinedValue = {"style", "stylesheet", "session"};

template <std::size_t N> bool contains(const std::array<std::string_view, N> &names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An argument as the refusal echoes it: a control character in it (a line
// feed, an escape sequence a terminal would act on) is written as \n, \t, \r
// or \xHH, so that the message stays one plain line.
std::string escaped(std::string_view argument)
{
    std::string text;
    for (const char c : argument) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            text += c;
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\t') {
            text += "\\t";
        } else if (c == '\r') {
            text += "\\r";
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            text += hex;
        }
    }
    return text;
}

// "<program>: <before> '<argument>'<after>; see '<program> --help'"
CommandChoice refuse(std::string_view before, std::string_view argument, std::string_view after = {})
{
    const std::string program(kProgram);
    CommandChoice choice;
    choice.action = CommandAction::Refuse;
    choice.message = program + ": " + std::string(before) + " '" + escaped(argument) + "'" + std::string(after)
        + "; see '" + program + " --help'";
    return choice;
}

const char *nonEmpty(const char *value)
{
    return value && *value ? value : nullptr;
}

// A platform's name without its options (xcb:foo=bar).
std::string_view pluginName(std::string_view platform)
{
    return platform.substr(0, platform.find(':'));
}

} // namespace

CommandChoice ChooseCommand(int argc, const char *const *argv)
{
    CommandChoice run;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return {CommandAction::ShowHelp, {}, {}, {}};
        if (argument == "--version")
            return {CommandAction::ShowVersion, {}, {}, {}};

        std::string_view name = argument;
        if (name.starts_with("--"))
            name.remove_prefix(2);
        else if (name.starts_with("-"))
            name.remove_prefix(1);
        else
            return refuse("unknown argument", argument);

        if (contains(kQtFlags, name) || (kTakesX11Options && contains(kX11Flags, name)))
            continue;
        if (contains(kQtOptionsWithValue, name) || (kTakesX11Options && contains(kX11OptionsWithValue, name))) {
            if (++i == argc)
                return refuse("option", argument, " needs a value");
            if (name == "platform")
                run.platform = argv[i];
            else if (name == "display")
                run.display = argv[i];
            continue;
        }
        const auto equals = name.find('=');
        if (equals != std::string_view::npos && contains(kQtOptionsWithJoinedValue, name.substr(0, equals)))
            continue;
        return refuse("unknown option", argument);
    }
    return run;
}

WindowSystemChoice ChooseWindowSystem(const CommandChoice &choice, const EnvironmentLookup &environment)
{
    const std::string program(kProgram);
    const auto cannotOpen = [&program](std::string_view what, std::string_view name) {
        return program + ": cannot open " + std::string(what) + " '" + escaped(name) + "'";
    };
    // Qt takes the command line's platform over the environment's, and an
    // empty QT_QPA_PLATFORM as none.
    std::optional<std::string> platform = choice.platform;
    if (!platform && nonEmpty(environment("QT_QPA_PLATFORM")))
        platform = environment("QT_QPA_PLATFORM");
    // A Windows session always has its desktop; only a named platform can fail.
    if (!kNeedsDisplayServer)
        return {{}, platform ? cannotOpen("platform", *platform) : program + ": cannot open the desktop"};
    std::optional<std::string> display = choice.display;
    if (!display && nonEmpty(environment("DISPLAY")))
        display = environment("DISPLAY");

    // Any platform but X11's names itself; X11's is its display.
    if (platform && (pluginName(*platform) != "xcb" || !display))
        return {{}, cannotOpen("platform", *platform)};
    if (display)
        return {{}, cannotOpen("display", *display)};
    if (const char *wayland = nonEmpty(environment("WAYLAND_DISPLAY")))
        return {{}, cannotOpen("Wayland display", wayland)};
    return {program + ": no display to open a window on (DISPLAY is not set)", {}};
}

std::string HelpText()
{
    const std::string program(kProgram);
    return "Usage: " + program
        + " [--help | --version] [Qt options]\n"
          "\n"
          "Look up and practise irregular English verbs, plural nouns, and the\n"
          "comparison of adjectives and adverbs.\n"
          "\n"
          "The word lists verbs.pxd, nouns.pxd and adjadv.pxd are read from the folder\n"
          "the program is started in: one word a line, its forms separated by spaces.\n"
          "The menu entry starts the program in the folder of the word lists that come\n"
          "with it.\n"
          "\n"
          "Options:\n"
          "  --help     show this help and end\n"
          "  --version  show the version and end\n"
          "\n"
          "Qt's own options, such as -platform, -style and "
        + (kTakesX11Options ? "-geometry" : "-reverse") + ", are passed on to Qt.\n"
        + (kWindowsDesktop ? std::string() : "More in the manual page: man " + program + "\n");
}

// The Qt it runs on too: on Windows that Qt ships with the program, and its
// version tells which of Qt's fixes a learner has.
std::string VersionText()
{
    return std::string(kProgram) + " " PLEXIDOR_VERSION "\nQt " + qVersion() + "\n";
}
