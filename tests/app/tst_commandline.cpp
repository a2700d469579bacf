// SPDX-License-Identifier: MIT
// The command line: which arguments are the program's, which are left for Qt
// and which are refused; and the built program answering them with no
// display at all.

#include "app/CommandLine.h"
#include "vcl/Platform.h"

#include <QProcess>
#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(CommandAction)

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

// The built program, run in an environment with no display of any kind.
struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray out, err;
};

Run runWithoutDisplay(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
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
    void qtOptionsReachQt();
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

    const QByteArray version = QByteArrayLiteral("plexidor-english " PLEXIDOR_VERSION "\n");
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

// The real command line reaches Qt: a platform named there is the one Qt
// tries to load, even with no display.
void TestCommandLine::qtOptionsReachQt()
{
    const Run run = runWithoutDisplay({"-platform", "no-such-platform"});
    QVERIFY2(run.err.contains("\"no-such-platform\""), run.err.constData());
    QVERIFY(!run.err.contains("no display"));
    QVERIFY(run.exitStatus == QProcess::CrashExit || run.exitCode != 0);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
