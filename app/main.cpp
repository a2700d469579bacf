// SPDX-License-Identifier: MIT
// The program's entry: answer --help and --version, or refuse an unknown
// argument, before anything needs a display; say so in one line when there is
// no display to open a window on, or it cannot be opened; otherwise create
// the application, the main window and the hidden practice window, and run
// the message loop until the main window closes.

#include "app/CommandLine.h"
#include "app/DesktopIdentity.h"
#include "app/Platform.h"
#include "app/Translations.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "vcl/Forms.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// Ends with 1 when the text could not be written (a full disk), but quietly
// and as asked when the reader has gone: `--help | head -1` has read what it
// wanted. Without this, the closed pipe's signal would end the program.
int print(const std::string &text, std::FILE *stream, int status)
{
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    if (ShowConsoleText("Plexidor English", text, stream, stream == stderr))
        return status;
#ifdef EPIPE
    if (errno == EPIPE)
        return status;
#endif
    return 1;
}

const char *environmentVariable(const char *name)
{
    return std::getenv(name);
}

// What the program prints when it does not run: the help, the version, a
// refused argument, a missing display. In the user's language, which needs an
// application object to hold the catalogue, but no display.
int answerWithoutWindows(int argc, char *argv[])
{
    QCoreApplication console(argc, argv);
    LoadLearnerTranslations();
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
    return print(ChooseWindowSystem(choice, environmentVariable).missing + "\n", stderr, 1);
}

// The windows, from the application's start to the main window's close.
void runWindows(int &argc, char *argv[], const CommandChoice &choice)
{
    try {
        // Qt takes its own options from the real command line.
        // Should the window system fail, the line that says so comes in the
        // user's language, from the catalogues loaded just then.
        Application->Initialize(argc, argv, [&choice] {
            LoadLearnerTranslations();
            return ChooseWindowSystem(choice, environmentVariable).unreachable;
        });
        // Before the windows are made: they read their texts, and take their
        // fonts, as they are built.
        const QString language = LoadLearnerTranslations();
        AddShippedFonts(language);
        UseLanguageFonts(language);
        IdentifyToDesktop();
        MarkProgramRunning();
        Application->Title = "Plexidor English";
        Application->DesignedPlacesFollowOwner = kDialogsPlacedFromOwner;
        if (!kMessageLoopReturns)
            Application->OnMainFormClosed = [] { EndProgram(0); };
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->Run();
    } catch (const std::exception &error) {
        Application->ShowException(error);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandChoice choice = ChooseCommand(argc, argv);
    const WindowSystemChoice windows = ChooseWindowSystem(choice, environmentVariable);
    if (choice.action != CommandAction::Run || !windows.missing.empty())
        return answerWithoutWindows(argc, argv);

    {
        TApplication application;
        runWindows(argc, argv, choice);
    }
    return EndProgram(0);
}
