// SPDX-License-Identifier: MIT
#include "vcl/ExtCtrls.h"

#include "vcl/Forms.h"
#include "vcl/Graphics.h"

#include <QEvent>
#include <QPainter>
#include <QWindow>

namespace {

// One bevel ring inside the rectangle: raised has light on the top and left
// edges, lowered the other way round.
void drawBevel(QPainter &painter, const QRect &rect, TPanel::Bevel bevel, const QPalette &palette)
{
    if (bevel == TPanel::bvNone)
        return;
    const QColor topLeft = bevel == TPanel::bvRaised ? palette.color(QPalette::Light) : palette.color(QPalette::Dark);
    const QColor bottomRight
        = bevel == TPanel::bvRaised ? palette.color(QPalette::Dark) : palette.color(QPalette::Light);
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

TPanel::TPanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TPanel::setBevelInner(Bevel bevel)
{
    m_bevelInner = bevel;
    update();
}

void TPanel::setBevelOuter(Bevel bevel)
{
    m_bevelOuter = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect ring = rect();
    if (m_bevelOuter != bvNone) {
        drawBevel(painter, ring, m_bevelOuter, palette());
        ring.adjust(1, 1, -1, -1);
    }
    drawBevel(painter, ring, m_bevelInner, palette());
}

TPaintBox::TPaintBox(QWidget *parent)
    : QWidget(parent)
    , Canvas(new TCanvas(this))
{
    // Every paint covers the whole box with the button face first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TPaintBox::~TPaintBox()
{
    delete Canvas;
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Qt's painter lays text out in the application's direction; the box's
    // own is the one its drawing is meant for.
    painter.setLayoutDirection(layoutDirection());
    painter.fillRect(rect(), ColorToQColor(clBtnFace, palette()));
    Canvas->SetFont(font());
    Canvas->Paint(painter, [this] {
        if (OnPaint)
            DispatchEvent([this] { OnPaint(this); });
    });
}

void TPaintBox::showEvent(QShowEvent *event)
{
    // The window's native handle exists once the box is shown with it.
    if (QWindow *handle = window()->windowHandle())
        handle->installEventFilter(this);
    QWidget::showEvent(event);
}

bool TPaintBox::eventFilter(QObject *watched, QEvent *event)
{
    // Marked dirty before the window handles the expose, so the exposed
    // pixels come from a new paint, not from the window's stored image.
    if (event->type() == QEvent::Expose)
        update();
    return QWidget::eventFilter(watched, event);
}

void TPaintBox::hideEvent(QHideEvent *event)
{
    Canvas->DiscardOverlay();
    QWidget::hideEvent(event);
}

void TPaintBox::changeEvent(QEvent *event)
{
    // Text measured before the next paint uses the font the box has now.
    if (event->type() == QEvent::FontChange)
        Canvas->SetFont(font());
    QWidget::changeEvent(event);
}
