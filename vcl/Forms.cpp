// SPDX-License-Identifier: MIT
#include "vcl/Forms.h"

#include "vcl/FormLayout.h"
#include "vcl/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <string>
#include <vector>

TApplication *Application = nullptr;

namespace {

constexpr int kDesignedPixelsPerInch = 96;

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

TForm::~TForm() = default;

void TForm::setMaximizeBox(bool on)
{
    m_maximizeBox = on;
    // Without CustomizeWindowHint window managers get Qt's default buttons.
    Qt::WindowFlags flags = windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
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
    m_layout = std::make_unique<FormLayout>(this);
    m_layout->fit();
}

void TForm::FitToText()
{
    if (m_layout)
        m_layout->fit();
}

void TForm::placeOnScreen()
{
    m_placed = true;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        move(m_left, m_top);
        return;
    }
    // The designed position is in pixels of a 96 dpi screen of its day; on a
    // small screen, or at twice the scale, it can put the lower edge with
    // the buttons below the screen. Whether designed or centred, the window
    // is kept inside the area the task bars leave; one larger than that area
    // keeps its top left corner in it.
    const QRect area = screen->availableGeometry();
    const int outerWidth = width() + kFrameWidth;
    const int outerHeight = height() + kFrameHeight;
    QPoint at(m_left, m_top);
    const bool followsOwner
        = m_position == poDesigned && m_owner && Application && Application->DesignedPlacesFollowOwner;
    if (followsOwner)
        at = m_owner->pos() + QPoint(m_left - m_owner->m_left, m_top - m_owner->m_top);
    if (m_position == poScreenCenter)
        at = QPoint(area.x() + (area.width() - outerWidth) / 2, area.y() + (area.height() - outerHeight) / 2);
    at.setX(std::max(area.left(), std::min(at.x(), area.x() + area.width() - outerWidth)));
    at.setY(std::max(area.top(), std::min(at.y(), area.y() + area.height() - outerHeight)));
    if (followsOwner) {
        // Its frame as far from the owner's as designed: placed by its inside,
        // as far inside its frame as the owner's lies, since a window not yet
        // shown has no frame that move() could go by.
        setGeometry(QRect(at + (m_owner->geometry().topLeft() - m_owner->pos()), size()));
        return;
    }
    move(at);
}

void TForm::becomeDialogOf(TForm *owner)
{
    // A dialog, not a plain window: X11 window managers are told of the
    // owner (WM_TRANSIENT_FOR) only for dialogs; on Wayland the toplevel gets
    // its parent either way. Changed while the form is hidden, before its
    // window is mapped.
    if (windowType() != Qt::Dialog)
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    m_owner = owner && owner != this && owner->isVisible() ? owner : nullptr;
    if (m_owner)
        m_owner->m_dialog = this;
    create();
    // Read again each time the window is mapped: every showing is over the
    // form that opened it.
    windowHandle()->setTransientParent(m_owner ? m_owner->windowHandle() : nullptr);
    // On Wayland a minimise asked for by the window's own title bar reaches
    // the window alone: the compositor is asked for it and the form is never
    // told, since xdg-shell has no minimised state to report back. The owner
    // goes along here, on every window system.
    if (!m_followsMinimise) {
        m_followsMinimise = true;
        connect(windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state == Qt::WindowMinimized && m_modalLoop && m_owner && !m_owner->isMinimized())
                m_owner->showMinimized();
        });
    }
}

int TForm::ShowModal()
{
    // Showing modally a form that is shown modally already would run a
    // second modal loop inside the first, and a second activation: a
    // practice restarted inside the running one. The designed platform
    // refuses it; here the running form comes to the front instead.
    if (m_modalLoop) {
        bringToFront();
        return mrNone;
    }
    TForm *previous = Application ? Application->ActiveForm() : nullptr;
    m_modalResult = mrNone;
    becomeDialogOf(previous);
    setWindowModality(Qt::ApplicationModal);
    if (!m_placed)
        placeOnScreen();
    show();
    raise();
    activateWindow();
    // Qt gives the focus back to the control of the window that last had
    // it when the window is activated again, where a window manager does
    // it; Qt's browser platform moves it to the first control instead.
    if (m_lastFocus && m_lastFocus->window() == this)
        m_lastFocus->setFocus(Qt::ActiveWindowFocusReason);
    // Before the first paint: the window is painted from the event loop.
    if (Application)
        Application->Activate(this);

    QEventLoop loop;
    m_modalLoop = &loop;
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    setWindowModality(Qt::NonModal);
    if (m_owner)
        m_owner->m_dialog = nullptr;
    m_owner = nullptr;

    if (previous && previous != this && previous->isVisible()) {
        previous->activateWindow();
        Application->Activate(previous);
    }
    return m_modalResult;
}

void TForm::bringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A catalogue's layout direction reaches the windows once they exist.
    if (event->type() == QEvent::LayoutDirectionChange && m_layout)
        m_layout->place();
    // Only what the window system did: the program's own requests, and
    // their echoes from the window system, must not start another round.
    if (event->type() != QEvent::WindowStateChange || !event->spontaneous())
        return;
    if (m_modalLoop && m_owner)
        followDialogState();
    else if (m_dialog)
        followOwnerState();
}

// The modal form and its owner are minimised and restored as one, as on the
// designed platform: a minimised dialog must not leave its owner on the
// screen taking no input, and restoring the owner alone (from a task bar or
// a window switcher) must not leave it blocked by a dialog nobody sees.
// Window managers that keep transients with their owners do the same
// themselves; then these calls find the work done and change nothing.
void TForm::followDialogState()
{
    if (isMinimized()) {
        if (!m_owner->isMinimized())
            m_owner->showMinimized();
        return;
    }
    if (m_owner->isMinimized())
        m_owner->showNormal();
    // After the owner, so that the dialog stands over it.
    raise();
    activateWindow();
}

void TForm::followOwnerState()
{
    if (!isMinimized())
        m_dialog->bringToFront();
    else if (!m_dialog->isMinimized())
        m_dialog->showMinimized();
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
    if (Application && Application->MainForm() == this) {
        if (Application->OnMainFormClosed)
            QTimer::singleShot(0, [] { Application->OnMainFormClosed(); });
        else
            QCoreApplication::quit();
    }
}

void TForm::hideEvent(QHideEvent *event)
{
    if (isHidden())
        m_lastFocus = focusWidget();
    QWidget::hideEvent(event);
    // Minimising hides the window too, but leaves it shown as far as the
    // program is concerned: only a real hide (Close, the title bar's close
    // button) ends the modal loop. Ending it on a minimise handed control
    // back while the window was still modal, and the main window never took
    // input again.
    if (m_modalLoop && isHidden())
        m_modalLoop->quit();
}

bool IsBlockedByModalForm(const QWidget *widget)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return widget && modal && modal != widget->window();
}

// --- TApplication -------------------------------------------------------------
// Initialize is in Forms_Initialize.cpp (see Forms.h).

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
    // Framed, at its designed size and place: show() would fill the screen
    // where the platform asks for that by default (Qt for the browser does,
    // with no caption), while the desktop platforms show it so anyway.
    m_mainForm->setVisible(true);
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

int TApplication::MessageBox(const QString &text, const QString &caption, int /*flags*/)
{
    // Every box the program shows is MB_OK: one OK button, no icon.
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, m_activeForm);
    box.setTextFormat(Qt::PlainText);
    // Some desktop styles put an icon on dialog buttons; this box has none.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    makeRoomForCaption(box);
    box.exec();
    return IDOK;
}

void TApplication::ShowException(const std::exception &error)
{
    // An exception's text is bytes, UTF-8 where the program wrote it.
    QMessageBox box(QMessageBox::Critical, Title, ToDisplayString(error.what()), QMessageBox::Ok, m_activeForm);
    box.setTextFormat(Qt::PlainText);
    makeRoomForCaption(box);
    box.exec();
}
