// SPDX-License-Identifier: MIT
// What a screen reader finds in both windows, through Qt's accessibility
// interfaces, and the result panel under a dark theme.

#include "tests/support/PaintBoard.h"
#include "tests/support/ProgramFixture.h"

#include <QTest>

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void mainWindowControlsHaveNames();
    void gridCellsAreReadable();
    void practiceWindowIsReadable();
    void darkThemeGivesADarkPanel();

private:
    std::unique_ptr<ProgramInWordFolder> m_program;
};

void TestAccessibility::init()
{
    m_program = std::make_unique<ProgramInWordFolder>("go went went\n", "mouse mice\n", "");
    QVERIFY(m_program->start());
}

void TestAccessibility::cleanup()
{
    m_program.reset();
}

void TestAccessibility::mainWindowControlsHaveNames()
{
    QCOMPARE(AccessibleText(Form1->Edit1, QAccessible::Name), QString("Search for"));
    QCOMPARE(AccessibleText(Form1->StringGrid1, QAccessible::Name), QString("Words"));
    for (QWidget *button : {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button5})
        QVERIFY(!AccessibleText(button, QAccessible::Name).isEmpty());
    QCOMPARE(AccessibleText(Form1->Button2, QAccessible::Name), QString("Practice"));
}

void TestAccessibility::gridCellsAreReadable()
{
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(Form1->StringGrid1);
    QVERIFY(grid && grid->tableInterface());
    QAccessibleTableInterface *table = grid->tableInterface();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QString("go"));
    QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), QString("mice"));
    QCOMPARE(table->cellAt(1, 3)->text(QAccessible::Name), QString("noun"));
}

void TestAccessibility::practiceWindowIsReadable()
{
    QStringList heard;
    WhilePracticeIsOpen([&] {
        heard << AccessibleText(Form2->StaticText1, QAccessible::Name);
        heard << AccessibleText(Form2->Edit1, QAccessible::Name);
        heard << AccessibleText(Form2->PaintBox1, QAccessible::Name);
        heard << AccessibleText(Form2->PaintBox1, QAccessible::Description);
        QTest::keyClick(Form2->Edit1, Qt::Key_Return); // an empty answer: wrong
        heard << AccessibleText(Form2->PaintBox1, QAccessible::Description);
    });

    QCOMPARE(heard.size(), 5);
    QVERIFY2(heard[0].endsWith("of\ngo") || heard[0] == "Plural of\nmouse", qPrintable(heard[0]));
    QCOMPARE(heard[1], QString("Answer"));
    QCOMPARE(heard[2], QString("Result"));
    QCOMPARE(heard[3], QString()); // no answer yet
    QVERIFY2(
        heard[4] == "Wrong: went. 0 of 1 correct." || heard[4] == "Wrong: mice. 0 of 1 correct.", qPrintable(heard[4]));
}

void TestAccessibility::darkThemeGivesADarkPanel()
{
    QPalette dark = Form2->palette();
    const QColor face(0x35, 0x35, 0x35);
    dark.setColor(QPalette::Button, face);
    dark.setColor(QPalette::Window, face);
    Form2->setPalette(dark);

    QImage image;
    WhilePracticeIsOpen([&] {
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);
        image = Form2->PaintBox1->grab().toImage();
    });

    QCOMPARE(image.pixelColor(1, 1), face);
    QCOMPARE(image.pixelColor(130, 120), face);
    // The red answer stands out from the dark face: some pixels of the text
    // are close to full red.
    const QRect textRows(0, 107, image.width(), 14);
    QVERIFY(CountPixels(image, textRows, [](const QColor &pixel) { return pixel.red() > 200; }) > 0);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
