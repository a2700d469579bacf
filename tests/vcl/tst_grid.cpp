// SPDX-License-Identifier: MIT
// The string grid: its counts, its cells as bytes, and what it draws.

#include "vcl/Grids.h"

#include <QImage>
#include <QTest>

class TestGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowCount_data();
    void rowCount();
    void cellsOutsideTheGridAreDropped();
    void cellsDecodeForDisplay_data();
    void cellsDecodeForDisplay();
    void drawsCellsAndGridLinesAtTheDesignedSizes();
    void oneCellIsSelectedAtAllTimes();
    void columnsNeverScrollSideways();
};

void TestGrid::rowCount_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("rows");
    QTest::newRow("more rows") << 8 << 8;
    QTest::newRow("fewer rows") << 2 << 2;
    QTest::newRow("zero gives one row") << 0 << 1;
    QTest::newRow("negative gives one row") << -5 << 1;
}

void TestGrid::rowCount()
{
    QFETCH(int, set);
    QFETCH(int, rows);

    TStringGrid grid;
    grid.ColCount = 4;
    grid.RowCount = 5;
    for (int row = 0; row < 5; ++row)
        grid.Cells[0][row] = "row " + std::to_string(row);
    grid.RowCount = set;
    QCOMPARE(int(grid.RowCount), rows);
    QCOMPARE(grid.model()->rowCount(), rows);

    // Rows beyond the count are gone: growing again gives empty rows.
    grid.RowCount = 5;
    for (int row = 0; row < 5; ++row) {
        const std::string expected = row < rows ? "row " + std::to_string(row) : "";
        QCOMPARE(std::string(grid.Cells[0][row]), expected);
    }
}

void TestGrid::cellsOutsideTheGridAreDropped()
{
    TStringGrid grid;
    grid.ColCount = 4;
    grid.RowCount = 2;
    grid.Cells[4][0] = "x";
    grid.Cells[0][2] = "x";
    grid.Cells[-1][0] = "x";
    QCOMPARE(std::string(grid.Cells[4][0]), std::string());
    QCOMPARE(std::string(grid.Cells[0][2]), std::string());
    QCOMPARE(grid.model()->rowCount(), 2);
    QCOMPARE(grid.model()->columnCount(), 4);
}

void TestGrid::cellsDecodeForDisplay_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("went") << QString("went");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << QString::fromUtf8("caf\xc3\xa9");
    // The word files are converted to UTF-8 as they are read; anything else
    // shows as the replacement character, never as another code page.
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9") << QString::fromUtf8("caf\xef\xbf\xbd");
}

void TestGrid::cellsDecodeForDisplay()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);

    TStringGrid grid;
    grid.Cells[1][1] = bytes.toStdString();
    QCOMPARE(std::string(grid.Cells[1][1]), bytes.toStdString()); // kept as bytes
    QCOMPARE(grid.model()->index(1, 1).data().toString(), shown);
}

void TestGrid::drawsCellsAndGridLinesAtTheDesignedSizes()
{
    TStringGrid grid;
    grid.resize(665, 289);
    grid.ColCount = 4;
    grid.DefaultColWidth = 163;
    grid.DefaultRowHeight = 16;
    grid.RowCount = 3;
    grid.Cells[0][0] = "MMMM";
    QCOMPARE(int(grid.DefaultColWidth), 163);
    QCOMPARE(int(grid.Width), 665);

    // Each cell is 163 x 16 with a one-pixel line on its right and bottom.
    QCOMPARE(grid.columnViewportPosition(1), 164);
    QCOMPARE(grid.rowViewportPosition(1), 17);
    const QImage image = grid.viewport()->grab().toImage();
    const QColor base = image.pixelColor(100, 8);
    QVERIFY(image.pixelColor(163, 8) != base);
    QVERIFY(image.pixelColor(100, 16) != base);
    // The text starts two pixels in from the cell's left edge.
    bool inkAt2 = false;
    for (int y = 2; y < 16; ++y)
        inkAt2 = inkAt2 || image.pixelColor(2, y) != base || image.pixelColor(3, y) != base;
    QVERIFY(inkAt2);
    for (int y = 0; y < 16; ++y)
        QCOMPARE(image.pixelColor(0, y), base);
}

void TestGrid::oneCellIsSelectedAtAllTimes()
{
    TStringGrid grid;
    grid.ColCount = 4; // a new column count resets the model
    grid.RowCount = 3;
    grid.Cells[0][2] = "see";
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const auto cell = [&](int row, int col) { return grid.model()->index(row, col); };
    const auto selected = [&] { return grid.selectionModel()->selectedIndexes(); };
    QCOMPARE(selected(), QModelIndexList {cell(0, 0)});

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(10, 150)); // below the last row
    QCOMPARE(selected(), QModelIndexList {cell(0, 0)});
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, grid.visualRect(cell(0, 0)).center());
    QCOMPARE(selected(), QModelIndexList {cell(0, 0)});
    QTest::keyClick(&grid, 's'); // "see" starts with it
    QCOMPARE(selected(), QModelIndexList {cell(0, 0)});

    // Rows going away under the selected cell leave it on the last row.
    grid.setCurrentIndex(cell(2, 1));
    grid.RowCount = 2;
    QCOMPARE(selected(), QModelIndexList {cell(1, 1)});
}

void TestGrid::columnsNeverScrollSideways()
{
    // As the main window has it: four columns a few pixels wider together
    // than the grid is beside its vertical scroll bar.
    TStringGrid grid;
    grid.ColCount = 4;
    grid.RowCount = 100;
    grid.DefaultColWidth = 163;
    grid.resize(665, 289);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    for (int col = 1; col < 4; ++col)
        QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(grid.currentIndex().column(), 3);
    QCOMPARE(grid.columnViewportPosition(0), 0);
}

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
