// SPDX-License-Identifier: MIT
// Whatever the user types or pastes, the windows judge and show it without
// failing: very long texts, control characters, text that is not valid
// Unicode, and feedback far wider than the result panel.

#include "fixtures/PaintBoard.h"
#include "fixtures/ProgramFixture.h"
#include "practice/Practice.h"

#include <QClipboard>
#include <QTest>

namespace {

void paste(QLineEdit *box, const QString &text)
{
    box->clear();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TestHostileTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pastedTexts_data();
    void pastedTexts();
    void feedbackWiderThanThePanelIsCutAtItsEdges();

private:
    std::unique_ptr<ProgramInWordFolder> m_program;
};

void TestHostileTyping::init()
{
    // The noun's plural is one form of 70 characters (a word line holds
    // fewer than 79), so its feedback is far wider than the panel. (Of two
    // accepted spellings too wide, the panel shows one: tst_resultpanel.)
    m_program = std::make_unique<ProgramInWordFolder>("", "wide " + QByteArray(70, 'W') + "\n", "");
    QVERIFY(m_program->start());
}

void TestHostileTyping::cleanup()
{
    m_program.reset();
}

void TestHostileTyping::pastedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("100,000 characters") << QString(100000, 'w');
    QTest::newRow("control characters") << QString::fromUtf8("w\x01\x07\x1b\x7f\x1a");
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + "w";
    QTest::newRow("right-to-left and combining marks") << QString::fromUtf8("\xe2\x80\xae"
                                                                            "w\xcc\x81");
}

void TestHostileTyping::pastedTexts()
{
    QFETCH(QString, text);

    paste(Form1->Edit1, text);
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QCOMPARE(Form1->StringGrid1->RowCount, 1);
    QCOMPARE(QString(Form1->StringGrid1->Cells[0][0]), QString("No words found"));

    bool judged = false;
    WhilePracticeIsOpen([&] {
        paste(Form2->Edit1, text);
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);
        judged = PracticeState.answerCount == 1 && PracticeState.correctCount == 0;
        Form2->PaintBox1->grab(); // the drawing runs
    });
    QVERIFY(judged);
}

void TestHostileTyping::feedbackWiderThanThePanelIsCutAtItsEdges()
{
    QImage image;
    WhilePracticeIsOpen([&] {
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);
        image = Form2->PaintBox1->grab().toImage();
    });

    // The text runs from beyond the left edge to beyond the right one: both
    // edge columns carry red ink in the text's rows, and nothing failed.
    const auto redIn = [&image](int x) { return CountPixels(image, QRect(x, 107, 1, 14), IsReddish) > 0; };
    QCOMPARE(image.size(), QSize(135, 125));
    QVERIFY(redIn(0));
    QVERIFY(redIn(134));
}

QTEST_MAIN(TestHostileTyping)
#include "tst_hostiletyping.moc"
