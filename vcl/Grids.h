// SPDX-License-Identifier: MIT
#pragma once

// The string grid: a table of texts, addressed column first.
//
// TStringGrid wraps QTableView over a model that keeps the texts
// (StringGridModel.h) and a delegate that draws the cells as the designed
// grid does (GridCellDelegate.h). Qt's table view gives the keys, the mouse,
// scrolling the current cell into view and, above all, the table that
// screen readers read. Reproduced: the column and row counts (a row count below 1 gives 1
// row; rows beyond the count are gone), one default width for every column
// and one default height for every row, grid lines of one width at every
// scale, no header row or column, cells that cannot be edited, one selected
// cell at all times (cell 0, 0 from the start; no click clears it), typed
// letters ignored, scrolling by whole rows, a vertical scroll bar only and
// columns that never scroll sideways, so none is ever shown cut at its left
// edge. Columns run from left to right whatever the language: the grid
// shows tables of English words. Left out: fixed rows and columns, drawing
// events, editing, selecting a range, and the first row shown and a cell's
// rectangle, which the view itself tells (rowAt, visualRect).

#include "vcl/Classes.h"

#include <QTableView>

class StringGridModel;

class TStringGrid : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(int colCount READ colCount WRITE setColCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int defaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int defaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)

public:
    explicit TStringGrid(QWidget *parent = nullptr);
    ~TStringGrid() override;

    int colCount() const;
    void setColCount(int count);
    int rowCount() const;
    void setRowCount(int count);
    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int width);
    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    int outerWidth() const { return width(); }

    // The current cell, which is the selected one. Moving it scrolls it into
    // view; a cell outside the grid is taken as the nearest one inside.
    int currentCol() const;
    void setCurrentCol(int col) { moveTo(col, currentRow()); }
    int currentRow() const;
    void setCurrentRow(int row) { moveTo(currentCol(), row); }
    QString cell(int col, int row) const;
    // Writes outside the grid's rows and columns are dropped.
    void setCell(int col, int row, QString text);
    // What a cell holds, said to screen readers beside its text ("past
    // tense"); not drawn. It belongs to the cell, not to its text: writing
    // the text keeps it.
    void setCellDescription(int col, int row, QString text);

    Property<TStringGrid, int, &TStringGrid::rowCount, &TStringGrid::setRowCount> RowCount {this};
    Property<TStringGrid, int, &TStringGrid::defaultColWidth, &TStringGrid::setDefaultColWidth> DefaultColWidth {this};
    ReadOnlyProperty<TStringGrid, int, &TStringGrid::outerWidth> Width {this};

    // Cells[col][row].
    class CellRef
    {
    public:
        CellRef(TStringGrid *grid, int col, int row)
            : m_grid(grid)
            , m_col(col)
            , m_row(row)
        { }
        operator QString() const { return m_grid->cell(m_col, m_row); }
        CellRef &operator=(QString text)
        {
            m_grid->setCell(m_col, m_row, std::move(text));
            return *this;
        }

    private:
        TStringGrid *m_grid;
        int m_col;
        int m_row;
    };
    class Column
    {
    public:
        Column(TStringGrid *grid, int col)
            : m_grid(grid)
            , m_col(col)
        { }
        CellRef operator[](int row) const { return CellRef(m_grid, m_col, row); }

    private:
        TStringGrid *m_grid;
        int m_col;
    };
    class CellsAccess
    {
    public:
        explicit CellsAccess(TStringGrid *grid)
            : m_grid(grid)
        { }
        Column operator[](int col) const { return Column(m_grid, col); }

    private:
        TStringGrid *m_grid;
    };
    CellsAccess Cells {this};

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event = nullptr) const override;
    void keyboardSearch(const QString &search) override;
    void updateGeometries() override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void moveTo(int col, int row);
    void tellScreenReadersTheCurrentCell();

    StringGridModel *m_model;
    // The designed platform's grid starts with cells of this size.
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
};
