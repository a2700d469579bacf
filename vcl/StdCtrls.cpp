// SPDX-License-Identifier: MIT
#include "vcl/StdCtrls.h"

#include "vcl/Forms.h"
#include "vcl/Text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <limits>

namespace {

constexpr char kCarriageReturn = 13;

} // namespace

// --- TEdit ----------------------------------------------------------------------

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // No length limit, as on the designed platform (Qt's default is 32767).
    setMaxLength(std::numeric_limits<int>::max());
}

void TEdit::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    std::string typed;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = std::string(1, kCarriageReturn);
    else
        typed = FromTypedString(event->text());

    bool swallowed = false;
    if (OnKeyPress) {
        for (char character : typed) {
            char key = character;
            DispatchEvent([&] { OnKeyPress(this, key); });
            swallowed = swallowed || key == 0;
        }
    }
    if (swallowed) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    // A single-line box has no use for Enter; keep it from travelling on to
    // the window, where it could trigger something the design never bound.
    if (!typed.empty() && typed.front() == kCarriageReturn)
        event->accept();
}

// --- TButton --------------------------------------------------------------------

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            DispatchEvent([this] { OnClick(this); });
    });
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // Qt presses a focused button on Enter only when it may be a default
    // button; these never are, yet Enter presses the focused one.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// --- TStaticText ----------------------------------------------------------------

TStaticText::TStaticText(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void TStaticText::setCaption(const QString &caption)
{
    setText(caption);
    describeFocusControl();
}

void TStaticText::setFocusControl(QWidget *control)
{
    if (m_focusControl && m_focusControl != control)
        m_focusControl->setAccessibleDescription(QString());
    m_focusControl = control;
    describeFocusControl();
}

void TStaticText::describeFocusControl()
{
    // Spoken, a line break is only a pause: one line reads the same.
    if (m_focusControl)
        m_focusControl->setAccessibleDescription(text().simplified());
}
