// SPDX-License-Identifier: MIT
#include "vcl/StdCtrls.h"

#include "vcl/Forms.h"
#include "vcl/Text.h"

#include "vcl/Graphics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <limits>

namespace {

constexpr char kCarriageReturn = 13;

// A ring `width` pixels wide along the inside of the rectangle.
void fillFrame(QPainter *painter, const QRect &rect, int width, const QColor &color)
{
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter->fillRect(QRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width), color);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width), color);
}

// The style in use, with its own focus marks taken off and ours put on.
class ClearFocusStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(
        ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element != CE_PushButton || !button) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // A default button is drawn as any other. The only one is a message
        // box's OK, which has the focus while its box is active; the border
        // that marks it otherwise stays below 3:1 next to the focus frame on
        // a dark face.
        QStyleOptionButton plain(*button);
        plain.state &= ~State_HasFocus;
        plain.features &= ~QStyleOptionButton::DefaultButton;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        if (!(option->state & State_HasFocus))
            return;
        const QPalette &palette = option->palette;
        fillFrame(painter, option->rect, kWideFrame,
            BlackOrWhiteAgainst({palette.color(QPalette::Button), palette.color(QPalette::Window)}));
    }

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        const QPalette &palette = option->palette;
        if (element == PE_FrameFocusRect) {
            // Drawn on the colour the caller names, or on the window's.
            const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
            const QColor under
                = focus && focus->backgroundColor.isValid() ? focus->backgroundColor : palette.color(QPalette::Window);
            fillFrame(painter, option->rect, 1, BlackOrWhiteAgainst({under}));
            return;
        }
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (element != PE_PanelLineEdit || !frame || frame->lineWidth <= 0 || !(option->state & State_HasFocus)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionFrame unfocused(*frame);
        unfocused.state &= ~State_HasFocus;
        QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
        fillFrame(painter, option->rect, kWideFrame,
            BlackOrWhiteAgainst(
                {palette.color(QPalette::Base), palette.color(QPalette::Button), palette.color(QPalette::Window)}));
    }

private:
    // Two pixels: the least frame that is seen at a glance.
    static constexpr int kWideFrame = 2;
};

} // namespace

void DrawFocusClearly()
{
    // A new instance of the style in use: the proxy owns its base style,
    // and the application deletes the style it replaces.
    QApplication::setStyle(new ClearFocusStyle(QApplication::style()->name()));
}

// --- TEdit ----------------------------------------------------------------------

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // No length limit, as on the designed platform (Qt's default is 32767).
    setMaxLength(std::numeric_limits<int>::max());
}

std::string TEdit::textBytes() const
{
    return FromTypedString(text());
}

void TEdit::setTextBytes(std::string text)
{
    setText(ToDisplayString(text));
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

std::string TStaticText::captionBytes() const
{
    return FromTypedString(text());
}

void TStaticText::setCaptionBytes(std::string caption)
{
    setText(ToDisplayString(caption));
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
