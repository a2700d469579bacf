// SPDX-License-Identifier: MIT
#include "vcl/StringGridModel.h"

#include <QCoreApplication>

#include <algorithm>

StringGridModel::StringGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    resizeRows();
}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !contains(index.column(), index.row()))
        return {};
    const std::size_t cell = at(index.column(), index.row());
    switch (role) {
    case Qt::DisplayRole:
        return m_cells[cell];
    // A screen reader says nothing at all for a cell without text, not even
    // when it reads the whole row: one hears a word less and cannot tell
    // which cell was left out.
    case Qt::AccessibleTextRole:
        //: What a screen reader says for a cell of the word grid that holds
        //: nothing (a noun has no third form).
        return m_cells[cell].isEmpty() ? QCoreApplication::translate("TStringGrid", "empty") : m_cells[cell];
    case Qt::AccessibleDescriptionRole:
        return m_descriptions[cell];
    default:
        return {};
    }
}

// No header row or column: without this a screen reader hears the hidden
// headers' default section numbers ("2 column header").
QVariant StringGridModel::headerData(int, Qt::Orientation, int) const
{
    return {};
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Rows are stored one after the other: fewer or more rows keep the ones
// before them as they are.
void StringGridModel::setRows(int rows)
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

// Columns are added or taken away at the right, so that the view keeps its
// current cell, or moves it to the nearest remaining column.
void StringGridModel::setCols(int cols)
{
    cols = std::max(cols, 1);
    if (cols == m_cols)
        return;
    flush();
    const bool more = cols > m_cols;
    if (more)
        beginInsertColumns({}, m_cols, cols - 1);
    else
        beginRemoveColumns({}, cols, m_cols - 1);
    const auto reshaped = [this, cols](std::vector<QString> &texts) {
        std::vector<QString> moved(static_cast<std::size_t>(m_rows) * cols);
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

const QString *StringGridModel::cell(int col, int row) const
{
    return contains(col, row) ? &m_cells[at(col, row)] : nullptr;
}

void StringGridModel::setDescription(int col, int row, QString text)
{
    if (contains(col, row))
        m_descriptions[at(col, row)] = std::move(text);
}

void StringGridModel::setCell(int col, int row, QString text)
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

void StringGridModel::flush()
{
    if (!m_pending)
        return;
    m_pending = false;
    // The rows written are all still there: setRows and setCols flush first.
    Q_EMIT dataChanged(index(m_top, 0), index(m_bottom, m_cols - 1), {Qt::DisplayRole});
}

bool StringGridModel::contains(int col, int row) const
{
    return col >= 0 && col < m_cols && row >= 0 && row < m_rows;
}

std::size_t StringGridModel::at(int col, int row) const
{
    return static_cast<std::size_t>(row) * m_cols + col;
}

void StringGridModel::resizeRows()
{
    m_cells.resize(at(0, m_rows));
    m_descriptions.resize(m_cells.size());
}
