// SPDX-License-Identifier: MIT
// The command line: which arguments are the program's, which are left for Qt
// and which are refused; and the built program answering them with no
// display at all.

#include "app/CommandLine.h"
#include "app/Platform.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;
#endif

#include <map>
#include <vector>

Q_DECLARE_METATYPE(CommandAction)

using namespace Qt::StringLiterals;

namespace {

CommandChoice choose(const QStringList &arguments)
{
    std::vector<QByteArray> bytes {QByteArrayLiteral("plexidor-english")};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<const char *> argv;
    for (const QByteArray &argument : bytes)
        argv.push_back(argument.constData());
    argv.push_back(nullptr);
    return ChooseCommand(int(bytes.size()), argv.data());
}

QString refusal(const QString &what)
{
    return QStringLiteral("plexidor-english: %1; see 'plexidor-english --help'").arg(what);
}

// The built program, run in an environment with no display of any kind but
// the variables given.
struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out, err;
};

using Variables = QMap<QString, QString>;

Run runWithoutDisplay(const QStringList &arguments, const Variables &variables = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (auto variable = variables.begin(); variable != variables.end(); ++variable)
        environment.insert(variable.key(), variable.value());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PLEXIDOR_PROGRAM_PATH), arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
#ifdef Q_OS_WIN
    // Windows' C library writes its line ends as CR LF.
    run.out.replace("\r\n", "\n");
    run.err.replace("\r\n", "\n");
#endif
    return run;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void platformAndDisplayAreQtsLast_data();
    void platformAndDisplayAreQtsLast();
    void windowSystem_data();
    void windowSystem();
    void unreachableWindowSystemIsOneLine_data();
    void unreachableWindowSystemIsOneLine();
    void outputToAClosedPipeEndsQuietly_data();
    void outputToAClosedPipeEndsQuietly();
    void outputThatCannotBeWrittenFails_data();
    void outputThatCannotBeWrittenFails();
};

void TestCommandLine::choice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandAction>("action");
    QTest::addColumn<QString>("message");

    const auto run = CommandAction::Run;
    const auto help = CommandAction::ShowHelp;
    const auto version = CommandAction::ShowVersion;
    const auto refuse = CommandAction::Refuse;

    QTest::newRow("no arguments: run") << QStringList {} << run << QString();
    QTest::newRow("--help") << QStringList {"--help"} << help << QString();
    QTest::newRow("--version") << QStringList {"--version"} << version << QString();
    QTest::newRow("help after Qt options") << QStringList {"-style", "fusion", "--help"} << help << QString();
    QTest::newRow("the first decides: help") << QStringList {"--help", "--bogus"} << help << QString();
    QTest::newRow("the first decides: refusal")
        << QStringList {"--bogus", "--version"} << refuse << refusal("unknown option '--bogus'");
    QTest::newRow("-platform and its value") << QStringList {"-platform", "offscreen"} << run << QString();
    QTest::newRow("two dashes, as Qt takes them") << QStringList {"--platform", "offscreen"} << run << QString();
    QTest::newRow("a value that looks like an option is Qt's")
        << QStringList {"-qwindowtitle", "--help"} << run << QString();
    QTest::newRow("-style=value") << QStringList {"-style=fusion", "-stylesheet=a.qss"} << run << QString();
    QTest::newRow("Qt's flags") << QStringList {"-reverse", "-widgetcount"} << run << QString();
    if (kTakesX11Options) {
        QTest::newRow("X11 options") << QStringList {"-display", ":0", "-name", "x", "-geometry", "640x480+0+0",
            "-title", "t", "-icon", "i.png"}
                                     << run << QString();
    } else {
        QTest::newRow("no X11 options where there is no X11")
            << QStringList {"-display", ":0"} << refuse << refusal("unknown option '-display'");
    }
    QTest::newRow("-platform=value is not Qt's")
        << QStringList {"-platform=offscreen"} << refuse << refusal("unknown option '-platform=offscreen'");
    QTest::newRow("a value missing") << QStringList {"-style"} << refuse << refusal("option '-style' needs a value");
    QTest::newRow("a file name") << QStringList {"verbs.pxd"} << refuse << refusal("unknown argument 'verbs.pxd'");
    QTest::newRow("one-dash help is not ours") << QStringList {"-help"} << refuse << refusal("unknown option '-help'");
    QTest::newRow("no abbreviations") << QStringList {"--vers"} << refuse << refusal("unknown option '--vers'");
    QTest::newRow("-h") << QStringList {"-h"} << refuse << refusal("unknown option '-h'");
    QTest::newRow("a lone dash") << QStringList {"-"} << refuse << refusal("unknown option '-'");
    QTest::newRow("an empty argument") << QStringList {""} << refuse << refusal("unknown argument ''");
    // The refusal stays one line, and no terminal acts on what it echoes.
    QTest::newRow("a line feed escaped") << QStringList {"--bo\ngus"} << refuse
                                         << refusal("unknown option '--bo\\ngus'");
    QTest::newRow("tab and CR escaped") << QStringList {"a\tb\r"} << refuse << refusal("unknown argument 'a\\tb\\r'");
    QTest::newRow("an escape sequence escaped")
        << QStringList {"\x1b]0;owned\x07x"} << refuse << refusal("unknown argument '\\x1B]0;owned\\x07x'");
    QTest::newRow("DEL escaped") << QStringList {"-\x7f"} << refuse << refusal("unknown option '-\\x7F'");
    // Windows passes arguments in its ANSI code page, not as UTF-8.
    if (!kWindowsDesktop) {
        QTest::newRow("letters beyond ASCII kept")
            << QStringList {u"caf\u00e9"_s} << refuse << refusal(u"unknown argument 'caf\u00e9'"_s);
    }
    QTest::newRow("a value needed, escaped")
        << QStringList {"-style\n"} << refuse << refusal("unknown option '-style\\n'");
}

void TestCommandLine::choice()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandAction, action);
    QFETCH(QString, message);

    const CommandChoice choice = choose(arguments);
    QCOMPARE(choice.action, action);
    QCOMPARE(QString::fromStdString(choice.message), message);
}

void TestCommandLine::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    const QByteArray version = QByteArrayLiteral("plexidor-english " PLEXIDOR_VERSION "\nQt ") + qVersion() + "\n";
    QTest::newRow("--version") << QStringList {"--version"} << 0 << version << QByteArray();
    QTest::newRow("--version after a Qt option")
        << QStringList {"-platform", "xcb", "--version"} << 0 << version << QByteArray();
    QTest::newRow("--help") << QStringList {"--help"} << 0 << QByteArray(HelpText().c_str()) << QByteArray();
    QTest::newRow("an unknown option") << QStringList {"--bogus"} << 2 << QByteArray()
                                       << refusal("unknown option '--bogus'").toUtf8() + "\n";
    // As before there was a command line: no window, and a line saying why.
    // A Windows session always has its desktop.
    if (kNeedsDisplayServer)
        QTest::newRow("no arguments") << QStringList {} << 1 << QByteArray()
                                      << QByteArray(
                                             "plexidor-english: no display to open a window on (DISPLAY is not set)\n");
}

void TestCommandLine::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    const Run run = runWithoutDisplay(arguments);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
}

void TestCommandLine::platformAndDisplayAreQtsLast_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // null: not given
    QTest::addColumn<QString>("display");

    QTest::newRow("neither") << QStringList {"-style", "fusion"} << QString() << QString();
    QTest::newRow("both") << QStringList {"-platform", "xcb", "-display", ":3"} << u"xcb"_s << u":3"_s;
    QTest::newRow("the last of each, either dash")
        << QStringList {"-platform", "a", "--platform", "b", "--display", ":1", "-display", ":2"} << u"b"_s << u":2"_s;
    QTest::newRow("empty values count") << QStringList {"-platform", "", "-display", ""} << u""_s << u""_s;
    QTest::newRow("another option's value is not one")
        << QStringList {"-title", "-platform", "-name", "-display"} << QString() << QString();
}

void TestCommandLine::platformAndDisplayAreQtsLast()
{
    if (!kTakesX11Options)
        QSKIP("-display, -title and -name are X11's, refused where there is no X11");
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);

    const CommandChoice choice = choose(arguments);
    QCOMPARE(choice.action, CommandAction::Run);
    QCOMPARE(choice.platform.has_value(), !platform.isNull());
    QCOMPARE(QString::fromStdString(choice.platform.value_or("")), platform.isNull() ? u""_s : platform);
    QCOMPARE(choice.display.has_value(), !display.isNull());
    QCOMPARE(QString::fromStdString(choice.display.value_or("")), display.isNull() ? u""_s : display);
}

void TestCommandLine::windowSystem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variables>("environment");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("unreachable");

    const QString none = u"plexidor-english: no display to open a window on (DISPLAY is not set)"_s;
    const auto cannotOpen = [](const QString &what) { return "plexidor-english: cannot open " + what; };
    const Variables nothing;
    if (!kNeedsDisplayServer) {
        // A Windows session always has its desktop, whatever Wine's DISPLAY says.
        QTest::newRow("nothing") << QStringList {} << nothing << QString() << cannotOpen("the desktop");
        QTest::newRow("DISPLAY is X11's")
            << QStringList {} << Variables {{"DISPLAY", ":99"}} << QString() << cannotOpen("the desktop");
        QTest::newRow("-platform") << QStringList {"-platform", "nonsense"} << nothing << QString()
                                   << cannotOpen("platform 'nonsense'");
        return;
    }
    QTest::newRow("nothing") << QStringList {} << nothing << none << QString();
    QTest::newRow("empty variables are none")
        << QStringList {} << Variables {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}} << none
        << QString();
    QTest::newRow("DISPLAY") << QStringList {} << Variables {{"DISPLAY", ":99"}} << QString()
                             << cannotOpen("display ':99'");
    QTest::newRow("-display counts without DISPLAY")
        << QStringList {"-display", ":999"} << nothing << QString() << cannotOpen("display ':999'");
    QTest::newRow("-display before DISPLAY")
        << QStringList {"-display", ":2"} << Variables {{"DISPLAY", ":1"}} << QString() << cannotOpen("display ':2'");
    QTest::newRow("WAYLAND_DISPLAY") << QStringList {} << Variables {{"WAYLAND_DISPLAY", "wayland-1"}} << QString()
                                     << cannotOpen("Wayland display 'wayland-1'");
    QTest::newRow("-platform") << QStringList {"-platform", "nonsense"} << nothing << QString()
                               << cannotOpen("platform 'nonsense'");
    QTest::newRow("an empty -platform") << QStringList {"-platform", ""} << nothing << QString()
                                        << cannotOpen("platform ''");
    QTest::newRow("QT_QPA_PLATFORM") << QStringList {} << Variables {{"QT_QPA_PLATFORM", "offscreen"}} << QString()
                                     << cannotOpen("platform 'offscreen'");
    QTest::newRow("-platform before QT_QPA_PLATFORM")
        << QStringList {"-platform", "vnc"} << Variables {{"QT_QPA_PLATFORM", "offscreen"}} << QString()
        << cannotOpen("platform 'vnc'");
    QTest::newRow("X11's platform is its display")
        << QStringList {"-platform", "xcb:nograb"} << Variables {{"DISPLAY", ":5"}} << QString()
        << cannotOpen("display ':5'");
    QTest::newRow("X11's platform without a display")
        << QStringList {"-platform", "xcb"} << nothing << QString() << cannotOpen("platform 'xcb'");
    QTest::newRow("a display's control characters escaped")
        << QStringList {"-display", ":1\n2"} << nothing << QString() << cannotOpen("display ':1\\n2'");
}

void TestCommandLine::windowSystem()
{
    QFETCH(QStringList, arguments);
    QFETCH(Variables, environment);
    QFETCH(QString, missing);
    QFETCH(QString, unreachable);

    std::map<std::string, std::string> variables;
    for (auto variable = environment.begin(); variable != environment.end(); ++variable)
        variables[variable.key().toStdString()] = variable.value().toStdString();
    const WindowSystemChoice choice = ChooseWindowSystem(choose(arguments), [&variables](const char *name) {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
    QCOMPARE(QString::fromStdString(choice.missing), missing);
    QCOMPARE(QString::fromStdString(choice.unreachable), unreachable);
}

// The built program with a display or platform that cannot be opened: Qt
// would abort with a paragraph about its plugins; the program says what it
// could not open, in one line, and ends with 1. No X server listens on
// display 65001.
void TestCommandLine::unreachableWindowSystemIsOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variables>("environment");
    QTest::addColumn<QByteArray>("err");

    if (kNeedsDisplayServer) {
        QTest::newRow("DISPLAY") << QStringList {} << Variables {{"DISPLAY", ":65001"}}
                                 << QByteArray("plexidor-english: cannot open display ':65001'\n");
        QTest::newRow("-display without DISPLAY") << QStringList {"-display", ":65001"} << Variables {}
                                                  << QByteArray("plexidor-english: cannot open display ':65001'\n");
        // Said as late as Qt fails, in the learner's language all the same.
        QTest::newRow("DISPLAY, in German")
            << QStringList {} << Variables {{"DISPLAY", ":65001"}, {"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}
            << QByteArray("plexidor-english: Anzeige \xe2\x80\x9e:65001\xe2\x80\x9c kann nicht ge\xc3\xb6"
                          "ffnet werden\n");
    }
    QTest::newRow("-platform nonsense") << QStringList {"-platform", "nonsense"} << Variables {}
                                        << QByteArray("plexidor-english: cannot open platform 'nonsense'\n");
    QTest::newRow("-platform ''") << QStringList {"-platform", ""} << Variables {}
                                  << QByteArray("plexidor-english: cannot open platform ''\n");
#ifdef Q_OS_LINUX
    // Qt starts this one without a screen, and aborts at the first window.
    // The device is named, so that a machine that has a framebuffer fails
    // alike.
    QTest::newRow("linuxfb without a framebuffer")
        << QStringList {} << Variables {{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/nonexistent-fb"}}
        << QByteArray("plexidor-english: cannot open platform 'linuxfb:fb=/dev/nonexistent-fb'\n");
#endif
}

void TestCommandLine::unreachableWindowSystemIsOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(Variables, environment);
    QFETCH(QByteArray, err);

    const Run run = runWithoutDisplay(arguments, environment);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
}

// Output to a pipe whose reader has gone, as with `--help | head -1` once
// head has its line: the program ends quietly, as asked, not by the pipe's
// signal. The read end is closed before the program starts, so the write
// always finds it gone.
void TestCommandLine::outputToAClosedPipeEndsQuietly_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::newRow("--help") << QByteArray("--help");
    QTest::newRow("--version") << QByteArray("--version");
}

void TestCommandLine::outputToAClosedPipeEndsQuietly()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no pipe signal to die of");
#else
    QFETCH(QByteArray, argument);

    int out[2], err[2];
    QCOMPARE(pipe2(out, O_CLOEXEC), 0);
    QCOMPARE(pipe2(err, O_CLOEXEC), 0);
    ::close(out[0]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // The pipe's signal as a shell leaves it to the commands of a pipeline.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const QByteArray program = PLEXIDOR_PROGRAM_PATH;
    char *argv[] = {const_cast<char *>(program.constData()), argument.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(out[1]);
    ::close(err[1]);
    QCOMPARE(spawned, 0);

    QByteArray said;
    char buffer[256];
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(err[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);

    QVERIFY2(!WIFSIGNALED(status), qPrintable(QString("ended by signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(said, QByteArray());
#endif
}

// Output to a device that takes no byte, as a full disk: the program fails
// with 1, whatever it would have ended with, so that a script that saves the
// help or the version does not go on without it.
void TestCommandLine::outputThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("toStandardError");
    QTest::newRow("--help") << QString("--help") << false;
    QTest::newRow("--version") << QString("--version") << false;
    QTest::newRow("a refused argument") << QString("--no-such-option") << true;
}

void TestCommandLine::outputThatCannotBeWrittenFails()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no device that is always full");
#else
    QFETCH(QString, argument);
    QFETCH(bool, toStandardError);
    const QString full = QStringLiteral("/dev/full");
    if (!QFile::exists(full))
        QSKIP("no /dev/full on this system");
    QProcess process;
    if (toStandardError)
        process.setStandardErrorFile(full);
    else
        process.setStandardOutputFile(full);
    process.start(QStringLiteral(PLEXIDOR_PROGRAM_PATH), {argument});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
#endif
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
