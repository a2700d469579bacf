// SPDX-License-Identifier: MIT
// The canvas and the paint box, checked on the pixels they render.

#include "fixtures/Contrast.h"
#include "fixtures/PaintBoard.h"
#include "vcl/Srgb.h"

#include <QFontMetrics>
#include <QTest>

#include <cmath>

namespace {

// A box (X1, Y1, X2, Y2) as the canvas calls take it.
struct Box
{
    int x1, y1, x2, y2;
    bool contains(int x, int y) const { return x1 <= x && x < x2 && y1 <= y && y < y2; }
};

void setColours(TCanvas &canvas, TColor pen, TColor brush)
{
    canvas.Pen.Color = pen;
    canvas.Brush.Color = brush;
}

// What a shape drawn over the box with a black pen and a red brush renders.
QImage renderShape(const Box &box, void (TCanvas::*shape)(int, int, int, int))
{
    PaintBoard board;
    board.paint = [&box, shape](TCanvas &canvas) {
        setColours(canvas, clBlack, clRed);
        (canvas.*shape)(box.x1, box.y1, box.x2, box.y2);
    };
    return board.render();
}

// Quarter points of the circle in the box (10, 10, 110, 110), centred on (60, 60).
const QPoint kUpperRight(85, 35);
const QPoint kUpperLeft(35, 35);
const QPoint kLowerLeft(35, 85);
const QPoint kLowerRight(85, 85);
const Box kCircle {10, 10, 110, 110};

// A 20 x 20 square in the colour, outline and fill, at the top left of a
// 40 x 40 board of the button face.
QImage squareOnFace(const QColor &face, TColor color)
{
    PaintBoard board({40, 40}, face);
    board.paint = [color](TCanvas &canvas) {
        setColours(canvas, color, color);
        canvas.Rectangle(0, 0, 20, 20);
    };
    return board.render();
}

} // namespace

Q_DECLARE_METATYPE(Box)

class TestCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrastOracleGivesThePublishedFigures_data();
    void contrastOracleGivesThePublishedFigures();
    void linearChannelsFollowTheSrgbCurve();
    void colours_data();
    void colours();
    void fixedColoursOnADarkFace_data();
    void fixedColoursOnADarkFace();
    void emptyBoxShowsItsParentsButtonFace();

    void rectangleFillsItsBoxInsideTheOutline_data();
    void rectangleFillsItsBoxInsideTheOutline();
    void ellipseIsInscribedAndSymmetric_data();
    void ellipseIsInscribedAndSymmetric();

    void pieRunsCounterClockwiseFromFirstRadial_data();
    void pieRunsCounterClockwiseFromFirstRadial();
    void pieOutlinesArcAndRadials();
    void pieCoversTheRimOfTheSameEllipse();

    void textWidth_data();
    void textWidth();
    void textWidthFollowsTheBoxsFont();
    void textOutFillsItsCellWithTheBrush();

    void drawingOutsidePaintShowsOnceOverOnPaint();
    void drawingOutsidePaintKeepsTheFontOfTheCall();
    void drawingOutsidePaintRequestsARepaint();

    void sharpAtDevicePixelRatio2();
};

// The tests' contrast oracle (fixtures/Contrast.h) against figures the
// accessibility guidelines and their checkers publish, to two decimals.
void TestCanvas::contrastOracleGivesThePublishedFigures_data()
{
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");

    const QColor white(0xFF, 0xFF, 0xFF), black(0, 0, 0);
    QTest::newRow("black on white") << black << white << 21.0;
    QTest::newRow("white on black: the order does not matter") << white << black << 21.0;
    QTest::newRow("the same colour") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
    QTest::newRow("#777777 on white: just short of 4.5") << QColor(0x77, 0x77, 0x77) << white << 4.48;
    QTest::newRow("#767676 on white: just enough") << QColor(0x76, 0x76, 0x76) << white << 4.54;
    QTest::newRow("half green on white") << QColor(0, 0x80, 0) << white << 5.14;
    QTest::newRow("red on white") << QColor(0xFF, 0, 0) << white << 4.00;
    QTest::newRow("blue on white") << QColor(0, 0, 0xFF) << white << 8.59;
    QTest::newRow("yellow on black") << QColor(0xFF, 0xFF, 0) << black << 19.56;
}

void TestCanvas::contrastOracleGivesThePublishedFigures()
{
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    const double computed = ContrastRatio(foreground, background);
    QVERIFY2(std::abs(computed - ratio) < 0.006, qPrintable(QString::number(computed)));
}

// The compiler's table of the sRGB curve, against the C library's power.
void TestCanvas::linearChannelsFollowTheSrgbCurve()
{
    for (int value = 0; value < 256; ++value) {
        const double channel = value / 255.0;
        const double expected = channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        QVERIFY2(std::abs(kLinearChannel[value] - expected) <= 1e-12,
            qPrintable(QStringLiteral("%1: %2, not %3")
                           .arg(value)
                           .arg(kLinearChannel[value], 0, 'g', 17)
                           .arg(expected, 0, 'g', 17)));
    }
    QCOMPARE(kLinearChannel[0], 0.0);
    QCOMPARE(kLinearChannel[255], 1.0);
}

void TestCanvas::colours_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<uint>("color");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("red") << kLightFace << uint(clRed) << kRed;
    QTest::newRow("green") << kLightFace << uint(clGreen) << kGreen;
    QTest::newRow("blue in the high byte") << kLightFace << 0x00336699u << QColor(0x99, 0x66, 0x33);
    QTest::newRow("button face, light theme") << kLightFace << uint(clBtnFace) << kLightFace;
    QTest::newRow("button face, dark theme") << kDarkFace << uint(clBtnFace) << kDarkFace;
}

void TestCanvas::colours()
{
    QFETCH(QColor, face);
    QFETCH(uint, color);
    QFETCH(QColor, expected);

    const QImage image = squareOnFace(face, TColor(color));
    QCOMPARE(image.pixelColor(0, 0), expected);
    QCOMPARE(image.pixelColor(10, 10), expected);
    QCOMPARE(image.pixelColor(30, 30), face);
}

void TestCanvas::fixedColoursOnADarkFace_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<uint>("color");
    QTest::addColumn<bool>("keptExact");

    QTest::newRow("green on dark grey: lightened") << kDarkFace << uint(clGreen) << false;
    QTest::newRow("red on dark grey: lightened") << kDarkFace << uint(clRed) << false;
    QTest::newRow("black on dark grey: lightened") << kDarkFace << uint(clBlack) << false;
    QTest::newRow("dark blue on navy: lightened") << QColor(0x10, 0x18, 0x40) << 0x00800000u << false;
    QTest::newRow("white on dark grey: already legible") << kDarkFace << uint(clWhite) << true;
    QTest::newRow("red on black: already legible") << kBlack << uint(clRed) << true;
    QTest::newRow("green on a mid face: light, kept") << QColor(0x80, 0x80, 0x80) << uint(clGreen) << true;
}

void TestCanvas::fixedColoursOnADarkFace()
{
    QFETCH(QColor, face);
    QFETCH(uint, color);
    QFETCH(bool, keptExact);

    const QImage image = squareOnFace(face, TColor(color));
    const QColor designed(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    const QColor drawn = image.pixelColor(10, 10);
    QCOMPARE(image.pixelColor(0, 0), drawn);
    QCOMPARE(image.pixelColor(30, 30), face);
    if (keptExact) {
        QCOMPARE(drawn, designed);
        return;
    }
    QVERIFY2(ContrastRatio(drawn, face) >= 4.5, qPrintable(drawn.name()));
    QCOMPARE(drawn.hslHue(), designed.hslHue());
    QCOMPARE(drawn.hslSaturation(), designed.hslSaturation());
    // Lightened no more than needed: a step darker falls short.
    const QColor darker = QColor::fromHsl(drawn.hslHue(), drawn.hslSaturation(), drawn.lightness() - 2);
    QVERIFY2(ContrastRatio(darker, face) < 4.5, qPrintable(drawn.name()));
}

void TestCanvas::emptyBoxShowsItsParentsButtonFace()
{
    PaintBoard board({50, 30}, kDarkFace);
    QCOMPARE(ColoursOf(board.render()), QSet<QRgb>({kDarkFace.rgb()}));
}

void TestCanvas::rectangleFillsItsBoxInsideTheOutline_data()
{
    QTest::addColumn<Box>("box");

    QTest::newRow("ordinary") << Box {10, 20, 50, 41};
    QTest::newRow("at the origin") << Box {0, 0, 7, 5};
    QTest::newRow("to the far edges") << Box {100, 110, 120, 120};
    QTest::newRow("two pixels wide: outline only") << Box {10, 10, 12, 30};
    QTest::newRow("one pixel") << Box {10, 10, 11, 11};
    QTest::newRow("no width: nothing") << Box {10, 10, 10, 30};
    QTest::newRow("reversed: nothing") << Box {30, 10, 20, 20};
}

void TestCanvas::rectangleFillsItsBoxInsideTheOutline()
{
    QFETCH(Box, box);

    const QImage image = renderShape(box, &TCanvas::Rectangle);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool edge = x == box.x1 || x == box.x2 - 1 || y == box.y1 || y == box.y2 - 1;
            const QColor expected = !box.contains(x, y) ? kLightFace : edge ? kBlack : kRed;
            if (image.pixelColor(x, y) != expected)
                QFAIL(qPrintable(PixelName({x, y}) + " is " + image.pixelColor(x, y).name()));
        }
    }
}

void TestCanvas::ellipseIsInscribedAndSymmetric_data()
{
    QTest::addColumn<Box>("box");

    QTest::newRow("circle") << Box {10, 10, 106, 106};
    QTest::newRow("wide") << Box {0, 30, 120, 70};
    QTest::newRow("tall") << Box {40, 0, 70, 120};
    QTest::newRow("odd sizes") << Box {11, 7, 50, 30};
}

void TestCanvas::ellipseIsInscribedAndSymmetric()
{
    QFETCH(Box, box);

    const QImage image = renderShape(box, &TCanvas::Ellipse);

    QCOMPARE(InkBounds(image, kLightFace), QRect(QPoint(box.x1, box.y1), QPoint(box.x2 - 1, box.y2 - 1)));
    QCOMPARE(ColoursOf(image), QSet<QRgb>({kLightFace.rgb(), kBlack.rgb(), kRed.rgb()}));
    const int midX = (box.x1 + box.x2) / 2, midY = (box.y1 + box.y2) / 2;
    QCOMPARE(image.pixelColor(midX, midY), kRed);
    QCOMPARE(image.pixelColor(box.x1, midY), kBlack);
    QCOMPARE(image.pixelColor(midX, box.y1), kBlack);
    QCOMPARE(image.pixelColor(box.x1 + 1, midY), kRed);
    QCOMPARE(image.pixelColor(box.x1, box.y1), kLightFace);
    QCOMPARE(image.pixelColor(box.x2 - 1, box.y2 - 1), kLightFace);
    // Mirrored about both of the box's middle lines, pixel for pixel.
    for (int y = box.y1; y < box.y2; ++y) {
        for (int x = box.x1; x < box.x2; ++x) {
            QCOMPARE(image.pixel(x, y), image.pixel(box.x1 + box.x2 - 1 - x, y));
            QCOMPARE(image.pixel(x, y), image.pixel(x, box.y1 + box.y2 - 1 - y));
        }
    }
}

void TestCanvas::pieRunsCounterClockwiseFromFirstRadial_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");

    const QPoint twelve(60, 0), three(200, 60), six(60, 200), nine(0, 60);
    QTest::newRow("12 to 3 o'clock: three quarters")
        << kCircle << twelve << three << QList {kUpperLeft, kLowerLeft, kLowerRight} << QList {kUpperRight};
    QTest::newRow("3 to 12 o'clock: one quarter")
        << kCircle << three << twelve << QList {kUpperRight} << QList {kUpperLeft, kLowerLeft, kLowerRight};
    QTest::newRow("12 to 6 o'clock: left half")
        << kCircle << twelve << six << QList {kUpperLeft, kLowerLeft} << QList {kUpperRight, kLowerRight};
    QTest::newRow("6 to 12 o'clock: right half")
        << kCircle << six << twelve << QList {kUpperRight, kLowerRight} << QList {kUpperLeft, kLowerLeft};
    QTest::newRow("9 to 3 o'clock: lower half")
        << kCircle << nine << three << QList {kLowerLeft, kLowerRight} << QList {kUpperLeft, kUpperRight};
    QTest::newRow("points near and far give directions only")
        << kCircle << QPoint(60, 59) << QPoint(1000, 60) << QList {kUpperLeft, kLowerLeft, kLowerRight}
        << QList {kUpperRight};
    QTest::newRow("same direction: whole ellipse")
        << kCircle << twelve << QPoint(60, 30) << QList {kUpperLeft, kLowerLeft, kLowerRight, kUpperRight}
        << QList<QPoint> {};
    // On a wide ellipse, the radial through (150, 0) runs at 45 degrees; an
    // angle taken as the ellipse's parameter would start the wedge near 17.
    QTest::newRow("radials through the points on a wide ellipse")
        << Box {0, 20, 200, 80} << QPoint(150, 0) << QPoint(100, 0) << QList {QPoint(112, 28)}
        << QList {QPoint(121, 37), QPoint(80, 35), QPoint(120, 65)};
}

void TestCanvas::pieRunsCounterClockwiseFromFirstRadial()
{
    QFETCH(Box, box);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);

    PaintBoard board({200, 120});
    board.paint = [&](TCanvas &canvas) {
        setColours(canvas, clRed, clRed);
        canvas.Pie(box.x1, box.y1, box.x2, box.y2, first.x(), first.y(), second.x(), second.y());
    };
    const QImage image = board.render();
    for (const QPoint &point : inside)
        QVERIFY2(image.pixelColor(point) == kRed, qPrintable(PixelName(point)));
    for (const QPoint &point : outside)
        QVERIFY2(image.pixelColor(point) == kLightFace, qPrintable(PixelName(point)));
}

void TestCanvas::pieOutlinesArcAndRadials()
{
    PaintBoard board;
    board.paint = [](TCanvas &canvas) {
        setColours(canvas, clBlack, clWhite);
        canvas.Pie(10, 10, 110, 110, 60, 0, 200, 60); // 12 o'clock round to 3
    };
    const QImage image = board.render();
    const auto penIn = [&image](QRect area) {
        return CountPixels(image, area, [](const QColor &pixel) { return pixel == kBlack; }) > 0;
    };

    QVERIFY(penIn(QRect(55, 30, 10, 1))); // the radial up to 12 o'clock
    QVERIFY(penIn(QRect(90, 55, 1, 10))); // the radial out to 3 o'clock
    QCOMPARE(image.pixelColor(10, 60), kBlack); // the arc at 9 o'clock
    QCOMPARE(image.pixelColor(60, 109), kBlack); // and at 6
    QCOMPARE(image.pixelColor(kLowerLeft), kWhite);
    QCOMPARE(image.pixelColor(kUpperRight), kLightFace);
}

void TestCanvas::pieCoversTheRimOfTheSameEllipse()
{
    PaintBoard board;
    board.paint = [](TCanvas &canvas) {
        setColours(canvas, clGreen, clGreen);
        canvas.Ellipse(10, 10, 110, 110);
        setColours(canvas, clRed, clRed);
        canvas.Pie(10, 10, 110, 110, 0, 60, 60, 0); // 9 o'clock round through 6 and 3 to 12
    };
    const QImage image = board.render();
    // Away from the radials, no green of the disc's rim peeks past the wedge.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if (x > 65 || y > 65)
                QVERIFY2(image.pixelColor(x, y) != kGreen, qPrintable(PixelName({x, y})));
    QCOMPARE(image.pixelColor(kUpperLeft), kGreen);
}

void TestCanvas::textWidth_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty") << QByteArray("") << QString();
    QTest::newRow("plain") << QByteArray("Right") << QStringLiteral("Right");
    QTest::newRow("trailing spaces count") << QByteArray("Right   ") << QStringLiteral("Right   ");
    QTest::newRow("UTF-8 is decoded") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9");
}

void TestCanvas::textWidth()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);

    PaintBoard board;
    board.setFontPixels(20);
    QCOMPARE(board.box->Canvas->TextWidth(QString::fromUtf8(text)),
        QFontMetrics(board.box->font()).horizontalAdvance(shown));
}

void TestCanvas::textWidthFollowsTheBoxsFont()
{
    PaintBoard board;
    TCanvas *canvas = board.box->Canvas;
    const int small = canvas->TextWidth("Right");
    board.setFontPixels(26);
    QCOMPARE(canvas->TextWidth("Right"), QFontMetrics(board.box->font()).horizontalAdvance(QStringLiteral("Right")));
    QVERIFY(canvas->TextWidth("Right") > small);
    QVERIFY(canvas->TextWidth("Right   ") > canvas->TextWidth("Right"));
}

void TestCanvas::textOutFillsItsCellWithTheBrush()
{
    PaintBoard board;
    board.setFontPixels(20);
    const QColor blue(0, 0, 255);
    board.paint = [](TCanvas &canvas) {
        canvas.Brush.Color = clRed;
        canvas.Font.Color = TColor(0xFF0000);
        canvas.TextOut(20, 30, "Hill");
    };
    const QImage image = board.render();
    const int width = board.box->Canvas->TextWidth("Hill");
    const int height = QFontMetrics(board.box->font()).height();
    const QRect cell(20, 30, width, height);

    QCOMPARE(InkBounds(image, kLightFace), cell);
    QCOMPARE(image.pixelColor(cell.topLeft()), kRed);
    QCOMPARE(image.pixelColor(cell.bottomRight()), kRed);
    QVERIFY(CountPixels(image, cell, [&blue](const QColor &pixel) { return pixel == blue; }) > 10);
}

void TestCanvas::drawingOutsidePaintShowsOnceOverOnPaint()
{
    PaintBoard board;
    board.paint = [](TCanvas &canvas) {
        setColours(canvas, clGreen, clGreen);
        canvas.Rectangle(0, 0, 120, 120);
    };
    TCanvas *canvas = board.box->Canvas;
    setColours(*canvas, clRed, clRed);
    canvas->Rectangle(10, 10, 40, 40);
    setColours(*canvas, clBlack, clBlack); // overlapping, drawn later
    canvas->Rectangle(30, 30, 50, 50);
    setColours(*canvas, clWhite, clWhite); // changed after the calls: not used

    const QImage first = board.render();
    QCOMPARE(first.pixelColor(20, 20), kRed);
    QCOMPARE(first.pixelColor(35, 35), kBlack);
    QCOMPARE(first.pixelColor(80, 80), kGreen);

    const QImage second = board.render();
    QCOMPARE(ColoursOf(second), QSet<QRgb>({kGreen.rgb()}));
}

void TestCanvas::drawingOutsidePaintKeepsTheFontOfTheCall()
{
    PaintBoard board;
    TCanvas *canvas = board.box->Canvas;
    canvas->Brush.Color = clRed;
    canvas->TextOut(0, 0, "Hill");
    const QSize cell(canvas->TextWidth("Hill"), QFontMetrics(board.box->font()).height());
    board.setFontPixels(30);

    QCOMPARE(InkBounds(board.render(), kLightFace), QRect(QPoint(0, 0), cell));
}

void TestCanvas::drawingOutsidePaintRequestsARepaint()
{
    PaintBoard board;
    int paints = 0;
    board.paint = [&paints](TCanvas &) { ++paints; };
    board.panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board.panel));
    QTRY_VERIFY(paints > 0);
    const int before = paints;

    TCanvas *canvas = board.box->Canvas;
    setColours(*canvas, clRed, clRed);
    canvas->Rectangle(10, 10, 40, 40);
    QTRY_VERIFY(paints > before);
    // That paint drew the overlay and used it up.
    QCOMPARE(board.render().pixelColor(20, 20), kLightFace);
}

void TestCanvas::sharpAtDevicePixelRatio2()
{
    PaintBoard board;
    board.paint = [](TCanvas &canvas) {
        setColours(canvas, clBlack, clWhite);
        canvas.Rectangle(10, 10, 30, 30);
        setColours(canvas, clBlack, clRed);
        canvas.Ellipse(40, 10, 100, 70);
    };
    const QImage image = board.render(2);

    QCOMPARE(ColoursOf(image), QSet<QRgb>({kLightFace.rgb(), kBlack.rgb(), kWhite.rgb(), kRed.rgb()}));
    // Each logical pixel is two device pixels across and down.
    const auto device = [&image](int x, int y) { return image.pixelColor(x, y); };
    QCOMPARE(device(19, 20), kLightFace);
    QCOMPARE(device(20, 20), kBlack);
    QCOMPARE(device(21, 21), kBlack);
    QCOMPARE(device(22, 22), kWhite);
    QCOMPARE(device(59, 59), kBlack);
    QCOMPARE(device(60, 60), kLightFace);
    // The ellipse's leftmost pixels, on its middle rows 79 and 80.
    for (int y : {79, 80}) {
        QCOMPARE(device(79, y), kLightFace);
        QCOMPARE(device(80, y), kBlack);
        QCOMPARE(device(81, y), kBlack);
        QCOMPARE(device(82, y), kRed);
        QCOMPARE(device(199, y), kBlack);
        QCOMPARE(device(200, y), kLightFace);
    }
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
