// SPDX-License-Identifier: MIT
#include "vcl/Grids.h"

#include "vcl/Text.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QAccessible>
#include <QApplication>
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
        m_cells.resize(m_rows * m_cols);
        m_descriptions.resize(m_rows * m_cols);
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

    void setRows(int rows)
    {
        rows = std::max(rows, 1);
        flush();
        if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            m_cells.resize(static_cast<std::size_t>(m_rows) * m_cols);
            m_descriptions.resize(m_cells.size());
            endInsertRows();
        } else if (rows < m_rows) {
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = rows;
            m_cells.resize(static_cast<std::size_t>(m_rows) * m_cols);
            m_descriptions.resize(m_cells.size());
            endRemoveRows();
        }
    }

    void setCols(int cols)
    {
        cols = std::max(cols, 1);
        if (cols == m_cols)
            return;
        flush();
        beginResetModel();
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
        endResetModel();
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

    // The designed platform's grid starts with five of each.
    int m_rows = 5;
    int m_cols = 5;
    std::vector<std::string> m_cells;
    std::vector<std::string> m_descriptions;
    bool m_pending = false;
    int m_top = 0;
    int m_bottom = 0;
};

// Draws a cell as the designed platform's grid does: the text two pixels in
// from its left edge, clipped to the cell; the selected cell in the
// highlight colours; the one-pixel grid line on its right and bottom. Qt's
// standard delegate lays every text out twice a paint and the view draws the
// lines one by one, which made repainting a page of cells most of a search.
class GridCellDelegate : public QAbstractItemDelegate
{
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect cell = option.rect.adjusted(0, 0, -1, -1);
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(cell, option.palette.brush(QPalette::Highlight));
        painter->setFont(option.font);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->save();
        painter->setClipRect(cell);
        // The plain form of drawText: a cell has no lines to break.
        painter->drawText(
            QPoint(cell.left() + 2, textBaseline(cell, option.fontMetrics)), index.data(Qt::DisplayRole).toString());
        painter->restore();
        // The current cell of the grid that has the focus is framed a pixel
        // in from its edges, so that the frame has the cell's colour on both
        // sides.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = cell.adjusted(1, 1, -1, -1);
            focus.backgroundColor = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
            QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
        }
        const QColor line = gridLineColor(option);
        painter->fillRect(QRect(option.rect.right(), option.rect.top(), 1, option.rect.height()), line);
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), line);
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

    static QColor gridLineColor(const QStyleOptionViewItem &option)
    {
        return QColor::fromRgba(
            static_cast<QRgb>(QApplication::style()->styleHint(QStyle::SH_Table_GridLineColor, &option)));
    }
};

TStringGrid::TStringGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new StringGridModel(this))
{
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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setTabKeyNavigation(false);
    setDefaultColWidth(m_defaultColWidth);
    setDefaultRowHeight(m_defaultRowHeight);
    // A new column count resets the model, and with it the current cell.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TStringGrid::selectFirstCell);
    selectFirstCell();
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::selectFirstCell()
{
    setCurrentIndex(m_model->index(0, 0));
}

// The one selected cell follows the current cell and is never cleared: not
// by a click below the last row, nor by Ctrl and a click on it. When rows go
// away under it, the view moves it to the nearest remaining row.
QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex &index, const QEvent *) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

// Typing a letter in the grid moves nowhere.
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
    m_defaultColWidth = width;
    horizontalHeader()->setDefaultSectionSize(width + 1);
    for (int col = 0; col < m_model->columnCount(); ++col)
        horizontalHeader()->resizeSection(col, width + 1);
}

void TStringGrid::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = height;
    verticalHeader()->setDefaultSectionSize(height + 1);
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
