// SPDX-License-Identifier: MIT
// The string grid: its counts, its cells, and what it draws.

#include "vcl/Accessibility.h"
#include "vcl/Grids.h"
#include "vcl/Text.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QtMath>

#include <QTest>
#include <algorithm>
#include <vector>

namespace {

// Where the view draws a cell in its viewport, without its grid lines.
QRect cellRect(const TStringGrid &grid, int col, int row)
{
    return grid.visualRect(grid.model()->index(row, col)).adjusted(0, 0, -1, -1);
}

// Which cells the grid tells a screen reader are selected, as column, row.
QList<QPoint> selectedCells(TStringGrid &grid)
{
    QList<QPoint> cells;
    for (QAccessibleInterface *cell : QAccessible::queryAccessibleInterface(&grid)->tableInterface()->selectedCells())
        cells << QPoint(cell->tableCellInterface()->columnIndex(), cell->tableCellInterface()->rowIndex());
    return cells;
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Screen readers see the grid through the roles the program installs.
    void initTestCase() { InstallAccessibleRoles(); }
    void rowCount_data();
    void rowCount();
    void cellsOutsideTheGridAreDropped();
    void cellsDecodeForDisplay_data();
    void cellsDecodeForDisplay();
    void screenReadersHearWhatACellHolds();
    void drawsCellsAndGridLinesAtTheDesignedSizes();
    void noGlyphTouchesAGridLine_data();
    void noGlyphTouchesAGridLine();
    void gridLinesAreOneWidthAtEveryScale_data();
    void gridLinesAreOneWidthAtEveryScale();
    void oneCellIsSelectedAtAllTimes();
    void aCellOutsideTheGridMovesToTheNearest_data();
    void aCellOutsideTheGridMovesToTheNearest();
    void keysMoveTheCurrentCellAndKeepItInView_data();
    void keysMoveTheCurrentCellAndKeepItInView();
    void keysTheGridLeavesToTheWindow_data();
    void keysTheGridLeavesToTheWindow();
    void theWheelScrollsByRows();
    void columnsNeverScrollSideways();
    void columnsRunLeftToRightOnARightToLeftDesktop();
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
    grid.setColCount(4);
    grid.RowCount = 5;
    for (int row = 0; row < 5; ++row)
        grid.Cells[0][row] = QString("row %1").arg(row);
    grid.RowCount = set;
    QCOMPARE(int(grid.RowCount), rows);

    // Rows beyond the count are gone: growing again gives empty rows.
    grid.RowCount = 5;
    for (int row = 0; row < 5; ++row) {
        const QString expected = row < rows ? QString("row %1").arg(row) : QString();
        QCOMPARE(QString(grid.Cells[0][row]), expected);
    }
}

void TestGrid::cellsOutsideTheGridAreDropped()
{
    TStringGrid grid;
    grid.setColCount(4);
    grid.RowCount = 2;
    grid.Cells[4][0] = "x";
    grid.Cells[0][2] = "x";
    grid.Cells[-1][0] = "x";
    QCOMPARE(QString(grid.Cells[4][0]), QString());
    QCOMPARE(QString(grid.Cells[0][2]), QString());
    QCOMPARE(int(grid.RowCount), 2);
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
    // The program's bytes, decoded where they enter the grid.
    grid.Cells[1][1] = ToDisplayString(bytes.toStdString());
    QCOMPARE(QString(grid.Cells[1][1]), shown);
    // As a screen reader is told it, which is as it is drawn.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid);
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), shown);
}

// What a cell holds ("past tense") is its description, as Qt's table cell
// gives it to a screen reader; it belongs to the cell, not to its text.
void TestGrid::screenReadersHearWhatACellHolds()
{
    TStringGrid grid;
    grid.setColCount(4);
    grid.RowCount = 3;
    grid.Cells[1][2] = "went";
    grid.setCellDescription(1, 2, "past tense");
    grid.setCellDescription(3, 2, "kind");
    grid.setCellDescription(4, 2, "dropped"); // outside the grid
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid);
    QVERIFY(table && table->tableInterface());
    const auto description
        = [&](int col, int row) { return table->tableInterface()->cellAt(row, col)->text(QAccessible::Description); };
    QCOMPARE(description(1, 2), QString("past tense"));
    QCOMPARE(description(3, 2), QString("kind"));
    QCOMPARE(description(2, 2), QString());
    grid.Cells[1][2] = "gone";
    QCoreApplication::processEvents();
    QCOMPARE(description(1, 2), QString("past tense"));
    QCOMPARE(table->tableInterface()->cellAt(2, 1)->text(QAccessible::Name), QString("gone"));
}

void TestGrid::drawsCellsAndGridLinesAtTheDesignedSizes()
{
    TStringGrid grid;
    grid.resize(665, 289);
    grid.setColCount(4);
    grid.DefaultColWidth = 163;
    grid.setDefaultRowHeight(16);
    grid.RowCount = 3;
    grid.Cells[0][0] = "MMMM";
    QCOMPARE(int(grid.DefaultColWidth), 163);
    QCOMPARE(int(grid.Width), 665);

    // Each cell is 163 x 16 with a one-pixel line on its right and bottom.
    QCOMPARE(cellRect(grid, 1, 0), QRect(164, 0, 163, 16));
    QCOMPARE(cellRect(grid, 0, 1), QRect(0, 17, 163, 16));
    // Columns and rows added later are as wide and as high.
    grid.setColCount(6);
    grid.RowCount = 5;
    QCOMPARE(cellRect(grid, 5, 4), QRect(5 * 164, 4 * 17, 163, 16));
    grid.setColCount(4);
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
    grid.setColCount(2);
    grid.DefaultColWidth = 163;
    grid.setDefaultRowHeight(16);
    grid.RowCount = 6;
    const auto render = [&] {
        QImage image((QSizeF(grid.viewport()->size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        grid.viewport()->render(&image);
        return image;
    };
    // Laid out as when shown: a scroll area places its viewport inside its
    // frame only once it is.
    grid.setAttribute(Qt::WA_DontShowOnScreen);
    grid.show();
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

void TestGrid::gridLinesAreOneWidthAtEveryScale_data()
{
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        QTest::newRow(qPrintable(QString::number(scale) + "x")) << scale;
    // At the screen's own scale: CTest runs this at 1.5 and 2 times too
    // (QT_SCALE_FACTOR, CMakeLists.txt).
    QTest::newRow("the screen's scale") << 0.0;
}

// The whole grid, frame and all, drawn at a screen's scale as the window
// system's buffer gets it: at 1.5 times the scale its viewport starts a
// screen pixel and a half in. Every run of line pixels across the lines,
// down a column and along a row, is as long as every other.
void TestGrid::gridLinesAreOneWidthAtEveryScale()
{
    QFETCH(qreal, scale);
    TStringGrid grid;
    grid.setColCount(3);
    grid.DefaultColWidth = 100;
    grid.setDefaultRowHeight(16);
    grid.RowCount = 6;
    grid.resize(400, 140);
    QImage image;
    if (scale > 0) {
        grid.setAttribute(Qt::WA_DontShowOnScreen);
        grid.show();
        image = QImage((QSizeF(grid.size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        grid.render(&image);
    } else {
        // At the scale of the screen the grid is shown on.
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        scale = grid.devicePixelRatio();
        image = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.width(), qRound(grid.width() * scale));
    }

    // Inside the viewport, and away from the selected cell at 0, 0.
    const QRect viewport = grid.viewport()->geometry();
    const int left = qCeil((viewport.left() + 1) * scale), right = qFloor(viewport.right() * scale);
    const int top = qCeil((viewport.top() + 1) * scale), bottom = qFloor(viewport.bottom() * scale);
    const QRgb background = image.pixel(qRound((viewport.left() + 150) * scale), qRound((viewport.top() + 25) * scale));
    const auto runs = [&](auto pixelAt, int from, int to) {
        QList<int> lengths;
        int run = 0;
        for (int at = from; at <= to; ++at) {
            if (pixelAt(at) != background) {
                ++run;
            } else if (run > 0) {
                lengths << run;
                run = 0;
            }
        }
        return lengths;
    };
    const int across = qRound((viewport.top() + 40) * scale);
    const int down = qRound((viewport.left() + 150) * scale);
    const QList<int> columns = runs([&](int x) { return image.pixel(x, across); }, left, right);
    const QList<int> rows = runs([&](int y) { return image.pixel(down, y); }, top, bottom);
    QCOMPARE(columns.size(), 3);
    QCOMPARE(rows.size(), 6);
    QCOMPARE(columns, QList<int>(3, columns.first()));
    QCOMPARE(rows, QList<int>(6, columns.first()));
}

void TestGrid::oneCellIsSelectedAtAllTimes()
{
    TStringGrid grid;
    grid.setColCount(4);
    grid.RowCount = 3;
    grid.Cells[0][2] = "see";
    grid.resize(400, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const auto selected = [&] { return selectedCells(grid); };
    QCOMPARE(selected(), QList<QPoint> {QPoint(0, 0)});

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(10, 150)); // below the last row
    QCOMPARE(selected(), QList<QPoint> {QPoint(0, 0)});
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, cellRect(grid, 0, 0).center());
    QCOMPARE(selected(), QList<QPoint> {QPoint(0, 0)});
    QTest::keyClick(&grid, 's'); // "see" starts with it
    QCOMPARE(selected(), QList<QPoint> {QPoint(0, 0)});
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellRect(grid, 2, 1).center());
    QCOMPARE(selected(), QList<QPoint> {QPoint(2, 1)});

    // Rows going away under the selected cell leave it on the last row, and
    // columns going away, on the last column.
    grid.setCurrentRow(2);
    grid.setCurrentCol(3);
    grid.RowCount = 2;
    QCOMPARE(selected(), QList<QPoint> {QPoint(3, 1)});
    grid.setColCount(2);
    QCOMPARE(selected(), QList<QPoint> {QPoint(1, 1)});
}

void TestGrid::aCellOutsideTheGridMovesToTheNearest_data()
{
    // Moved in a grid of 4 columns and 3 rows to the column and row given.
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("inside") << 2 << 1 << QPoint(2, 1);
    QTest::newRow("the last cell") << 3 << 2 << QPoint(3, 2);
    QTest::newRow("one past the last row") << 1 << 3 << QPoint(1, 2);
    QTest::newRow("far past the last row") << 1 << 100 << QPoint(1, 2);
    QTest::newRow("above the first row") << 1 << -1 << QPoint(1, 0);
    QTest::newRow("one past the last column") << 4 << 1 << QPoint(3, 1);
    QTest::newRow("left of the first column") << -3 << 1 << QPoint(0, 1);
    QTest::newRow("past both") << 9 << 9 << QPoint(3, 2);
}

// The current cell, which is the one selected, as the grid and a screen
// reader see it.
void TestGrid::aCellOutsideTheGridMovesToTheNearest()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QPoint, cell);

    TStringGrid grid;
    grid.setColCount(4);
    grid.RowCount = 3;
    grid.setCurrentCol(col);
    grid.setCurrentRow(row);
    QCOMPARE(QPoint(grid.currentIndex().column(), grid.currentIndex().row()), cell);
    QCOMPARE(grid.currentIndex(), grid.model()->index(cell.y(), cell.x()));
    QCOMPARE(selectedCells(grid), QList<QPoint> {cell});
}

void TestGrid::keysMoveTheCurrentCellAndKeepItInView_data()
{
    // From row 10, column 1 of 100 rows of 4 columns, 10 rows shown whole.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << QPoint(1, 9);
    QTest::newRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << QPoint(1, 11);
    QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << QPoint(0, 10);
    QTest::newRow("Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << QPoint(2, 10);
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << Qt::KeyboardModifiers() << QPoint(1, 0);
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << QPoint(1, 20);
    QTest::newRow("Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << QPoint(0, 10);
    QTest::newRow("End") << int(Qt::Key_End) << Qt::KeyboardModifiers() << QPoint(3, 10);
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::ControlModifier) << QPoint(0, 0);
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier) << QPoint(3, 99);
    // Every cell of the column starts with it: a view that searched as one
    // types would move down a row.
    QTest::newRow("a letter") << int(Qt::Key_R) << Qt::KeyboardModifiers() << QPoint(1, 10);
}

void TestGrid::keysMoveTheCurrentCellAndKeepItInView()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, cell);

    TStringGrid grid;
    grid.setColCount(4);
    grid.RowCount = 100;
    grid.DefaultColWidth = 60;
    grid.setDefaultRowHeight(16);
    for (int row = 0; row < 100; ++row) {
        grid.Cells[0][row] = QString("row %1").arg(row);
        grid.Cells[1][row] = QString("row %1").arg(row);
    }
    grid.show();
    // Ten whole rows and a part of the eleventh, the frame included.
    const int frame = grid.frameWidth();
    grid.resize(280, 10 * 17 + 8 + 2 * frame);
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    grid.setCurrentRow(10);
    grid.setCurrentCol(1);
    QTest::keyClick(&grid, Qt::Key(key), modifiers);
    QCOMPARE(QPoint(grid.currentIndex().column(), grid.currentIndex().row()), cell);

    // The current cell is drawn whole in the viewport, in the highlight.
    const QRect shown = cellRect(grid, cell.x(), cell.y());
    QVERIFY2(grid.viewport()->rect().contains(shown), qPrintable(QString::number(grid.rowAt(0))));
    const QImage image = grid.viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(shown.right() - 3, shown.center().y()), grid.palette().color(QPalette::Highlight));
}

void TestGrid::keysTheGridLeavesToTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("reachesTheWindow");
    // Enter searches and Escape closes in the windows the grid stands in.
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    // A letter typed while the grid has the focus is lost, not typed into
    // the window's search box behind the user's back.
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
}

void TestGrid::keysTheGridLeavesToTheWindow()
{
    QFETCH(int, key);
    QFETCH(bool, reachesTheWindow);

    class Window : public QWidget
    {
    public:
        QList<int> keys;

    protected:
        void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
    } window;
    auto *grid = new TStringGrid(&window);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key(key));
    QCOMPARE(window.keys, reachesTheWindow ? QList<int> {key} : QList<int>());
}

void TestGrid::theWheelScrollsByRows()
{
    TStringGrid grid;
    grid.RowCount = 100;
    grid.setDefaultRowHeight(16);
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QWheelEvent down(QPointF(50, 50), grid.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &down);
    QCOMPARE(grid.rowAt(0), QApplication::wheelScrollLines());
    QCOMPARE(cellRect(grid, 0, grid.rowAt(0)).top(), 0);
    // The last row shows whole at the bottom of the scroll range.
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QVERIFY(grid.viewport()->rect().contains(cellRect(grid, 0, 99)));
}

void TestGrid::columnsNeverScrollSideways()
{
    // As the main window has it: four columns a few pixels wider together
    // than the grid is beside its vertical scroll bar.
    TStringGrid grid;
    grid.setColCount(4);
    grid.RowCount = 100;
    grid.DefaultColWidth = 163;
    grid.Cells[0][1] = "MMMM";
    grid.resize(665, 289);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    for (int col = 1; col < 4; ++col)
        QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(grid.currentIndex().column(), 3);
    // The first column's text still starts two pixels in from the left.
    const QImage image = grid.viewport()->grab().toImage();
    const QRect second = cellRect(grid, 0, 1);
    const QColor base = image.pixelColor(100, second.center().y());
    bool inkAt2 = false;
    for (int y = second.top(); y <= second.bottom(); ++y)
        inkAt2 = inkAt2 || image.pixelColor(2, y) != base || image.pixelColor(3, y) != base;
    QVERIFY(inkAt2);
    QCOMPARE(second.left(), 0);
}

void TestGrid::columnsRunLeftToRightOnARightToLeftDesktop()
{
    // A desktop in a right-to-left language mirrors its widgets. The forms
    // of an English word still read from left to right, and Right still
    // moves to the next form.
    qApp->setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LeftToRight); });
    TStringGrid grid;
    grid.setColCount(4);
    grid.RowCount = 3;
    grid.DefaultColWidth = 60;
    grid.resize(300, 100);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    grid.setCurrentCol(0);
    QCOMPARE(cellRect(grid, 0, 0).left(), 0);
    QVERIFY(cellRect(grid, 1, 0).left() > cellRect(grid, 0, 0).right());
    QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(grid.currentIndex().column(), 1);
}

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
