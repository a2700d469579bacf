// SPDX-License-Identifier: MIT
// The practice window's result panel: the score disc and the feedback text,
// checked on the pixels a real paint box renders.

#include "app/ResultPanel.h"
#include "fixtures/Contrast.h"
#include "fixtures/PaintBoard.h"
#include "fixtures/ProgramState.h"
#include "fixtures/WordFixtures.h"
#include "practice/Practice.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// The practice window's result area: a 135 x 125 paint box on a panel of the
// given button face, whose OnPaint draws the score chart, as the window has it.
struct ResultArea : PaintBoard
{
    explicit ResultArea(const QColor &face = kLightFace)
        : PaintBoard({135, 125}, face)
    {
        paint = [](TCanvas &canvas) { DrawScoreChart(&canvas); };
    }
};

void setScore(int correct, int answers)
{
    PracticeState.correctCount = correct;
    PracticeState.answerCount = answers;
}

// The pixel at the angle (clockwise from 12 o'clock) and distance from the
// disc's centre.
QPoint onDisc(double degrees, double radius = 30)
{
    const double angle = degrees * std::numbers::pi / 180;
    return QPoint(int(std::floor(67 + radius * std::sin(angle))), int(std::floor(53 - radius * std::cos(angle))));
}

bool insideDisc(int x, int y, double radius)
{
    return std::hypot(x + 0.5 - 67, y + 0.5 - 53) < radius;
}

// Pixels of exactly the colour in the rows.
int inkIn(const QImage &image, int top, int bottom, const QColor &color)
{
    const QRect rows(0, top, image.width(), bottom - top + 1);
    return CountPixels(image, rows, [&color](const QColor &pixel) { return pixel == color; });
}

// Pixels in the rows that are not the button face.
int marksIn(const QImage &image, int top, int bottom, const QColor &face = kLightFace)
{
    const QRect rows(0, top, image.width(), bottom - top + 1);
    return CountPixels(image, rows, [&face](const QColor &pixel) { return pixel != face; });
}

// The middle of the columns that have marks in the rows (text is smoothed, so
// its edges are blends rather than its colour).
double marksCentre(const QImage &image, int top, int bottom)
{
    const QRect marks = InkBounds(image.copy(0, top, image.width(), bottom - top + 1), kLightFace);
    return (marks.left() + marks.right() + 1) / 2.0;
}

} // namespace

class TestResultPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void scoreWedgeEnd_data();
    void scoreWedgeEnd();

    void noChartBeforeTheFirstAnswer();
    void scoreChartShares_data();
    void scoreChartShares();
    void allCorrectIsAGreenDisc();
    void noneCorrectIsRedButAtMostASliverAt12();
    void scoreChartAtDevicePixelRatio2();

    void feedbackTextInItsColour_data();
    void feedbackTextInItsColour();
    void feedbackTextCentring_data();
    void feedbackTextCentring();
    void feedbackClearsTheOldChart();
    void tooWidePairShowsOneSpelling_data();
    void tooWidePairShowsOneSpelling();
    void coloursOnADarkFace_data();
    void coloursOnADarkFace();
    void answerShowsTextAndPieUntilTheNextRepaint();
};

void TestResultPanel::init()
{
    ResetProgramState();
}

void TestResultPanel::scoreWedgeEnd_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QPoint>("end");

    QTest::newRow("0 of 1") << 0 << 1 << QPoint(67, 5);
    QTest::newRow("0 of 7") << 0 << 7 << QPoint(67, 5);
    QTest::newRow("1 of 4: just past a quarter turn") << 1 << 4 << QPoint(114, 53);
    QTest::newRow("1 of 2") << 1 << 2 << QPoint(66, 100);
    QTest::newRow("2 of 4") << 2 << 4 << QPoint(66, 100);
    QTest::newRow("1 of 3") << 1 << 3 << QPoint(108, 77);
    QTest::newRow("2 of 3") << 2 << 3 << QPoint(25, 76);
    QTest::newRow("3 of 4") << 3 << 4 << QPoint(19, 52);
}

void TestResultPanel::scoreWedgeEnd()
{
    QFETCH(int, correct);
    QFETCH(int, answers);
    QFETCH(QPoint, end);
    QCOMPARE(ScoreWedgeEnd(correct, answers), end);
}

void TestResultPanel::noChartBeforeTheFirstAnswer()
{
    ResultArea area;
    const QImage image = area.render();
    QCOMPARE(marksIn(image, 0, image.height() - 1), 0);
}

void TestResultPanel::scoreChartShares_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("answers");
    // Angles clockwise from 12 o'clock, 30 pixels out from the centre.
    QTest::addColumn<QList<double>>("green");
    QTest::addColumn<QList<double>>("red");

    QTest::newRow("1 of 4") << 1 << 4 << QList<double> {45} << QList<double> {135, 225, 315};
    QTest::newRow("1 of 2") << 1 << 2 << QList<double> {30, 90, 150} << QList<double> {210, 270, 330};
    QTest::newRow("2 of 4") << 2 << 4 << QList<double> {30, 90, 150} << QList<double> {210, 270, 330};
    QTest::newRow("1 of 3") << 1 << 3 << QList<double> {20, 60, 100} << QList<double> {140, 180, 270, 340};
    QTest::newRow("2 of 3") << 2 << 3 << QList<double> {20, 120, 220} << QList<double> {260, 300, 340};
    QTest::newRow("3 of 4") << 3 << 4 << QList<double> {45, 135, 225} << QList<double> {300, 330};
}

void TestResultPanel::scoreChartShares()
{
    QFETCH(int, correct);
    QFETCH(int, answers);
    QFETCH(QList<double>, green);
    QFETCH(QList<double>, red);

    setScore(correct, answers);
    ResultArea area;
    const QImage image = area.render();
    for (double degrees : green)
        QVERIFY2(image.pixelColor(onDisc(degrees)) == kGreen, qPrintable(PixelName(onDisc(degrees))));
    for (double degrees : red)
        QVERIFY2(image.pixelColor(onDisc(degrees)) == kRed, qPrintable(PixelName(onDisc(degrees))));
    // Nothing beyond the disc.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!insideDisc(x, y, 49))
                QVERIFY2(image.pixelColor(x, y) == kLightFace, qPrintable(PixelName({x, y})));
}

void TestResultPanel::allCorrectIsAGreenDisc()
{
    setScore(3, 3);
    ResultArea area;
    const QImage image = area.render();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            QVERIFY2(pixel != kRed, qPrintable(PixelName({x, y})));
            if (insideDisc(x, y, 47))
                QVERIFY2(pixel == kGreen, qPrintable(PixelName({x, y})));
        }
    }
}

void TestResultPanel::noneCorrectIsRedButAtMostASliverAt12()
{
    setScore(0, 2);
    ResultArea area;
    const QImage image = area.render();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!insideDisc(x, y, 47) || image.pixelColor(x, y) == kRed)
                continue;
            QVERIFY2(image.pixelColor(x, y) == kGreen, qPrintable(PixelName({x, y})));
            QVERIFY2(x >= 64 && x <= 67 && y < 53, qPrintable(PixelName({x, y})));
        }
    }
}

void TestResultPanel::scoreChartAtDevicePixelRatio2()
{
    setScore(1, 2);
    ResultArea area;
    const QImage image = area.render(2);

    QCOMPARE(image.size(), QSize(270, 250));
    QCOMPARE(ColoursOf(image), QSet<QRgb>({kLightFace.rgb(), kGreen.rgb(), kRed.rgb()}));
    // The disc spans columns 19 to 114, two device pixels each: red on the
    // left, green on the right, on the device rows of its middle.
    for (int y : {105, 106}) {
        QCOMPARE(image.pixelColor(37, y), kLightFace);
        QCOMPARE(image.pixelColor(38, y), kRed);
        QCOMPARE(image.pixelColor(39, y), kRed);
        QCOMPARE(image.pixelColor(228, y), kGreen);
        QCOMPARE(image.pixelColor(229, y), kGreen);
        QCOMPARE(image.pixelColor(230, y), kLightFace);
    }
}

void TestResultPanel::feedbackTextInItsColour_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("color");
    QTest::addColumn<QColor>("shown");

    QTest::newRow("right, green") << QByteArray("Right!") << uint(clGreen) << kGreen;
    QTest::newRow("wrong, red") << QByteArray("Wrong: went, gone") << uint(clRed) << kRed;
}

void TestResultPanel::feedbackTextInItsColour()
{
    QFETCH(QByteArray, text);
    QFETCH(uint, color);
    QFETCH(QColor, shown);

    ResultArea area;
    DrawFeedback(area.box->Canvas, QString::fromUtf8(text), TColor(color));
    const QImage image = area.render();
    // Smoothing blends most pixels of a short word into the face, the more
    // so with Windows' lighter font hinting; its fully inked ones show the
    // colour itself.
    QVERIFY(marksIn(image, 107, 120) > 10);
    QVERIFY(inkIn(image, 107, 120, shown) > 0);
    QCOMPARE(marksIn(image, 0, 106), 0);
}

void TestResultPanel::feedbackTextCentring_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");

    QTest::newRow("centred on column 67") << QByteArray("Right!") << 65.0 << 69.0;
    QTest::newRow("longer, centred too") << QByteArray("Wrong: went, gone") << 65.0 << 69.0;
    // The trailing spaces count in the width, so the letters sit left.
    QTest::newRow("trailing spaces") << QByteArray("went, gone     ") << 0.0 << 64.0;
}

void TestResultPanel::feedbackTextCentring()
{
    QFETCH(QByteArray, text);
    QFETCH(double, lowest);
    QFETCH(double, highest);

    ResultArea area;
    DrawFeedback(area.box->Canvas, QString::fromUtf8(text), clRed);
    const QImage image = area.render();
    QVERIFY(marksIn(image, 107, 124) > 0);
    const double centre = marksCentre(image, 107, 124);
    QVERIFY2(centre >= lowest && centre <= highest, qPrintable(QString::number(centre)));
}

// Two accepted spellings that the panel cannot hold side by side: it shows
// the one typed when it was right, the first otherwise; a pair that fits,
// and a lone form however long, are shown as the practice built them.
void TestResultPanel::tooWidePairShowsOneSpelling_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("pair that fits") << QByteArray("went/gone") << QByteArray("gone") << QByteArray("went, gone     ");
    QTest::newRow("too wide, first typed")
        << QByteArray("memoranda/memorandums") << QByteArray("memoranda") << QByteArray("memoranda");
    QTest::newRow("too wide, second typed")
        << QByteArray("memoranda/memorandums") << QByteArray("memorandums") << QByteArray("memorandums");
    QTest::newRow("too wide, wrong") << QByteArray("memoranda/memorandums") << QByteArray("memorandum")
                                     << QByteArray("memoranda");
    QTest::newRow("too wide, second typed in capitals")
        << QByteArray("memoranda/memorandums") << QByteArray("Memorandums") << QByteArray("memoranda");
    QTest::newRow("one form, too wide") << QByteArray("pneumonoultramicroscopicsilicovolcanoconiosis")
                                        << QByteArray("x")
                                        << QByteArray("pneumonoultramicroscopicsilicovolcanoconiosis");
}

void TestResultPanel::tooWidePairShowsOneSpelling()
{
    QFETCH(QByteArray, form);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, shown);

    FillWordTable({{{"x", form.toStdString(), ""}, Noun}});
    PracticeState.currentWord = 0;
    PracticeState.askedForm = 1;
    const AnswerResult result = CheckAnswer(answer.toStdString());
    ResultArea area;
    QCOMPARE(FeedbackToShow(area.box->Canvas, result, answer.toStdString()), QString::fromUtf8(shown));
}

void TestResultPanel::feedbackClearsTheOldChart()
{
    ResultArea area;
    TCanvas *canvas = area.box->Canvas;
    // What an earlier answer left on the canvas.
    canvas->Brush.Color = clRed;
    canvas->Pen.Color = clRed;
    canvas->Rectangle(0, 0, 135, 125);
    DrawFeedback(canvas, "Right!", clGreen);
    const QImage image = area.render();

    QCOMPARE(image.pixelColor(1, 1), kRed);
    QCOMPARE(image.pixelColor(133, 123), kRed);
    for (int y = 2; y < 107; ++y)
        for (int x = 2; x < 133; ++x)
            QVERIFY2(image.pixelColor(x, y) == kLightFace, qPrintable(PixelName({x, y})));
}

void TestResultPanel::coloursOnADarkFace_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<QColor>("designed");
    // Clockwise from 12 o'clock: where the colour's share of a 1-of-2 pie is.
    QTest::addColumn<double>("angle");

    QTest::newRow("right, green") << uint(clGreen) << kGreen << 90.0;
    QTest::newRow("wrong, red") << uint(clRed) << kRed << 270.0;
}

// On the light face the colours are exactly as designed (the tests above);
// on a dark face text and pie keep the hue and stand out at least 4.5:1.
void TestResultPanel::coloursOnADarkFace()
{
    QFETCH(uint, color);
    QFETCH(QColor, designed);
    QFETCH(double, angle);

    ResultArea area(kDarkFace);
    setScore(1, 2);
    DrawFeedback(area.box->Canvas, "Wrong: went, gone", TColor(color));
    DrawScoreChart(area.box->Canvas);
    const QImage image = area.render();

    const QColor text = StrongestInk(image, 107, 120, kDarkFace);
    const QColor pie = image.pixelColor(onDisc(angle));
    for (const QColor &drawn : {text, pie}) {
        QVERIFY2(ContrastRatio(drawn, kDarkFace) >= 4.5, qPrintable(drawn.name()));
        QCOMPARE(drawn.hslHue(), designed.hslHue());
    }
    QVERIFY(inkIn(image, 107, 120, text) > 10);
    QCOMPARE(image.pixelColor(1, 1), kDarkFace);
    QCOMPARE(marksIn(image, 102, 106, kDarkFace), 0);
}

void TestResultPanel::answerShowsTextAndPieUntilTheNextRepaint()
{
    ResultArea area;
    setScore(1, 2);
    // What the practice window does after each answer, outside any paint.
    DrawFeedback(area.box->Canvas, "Wrong: went, gone", clRed);
    DrawScoreChart(area.box->Canvas);

    const QImage answered = area.render();
    QVERIFY(inkIn(answered, 107, 120, kRed) > 10);
    QCOMPARE(answered.pixelColor(onDisc(90)), kGreen);
    QCOMPARE(answered.pixelColor(onDisc(270)), kRed);

    const QImage repainted = area.render();
    QCOMPARE(marksIn(repainted, 102, 124), 0);
    QCOMPARE(repainted.pixelColor(onDisc(90)), kGreen);
    QCOMPARE(repainted.pixelColor(onDisc(270)), kRed);
}

QTEST_MAIN(TestResultPanel)
#include "tst_resultpanel.moc"
