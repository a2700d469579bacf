// SPDX-License-Identifier: MIT
#pragma once

// The string grid's cells: a table model over two flat lists of texts, the
// texts and what each cell holds (its description), row after row, so that a
// grid of a thousand rows costs two strings a cell and no item objects.
//
// Writes are collected and announced in one dataChanged per turn of the event
// loop, over the rows they touched: rewriting a thousand rows, four cells and
// four descriptions each, then makes one dataChanged, not one for each of the
// four thousand cells. A description is read by screen readers only, when
// they ask, so writing one announces nothing.

#include <QAbstractTableModel>

#include <QString>

#include <vector>

class StringGridModel : public QAbstractTableModel
{
public:
    explicit StringGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A count below 1 gives 1. Rows are added or taken away at the bottom and
    // columns at the right; the cells that stay keep their texts.
    void setRows(int rows);
    void setCols(int cols);

    // Null outside the grid.
    const QString *cell(int col, int row) const;
    // Writes outside the grid are dropped.
    void setCell(int col, int row, QString text);
    void setDescription(int col, int row, QString text);

    // Announces the writes collected so far now rather than at the next turn
    // of the event loop.
    void flush();

private:
    bool contains(int col, int row) const;
    std::size_t at(int col, int row) const;
    void resizeRows();

    // The designed platform's grid starts with five of each.
    int m_rows = 5;
    int m_cols = 5;
    std::vector<QString> m_cells;
    std::vector<QString> m_descriptions;
    // The rows written since the last dataChanged, when m_pending.
    bool m_pending = false;
    int m_top = 0;
    int m_bottom = 0;
};
