// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "vcl/Platform.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view kProgram = PLEXIDOR_PROGRAM_NAME;

// Qt 6's own options, without their leading dash: those of the GUI
// application object and of the widgets application, and on Linux those of
// the X11 platform plugin. Qt reads them itself; they are named here only so
// that they are not refused. getopt_long_only would also take abbreviations
// such as -plat, which Qt would not understand.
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

CommandChoice refuse(const std::string &what)
{
    return {
        CommandAction::Refuse, std::string(kProgram) + ": " + what + "; see '" + std::string(kProgram) + " --help'"};
}

} // namespace

CommandChoice ChooseCommand(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help")
            return {CommandAction::ShowHelp, {}};
        if (argument == "--version")
            return {CommandAction::ShowVersion, {}};

        std::string_view name = argument;
        if (name.starts_with("--"))
            name.remove_prefix(2);
        else if (name.starts_with("-"))
            name.remove_prefix(1);
        else
            return refuse("unknown argument '" + std::string(argument) + "'");

        if (contains(kQtFlags, name) || (kTakesX11Options && contains(kX11Flags, name)))
            continue;
        if (contains(kQtOptionsWithValue, name) || (kTakesX11Options && contains(kX11OptionsWithValue, name))) {
            if (++i == argc)
                return refuse("option '" + std::string(argument) + "' needs a value");
            continue;
        }
        const auto equals = name.find('=');
        if (equals != std::string_view::npos && contains(kQtOptionsWithJoinedValue, name.substr(0, equals)))
            continue;
        return refuse("unknown option '" + std::string(argument) + "'");
    }
    return {};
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

std::string VersionText()
{
    return std::string(kProgram) + " " PLEXIDOR_VERSION "\n";
}
