// SPDX-License-Identifier: MIT
#include "vcl/Grids.h"

#include "vcl/Text.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QAccessible>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <vector>

// Cells as bytes, row by row. Writes are collected and announced to the view
// in one dataChanged per turn of the event loop: rewriting a thousand rows
// then costs a thousand string assignments, not four thousand repaint
// requests.
class StringGridModel : public QAbstractTableModel
{
public:
    explicit StringGridModel(QObject *parent)
        : QAbstractTableModel(parent)
    {
        m_cells.resize(at(0, m_rows));
        m_descriptions.resize(m_cells.size());
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_cols; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const std::size_t cell = at(index.column(), index.row());
        switch (role) {
        case Qt::DisplayRole:
            return ToDisplayString(m_cells[cell]);
        // A screen reader says nothing at all for a cell without text, not
        // even when it reads the whole row: one hears a word less and cannot
        // tell which cell was left out.
        case Qt::AccessibleTextRole:
            return m_cells[cell].empty() ? QStringLiteral("empty") : ToDisplayString(m_cells[cell]);
        case Qt::AccessibleDescriptionRole:
            return ToDisplayString(m_descriptions[cell]);
        default:
            return {};
        }
    }

    // No header row or column: without this a screen reader hears the
    // hidden headers' default section numbers ("2 column header").
    QVariant headerData(int, Qt::Orientation, int) const override { return {}; }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Rows are stored one after the other: fewer or more rows keep the ones
    // before them as they are.
    void setRows(int rows)
    {
        rows = std::max(rows, 1);
        flush();
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            resizeRows();
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = rows;
            resizeRows();
            endRemoveRows();
        }
    }

    // Columns are added or taken away at the right, so that the view keeps
    // its current cell, or moves it to the nearest remaining column.
    void setCols(int cols)
    {
        cols = std::max(cols, 1);
        if (cols == m_cols)
            return;
        flush();
        if (cols > m_cols)
            beginInsertColumns({}, m_cols, cols - 1);
        else
            beginRemoveColumns({}, cols, m_cols - 1);
        const bool more = cols > m_cols;
        const auto reshaped = [this, cols](std::vector<std::string> &texts) {
            std::vector<std::string> moved(static_cast<std::size_t>(m_rows) * cols);
            for (int row = 0; row < m_rows; ++row)
                for (int col = 0; col < std::min(cols, m_cols); ++col)
                    moved[static_cast<std::size_t>(row) * cols + col] = std::move(texts[at(col, row)]);
            texts = std::move(moved);
        };
        reshaped(m_cells);
        reshaped(m_descriptions);
        m_cols = cols;
        if (more)
            endInsertColumns();
        else
            endRemoveColumns();
    }

    const std::string *cell(int col, int row) const { return contains(col, row) ? &m_cells[at(col, row)] : nullptr; }
    const std::string *description(int col, int row) const
    {
        return contains(col, row) ? &m_descriptions[at(col, row)] : nullptr;
    }

    // Read by screen readers only, when they ask: nothing to repaint.
    void setDescription(int col, int row, std::string text)
    {
        if (contains(col, row))
            m_descriptions[at(col, row)] = std::move(text);
    }

    void setCell(int col, int row, std::string text)
    {
        if (!contains(col, row))
            return;
        m_cells[at(col, row)] = std::move(text);
        if (!m_pending) {
            m_pending = true;
            m_top = m_bottom = row;
            QMetaObject::invokeMethod(
                this, [this] { flush(); }, Qt::QueuedConnection);
        } else {
            m_top = std::min(m_top, row);
            m_bottom = std::max(m_bottom, row);
        }
    }

    void flush()
    {
        if (!m_pending)
            return;
        m_pending = false;
        m_bottom = std::min(m_bottom, m_rows - 1);
        if (m_top <= m_bottom)
            Q_EMIT dataChanged(index(m_top, 0), index(m_bottom, m_cols - 1), {Qt::DisplayRole});
    }

private:
    bool contains(int col, int row) const { return col >= 0 && col < m_cols && row >= 0 && row < m_rows; }
    std::size_t at(int col, int row) const { return static_cast<std::size_t>(row) * m_cols + col; }
    void resizeRows()
    {
        m_cells.resize(at(0, m_rows));
        m_descriptions.resize(m_cells.size());
    }

    // The designed platform's grid starts with five of each.
    int m_rows = 5;
    int m_cols = 5;
    std::vector<std::string> m_cells;
    std::vector<std::string> m_descriptions;
    bool m_pending = false;
    int m_top = 0;
    int m_bottom = 0;
};

namespace {

// Fills a grid line, one pixel thick where the view asks for it, with a
// whole number of the screen's pixels: at 1.5 times the scale a pixel of
// the view covers one and a half of the screen's, and lines filled as the
// view gives them would be one screen pixel thick here and two there.
void fillLine(QPainter *painter, const QRect &line, Qt::Orientation orientation, const QColor &color)
{
    const QTransform toDevice = painter->deviceTransform();
    const qreal scale = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || scale <= 0 || scale != toDevice.m22()) {
        painter->fillRect(line, color);
        return;
    }
    // As thick as the scale's whole part: thin lines stay thin, and never
    // reach into a cell's text.
    const qreal thickness = std::max(std::floor(scale), 1.0);
    QRectF device = toDevice.mapRect(QRectF(line));
    if (orientation == Qt::Vertical) {
        device.moveLeft(std::round(device.left()));
        device.setWidth(thickness);
    } else {
        device.moveTop(std::round(device.top()));
        device.setHeight(thickness);
    }
    painter->fillRect(toDevice.inverted().mapRect(device), color);
}

// Draws a cell as the designed platform's grid does: the text two pixels in
// from its left edge, clipped to the cell; the selected cell in the
// highlight colours; the grid line on its right and bottom. Qt's standard
// delegate lays every text out twice a paint and the view draws the lines
// one by one, which made repainting a page of cells most of a search.
class GridCellDelegate : public QAbstractItemDelegate
{
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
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
            // The plain form of drawText: a cell has no lines to break.
            painter->drawText(QPoint(cell.left() + 2, textBaseline(cell, option.fontMetrics)), text);
            painter->restore();
        }
        const QStyle *style = option.widget ? option.widget->style() : nullptr;
        // The current cell of the grid that has the focus is framed a pixel
        // in from its edges, so that the frame has the cell's colour on both
        // sides.
        if (style && (option.state & QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = cell.adjusted(1, 1, -1, -1);
            focus.backgroundColor = colours.color(group, selected ? QPalette::Highlight : QPalette::Base);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
        const QColor line = style ? QColor::fromRgba(static_cast<QRgb>(
                                style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)))
                                  : colours.color(group, QPalette::Mid);
        fillLine(painter, QRect(option.rect.right(), option.rect.top(), 1, option.rect.height()), Qt::Vertical, line);
        fillLine(
            painter, QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), Qt::Horizontal, line);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return option.rect.size();
    }

private:
    // The designed platform puts the text two pixels below the cell's top;
    // with a row 16 pixels high and a font 15 high that sets the descender
    // of a "g" on the row's line, and at 1.75 times the scale cuts it off.
    // The text stands as far down as those two pixels, no further than its
    // descenders leave the row's last pixel free.
    static int textBaseline(const QRect &cell, const QFontMetrics &metrics)
    {
        const int room = cell.height() - 1 - metrics.ascent() - metrics.descent();
        return cell.top() + std::clamp(room, 0, 2) + metrics.ascent();
    }
};

} // namespace

TStringGrid::TStringGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new StringGridModel(this))
{
    // The columns of a table of English words run from left to right, and
    // the arrow keys with them, whatever the language of the desktop.
    setLayoutDirection(Qt::LeftToRight);
    // Headers hidden before the model arrives, or the hidden header would
    // still measure itself, in a bold font loaded for nothing.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setModel(m_model);
    setItemDelegate(new GridCellDelegate(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false); // the cells draw their own lines
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Scrolled by whole rows, as the designed grid is: the first row shown
    // is always whole, and the last position shows the last row whole.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setTabKeyNavigation(false);
    setDefaultColWidth(m_defaultColWidth);
    setDefaultRowHeight(m_defaultRowHeight);
    // The view moves the current cell off rows and columns that go away, but
    // leaves it unselected; the one selected cell is the current one.
    const auto reselect = [this] { selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect); };
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, reselect);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, reselect);
    moveTo(0, 0);
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::currentCol() const
{
    return std::max(currentIndex().column(), 0);
}

int TStringGrid::currentRow() const
{
    return std::max(currentIndex().row(), 0);
}

void TStringGrid::moveTo(int col, int row)
{
    setCurrentIndex(m_model->index(std::clamp(row, 0, rowCount() - 1), std::clamp(col, 0, colCount() - 1)));
}

int TStringGrid::topRow() const
{
    return verticalScrollBar()->value();
}

QRect TStringGrid::CellRect(int col, int row) const
{
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount())
        return {};
    return visualRect(m_model->index(row, col)).adjusted(0, 0, -1, -1);
}

// The one selected cell follows the current cell and is never cleared: not
// by a click below the last row, nor by Ctrl and a click on it.
QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex &index, const QEvent *) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

// Typing a letter in the grid moves nowhere. The view takes the key all the
// same, so a letter typed in the grid does not reach the window either; keys
// without text (Enter, Escape) do.
void TStringGrid::keyboardSearch(const QString &)
{ }

void TStringGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // The columns stay where they are: moving to the last column, which the
    // vertical scroll bar covers by a few pixels, must not shift the first
    // one out of sight by those pixels.
    horizontalScrollBar()->setRange(0, 0);
}

void TStringGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // Screen readers hear of the grid's focus after this handler, and of a
    // cell only when the current cell changes: without a word on the cell
    // under the cursor after that, one entering the grid hears the table but
    // not where in it the cursor stands.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &TStringGrid::tellScreenReadersTheCurrentCell, Qt::QueuedConnection);
}

void TStringGrid::tellScreenReadersTheCurrentCell()
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid() || !table || !table->tableInterface())
        return;
    QAccessibleInterface *cell = table->tableInterface()->cellAt(current.row(), current.column());
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

int TStringGrid::colCount() const
{
    return m_model->columnCount();
}

void TStringGrid::setColCount(int count)
{
    m_model->setCols(count);
    setDefaultColWidth(m_defaultColWidth);
}

int TStringGrid::rowCount() const
{
    return m_model->rowCount();
}

void TStringGrid::setRowCount(int count)
{
    m_model->setRows(count);
}

// The designed platform draws the one-pixel grid line outside a cell's width
// and height; the view draws it inside its section, so sections are one
// pixel larger than the cells.
void TStringGrid::setDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(width, 0);
    horizontalHeader()->setDefaultSectionSize(m_defaultColWidth + 1);
    for (int col = 0; col < m_model->columnCount(); ++col)
        horizontalHeader()->resizeSection(col, m_defaultColWidth + 1);
}

void TStringGrid::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = std::max(height, 0);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight + 1);
}

std::string TStringGrid::cell(int col, int row) const
{
    const std::string *text = m_model->cell(col, row);
    return text ? *text : std::string();
}

void TStringGrid::setCell(int col, int row, std::string text)
{
    m_model->setCell(col, row, std::move(text));
}

std::string TStringGrid::cellDescription(int col, int row) const
{
    const std::string *text = m_model->description(col, row);
    return text ? *text : std::string();
}

void TStringGrid::setCellDescription(int col, int row, std::string text)
{
    m_model->setDescription(col, row, std::move(text));
}
