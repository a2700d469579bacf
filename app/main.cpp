// SPDX-License-Identifier: MIT
// The program's entry: answer --help and --version, or refuse an unknown
// argument, before anything needs a display; otherwise create the
// application, the main window and the hidden practice window, and run the
// message loop until the main window closes.

#include "app/CommandLine.h"
#include "app/DesktopIdentity.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "vcl/Forms.h"
#include "vcl/Platform.h"

#include <cstdio>
#include <exception>

namespace {

// Ends with 1 when the text could not be written (a full disk, a closed pipe).
int print(const std::string &text, std::FILE *stream, int status)
{
    return ShowConsoleText("Plexidor English", text, stream, stream == stderr) ? status : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandChoice choice = ChooseCommand(argc, argv);
    switch (choice.action) {
    case CommandAction::ShowHelp:
        return print(HelpText(), stdout, 0);
    case CommandAction::ShowVersion:
        return print(VersionText(), stdout, 0);
    case CommandAction::Refuse:
        return print(choice.message + "\n", stderr, 2);
    case CommandAction::Run:
        break;
    }

    TApplication application;
    try {
        // Qt takes its own options from the real command line.
        Application->Initialize(argc, argv);
        IdentifyToDesktop();
        Application->Title = "Plexidor English";
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->Run();
    } catch (const std::exception &error) {
        Application->ShowException(error);
    }
    return 0;
}
