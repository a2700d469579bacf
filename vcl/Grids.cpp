// SPDX-License-Identifier: MIT
#include "vcl/Grids.h"

#include "vcl/GridCellDelegate.h"
#include "vcl/StringGridModel.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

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
    // Rows or columns going away under the current cell move it to the last
    // one left. After rows the view selects it there, but after columns it
    // leaves it unselected (Qt 6.4 and 6.8 alike). The one selected cell is
    // the current one, so it is selected again after either.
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
// pixel larger than the cells. The header gives every section, those there
// and those to come, its new default size.
void TStringGrid::setDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(width, 0);
    horizontalHeader()->setDefaultSectionSize(m_defaultColWidth + 1);
}

void TStringGrid::setDefaultRowHeight(int height)
{
    m_defaultRowHeight = std::max(height, 0);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight + 1);
}

QString TStringGrid::cell(int col, int row) const
{
    const QString *text = m_model->cell(col, row);
    return text ? *text : QString();
}

void TStringGrid::setCell(int col, int row, QString text)
{
    m_model->setCell(col, row, std::move(text));
}

void TStringGrid::setCellDescription(int col, int row, QString text)
{
    m_model->setDescription(col, row, std::move(text));
}
