// SPDX-License-Identifier: MIT
#include "vcl/GridCellDelegate.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <cmath>

int TextBaseline(int top, int height, int ascent, int descent)
{
    const int room = height - 1 - ascent - descent;
    return top + std::clamp(room, 0, 2) + ascent;
}

QRectF SnapGridLine(const QRectF &line, Qt::Orientation orientation, qreal scale)
{
    const qreal thickness = std::max(std::floor(scale), 1.0);
    QRectF snapped = line;
    if (orientation == Qt::Vertical) {
        snapped.moveLeft(std::round(line.left()));
        snapped.setWidth(thickness);
    } else {
        snapped.moveTop(std::round(line.top()));
        snapped.setHeight(thickness);
    }
    return snapped;
}

namespace {

// Fills a grid line of the view snapped to the device's pixels, where the
// painter only scales (a transform that rotates, or scales the two directions
// apart, gets the line as the view gives it).
void fillLine(QPainter *painter, const QRect &line, Qt::Orientation orientation, const QColor &color)
{
    const QTransform toDevice = painter->deviceTransform();
    const qreal scale = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || scale <= 0 || scale != toDevice.m22()) {
        painter->fillRect(line, color);
        return;
    }
    const QRectF onDevice = SnapGridLine(toDevice.mapRect(QRectF(line)), orientation, scale);
    painter->fillRect(toDevice.inverted().mapRect(onDevice), color);
}

} // namespace

void GridCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect cell = option.rect.adjusted(0, 0, -1, -1);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (option.state & QStyle::State_Active)                                ? QPalette::Active
                                                                               : QPalette::Inactive;
    const QPalette &colours = option.palette;
    if (selected)
        painter->fillRect(cell, colours.brush(group, QPalette::Highlight));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        painter->save();
        painter->setFont(option.font);
        painter->setPen(colours.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(cell);
        const QFontMetrics &metrics = option.fontMetrics;
        // The plain form of drawText: a cell has no lines to break.
        painter->drawText(
            QPoint(cell.left() + 2, TextBaseline(cell.top(), cell.height(), metrics.ascent(), metrics.descent())),
            text);
        painter->restore();
    }
    const QStyle *style = option.widget ? option.widget->style() : nullptr;
    // The current cell of the grid that has the focus is framed a pixel in
    // from its edges, so that the frame has the cell's colour on both sides.
    if (style && (option.state & QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = cell.adjusted(1, 1, -1, -1);
        focus.backgroundColor = colours.color(group, selected ? QPalette::Highlight : QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
    const QColor line = style
        ? QColor::fromRgba(static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)))
        : colours.color(group, QPalette::Mid);
    fillLine(painter, QRect(option.rect.right(), option.rect.top(), 1, option.rect.height()), Qt::Vertical, line);
    fillLine(painter, QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), Qt::Horizontal, line);
}

QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return option.rect.size();
}
