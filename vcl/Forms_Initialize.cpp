// SPDX-License-Identifier: MIT
// TApplication::Initialize, declared in Forms.h with the rest of the
// application object: the application's start, which sets up the toolkit,
// the screen readers' roles and the focus style before any form exists. It
// stands above the forms, the controls and the accessibility factory, which
// all call down into Forms, so that nothing below calls back up into it.
#include "vcl/Accessibility.h"
#include "vcl/FocusStyle.h"
#include "vcl/Forms.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// What Qt says while its application is created is held back: when the
// window system cannot be opened, Qt's warnings and its fatal message (a
// paragraph about plugins and reinstalling, then an abort) would bury the one
// line that matters. When it starts, what it said goes out as usual.
class StartMessages
{
public:
    explicit StartMessages(const std::function<std::string()> &unreachable)
    {
        s_unreachable = unreachable;
        m_previous = qInstallMessageHandler(hold);
    }
    ~StartMessages()
    {
        qInstallMessageHandler(m_previous);
        for (const Held &message : s_held) {
            const QMessageLogContext context(
                orNull(message.file), message.line, orNull(message.function), orNull(message.category));
            qt_message_output(message.type, context, message.text);
        }
        s_held.clear();
    }
    StartMessages(const StartMessages &) = delete;

    // Says that the window system cannot be opened, in one line, and ends.
    [[noreturn]] static void refuse()
    {
        std::string line = s_unreachable ? s_unreachable() : std::string();
        if (line.empty())
            line = "cannot open the window system";
        std::fputs((line + "\n").c_str(), stderr);
        std::fflush(stderr);
        // Half made, the application must not be torn down.
        std::_Exit(1);
    }

private:
    // Copies of the context's strings: a platform plugin that failed to
    // start may be unloaded with its own.
    struct Held
    {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    static const char *orNull(const QByteArray &text) { return text.isNull() ? nullptr : text.constData(); }

    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtFatalMsg)
            refuse();
        s_held.push_back({type, context.file, context.line, context.function, context.category, text});
    }

    QtMessageHandler m_previous = nullptr;
    static inline std::function<std::string()> s_unreachable;
    static inline std::vector<Held> s_held;
};

void useDesignedFonts()
{
    // The designs name the fonts of their home platform. Liberation Sans has
    // Arial's metrics, so the designed sizes fit; the style hint lets a
    // machine without it fall back to its own sans-serif.
    const QStringList sans {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
        QStringLiteral("sans-serif")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);

    // The application's own default font is the windows' font too, so no
    // other font is loaded (and laid out) before the first window shows.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace

void TApplication::Initialize()
{
    // No command line: Qt then takes the program's name from the executable.
    static int argc = 0;
    static char *argv[] = {nullptr};
    Initialize(argc, argv);
}

void TApplication::Initialize(int &argc, char **argv, const std::function<std::string()> &unreachable)
{
    // Before the toolkit's application, whose own accessible object the
    // desktop's screen reader may ask for as soon as it exists.
    InstallAccessibleRoles();
    if (!QApplication::instance()) {
        const StartMessages held(unreachable);
        m_ownApplication = std::make_unique<QApplication>(argc, argv);
        // A platform that starts without a screen (linuxfb with no
        // framebuffer device, eglfs with no display) fails only at the
        // first window, with an abort.
        if (QGuiApplication::screens().isEmpty())
            StartMessages::refuse();
    }
    QApplication::setQuitOnLastWindowClosed(false);
    useDesignedFonts();
    DrawFocusClearly();
}
