// SPDX-License-Identifier: MIT
#pragma once

// The string grid: a table of texts, addressed column first.
//
// TStringGrid is a QAbstractScrollArea that draws its cells itself from one
// flat list of byte strings: a grid of a thousand rows costs one string per
// cell, and texts are decoded for display only when a cell is painted or read
// by a screen reader. Qt's item views would do the same work through a model,
// a selection model, two hidden headers and a delegate, and their code is
// most of what the program's start-up adds to an empty window's memory.
// Reproduced: the column and row counts (a row count below 1 gives 1 row;
// rows beyond the count are gone), one default width for every column and one
// default height for every row, grid lines, no header row or column, cells
// that cannot be edited, one selected cell at all times (cell 0, 0 from the
// start; no click clears it), the arrow, page, Home and End keys, typed
// letters ignored, scrolling by whole rows, a vertical scroll bar only and
// columns that never scroll sideways, so none is ever shown cut at its left
// edge. Screen readers see a table of cells (vcl/Accessibility.cpp). Left
// out: fixed rows and columns, drawing events, editing, selecting a range.

#include "vcl/Classes.h"

#include <QAbstractScrollArea>

#include <string>
#include <vector>

class TStringGrid : public QAbstractScrollArea
{
    Q_OBJECT
    Q_PROPERTY(int colCount READ colCount WRITE setColCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int defaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int defaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)

public:
    explicit TStringGrid(QWidget *parent = nullptr);
    ~TStringGrid() override;

    int colCount() const { return m_cols; }
    void setColCount(int count);
    int rowCount() const { return m_rows; }
    void setRowCount(int count);
    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int width);
    int defaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    int outerWidth() const { return width(); }

    // The current cell, which is the selected one. Moving it scrolls it into
    // view; a cell outside the grid is taken as the nearest one inside.
    int currentCol() const { return m_col; }
    void setCurrentCol(int col) { moveTo(col, m_row); }
    int currentRow() const { return m_row; }
    void setCurrentRow(int row) { moveTo(m_col, row); }
    // The first row shown.
    int topRow() const;
    // Where a cell is drawn in the viewport, without its grid lines; empty
    // for a cell outside the grid.
    QRect CellRect(int col, int row) const;
    // The cell at a point of the viewport, or false for none.
    bool cellAt(const QPoint &point, int &col, int &row) const;

    std::string cell(int col, int row) const;
    // Writes outside the grid's rows and columns are dropped.
    void setCell(int col, int row, std::string text);
    // What a cell holds, said to screen readers beside its text ("past
    // tense"); not drawn. It belongs to the cell, not to its text: writing
    // the text keeps it.
    std::string cellDescription(int col, int row) const;
    void setCellDescription(int col, int row, std::string text);

    Property<TStringGrid, int, &TStringGrid::colCount, &TStringGrid::setColCount> ColCount {this};
    Property<TStringGrid, int, &TStringGrid::rowCount, &TStringGrid::setRowCount> RowCount {this};
    Property<TStringGrid, int, &TStringGrid::defaultColWidth, &TStringGrid::setDefaultColWidth> DefaultColWidth {this};
    Property<TStringGrid, int, &TStringGrid::defaultRowHeight, &TStringGrid::setDefaultRowHeight> DefaultRowHeight {
        this};
    ReadOnlyProperty<TStringGrid, int, &TStringGrid::outerWidth> Width {this};
    Property<TStringGrid, int, &TStringGrid::currentCol, &TStringGrid::setCurrentCol> Col {this};
    Property<TStringGrid, int, &TStringGrid::currentRow, &TStringGrid::setCurrentRow> Row {this};
    ReadOnlyProperty<TStringGrid, int, &TStringGrid::topRow> TopRow {this};

    // Cells[col][row], read and written as the program's bytes.
    class CellRef
    {
    public:
        CellRef(TStringGrid *grid, int col, int row)
            : m_grid(grid)
            , m_col(col)
            , m_row(row)
        { }
        operator std::string() const { return m_grid->cell(m_col, m_row); }
        CellRef &operator=(std::string text)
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
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool contains(int col, int row) const { return col >= 0 && col < m_cols && row >= 0 && row < m_rows; }
    std::size_t at(int col, int row) const { return static_cast<std::size_t>(row) * m_cols + col; }
    int rowPitch() const { return m_defaultRowHeight + 1; }
    int colPitch() const { return m_defaultColWidth + 1; }
    int wholeRowsShown() const;
    void moveTo(int col, int row);
    void reshape(int cols, int rows);
    void updateScrollBar();
    void repaintChangedCells();
    void tellScreenReadersTheCurrentCell();
    void tellScreenReadersTheShapeChanged();

    // The designed platform's grid starts with five of each.
    int m_cols = 5;
    int m_rows = 5;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    int m_col = 0;
    int m_row = 0;
    std::vector<std::string> m_cells;
    std::vector<std::string> m_descriptions;
    // Cells written since the last turn of the event loop: rewriting a
    // thousand rows then costs one repaint, not four thousand.
    bool m_changed = false;
    int m_changedTop = 0;
    int m_changedBottom = 0;
};
