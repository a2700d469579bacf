// SPDX-License-Identifier: MIT
// Where the grid's cells put their text and their lines, worked out without
// a painter: the text's baseline for a row and a font, and a grid line
// snapped to the screen's pixels at the scales screens are set to.

#include "vcl/GridCellDelegate.h"

#include <QTest>
#include <QTransform>

class TestGridCellDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textBaseline_data();
    void textBaseline();
    void gridLineSnapsToWholePixels_data();
    void gridLineSnapsToWholePixels();
};

void TestGridCellDelegate::textBaseline_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("ascent");
    QTest::addColumn<int>("descent");
    QTest::addColumn<int>("baseline");
    // A row's height without its line; a font's ascent and descent.
    QTest::newRow("room to spare: two pixels down") << 0 << 24 << 12 << 3 << 14;
    QTest::newRow("two pixels of room exactly") << 0 << 18 << 12 << 3 << 14;
    QTest::newRow("one pixel of room") << 0 << 17 << 12 << 3 << 13;
    QTest::newRow("no room: at the top") << 0 << 16 << 12 << 3 << 12;
    QTest::newRow("font taller than the row: at the top") << 0 << 12 << 12 << 3 << 12;
    QTest::newRow("a row further down") << 34 << 24 << 12 << 3 << 48;
}

void TestGridCellDelegate::textBaseline()
{
    QFETCH(int, top);
    QFETCH(int, height);
    QFETCH(int, ascent);
    QFETCH(int, descent);
    QFETCH(int, baseline);
    QCOMPARE(TextBaseline(top, height, ascent, descent), baseline);
    // The descenders never reach the row's last pixel when there is room.
    if (height - 1 >= ascent + descent)
        QVERIFY(baseline + descent <= top + height - 1);
}

void TestGridCellDelegate::gridLineSnapsToWholePixels_data()
{
    // The line as the view gives it, the screen's scale, where the viewport
    // starts on the screen (in the screen's pixels), and the line on the
    // screen.
    QTest::addColumn<QRect>("line");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("offset");
    QTest::addColumn<QRectF>("snapped");
    const QRect right(163, 0, 1, 17); // a cell's right line
    const QRect bottom(0, 16, 164, 1); // its bottom line
    const QRect nextBottom(0, 33, 164, 1); // the bottom line of the row below
    QTest::newRow("1x, right") << right << true << 1.0 << 0.0 << QRectF(163, 0, 1, 17);
    QTest::newRow("1x, bottom") << bottom << false << 1.0 << 0.0 << QRectF(0, 16, 164, 1);
    QTest::newRow("1.25x, right") << right << true << 1.25 << 0.0 << QRectF(204, 0, 1, 21.25);
    QTest::newRow("1.25x, bottom") << bottom << false << 1.25 << 0.0 << QRectF(0, 20, 205, 1);
    QTest::newRow("1.25x, next bottom") << nextBottom << false << 1.25 << 0.0 << QRectF(0, 41, 205, 1);
    QTest::newRow("1.5x, right") << right << true << 1.5 << 0.0 << QRectF(245, 0, 1, 25.5);
    QTest::newRow("1.5x, bottom") << bottom << false << 1.5 << 0.0 << QRectF(0, 24, 246, 1);
    QTest::newRow("1.5x, next bottom") << nextBottom << false << 1.5 << 0.0 << QRectF(0, 50, 246, 1);
    // A frame of one pixel puts the viewport a screen pixel and a half in.
    QTest::newRow("1.5x, right, viewport 1.5 in") << right << true << 1.5 << 1.5 << QRectF(246, 1.5, 1, 25.5);
    QTest::newRow("1.5x, bottom, viewport 1.5 in") << bottom << false << 1.5 << 1.5 << QRectF(1.5, 26, 246, 1);
    QTest::newRow("1.75x, right") << right << true << 1.75 << 0.0 << QRectF(285, 0, 1, 29.75);
    QTest::newRow("2x, right") << right << true << 2.0 << 0.0 << QRectF(326, 0, 2, 34);
    QTest::newRow("2x, bottom") << bottom << false << 2.0 << 0.0 << QRectF(0, 32, 328, 2);
    QTest::newRow("2x, right, viewport 2 in") << right << true << 2.0 << 2.0 << QRectF(328, 2, 2, 34);
}

void TestGridCellDelegate::gridLineSnapsToWholePixels()
{
    QFETCH(QRect, line);
    QFETCH(bool, vertical);
    QFETCH(qreal, scale);
    QFETCH(qreal, offset);
    QFETCH(QRectF, snapped);
    const QTransform toScreen = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(offset, offset);
    const QRectF onScreen
        = SnapGridLine(toScreen.mapRect(QRectF(line)), vertical ? Qt::Vertical : Qt::Horizontal, scale);
    QCOMPARE(onScreen, snapped);
}

QTEST_GUILESS_MAIN(TestGridCellDelegate)
#include "tst_gridcelldelegate.moc"
