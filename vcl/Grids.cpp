// SPDX-License-Identifier: MIT
#include "vcl/Grids.h"

#include "vcl/Text.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

TStringGrid::TStringGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    m_cells.resize(at(0, m_rows));
    m_descriptions.resize(m_cells.size());
    setFocusPolicy(Qt::WheelFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    updateScrollBar();
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::setColCount(int count)
{
    reshape(std::max(count, 1), m_rows);
}

void TStringGrid::setRowCount(int count)
{
    reshape(m_cols, std::max(count, 1));
}

void TStringGrid::reshape(int cols, int rows)
{
    if (cols == m_cols && rows == m_rows)
        return;
    if (cols == m_cols) {
        // Rows are stored one after the other: fewer or more rows keep the
        // ones before them as they are.
        m_cells.resize(static_cast<std::size_t>(rows) * cols);
        m_descriptions.resize(m_cells.size());
    } else {
        const auto reshaped = [this, cols, rows](std::vector<std::string> &texts) {
            std::vector<std::string> moved(static_cast<std::size_t>(rows) * cols);
            for (int row = 0; row < std::min(rows, m_rows); ++row)
                for (int col = 0; col < std::min(cols, m_cols); ++col)
                    moved[static_cast<std::size_t>(row) * cols + col] = std::move(texts[at(col, row)]);
            texts = std::move(moved);
        };
        reshaped(m_cells);
        reshaped(m_descriptions);
    }
    m_cols = cols;
    m_rows = rows;
    tellScreenReadersTheShapeChanged();
    updateScrollBar();
    // The current cell stays where it was, or moves to the nearest remaining
    // one when its row or column went away.
    moveTo(m_col, m_row);
    viewport()->update();
}

// The designed platform draws the one-pixel grid line outside a cell's width
// and height: each column and row takes one pixel more than its cells.
void TStringGrid::setDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(width, 0);
    viewport()->update();
}

void TStringGrid::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = std::max(height, 0);
    updateScrollBar();
    viewport()->update();
}

int TStringGrid::topRow() const
{
    return verticalScrollBar()->value();
}

int TStringGrid::wholeRowsShown() const
{
    return std::max(viewport()->height() / std::max(rowPitch(), 1), 1);
}

QRect TStringGrid::CellRect(int col, int row) const
{
    if (!contains(col, row))
        return {};
    return QRect(col * colPitch(), (row - topRow()) * rowPitch(), m_defaultColWidth, m_defaultRowHeight);
}

bool TStringGrid::cellAt(const QPoint &point, int &col, int &row) const
{
    if (point.x() < 0 || point.y() < 0)
        return false;
    col = point.x() / std::max(colPitch(), 1);
    row = topRow() + point.y() / std::max(rowPitch(), 1);
    return contains(col, row);
}

// Scrolled by whole rows, as the designed grid is: the bar's value is the
// first row shown, and its last position shows the last row whole.
void TStringGrid::updateScrollBar()
{
    QScrollBar *bar = verticalScrollBar();
    const int shown = wholeRowsShown();
    bar->setRange(0, std::max(m_rows - shown, 0));
    bar->setPageStep(shown);
    bar->setSingleStep(1);
}

void TStringGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void TStringGrid::scrollContentsBy(int, int)
{
    viewport()->update();
}

void TStringGrid::moveTo(int col, int row)
{
    col = std::clamp(col, 0, m_cols - 1);
    row = std::clamp(row, 0, m_rows - 1);
    if (col == m_col && row == m_row)
        return;
    const QRect before = CellRect(m_col, m_row);
    m_col = col;
    m_row = row;
    QScrollBar *bar = verticalScrollBar();
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + wholeRowsShown())
        bar->setValue(row - wholeRowsShown() + 1);
    viewport()->update(before);
    viewport()->update(CellRect(m_col, m_row));
    if (QAccessible::isActive()) {
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(static_cast<int>(at(m_col, m_row)));
        QAccessible::updateAccessibility(&selection);
        tellScreenReadersTheCurrentCell();
    }
}

void TStringGrid::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        moveTo(m_col, m_row - 1);
        break;
    case Qt::Key_Down:
        moveTo(m_col, m_row + 1);
        break;
    case Qt::Key_Left:
        moveTo(m_col - 1, m_row);
        break;
    case Qt::Key_Right:
        moveTo(m_col + 1, m_row);
        break;
    case Qt::Key_PageUp:
        moveTo(m_col, m_row - wholeRowsShown());
        break;
    case Qt::Key_PageDown:
        moveTo(m_col, m_row + wholeRowsShown());
        break;
    case Qt::Key_Home:
        moveTo(0, control ? 0 : m_row);
        break;
    case Qt::Key_End:
        moveTo(m_cols - 1, control ? m_rows - 1 : m_row);
        break;
    default:
        // Typing a letter in the grid moves nowhere, and goes nowhere else
        // either; other keys (Enter, Escape) are the window's.
        if (event->text().isEmpty() || !event->text().front().isPrint() || control)
            event->ignore();
        return;
    }
    event->accept();
}

// A click on a cell makes it the current one; one below the last row or
// beside the last column changes nothing, so that one cell stays selected.
void TStringGrid::mousePressEvent(QMouseEvent *event)
{
    int col = 0, row = 0;
    if (cellAt(event->position().toPoint(), col, row))
        moveTo(col, row);
}

void TStringGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        mousePressEvent(event);
}

void TStringGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update(CellRect(m_col, m_row));
    // Screen readers hear of the grid's focus after this handler, and of a
    // cell only when the current cell changes: without a word on the cell
    // under the cursor after that, one entering the grid hears the table but
    // not where in it the cursor stands.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &TStringGrid::tellScreenReadersTheCurrentCell, Qt::QueuedConnection);
}

void TStringGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(CellRect(m_col, m_row));
}

void TStringGrid::tellScreenReadersTheCurrentCell()
{
    if (!hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(static_cast<int>(at(m_col, m_row)));
    QAccessible::updateAccessibility(&focus);
}

void TStringGrid::tellScreenReadersTheShapeChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

void TStringGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
        : isActiveWindow()                          ? QPalette::Active
                                                    : QPalette::Inactive;
    const QPalette &colours = palette();
    QStyleOption lineOption;
    lineOption.initFrom(this);
    const QColor line
        = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &lineOption, this)));
    const QFontMetrics metrics(font());
    painter.setFont(font());

    // The designed platform puts the text two pixels below the cell's top;
    // with a row 16 pixels high and a font 15 high that sets the descender
    // of a "g" on the row's line, and at 1.75 times the scale cuts it off.
    // The text stands as far down as those two pixels, no further than its
    // descenders leave the row's last pixel free.
    const int room = m_defaultRowHeight - 1 - metrics.ascent() - metrics.descent();
    const int baseline = std::clamp(room, 0, 2) + metrics.ascent();

    const int first = topRow() + std::max(dirty.top(), 0) / std::max(rowPitch(), 1);
    const int last = std::min(m_rows - 1, topRow() + dirty.bottom() / std::max(rowPitch(), 1));
    const int lastCol = std::min(m_cols - 1, dirty.right() / std::max(colPitch(), 1));
    for (int row = first; row <= last; ++row) {
        for (int col = std::max(dirty.left(), 0) / std::max(colPitch(), 1); col <= lastCol; ++col) {
            const QRect cell = CellRect(col, row);
            const bool current = col == m_col && row == m_row;
            if (current)
                painter.fillRect(cell, colours.brush(group, QPalette::Highlight));
            const std::string &text = m_cells[at(col, row)];
            if (!text.empty()) {
                painter.setPen(colours.color(group, current ? QPalette::HighlightedText : QPalette::Text));
                painter.save();
                painter.setClipRect(cell);
                // The plain form of drawText: a cell has no lines to break.
                painter.drawText(QPoint(cell.left() + 2, cell.top() + baseline), ToDisplayString(text));
                painter.restore();
            }
            // The current cell of the grid that has the focus is framed a
            // pixel in from its edges, so that the frame has the cell's
            // colour on both sides.
            if (current && hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = cell.adjusted(1, 1, -1, -1);
                focus.backgroundColor = colours.color(group, QPalette::Highlight);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
            }
            painter.fillRect(QRect(cell.right() + 1, cell.top(), 1, rowPitch()), line);
            painter.fillRect(QRect(cell.left(), cell.bottom() + 1, colPitch(), 1), line);
        }
    }
}

std::string TStringGrid::cell(int col, int row) const
{
    return contains(col, row) ? m_cells[at(col, row)] : std::string();
}

void TStringGrid::setCell(int col, int row, std::string text)
{
    if (!contains(col, row))
        return;
    m_cells[at(col, row)] = std::move(text);
    if (!m_changed) {
        m_changed = true;
        m_changedTop = m_changedBottom = row;
        QMetaObject::invokeMethod(this, &TStringGrid::repaintChangedCells, Qt::QueuedConnection);
    } else {
        m_changedTop = std::min(m_changedTop, row);
        m_changedBottom = std::max(m_changedBottom, row);
    }
}

void TStringGrid::repaintChangedCells()
{
    if (!m_changed)
        return;
    m_changed = false;
    const int top = std::max(m_changedTop, topRow());
    const int bottom = std::min({m_changedBottom, m_rows - 1, topRow() + wholeRowsShown()});
    if (top <= bottom)
        viewport()->update(
            QRect(0, (top - topRow()) * rowPitch(), viewport()->width(), (bottom - top + 1) * rowPitch()));
    if (QAccessible::isActive() && m_changedTop < m_rows) {
        QAccessibleTableModelChangeEvent changed(this, QAccessibleTableModelChangeEvent::DataChanged);
        changed.setFirstRow(m_changedTop);
        changed.setLastRow(std::min(m_changedBottom, m_rows - 1));
        changed.setFirstColumn(0);
        changed.setLastColumn(m_cols - 1);
        QAccessible::updateAccessibility(&changed);
    }
}

std::string TStringGrid::cellDescription(int col, int row) const
{
    return contains(col, row) ? m_descriptions[at(col, row)] : std::string();
}

// Read by screen readers only, when they ask: nothing to repaint.
void TStringGrid::setCellDescription(int col, int row, std::string text)
{
    if (contains(col, row))
        m_descriptions[at(col, row)] = std::move(text);
}
