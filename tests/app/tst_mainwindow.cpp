// SPDX-License-Identifier: MIT
// The main window, built from its form description and driven as a user
// would: start-up, the word list, Help, About and Exit, and activation.

#include "fixtures/Activation.h"
#include "fixtures/MessageBoxCatcher.h"
#include "fixtures/ProgramFixture.h"
#include "vcl/Text.h"

#include <QTest>
#include <QTimer>

namespace {

QStringList gridRow(int row)
{
    QStringList cells;
    for (int col = 0; col < 4; ++col)
        cells << QString(Form1->StringGrid1->Cells[col][row]);
    return cells;
}

QList<QStringList> gridRows()
{
    QList<QStringList> rows;
    for (int row = 0; row < Form1->StringGrid1->RowCount; ++row)
        rows << gridRow(row);
    return rows;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutAsDesigned();
    void allWordFilesMissing();
    void listsEveryWordInOrder();
    void showWordRowWritesAllFourCells_data();
    void showWordRowWritesAllFourCells();
    void helpAndAbout_data();
    void helpAndAbout();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void activationFillsTheListOnce();
    void exitEndsTheMessageLoop();
    void exceptionInAHandlerIsShown();
};

void TestMainWindow::layoutAsDesigned()
{
    WordFolder folder;
    folder.writeWordFiles("go went gone\n", "", "");
    ProgramFixture program;
    QVERIFY(program.start());

    QCOMPARE(Form1->windowTitle(), QString("Plexidor English"));
    QCOMPARE(Form1->size(), QSize(681, 351));
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(Form1->StringGrid1->geometry(), QRect(8, 56, 665, 289));
    QCOMPARE(Form1->Edit1->geometry(), QRect(8, 8, 201, 21));
    QCOMPARE(Form1->StringGrid1->model()->columnCount(), 4);
    QCOMPARE(Form1->StringGrid1->DefaultColWidth, 163);
    QCOMPARE(Form1->font().pixelSize(), 11);
    QCOMPARE(Form1->StringGrid1->font().pixelSize(), 13);
    QVERIFY(Form2->isHidden());

    // The search box has the focus, and Tab runs Search, Practice, About,
    // Help, Exit, then the grid.
    QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
    const QList<QWidget *> order {
        Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button5, Form1->StringGrid1};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestMainWindow::allWordFilesMissing()
{
    WordFolder folder;
    MessageBoxCatcher boxes;
    ProgramFixture program;
    QVERIFY(program.start());

    QCOMPARE(boxes.texts(), (QStringList {"verbs.pxd", "nouns.pxd", "adjadv.pxd"}));
    QCOMPARE(boxes.captions(), (QStringList {"File error", "File error", "File error"}));
    for (const ShownBox &box : boxes.boxes()) {
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttonCount, 1);
    }
    QCOMPARE(gridRows(), QList<QStringList> {(QStringList {"", "", "", ""})});
}

void TestMainWindow::listsEveryWordInOrder()
{
    WordFolder folder;
    folder.writeWordFiles("swim swam swum\nbe was/were been\n", "mouse mice\nox oxen extra\n", "good better best\n");
    MessageBoxCatcher boxes;
    ProgramFixture program;
    QVERIFY(program.start());

    QVERIFY(boxes.boxes().empty());
    QCOMPARE(gridRows(),
        (QList<QStringList> {{"be", "was/were", "been", "verb"}, {"good", "better", "best", "adj./adv."},
            {"mouse", "mice", "", "noun"}, {"ox", "oxen", "", "noun"}, {"swim", "swam", "swum", "verb"}}));
}

void TestMainWindow::showWordRowWritesAllFourCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("verb") << 0 << QStringList {"a", "b", "c", "verb"};
    QTest::newRow("noun hides its third form") << 1 << QStringList {"a", "b", "", "noun"};
    QTest::newRow("adjective or adverb") << 2 << QStringList {"a", "b", "c", "adj./adv."};
    QTest::newRow("any other kind") << 7 << QStringList {"a", "b", "c", "adj./adv."};
}

void TestMainWindow::showWordRowWritesAllFourCells()
{
    QFETCH(int, kind);
    QFETCH(QStringList, row);

    ProgramFixture program;
    Form1->StringGrid1->RowCount = 2;
    for (int col = 0; col < 4; ++col)
        Form1->StringGrid1->Cells[col][1] = "stale";
    FillWordTable({{{"a", "b", "c"}, static_cast<WordKind>(kind)}});

    ShowWordRow(0, 1);
    QCOMPARE(gridRow(1), row);
}

void TestMainWindow::helpAndAbout_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("Help") << "Button4"
                          << "Help"
                          << "Plexidor forms search\nType in a word or a group of letters, and then press Enter or "
                             "Search.\n\nPractice\nEnter the required word (1 form only).";
    QTest::newRow("About") << "Button3"
                           << "About Plexidor English" << QString();
}

void TestMainWindow::helpAndAbout()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, text);

    WordFolder folder;
    folder.writeWordFiles("go went gone\n", "", "");
    ProgramFixture program;
    QVERIFY(program.start());
    Form1->Edit1->setText("keep me");
    const auto before = gridRows();

    MessageBoxCatcher boxes;
    QTest::mouseClick(Form1->findChild<QWidget *>(button), Qt::LeftButton);
    QTRY_COMPARE(boxes.boxes().size(), std::size_t(1));

    QCOMPARE(boxes.captions(), QStringList {caption});
    if (!text.isEmpty())
        QCOMPARE(boxes.texts()[0], text);
    else
        QCOMPARE(boxes.texts()[0].count('\n'), 1); // who and when, then a web address
    QCOMPARE(boxes.boxes()[0].icon, QMessageBox::NoIcon);
    QCOMPARE(gridRows(), before);
    QCOMPARE(Form1->Edit1->text(), QString("keep me"));
}

void TestMainWindow::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("Return on Help") << "Button4" << Qt::Key_Return << Qt::KeyboardModifiers() << QStringList {"Help"};
    QTest::newRow("keypad Enter on About") << "Button3" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                           << QStringList {"About Plexidor English"};
    QTest::newRow("Ctrl+Return presses nothing")
        << "Button4" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << QStringList();
}

void TestMainWindow::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, captions);

    WordFolder folder;
    folder.writeWordFiles("go went gone\n", "", "");
    ProgramFixture program;
    QVERIFY(program.start());
    MessageBoxCatcher boxes;
    auto *pressed = Form1->findChild<QWidget *>(button);
    pressed->setFocus();
    QTest::keyClick(pressed, key, modifiers);
    QTest::qWait(20); // a box, had one opened, is closed by now
    QCOMPARE(boxes.captions(), captions);
}

void TestMainWindow::activationFillsTheListOnce()
{
    WordFolder folder;
    folder.writeWordFiles("go went gone\n", "", "");
    ProgramFixture program;
    QVERIFY(program.start());
    QCOMPARE(wordCount, 1);

    // A changed file is not read again: not after a message box, not after
    // the practice window was the active one, not after another program.
    folder.write("nouns.pxd", "man men\n");
    MessageBoxCatcher boxes;
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QTRY_COMPARE(boxes.boxes().size(), std::size_t(1));
    QTimer::singleShot(50, Form2, [] { Form2->Close(); });
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QTRY_VERIFY(Form2->isHidden());
    QCOMPARE(Application->ActiveForm(), Form1);
    SwitchAwayAndBackTo(Form1);
    QTest::qWait(20);

    QCOMPARE(wordCount, 1);
    QCOMPARE(Form1->StringGrid1->RowCount, 1);
    QCOMPARE(gridRow(0), (QStringList {"go", "went", "gone", "verb"}));
}

void TestMainWindow::exitEndsTheMessageLoop()
{
    WordFolder folder;
    folder.writeWordFiles("", "", "");
    ProgramFixture program;
    bool clicked = false;
    QTimer::singleShot(100, Form1, [&] {
        clicked = true;
        QTest::mouseClick(Form1->Button5, Qt::LeftButton);
    });
    QTimer failsafe;
    failsafe.callOnTimeout([] { QCoreApplication::exit(1); });
    failsafe.start(5000);

    Application->Run();

    QVERIFY(clicked);
    QVERIFY(failsafe.isActive());
    QVERIFY(Form1->isHidden());
}

void TestMainWindow::exceptionInAHandlerIsShown()
{
    ProgramFixture program;
    Form1->Button1->OnClick = [](TObject *) { throw std::runtime_error("Something broke"); };
    MessageBoxCatcher boxes;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QTRY_COMPARE(boxes.boxes().size(), std::size_t(1));
    QCOMPARE(boxes.captions(), QStringList {"Plexidor English"});
    QCOMPARE(boxes.texts(), QStringList {"Something broke"});
    QCOMPARE(boxes.boxes()[0].icon, QMessageBox::Critical);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
