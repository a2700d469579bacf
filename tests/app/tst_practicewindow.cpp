// SPDX-License-Identifier: MIT
// The practice window, opened from the real main window and driven as a user
// would: questions, answers by Enter and OK, the result panel, Finish.

#include "fixtures/ProgramFixture.h"
#include "practice/Practice.h"
#include "tests/support/Activation.h"
#include "tests/support/PaintBoard.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <vector>

namespace {

struct PanelPixels
{
    int green = 0;
    int red = 0;
    int textGreen = 0; // below the disc, where the feedback text stands
    int textRed = 0;
};

// The panel as it shows now, counted above the disc's bottom and below it.
PanelPixels panelPixels()
{
    const QImage image = Form2->PaintBox1->grab().toImage();
    const QRect disc(0, 0, image.width(), 102);
    const QRect text(0, 102, image.width(), image.height() - 102);
    return {CountPixels(image, disc, IsGreenish), CountPixels(image, disc, IsReddish),
        CountPixels(image, text, IsGreenish), CountPixels(image, text, IsReddish)};
}

// Records every window but the practice window that is shown while the
// practice window is open: a message box opened inside its modal loop would
// run a second loop inside it, which the browser's build (asyncify) cannot
// run: the box would be drawn and never take input.
class WindowsShownInThePractice : public QObject
{
public:
    WindowsShownInThePractice() { qApp->installEventFilter(this); }
    ~WindowsShownInThePractice() override { qApp->removeEventFilter(this); }
    std::vector<QString> shown;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && widget != Form2 && Form2->isVisible())
                shown.push_back(QString::fromLatin1(widget->metaObject()->className()) + " " + widget->windowTitle());
        }
        return false;
    }
};

} // namespace

class TestPracticeWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void layoutAsDesigned();
    void firstOpening();
    void enterAndOkAnswerAlike();
    void emptyAnswerIsWrong();
    void repaintShowsTheChartAlone();
    void finishAndTheCloseButtonCloseAlike_data();
    void finishAndTheCloseButtonCloseAlike();
    void secondOpeningRestartsTheScore();
    void showingTheOpenPracticeAgainOnlyBringsItToTheFront();
    void switchingProgramsKeepsThePractice();
    void closingRightAfterAnAnswerLeavesNothingBehind();
    void aDialogOfTheMainWindow();
    void minimisedAndRestoredWithTheMainWindow_data();
    void minimisedAndRestoredWithTheMainWindow();
    void blockedButtonsIgnoreAccessibleActions();
    void bothWindowsInsideTheScreen();
    void placedFromTheMainWindowWhereAsked();
    void noWindowOpensInsideThePractice();

private:
    std::unique_ptr<ProgramInWordFolder> m_program;
};

void TestPracticeWindow::init()
{
    // One verb whose two asked forms are the same, so "went" is always right.
    m_program = std::make_unique<ProgramInWordFolder>("go went went\n", "", "");
    QVERIFY(m_program->start());
}

void TestPracticeWindow::cleanup()
{
    m_program.reset();
}

void TestPracticeWindow::layoutAsDesigned()
{
    WhilePracticeIsOpen([] {
        QCOMPARE(Form2->windowTitle(), QString("Practice"));
        QCOMPARE(Form2->size(), QSize(366, 149));
        QVERIFY(!(Form2->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Form2->PaintBox1->size(), QSize(135, 125));
        QCOMPARE(Form2->PaintBox1->mapTo(Form2, QPoint(0, 0)), QPoint(218, 10));
        QCOMPARE(Form2->StaticText1->font().pixelSize(), 13);
        QCOMPARE(Form2->Edit1->font().pixelSize(), 11);
        QCOMPARE(QApplication::activeModalWidget(), Form2);
        // Tab runs answer box, OK, Finish.
        for (QWidget *next : {static_cast<QWidget *>(Form2->Button1), static_cast<QWidget *>(Form2->Button2),
                 static_cast<QWidget *>(Form2->Edit1)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    });
}

void TestPracticeWindow::firstOpening()
{
    WhilePracticeIsOpen([] {
        const QString question = Form2->StaticText1->text();
        QVERIFY2(question == "Past Tense of\ngo" || question == "Past Participle of\ngo", qPrintable(question));
        QVERIFY(Form2->Edit1->text().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), Form2->Edit1);
        const PanelPixels pixels = panelPixels();
        QCOMPARE(pixels.green + pixels.red + pixels.textGreen + pixels.textRed, 0);
    });
    QVERIFY(Form2->isHidden());
}

void TestPracticeWindow::enterAndOkAnswerAlike()
{
    WhilePracticeIsOpen([] {
        AnswerPractice("went", true);
        QCOMPARE(PracticeState.answerCount, 1);
        QCOMPARE(PracticeState.correctCount, 1);
        QCOMPARE(Form2->Edit1->text(), QString()); // and no line break in it
        QVERIFY(Form2->StaticText1->text().endsWith("\ngo"));
        PanelPixels pixels = panelPixels();
        QVERIFY(pixels.green > 5000 && pixels.red == 0);
        QVERIFY(pixels.textGreen > 0 && pixels.textRed == 0);

        QCOMPARE(AccessibleText(Form2->PaintBox1, QAccessible::Description), QString("Right: went. 1 of 1 correct."));

        AnswerPractice("gone", false); // wrong, by a mouse click on OK
        QCOMPARE(AccessibleText(Form2->PaintBox1, QAccessible::Description), QString("Wrong: went. 1 of 2 correct."));
        QCOMPARE(PracticeState.answerCount, 2);
        QCOMPARE(PracticeState.correctCount, 1);
        QCOMPARE(Form2->Edit1->text(), QString());
        QCOMPARE(QApplication::focusWidget(), Form2->Edit1);
        pixels = panelPixels();
        QVERIFY(pixels.green > 2000 && pixels.red > 2000);
        QVERIFY(pixels.textRed > 0 && pixels.textGreen == 0);
    });
}

void TestPracticeWindow::emptyAnswerIsWrong()
{
    WhilePracticeIsOpen([] {
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        QCOMPARE(PracticeState.answerCount, 1);
        QCOMPARE(PracticeState.correctCount, 0);
        const PanelPixels pixels = panelPixels();
        QVERIFY(pixels.red > 5000 && pixels.textRed > 0); // "went" in red, the pie red
    });
}

void TestPracticeWindow::repaintShowsTheChartAlone()
{
    WhilePracticeIsOpen([] {
        AnswerPractice("went", true);
        QVERIFY(panelPixels().textGreen > 0); // the answer's own drawing
        const PanelPixels repainted = panelPixels(); // any later paint
        QVERIFY(repainted.green > 5000);
        QCOMPARE(repainted.textGreen, 0);
    });
}

void TestPracticeWindow::finishAndTheCloseButtonCloseAlike_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Finish") << "click";
    QTest::newRow("Enter on Finish") << "enter";
    QTest::newRow("title bar's close button") << "close";
}

void TestPracticeWindow::finishAndTheCloseButtonCloseAlike()
{
    QFETCH(QString, how);
    bool closedAtOnce = false;
    WhilePracticeIsOpen([&] {
        AnswerPractice("went", true);
        if (how == "click") {
            QTest::mouseClick(Form2->Button2, Qt::LeftButton);
        } else if (how == "enter") {
            Form2->Button2->setFocus();
            QTest::keyClick(Form2->Button2, Qt::Key_Return);
        } else {
            Form2->close(); // what the window system's close request does
        }
        closedAtOnce = Form2->isHidden();
    });
    QVERIFY(closedAtOnce);
    QCOMPARE(Application->ActiveForm(), Form1);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(Form1->StringGrid1->RowCount, 1); // the main window as it was
}

void TestPracticeWindow::secondOpeningRestartsTheScore()
{
    WhilePracticeIsOpen([] {
        AnswerPractice("went", true);
        QTest::keyClicks(Form2->Edit1, "unsent");
    });
    WhilePracticeIsOpen([] {
        QCOMPARE(PracticeState.answerCount, 0);
        QCOMPARE(Form2->Edit1->text(), QString("unsent"));
        const PanelPixels pixels = panelPixels();
        QCOMPARE(pixels.green + pixels.red + pixels.textGreen + pixels.textRed, 0);
        QVERIFY(Form2->StaticText1->text().endsWith("\ngo"));
    });
}

// As the Practice button pressed through assistive technology once did: the
// running practice is neither restarted nor run again inside itself.
void TestPracticeWindow::showingTheOpenPracticeAgainOnlyBringsItToTheFront()
{
    int result = -1;
    WhilePracticeIsOpen([&] {
        AnswerPractice("went", true);
        const QString question = Form2->StaticText1->text();
        // Should a second modal loop run, this ends it, so that the test
        // fails instead of waiting for ever.
        QTimer::singleShot(0, Form2, [] { Form2->Close(); });
        result = Form2->ShowModal();
        QCOMPARE(PracticeState.answerCount, 1);
        QCOMPARE(Form2->StaticText1->text(), question);
        QVERIFY(Form2->isVisible());
    });
    QCOMPARE(result, mrNone);
}

void TestPracticeWindow::switchingProgramsKeepsThePractice()
{
    WhilePracticeIsOpen([] {
        AnswerPractice("went", true);
        const QString question = Form2->StaticText1->text();
        SwitchAwayAndBackTo(Form2);
        QTest::qWait(20);
        QCOMPARE(PracticeState.answerCount, 1);
        QCOMPARE(Form2->StaticText1->text(), question);
    });
}

void TestPracticeWindow::closingRightAfterAnAnswerLeavesNothingBehind()
{
    WhilePracticeIsOpen([] {
        AnswerPractice("went", true);
        Form2->Close(); // before the panel was painted again
    });
    WhilePracticeIsOpen([] {
        const PanelPixels pixels = panelPixels();
        QCOMPARE(pixels.green + pixels.red + pixels.textGreen + pixels.textRed, 0);
    });
}

void TestPracticeWindow::aDialogOfTheMainWindow()
{
    WhilePracticeIsOpen([] {
        QVERIFY(Form2->windowHandle());
        QCOMPARE(Form2->windowHandle()->transientParent(), Form1->windowHandle());
    });
    QVERIFY(!QTest::currentTestFailed());
}

void TestPracticeWindow::minimisedAndRestoredWithTheMainWindow_data()
{
    QTest::addColumn<bool>("restoreMain");
    QTest::newRow("restoring the practice window") << false;
    QTest::newRow("restoring the main window, as a task bar does") << true;
}

// Offscreen, minimising hides nothing; on X11 a minimised window is hidden
// too, and a practice window that took that for a close ended its modal loop
// while still shown. Only the end-to-end test_practice_window.py, on a real
// window system, catches that one.
void TestPracticeWindow::minimisedAndRestoredWithTheMainWindow()
{
    QFETCH(bool, restoreMain);
    WhilePracticeIsOpen([&] {
        AnswerPractice("went", true);
        const QString question = Form2->StaticText1->text();
        // As the window system does it: the window's state changes, and the
        // form learns of it afterwards.
        Form2->windowHandle()->showMinimized();
        QTRY_VERIFY(Form1->isMinimized() && Form2->isMinimized());
        (restoreMain ? Form1 : static_cast<TForm *>(Form2))->windowHandle()->showNormal();
        QTRY_VERIFY(!Form1->isMinimized() && !Form2->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), Form2);
        // The same practice, still modal.
        QCOMPARE(QApplication::activeModalWidget(), Form2);
        QCOMPARE(PracticeState.answerCount, 1);
        QCOMPARE(Form2->StaticText1->text(), question);
    });
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!Form1->isMinimized());
}

void TestPracticeWindow::blockedButtonsIgnoreAccessibleActions()
{
    WhilePracticeIsOpen([] {
        AnswerPractice("went", true);
        // Each of the main window's buttons, pressed as switch access does.
        for (TButton *button : Form1->findChildren<TButton *>()) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY(accessible && accessible->actionInterface());
            QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            QSignalSpy pressed(button, &QAbstractButton::pressed);
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QVERIFY2(pressed.isEmpty(), qPrintable(button->text()));
        }
        // The practice window's own buttons take the action.
        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(Form2->Button1);
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(PracticeState.answerCount, 2);
    });
    QVERIFY(!QTest::currentTestFailed());
}

// The designed position 285, 242 puts a 374 x 176 window's lower edge below
// a 1366 x 768 screen shown at twice the scale: 683 x 384 pixels of design.
// Run on such a screen too (see CMakeLists.txt); on a large one it passes
// trivially.
void TestPracticeWindow::bothWindowsInsideTheScreen()
{
    const auto inside = [](const TForm *form) {
        const QRect area = form->screen()->availableGeometry();
        const QRect outer(form->pos(), form->size() + QSize(TForm::kFrameWidth, TForm::kFrameHeight));
        const bool larger = outer.width() > area.width() || outer.height() > area.height();
        return area.contains(outer) || (larger && area.contains(outer.topLeft()));
    };
    QVERIFY(inside(Form1));
    WhilePracticeIsOpen([&] { QVERIFY(inside(Form2)); });
    QVERIFY(!QTest::currentTestFailed());
}

// As in the browser, where the screen is a page of any size: the practice
// window stands where its design puts it from the main window's designed
// place (285, 242 from 204, 109).
void TestPracticeWindow::placedFromTheMainWindowWhereAsked()
{
    Application->DesignedPlacesFollowOwner = true;
    Form1->move(40, 30);
    WhilePracticeIsOpen([] { QCOMPARE(Form2->pos(), QPoint(40 + 81, 30 + 133)); });
    Application->DesignedPlacesFollowOwner = false;
    QVERIFY(!QTest::currentTestFailed());
}

// Everything a learner can do in the practice window, by keys and by the
// mouse: right, wrong, empty and overlong answers, the practice shown again,
// another program in between, Finish, the close button and a second
// opening. No box nor any other window opens while it is open.
void TestPracticeWindow::noWindowOpensInsideThePractice()
{
    WindowsShownInThePractice watch;
    WhilePracticeIsOpen([] {
        AnswerPractice("went", true);
        AnswerPractice("gone", false);
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        AnswerPractice(QString(5000, QLatin1Char('x')), true);
        AnswerPractice(QStringLiteral("%s %n <b>&amp;</b>"), true);
        QTest::keyClick(Form2->Edit1, Qt::Key_Escape);
        SwitchAwayAndBackTo(Form2);
        QTimer::singleShot(0, Form2, [] { Form2->Close(); });
        Form2->ShowModal();
    });
    WhilePracticeIsOpen([] {
        AnswerPractice("went", false);
        Form2->Button2->setFocus();
        QTest::keyClick(Form2->Button2, Qt::Key_Return);
    });
    WhilePracticeIsOpen([] {
        AnswerPractice("went", true);
        Form2->close();
    });
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(watch.shown.empty(), qPrintable(QStringList(watch.shown.begin(), watch.shown.end()).join(", ")));
    QCOMPARE(PracticeState.answerCount, 1); // the third opening's, so all three ran
}

QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
