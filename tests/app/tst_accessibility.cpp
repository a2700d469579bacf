// SPDX-License-Identifier: MIT
// What a screen reader finds in both windows, through Qt's accessibility
// interfaces: names, roles, the message boxes, what is announced after each
// answer; and the result panel under a dark theme.

#include "fixtures/Contrast.h"
#include "fixtures/PaintBoard.h"
#include "fixtures/ProgramFixture.h"
#include "practice/Practice.h"
#include "vcl/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

QAccessible::Role accessibleRole(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

QList<QAccessibleInterface *> descendants(QAccessibleInterface *accessible)
{
    QList<QAccessibleInterface *> found;
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (QAccessibleInterface *child = accessible->child(i)) {
            found << child;
            found << descendants(child);
        }
    }
    return found;
}

// The notifications a screen reader finds at the top of the program's
// accessible tree, where it looks for them.
QList<QAccessibleInterface *> notifications()
{
    QList<QAccessibleInterface *> found;
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; i < application->childCount(); ++i) {
        QAccessibleInterface *child = application->child(i);
        if (child && child->role() == QAccessible::Notification)
            found << child;
    }
    return found;
}

// The names of the notifications showing now.
QStringList showingNotifications()
{
    QStringList names;
    for (QAccessibleInterface *notification : notifications()) {
        if (!notification->state().invisible)
            names << notification->text(QAccessible::Name);
    }
    return names;
}

// The question as one line, as it is heard.
QString spokenQuestion()
{
    return Form2->StaticText1->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void mainWindowControlsHaveNames();
    void gridCellsAreReadable();
    void practiceWindowIsReadable();
    void windowsAndPanelsHaveTheirRoles_data();
    void windowsAndPanelsHaveTheirRoles();
    void noWindowInsideAWindow();
    void messageBoxIsAnAlertWithItsText_data();
    void messageBoxIsAnAlertWithItsText();
    void questionIsHeardWithTheAnswerBoxOnOneLine();
    void everyAnswerIsAnnounced();
    void announcingChangesNothingOnScreen();
    void reopeningTellsNothingOfTheLastPractice();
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
    // The grid has no header row: nothing may be read out as a column's
    // header (the hidden header's default would be its number).
    QCOMPARE(table->columnDescription(1), QString());
    QCOMPARE(table->rowDescription(1), QString());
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

// A screen reader takes the nearest frame above the focus for the window;
// a panel exported as one silences every control in it.
void TestAccessibility::windowsAndPanelsHaveTheirRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");

    QTest::newRow("main window") << "Form1" << int(QAccessible::Window);
    QTest::newRow("main window's panel") << "Form1.Panel1" << int(QAccessible::Pane);
    QTest::newRow("practice window") << "Form2" << int(QAccessible::Dialog);
    QTest::newRow("question panel") << "Form2.Panel1" << int(QAccessible::Pane);
    QTest::newRow("result panel's frame") << "Form2.Panel2" << int(QAccessible::Pane);
}

void TestAccessibility::windowsAndPanelsHaveTheirRoles()
{
    QFETCH(QString, control);
    QFETCH(int, role);

    const QStringList path = control.split('.');
    QObject *object = path[0] == "Form1" ? static_cast<QObject *>(Form1) : Form2;
    if (path.size() > 1)
        object = object->findChild<QObject *>(path[1], Qt::FindDirectChildrenOnly);
    QVERIFY(object);
    QCOMPARE(int(accessibleRole(object)), role);
}

void TestAccessibility::noWindowInsideAWindow()
{
    const QList<QAccessible::Role> windowRoles {
        QAccessible::Window, QAccessible::Dialog, QAccessible::AlertMessage, QAccessible::Border};
    for (TForm *form : {static_cast<TForm *>(Form1), static_cast<TForm *>(Form2)}) {
        for (QAccessibleInterface *inside : descendants(QAccessible::queryAccessibleInterface(form))) {
            QVERIFY2(!windowRoles.contains(inside->role()),
                qPrintable(form->objectName() + ": " + inside->text(QAccessible::Name)));
        }
    }
}

void TestAccessibility::messageBoxIsAnAlertWithItsText_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("textStart");

    QTest::newRow("Help") << "Button4"
                          << "Help"
                          << "Plexidor forms search\n";
    QTest::newRow("About") << "Button3"
                           << "About Plexidor English"
                           << "Plexidor English, written by";
}

void TestAccessibility::messageBoxIsAnAlertWithItsText()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, textStart);

    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts;
    QTimer::singleShot(0, Form1, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(box);
        if (!alert)
            return;
        role = alert->role();
        name = alert->text(QAccessible::Name);
        for (QAccessibleInterface *inside : descendants(alert)) {
            if (inside->role() == QAccessible::StaticText && !inside->state().invisible)
                texts << inside->text(QAccessible::Name);
        }
        box->done(QMessageBox::Ok);
    });
    QTest::mouseClick(Form1->findChild<QWidget *>(button), Qt::LeftButton);

    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, caption);
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith(textStart), qPrintable(texts[0]));
}

// After each answer a notification with the verdict, the right answer, the
// score and the next question becomes showing; the focus stays where the
// next answer is typed.
void TestAccessibility::everyAnswerIsAnnounced()
{
    QList<QStringList> heard;
    QStringList expected;
    QList<QWidget *> focus;
    WhilePracticeIsOpen([&] {
        heard << showingNotifications(); // nothing before the first answer
        // Wrong, then right; "go" is asked for "went" either way.
        const QString firstRight = Form2->StaticText1->text().endsWith("go") ? "went" : "mice";
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);
        expected << "Wrong: " + firstRight + ". 0 of 1 correct. " + spokenQuestion();
        heard << showingNotifications();
        focus << QApplication::focusWidget();

        const QString secondRight = Form2->StaticText1->text().endsWith("go") ? "went" : "mice";
        QTest::keyClicks(Form2->Edit1, secondRight);
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        expected << "Right: " + secondRight + ". 1 of 2 correct. " + spokenQuestion();
        heard << showingNotifications();
        focus << QApplication::focusWidget();
    });

    QCOMPARE(heard.size(), 3);
    QCOMPARE(heard[0], QStringList());
    QCOMPARE(heard[1], QStringList {expected[0]});
    QCOMPARE(heard[2], QStringList {expected[1]});
    // The notification stands alone at the top of the tree, where a screen
    // reader speaks it without the window's title and texts before it.
    QCOMPARE(int(notifications().first()->parent()->role()), int(QAccessible::Application));
    QCOMPARE(focus, (QList<QWidget *> {Form2->Edit1, Form2->Edit1}));
}

// The answer box is described by the question it is for, as one line: a
// screen reader speaks a line break as the end of what it says. The
// description follows each new question.
void TestAccessibility::questionIsHeardWithTheAnswerBoxOnOneLine()
{
    const QStringList questions {"Past Tense of go", "Past Participle of go", "Plural of mouse"};
    QStringList heard;
    QStringList shown;
    WhilePracticeIsOpen([&] {
        // The questions after the first one come from a seed of the test's
        // own, which asks three different ones.
        SeedRandom(2);
        for (int answer = 0; answer < 4; ++answer) {
            heard << AccessibleText(Form2->Edit1, QAccessible::Description);
            shown << spokenQuestion();
            QTest::keyClick(Form2->Edit1, Qt::Key_Return);
        }
    });
    QCOMPARE(QSet<QString>(shown.begin() + 1, shown.end()).size(), 3);
    QCOMPARE(heard, shown);
    for (const QString &question : std::as_const(heard))
        QVERIFY2(questions.contains(question), qPrintable(question));
}

void TestAccessibility::announcingChangesNothingOnScreen()
{
    QImage before;
    QImage after;
    int widgetsBefore = 0;
    int widgetsAfter = 0;
    WhilePracticeIsOpen([&] {
        before = Form2->grab().toImage();
        widgetsBefore = Form2->findChildren<QWidget *>().size();
        AnnounceToScreenReaders(Form2, "Right: went. 1 of 1 correct. Past Tense of go");
        after = Form2->grab().toImage();
        widgetsAfter = Form2->findChildren<QWidget *>().size();
    });

    QVERIFY(!before.isNull());
    QCOMPARE(after, before);
    QCOMPARE(widgetsAfter, widgetsBefore);
}

// Neither the notification nor the result panel's description says what
// happened in the last practice.
void TestAccessibility::reopeningTellsNothingOfTheLastPractice()
{
    QStringList afterAnswer;
    QString panelAfterAnswer;
    WhilePracticeIsOpen([&] {
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);
        afterAnswer = showingNotifications();
        panelAfterAnswer = AccessibleText(Form2->PaintBox1, QAccessible::Description);
    });
    QCOMPARE(afterAnswer.size(), 1);
    QVERIFY2(panelAfterAnswer.startsWith("Wrong: "), qPrintable(panelAfterAnswer));
    // Closed, the practice window's notification shows no more.
    QCOMPARE(showingNotifications(), QStringList());

    // Opened again, it has nothing to say until the next answer, not even
    // to a screen reader that looks for hidden objects.
    QStringList onReopening;
    QString panelOnReopening = "not read";
    WhilePracticeIsOpen([&] {
        for (QAccessibleInterface *notification : notifications())
            onReopening << notification->text(QAccessible::Name);
        onReopening.removeAll(QString());
        panelOnReopening = AccessibleText(Form2->PaintBox1, QAccessible::Description);
    });
    QCOMPARE(onReopening, QStringList());
    QCOMPARE(panelOnReopening, QString());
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
    // The red answer is lightened on the dark face, where the designed full
    // red reaches only about 3:1: its text stands out more than any pixel of
    // full red could (smoothed edges only blend it towards the face), and is
    // still red. The exact colour is checked on solid shapes, by the canvas's
    // tests.
    const QColor text = StrongestInk(image, 107, 120, face);
    QVERIFY2(ContrastRatio(text, face) > ContrastRatio(QColor(0xFF, 0, 0), face), qPrintable(text.name()));
    QCOMPARE(text.hslHue(), 0);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
