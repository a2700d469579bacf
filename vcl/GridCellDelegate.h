// SPDX-License-Identifier: MIT
#pragma once

// How the string grid draws a cell, as the designed platform's grid does: the
// text two pixels in from its left edge, clipped to the cell; the selected
// cell in the highlight colours; the grid line on its right and bottom. Qt's
// standard delegate lays every text out twice a paint and the view draws the
// lines one by one, which made repainting a page of cells most of a search.
//
// Where the text and the lines go is worked out by the two functions below,
// which need no painter.

#include <QAbstractItemDelegate>
#include <QRectF>

// The y of the text's baseline in a cell whose top row of pixels is top and
// whose height is height, grid line not included, for a font of that ascent
// and descent. The designed platform puts the text two pixels below the
// cell's top; with a row 16 pixels high and a font 15 high that sets the
// descender of a "g" on the row's line, and at 1.75 times the scale cuts it
// off. The text stands as far down as those two pixels, no further than its
// descenders leave the row's last pixel free, and never above the cell's top.
int TextBaseline(int top, int height, int ascent, int descent);

// A grid line on a device of scale device pixels to one of the view's: line
// is the view's line of one pixel, mapped onto the device. At 1.5 times the
// scale a pixel of the view covers one and a half of the screen's, and lines
// filled as mapped would be one screen pixel thick here and two there. So the
// line is moved to start on the nearest whole device pixel and made as thick
// as the scale's whole part (one pixel below a scale of 2): thin lines stay
// thin, and never reach into a cell's text.
QRectF SnapGridLine(const QRectF &line, Qt::Orientation orientation, qreal scale);

class GridCellDelegate : public QAbstractItemDelegate
{
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The size the view gave the cell: the headers' section sizes, not the
    // texts, size the rows and columns.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
