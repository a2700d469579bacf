// SPDX-License-Identifier: MIT
#pragma once

// The program's command line, decided before the toolkit starts, so that
// --help, --version and a wrong argument are answered with no display at all.
//
// The program's own options are --help and --version. The options that Qt's
// application object takes on Linux (-platform, -style, -geometry, ...) are
// left in place for it, with their values; like Qt, either one or two leading
// dashes are taken. Anything else is refused. With no arguments the program
// simply runs.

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
    // For Refuse: one line naming the argument and pointing to --help.
    std::string message;
};

// Reads the arguments after argv[0] in order: the first --help, --version or
// refused argument decides.
CommandChoice ChooseCommand(int argc, const char *const *argv);

std::string HelpText();
std::string VersionText();
