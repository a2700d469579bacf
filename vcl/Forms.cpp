// SPDX-License-Identifier: MIT
#include "vcl/Forms.h"

#include "vcl/Accessibility.h"
#include "vcl/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

TApplication *Application = nullptr;

namespace {

constexpr int kDesignedPixelsPerInch = 96;

bool haveDisplay(int argc, char **argv)
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    // An explicit platform (offscreen, for instance) needs no display,
    // whether the environment or the command line names it.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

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

// Window managers give a box's caption what is left of its title bar beside
// the icon and the buttons; a box as narrow as a short text leaves none, and
// the caption is not shown at all. So a box is at least as wide as its
// caption in a title bar's (larger, bold) font, plus room for an icon and
// three buttons.
void makeRoomForCaption(QMessageBox &box)
{
    constexpr int kTitleBarControls = 4 * 32;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    titleFont.setPixelSize(qRound(std::max(titleFont.pixelSize(), 11) * 1.25));
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarControls;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed), grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

// --- TForm ------------------------------------------------------------------

TForm::TForm(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    setMaximizeBox(true);
    // Windows and panels have the button face colour, as on the designed
    // platform; with a dark palette this follows the theme.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TForm::setMaximizeBox(bool on)
{
    m_maximizeBox = on;
    // Without CustomizeWindowHint window managers get Qt's default buttons.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (on)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
}

void TForm::Loaded()
{
    QList<QWidget *> widgets = findChildren<QWidget *>();
    widgets.prepend(this);
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        if (font.pointSizeF() > 0) {
            font.setPixelSize(qRound(font.pointSizeF() * kDesignedPixelsPerInch / 72.0));
            font.setStyleHint(QFont::SansSerif);
            widget->setFont(font);
        }
    }
}

void TForm::placeOnScreen()
{
    m_placed = true;
    if (m_position == poScreenCenter) {
        const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        const int outerWidth = width() + kFrameWidth;
        const int outerHeight = height() + kFrameHeight;
        move(area.x() + std::max(0, (area.width() - outerWidth) / 2),
            area.y() + std::max(0, (area.height() - outerHeight) / 2));
    } else {
        move(m_left, m_top);
    }
}

int TForm::ShowModal()
{
    TForm *previous = Application ? Application->ActiveForm() : nullptr;
    m_modalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    if (!m_placed)
        placeOnScreen();
    show();
    raise();
    activateWindow();
    // Before the first paint: the window is painted from the event loop.
    if (Application)
        Application->Activate(this);

    QEventLoop loop;
    m_modalLoop = &loop;
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    setWindowModality(Qt::NonModal);

    if (previous && previous != this && previous->isVisible()) {
        previous->activateWindow();
        Application->Activate(previous);
    }
    return m_modalResult;
}

void TForm::Close()
{
    close();
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_modalLoop && m_modalResult == 0)
        m_modalResult = mrCancel;
    if (Application && Application->MainForm() == this)
        QCoreApplication::quit();
}

void TForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimising hides the window too, but leaves it shown as far as the
    // program is concerned: only a real hide (Close, the title bar's close
    // button) ends the modal loop. Ending it on a minimise handed control
    // back while the window was still modal, and the main window never took
    // input again.
    if (m_modalLoop && isHidden())
        m_modalLoop->quit();
}

// --- TApplication -------------------------------------------------------------

TApplication::TApplication()
{
    Application = this;
}

TApplication::~TApplication()
{
    // Forms go before the toolkit's application that they need.
    for (auto form = m_forms.rbegin(); form != m_forms.rend(); ++form)
        delete *form;
    m_forms.clear();
    m_ownApplication.reset();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    static int argc = 1;
    static char name[] = PLEXIDOR_PROGRAM_NAME;
    static char *argv[] = {name, nullptr};
    Initialize(argc, argv);
}

void TApplication::Initialize(int &argc, char **argv)
{
    // Before the toolkit's application, whose own accessible object the
    // desktop's screen reader may ask for as soon as it exists.
    InstallAccessibleRoles();
    if (!QApplication::instance()) {
        if (!haveDisplay(argc, argv)) {
            std::fputs(PLEXIDOR_PROGRAM_NAME ": no display to open a window on (DISPLAY is not set)\n", stderr);
            std::exit(1);
        }
        m_ownApplication = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    useDesignedFonts();
}

void TApplication::adopt(TForm *form)
{
    m_forms.push_back(form);
    if (!m_mainForm)
        m_mainForm = form;
}

void TApplication::ShowMainForm()
{
    if (!m_mainForm)
        return;
    if (!m_mainForm->m_placed)
        m_mainForm->placeOnScreen();
    m_mainForm->show();
    m_mainForm->activateWindow();
    // Activation comes once the window is shown, so boxes that its handler
    // opens stand over the visible main window.
    QTimer::singleShot(0, m_mainForm, [this] { Activate(m_mainForm); });
}

void TApplication::Run()
{
    ShowMainForm();
    if (m_mainForm)
        QApplication::exec();
}

void TApplication::Activate(TForm *form)
{
    if (!form || form == m_activeForm)
        return;
    m_activeForm = form;
    if (form->OnActivate)
        Dispatch([form] { form->OnActivate(form); });
}

int TApplication::MessageBox(const std::string &text, const std::string &caption, int /*flags*/)
{
    // Every box the program shows is MB_OK: one OK button, no icon.
    QMessageBox box(
        QMessageBox::NoIcon, ToDisplayString(caption), ToDisplayString(text), QMessageBox::Ok, m_activeForm);
    box.setTextFormat(Qt::PlainText);
    // Some desktop styles put an icon on dialog buttons; this box has none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    makeRoomForCaption(box);
    box.exec();
    return IDOK;
}

void TApplication::ShowException(const std::exception &error)
{
    QMessageBox box(
        QMessageBox::Critical, ToDisplayString(Title), ToDisplayString(error.what()), QMessageBox::Ok, m_activeForm);
    box.setTextFormat(Qt::PlainText);
    makeRoomForCaption(box);
    box.exec();
}
