// SPDX-License-Identifier: MIT
// The string grid: its counts, its cells as bytes, and what it draws.

#include "vcl/Grids.h"

#include <QImage>
#include <QtMath>

#include <QTest>
#include <algorithm>
#include <vector>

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
    void noGlyphTouchesAGridLine_data();
    void noGlyphTouchesAGridLine();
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

void TestGrid::noGlyphTouchesAGridLine_data()
{
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::newRow(qPrintable(QString::number(scale) + "x")) << scale;
}

// The grid drawn at a screen's scale, twice: with words and with empty
// cells. What differs is the words' ink; what the empty grid draws across a
// whole cell's width is a line. No ink pixel may lie on a line or next to one.
void TestGrid::noGlyphTouchesAGridLine()
{
    QFETCH(qreal, scale);
    TStringGrid grid;
    // The main window's grid: Arial at 13 pixels, 16-pixel rows.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    grid.setFont(font);
    grid.resize(400, 120);
    grid.ColCount = 2;
    grid.DefaultColWidth = 163;
    grid.DefaultRowHeight = 16;
    grid.RowCount = 6;
    const auto render = [&] {
        QImage image((QSizeF(grid.viewport()->size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        grid.viewport()->render(&image);
        return image;
    };
    const QImage empty = render();
    // Row 0 holds the selected cell, drawn in the highlight colour.
    const char *words[] = {"gjpqy", "bdfhkl", "Wgy", "Qjg", "Ebgy"};
    for (int row = 1; row < 6; ++row) {
        grid.Cells[0][row] = words[row - 1];
        grid.Cells[1][row] = words[5 - row];
    }
    QCoreApplication::processEvents(); // the model tells the view once a turn
    const QImage words_ = render();

    const int width = empty.width();
    const int height = empty.height();
    const int firstRow = qCeil(17 * scale); // below the selected row's line
    const auto differs = [](QRgb a, QRgb b) { return qAbs(qGray(a) - qGray(b)) > 24; };
    const QRgb background = empty.pixel(qRound(60 * scale), qRound(25 * scale));
    std::vector<bool> lineRow(height), lineColumn(width);
    for (int y = 0; y < height; ++y)
        lineRow[y] = differs(empty.pixel(qRound(20 * scale), y), background)
            && differs(empty.pixel(qRound(140 * scale), y), background);
    for (int x = 0; x < width; ++x)
        lineColumn[x] = differs(empty.pixel(x, qRound(30 * scale)), background)
            && differs(empty.pixel(x, qRound(60 * scale)), background);
    QVERIFY(std::count(lineRow.begin(), lineRow.end(), true) >= 5);
    QVERIFY(std::count(lineColumn.begin(), lineColumn.end(), true) >= 2);

    int ink = 0;
    for (int y = firstRow; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!differs(words_.pixel(x, y), empty.pixel(x, y)))
                continue;
            ++ink;
            for (int d = -1; d <= 1; ++d) {
                const int ny = std::clamp(y + d, 0, height - 1);
                const int nx = std::clamp(x + d, 0, width - 1);
                if (lineRow[ny] || lineColumn[nx])
                    QFAIL(qPrintable(QStringLiteral("ink at %1, %2 touches a grid line").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(ink > 100);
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
