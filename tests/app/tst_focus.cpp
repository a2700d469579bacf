// SPDX-License-Identifier: MIT
// How the focus is seen, from the pixels the windows show. On every control
// that takes the focus, the mark of the focus stands out at least 3:1 from
// the same pixels without the focus and from the pixels beside it, on a light
// face and on a dark one; the grid's current cell looks different when the
// grid has the focus; and a focus that a window gives back when it returns
// looks exactly as when Tab brought it there.

#include "fixtures/Contrast.h"
#include "fixtures/MessageBoxCatcher.h"
#include "fixtures/ProgramFixture.h"
#include "vcl/FocusStyle.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// The mark of the focus: the pixels that differ between the control shown
// with and without the focus.
struct FocusMark
{
    int pixels = 0;
    // Across each edge half way along it: how far in from the shot's edge
    // the mark starts, and how many pixels it is thick there. A frame drawn
    // a pixel off on one side shows as that side's distance.
    struct Band
    {
        int in = 0;
        int thickness = 0;
        bool operator==(const Band &other) const { return in == other.in && thickness == other.thickness; }
    };
    Band left, top, right, bottom;
    double againstUnfocused = 21; // the least contrast of a pixel with itself unfocused
    double againstBeside = 21; // the least with an unmarked pixel among its eight neighbours
};

// As QCOMPARE prints a band that differs.
char *toString(const FocusMark::Band &band)
{
    return QTest::toString(QStringLiteral("%1 in, %2 thick").arg(band.in).arg(band.thickness));
}

FocusMark measureMark(const QImage &focused, const QImage &unfocused)
{
    FocusMark mark;
    if (focused.size() != unfocused.size() || focused.isNull())
        return mark;
    const auto marked = [&](int x, int y) { return focused.pixel(x, y) != unfocused.pixel(x, y); };
    // From (x, y) a step of (dx, dy) at a time, until the first run of
    // marked pixels ends.
    const auto band = [&](int x, int y, int dx, int dy) {
        FocusMark::Band found;
        for (; focused.rect().contains(x, y); x += dx, y += dy) {
            if (marked(x, y))
                ++found.thickness;
            else if (found.thickness > 0)
                break;
            else
                ++found.in;
        }
        return found;
    };
    const int midX = focused.width() / 2, midY = focused.height() / 2;
    mark.left = band(0, midY, 1, 0);
    mark.right = band(focused.width() - 1, midY, -1, 0);
    mark.top = band(midX, 0, 0, 1);
    mark.bottom = band(midX, focused.height() - 1, 0, -1);
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (!marked(x, y))
                continue;
            ++mark.pixels;
            const QRgb pixel = focused.pixel(x, y);
            mark.againstUnfocused
                = std::min(mark.againstUnfocused, ContrastRatio(QColor(pixel), QColor(unfocused.pixel(x, y))));
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint beside(x + dx, y + dy);
                    if (focused.rect().contains(beside) && !marked(beside.x(), beside.y()))
                        mark.againstBeside
                            = std::min(mark.againstBeside, ContrastRatio(QColor(pixel), QColor(focused.pixel(beside))));
                }
            }
        }
    }
    return mark;
}

// A dark desktop theme: light text on dark grey faces, a darker field, a
// blue highlight.
QPalette darkFace()
{
    QPalette palette(QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

// The area in the window's coordinates, with three pixels around it, as the
// window shows it.
QImage shot(QWidget *window, const QRect &area)
{
    return window->grab(area.adjusted(-3, -3, 3, 3)).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage shot(QWidget *control)
{
    return shot(control->window(), QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size()));
}

// The grid's first cell, where its current cell is from the start.
QImage shotOfFirstCell()
{
    TStringGrid *grid = Form1->StringGrid1;
    const QRect cell = grid->visualRect(grid->model()->index(0, 0)).adjusted(0, 0, -1, -1);
    return shot(Form1, QRect(grid->viewport()->mapTo(Form1, cell.topLeft()), cell.size()));
}

bool giveFocus(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([control] { return control->hasFocus(); });
}

void pressTab(int times)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

} // namespace

class TestFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void focusMarkStandsOut_data();
    void focusMarkStandsOut();
    void finishGivenBackLooksAsByTab();
    void practiceGivenBackLooksAsByTab();
    void helpGivenBackLooksAsByTab();
    void litButtonCaptionStandsOut();

private:
    std::unique_ptr<ProgramInWordFolder> m_program;
};

void TestFocus::init()
{
    m_program = std::make_unique<ProgramInWordFolder>("go went gone\n", "mouse mice\n", "good better best\n");
    QVERIFY(m_program->start());
}

void TestFocus::cleanup()
{
    m_program.reset();
}

// Each control that takes the focus, on both faces. The mark is what differs
// between the control with the focus and with the focus on another control.
void TestFocus::focusMarkStandsOut_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("thickness");

    // Two pixels around a control, one inside the grid's cell.
    const QStringList controls {"search box", "Search", "Practice", "Help", "About", "Exit", "grid's current cell",
        "answer box", "OK", "Finish", "message box's OK"};
    for (const bool dark : {false, true}) {
        for (const QString &control : controls) {
            QTest::newRow(qPrintable(control + (dark ? ", dark face" : ", light face")))
                << control << dark << (control == "grid's current cell" ? 1 : 2);
        }
    }
}

void TestFocus::focusMarkStandsOut()
{
    QFETCH(QString, control);
    QFETCH(bool, dark);
    QFETCH(int, thickness);

    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    if (dark)
        QApplication::setPalette(darkFace());
    // The windows take a new palette from the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(Form1->Button1->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));

    QImage focused, unfocused;
    const auto take = [&](QWidget *target, QWidget *elsewhere, const std::function<QImage()> &take) {
        if (giveFocus(target))
            focused = take();
        if (giveFocus(elsewhere))
            unfocused = take();
    };
    const auto of = [](QWidget *target) { return [target] { return shot(target); }; };

    const QMap<QString, QWidget *> mainControls {{"search box", Form1->Edit1}, {"Search", Form1->Button1},
        {"Practice", Form1->Button2}, {"Help", Form1->Button4}, {"About", Form1->Button3}, {"Exit", Form1->Button5}};
    const QMap<QString, QWidget *> practiceControls {
        {"answer box", Form2->Edit1}, {"OK", Form2->Button1}, {"Finish", Form2->Button2}};
    if (mainControls.contains(control)) {
        QWidget *target = mainControls[control];
        QWidget *elsewhere = target == Form1->Edit1 ? static_cast<QWidget *>(Form1->Button1) : Form1->Edit1;
        take(target, elsewhere, of(target));
    } else if (control == "grid's current cell") {
        take(Form1->StringGrid1, Form1->Edit1, shotOfFirstCell);
    } else if (practiceControls.contains(control)) {
        QWidget *target = practiceControls[control];
        QWidget *elsewhere = target == Form2->Edit1 ? static_cast<QWidget *>(Form2->Button1) : Form2->Edit1;
        WhilePracticeIsOpen([&] { take(target, elsewhere, of(target)); });
    } else {
        // The box's one button has the focus as the box opens.
        QTimer::singleShot(0, Form1, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            if (QTest::qWaitFor([ok] { return ok->hasFocus(); }))
                focused = shot(ok);
            ok->clearFocus();
            unfocused = shot(ok);
            box->done(QMessageBox::Ok);
        });
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    }

    QVERIFY2(!focused.isNull() && !unfocused.isNull(), "the control did not take the focus");
    const FocusMark mark = measureMark(focused, unfocused);
    qInfo("%s: %d pixels, at least %.2f:1 against themselves unfocused and %.2f:1 against the pixels beside them",
        QTest::currentDataTag(), mark.pixels, mark.againstUnfocused, mark.againstBeside);
    QVERIFY2(mark.pixels > 0, "the focus shows nowhere");
    QVERIFY2(mark.againstUnfocused >= 3, qPrintable(QString::number(mark.againstUnfocused)));
    QVERIFY2(mark.againstBeside >= 3, qPrintable(QString::number(mark.againstBeside)));
    // A ring as thick on every side, and as far in.
    QCOMPARE(mark.left.thickness, thickness);
    QCOMPARE(mark.top, mark.left);
    QCOMPARE(mark.right, mark.left);
    QCOMPARE(mark.bottom, mark.left);
}

// Tabbed to Finish and pressed with Space, the practice window keeps Finish
// as its focus; opened again, it gives the focus back there.
void TestFocus::finishGivenBackLooksAsByTab()
{
    QImage byTab, givenBack;
    WhilePracticeIsOpen([&] {
        pressTab(2); // OK, Finish
        if (QTest::qWaitFor([] { return Form2->Button2->hasFocus(); }))
            byTab = shot(Form2->Button2);
        QTest::keyClick(Form2->Button2, Qt::Key_Space);
    });
    WhilePracticeIsOpen([&] {
        if (QTest::qWaitFor([] { return Form2->Button2->hasFocus(); }))
            givenBack = shot(Form2->Button2);
    });
    QVERIFY(!byTab.isNull());
    QVERIFY2(!givenBack.isNull(), "Finish did not get the focus back");
    QCOMPARE(givenBack, byTab);
}

// The main window gives the focus back to Practice when the practice window
// closes.
void TestFocus::practiceGivenBackLooksAsByTab()
{
    pressTab(2); // Search, Practice
    QVERIFY(QTest::qWaitFor([] { return Form1->Button2->hasFocus(); }));
    const QImage byTab = shot(Form1->Button2);
    QTimer::singleShot(0, Form1, [] {
        if (QTest::qWaitForWindowActive(Form2))
            Form2->Close();
    });
    QTest::keyClick(Form1->Button2, Qt::Key_Space);
    QVERIFY(QTest::qWaitFor([] { return Form1->Button2->hasFocus(); }));
    QCOMPARE(shot(Form1->Button2), byTab);
}

// And to Help when its box closes.
void TestFocus::helpGivenBackLooksAsByTab()
{
    pressTab(4); // Search, Practice, About, Help
    QVERIFY(QTest::qWaitFor([] { return Form1->Button4->hasFocus(); }));
    const QImage byTab = shot(Form1->Button4);
    MessageBoxCatcher catcher;
    QTest::keyClick(Form1->Button4, Qt::Key_Space);
    QCOMPARE(catcher.captions(), QStringList {"Help"});
    // As the window manager does when the box goes.
    Form1->activateWindow();
    QVERIFY(QTest::qWaitFor([] { return Form1->Button4->hasFocus(); }));
    QCOMPARE(shot(Form1->Button4), byTab);
}

// A button under the pointer, on the dark face, in Qt's Windows 11 style
// (Windows' own, with the focus style on top as the program sets it): the
// face is lit, and the caption stands 4.5:1 against it.
void TestFocus::litButtonCaptionStandsOut()
{
    if (!QStyleFactory::keys().contains(QStringLiteral("windows11"), Qt::CaseInsensitive))
        QSKIP("Qt's Windows 11 style is Windows' alone");
    const QString style = QApplication::style()->name();
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(style);
        DrawFocusClearly();
        QApplication::setPalette(light);
    });
    QApplication::setStyle(QStringLiteral("windows11"));
    DrawFocusClearly();
    QApplication::setPalette(darkFace());
    QCoreApplication::processEvents();

    QWidget *button = Form1->Button1;
    const auto grab = [button](bool underPointer) {
        button->setAttribute(Qt::WA_UnderMouse, underPointer);
        button->update();
        const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        button->setAttribute(Qt::WA_UnderMouse, false);
        return image;
    };
    const QImage lit = grab(true), unlit = grab(false);
    // The face above the caption, clear of the rounded corners.
    const QPoint onFace(lit.width() / 2, 4);
    const QColor face = lit.pixelColor(onFace);
    // Within the face, which leaves two pixels of the window around it.
    const QImage inside = lit.copy(lit.rect().adjusted(4, 0, -4, 0));
    const QColor caption = StrongestInk(inside, inside.height() / 2 - 4, inside.height() / 2 + 4, face);
    qInfo("lit face %s (unlit %s), caption %s: %.2f:1", qPrintable(face.name()),
        qPrintable(unlit.pixelColor(onFace).name()), qPrintable(caption.name()), ContrastRatio(caption, face));
    QVERIFY2(face != unlit.pixelColor(onFace), "a button under the pointer looks as any other");
    QVERIFY2(ContrastRatio(caption, face) >= 4.5, qPrintable(QString::number(ContrastRatio(caption, face))));
}

QTEST_MAIN(TestFocus)

#include "tst_focus.moc"
