// SPDX-License-Identifier: MIT
// Searching from the real main window: typing, Enter and the Search button.

#include "fixtures/ProgramFixture.h"
#include "vcl/Text.h"

#include <QKeyEvent>
#include <QTest>

namespace {

QStringList baseForms()
{
    QStringList forms;
    for (int row = 0; row < Form1->StringGrid1->RowCount; ++row)
        forms << QString(Form1->StringGrid1->Cells[0][row]);
    return forms;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_program.reset(); }

    void enterAndSearchGiveTheSameGrid();
    void rowCountFollowsEachResult();
    void searchLeavesBoxAndFocusAlone();
    void otherKeysOnlyType();
    void accentedLettersFindTheirBytes();
    void noWordsFoundReplacesTheWholeGrid();

private:
    void type(const QString &text)
    {
        Form1->Edit1->clear();
        QTest::keyClicks(Form1->Edit1, text);
    }

    std::unique_ptr<ProgramInWordFolder> m_program;
};

void TestSearch::init()
{
    m_program = std::make_unique<ProgramInWordFolder>(
        "swim swam swum\nsing sang sung\nsink sank sunk\nbe was/were been\n", "man men\n", "caf\xc3\xa9 x y\n");
    QVERIFY(m_program->start());
    Form1->Edit1->setFocus();
}

void TestSearch::enterAndSearchGiveTheSameGrid()
{
    type("s");
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    const QStringList byEnter = baseForms();
    QCOMPARE(byEnter, (QStringList {"be", "sing", "sink", "swim"}));

    Form1->StringGrid1->RowCount = 1;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(baseForms(), byEnter);

    Form1->StringGrid1->RowCount = 1;
    QTest::keyClick(Form1->Edit1, Qt::Key_Enter); // the keypad's Enter
    QCOMPARE(baseForms(), byEnter);
}

void TestSearch::rowCountFollowsEachResult()
{
    type("zzz");
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QCOMPARE(baseForms(), QStringList {"No words found"});

    type("un"); // sung, sunk: two rows, the first in place of "No words found"
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QCOMPARE(baseForms(), (QStringList {"sing", "sink"}));
    QCOMPARE(QString(Form1->StringGrid1->Cells[3][0]), QString("verb"));

    type("");
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QCOMPARE(Form1->StringGrid1->RowCount, 6);

    type("wa"); // fewer matches than before: no stale row stays
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QCOMPARE(baseForms(), (QStringList {"be", "swim"}));
}

void TestSearch::searchLeavesBoxAndFocusAlone()
{
    type(" s ");
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QCOMPARE(Form1->Edit1->text(), QString(" s "));
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);

    Form1->Button1->setFocus();
    QTest::keyClick(Form1->Button1, Qt::Key_Space);
    QCOMPARE(baseForms(), QStringList {"No words found"});
    QCOMPARE(QApplication::focusWidget(), Form1->Button1);
    QCOMPARE(Form1->Edit1->text(), QString(" s "));
    QCOMPARE(wordCount, 6);
}

void TestSearch::otherKeysOnlyType()
{
    type("man");
    QCOMPARE(Form1->StringGrid1->RowCount, 6); // typing alone never searches
    QCOMPARE(Form1->Edit1->text(), QString("man"));
}

void TestSearch::accentedLettersFindTheirBytes()
{
    // QTest types ASCII only: send the accented letter as the keyboard would.
    type("f");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xc3\xa9"));
    QApplication::sendEvent(Form1->Edit1, &press);
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QCOMPARE(baseForms(), QStringList {QString::fromUtf8("caf\xc3\xa9")});
}

void TestSearch::noWordsFoundReplacesTheWholeGrid()
{
    m_program.reset();
    m_program = std::make_unique<ProgramInWordFolder>("", "", "");
    QVERIFY(m_program->start());
    for (const QString &text : {QString(), QString("a")}) {
        Form1->StringGrid1->RowCount = 3;
        Form1->StringGrid1->Cells[1][0] = "stale";
        type(text);
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QCOMPARE(baseForms(), QStringList {"No words found"});
        QCOMPARE(Form1->StringGrid1->RowCount, 1);
        for (int col = 1; col < 4; ++col)
            QCOMPARE(QString(Form1->StringGrid1->Cells[col][0]), QString());
    }
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
