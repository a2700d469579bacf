// SPDX-License-Identifier: MIT
#include "vcl/FocusStyle.h"

#include "vcl/Graphics.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHints>
#include <QStyleOption>

namespace {

// A ring `width` pixels wide along the inside of the rectangle.
void fillFrame(QPainter *painter, const QRect &rect, int width, const QColor &color)
{
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter->fillRect(QRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width), color);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width), color);
}

// The style in use, with its own focus marks taken off and ours put on, and
// a button under the pointer kept legible.
class ClearFocusStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(
        ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element == CE_PushButtonBevel && button && litTooBrightly(option)) {
            // Qt 6.8's Windows 11 style lights a button under the pointer
            // with its light scheme's fill, white at one half, in the dark
            // scheme too: the white caption then stands 2.8:1. The dark
            // scheme's own fill, white at a twelfth, still shows where the
            // pointer is and keeps the caption above 8:1.
            QStyleOptionButton unlit(*button);
            unlit.state &= ~State_MouseOver;
            QProxyStyle::drawControl(element, &unlit, painter, widget);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(255, 255, 255, 0x15));
            // Where and how round the style draws its face.
            painter->drawRoundedRect(QRectF(option->rect.marginsRemoved(QMargins(2, 2, 2, 2))), 4, 4);
            painter->restore();
            return;
        }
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

    // A button under the pointer, not pressed, in the Windows 11 style's
    // dark colours, which it takes whenever the scheme is not light.
    // (The style came with Qt 6.7.)
    bool litTooBrightly(const QStyleOption *option) const
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
        return (option->state & State_MouseOver) && !(option->state & (State_Sunken | State_On))
            && baseStyle()->name().compare(QLatin1String("windows11"), Qt::CaseInsensitive) == 0
            && QGuiApplication::styleHints()->colorScheme() != Qt::ColorScheme::Light;
#else
        Q_UNUSED(option)
        return false;
#endif
    }
};

} // namespace

void DrawFocusClearly()
{
    // A new instance of the style in use: the proxy owns its base style,
    // and the application deletes the style it replaces.
    QApplication::setStyle(new ClearFocusStyle(QApplication::style()->name()));
}
