// SPDX-License-Identifier: MIT
#pragma once

// Edit boxes, buttons and static text labels.
//
// TEdit wraps QLineEdit. Its OnKeyPress sees each typed character before the
// box does, Enter and Return as the carriage return 13, as the designed
// platform hands them; a handler that sets the character to 0 swallows it.
// SetFocus gives it the keyboard focus.
//
// TButton wraps QPushButton; OnClick fires on a click, Space, Enter or
// keypad Enter while the button has the focus, or the button's mnemonic. No
// button is ever a default button, so Enter elsewhere presses none.
//
// TStaticText wraps QLabel: a caption that is read as text, never as markup,
// wrapped at word boundaries inside the label's box like the designed
// platform's static control. Its FocusControl is the control the caption is
// about: a screen reader hears the caption, on one line, as that control's
// description, with the control and when asked where the focus is. (The
// designed platform also moves the focus there on the caption's accelerator
// key; no caption here has one.)

#include "vcl/Classes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <string>

class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

    TKeyPressEvent OnKeyPress;

    Property<TEdit, QString, &QLineEdit::text, &QLineEdit::setText> Text {this};

    void SetFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class TStaticText : public QLabel
{
    Q_OBJECT

public:
    explicit TStaticText(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QWidget *focusControl() const { return m_focusControl; }
    void setFocusControl(QWidget *control);

    Property<TStaticText, QString, &QLabel::text, &TStaticText::setCaption> Caption {this};
    Property<TStaticText, QWidget *, &TStaticText::focusControl, &TStaticText::setFocusControl> FocusControl {this};

private:
    void describeFocusControl();

    QPointer<QWidget> m_focusControl;
};
