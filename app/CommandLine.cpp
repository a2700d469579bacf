// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "app/Platform.h"
#include "vcl/Text.h"

#include <QCoreApplication>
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

// The command line's texts (their translation context is CommandLine) are in
// the user's language once the program's catalogue is loaded.

// The text with %1 and %2 replaced, in one pass, by the bytes given: an
// argument echoed goes out byte for byte, whatever its encoding.
std::string fill(const QString &pattern, std::string_view first, std::string_view second = {})
{
    const std::string text = FromTypedString(pattern);
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            filled += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// The refusals, one line each: why, naming the argument, and where to look.
enum class Refusal { UnknownArgument, UnknownOption, NeedsValue };

CommandChoice refuse(Refusal why, std::string_view argument)
{
    QString text;
    switch (why) {
    case Refusal::UnknownArgument:
        //: Printed when the program is started with an argument it does not
        //: take: %1 is the program's file name, %2 the argument.
        text = QCoreApplication::translate("CommandLine", "%1: unknown argument '%2'; see '%1 --help'");
        break;
    case Refusal::UnknownOption:
        //: Printed when the program is started with an option it does not
        //: take: %1 is the program's file name, %2 the option.
        text = QCoreApplication::translate("CommandLine", "%1: unknown option '%2'; see '%1 --help'");
        break;
    case Refusal::NeedsValue:
        //: Printed when an option is given last without its value: %1 is the
        //: program's file name, %2 the option.
        text = QCoreApplication::translate("CommandLine", "%1: option '%2' needs a value; see '%1 --help'");
        break;
    }
    CommandChoice choice;
    choice.action = CommandAction::Refuse;
    choice.message = fill(text, kProgram, escaped(argument));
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
            return refuse(Refusal::UnknownArgument, argument);

        if (contains(kQtFlags, name) || (kTakesX11Options && contains(kX11Flags, name)))
            continue;
        if (contains(kQtOptionsWithValue, name) || (kTakesX11Options && contains(kX11OptionsWithValue, name))) {
            if (++i == argc)
                return refuse(Refusal::NeedsValue, argument);
            if (name == "platform")
                run.platform = argv[i];
            else if (name == "display")
                run.display = argv[i];
            continue;
        }
        const auto equals = name.find('=');
        if (equals != std::string_view::npos && contains(kQtOptionsWithJoinedValue, name.substr(0, equals)))
            continue;
        return refuse(Refusal::UnknownOption, argument);
    }
    return run;
}

WindowSystemChoice ChooseWindowSystem(const CommandChoice &choice, const EnvironmentLookup &environment)
{
    const auto cannotOpenPlatform = [](std::string_view name) {
        //: Printed when the window system named by the -platform option or by
        //: QT_QPA_PLATFORM cannot be opened: %1 is the program's file name, %2
        //: the platform's name (such as xcb or wayland).
        return fill(
            QCoreApplication::translate("CommandLine", "%1: cannot open platform '%2'"), kProgram, escaped(name));
    };
    // Qt takes the command line's platform over the environment's, and an
    // empty QT_QPA_PLATFORM as none.
    std::optional<std::string> platform = choice.platform;
    if (!platform && nonEmpty(environment("QT_QPA_PLATFORM")))
        platform = environment("QT_QPA_PLATFORM");
    // A Windows session always has its desktop; only a named platform can fail.
    if (!kNeedsDisplayServer) {
        if (platform)
            return {{}, cannotOpenPlatform(*platform)};
        //: Printed on Windows when the program cannot open its windows: %1 is
        //: the program's file name.
        const QString text = QCoreApplication::translate("CommandLine", "%1: cannot open the desktop");
        return {{}, fill(text, kProgram)};
    }
    std::optional<std::string> display = choice.display;
    if (!display && nonEmpty(environment("DISPLAY")))
        display = environment("DISPLAY");

    // Any platform but X11's names itself; X11's is its display.
    if (platform && (pluginName(*platform) != "xcb" || !display))
        return {{}, cannotOpenPlatform(*platform)};
    if (display) {
        //: Printed when the X11 display cannot be opened: %1 is the program's
        //: file name, %2 the display's name (such as :0).
        const QString text = QCoreApplication::translate("CommandLine", "%1: cannot open display '%2'");
        return {{}, fill(text, kProgram, escaped(*display))};
    }
    if (const char *wayland = nonEmpty(environment("WAYLAND_DISPLAY"))) {
        //: Printed when the Wayland display cannot be opened: %1 is the
        //: program's file name, %2 the display's name (such as wayland-0).
        const QString text = QCoreApplication::translate("CommandLine", "%1: cannot open Wayland display '%2'");
        return {{}, fill(text, kProgram, escaped(wayland))};
    }
    //: Printed when the program is started with no display to show its
    //: windows on: %1 is the program's file name; DISPLAY is the name of an
    //: environment variable and stays as it is.
    return {fill(QCoreApplication::translate("CommandLine", "%1: no display to open a window on (DISPLAY is not set)"),
                kProgram),
        {}};
}

std::string HelpText()
{
    //: The text that --help prints. %1 is the program's file name, %2 one of
    //: Qt's options. The word list file names, the options and "Qt" stay as
    //: they are; keep the lines under 80 characters and the options' column.
    std::string text = fill(QCoreApplication::translate("CommandLine",
                                "Usage: %1 [--help | --version] [Qt options]\n"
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
                                "Qt's own options, such as -platform, -style and %2, are passed on to Qt.\n"),
        kProgram, kTakesX11Options ? "-geometry" : "-reverse");
    if (!kWindowsDesktop) {
        //: The last line that --help prints on Linux: %1 is the program's file
        //: name, and "man %1" the command that shows its manual page.
        text += fill(QCoreApplication::translate("CommandLine", "More in the manual page: man %1\n"), kProgram);
    }
    return text;
}

// The Qt it runs on too: on Windows that Qt ships with the program, and its
// version tells which of Qt's fixes a learner has.
std::string VersionText()
{
    return std::string(kProgram) + " " PLEXIDOR_VERSION "\nQt " + qVersion() + "\n";
}
