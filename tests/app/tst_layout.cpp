// SPDX-License-Identifier: MIT
// The windows and boxes in every language the program ships, and in a
// pseudo-language a good deal longer than English: no text cut, no control
// over another or outside its window. CTest runs it again at 150 % and 200 %.
// Whether a text fits is what Qt's font metrics lay out for it in the room
// its control draws it in. In a right-to-left language the windows mirror,
// the keyboard follows, and the English answer, the word grid and the score
// pie stay as they are.

#include "app/Platform.h"
#include "app/ResultPanel.h"
#include "app/Wording.h"
#include "fixtures/PaintBoard.h"
#include "fixtures/ProgramFixture.h"
#include "fixtures/PseudoLanguage.h"
#include "vcl/ExtCtrls.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

namespace {

// The program's own catalogues, and the tests' own right-to-left one.
const QString kCatalogues = QStringLiteral(":/i18n");
const QString kTestCatalogues = QStringLiteral(":/test-catalogues");

// The longest answer and base form among the words the program ships.
// (its two accepted forms as the panel shows a pair)
const std::string kLongAnswer = "appendices, appendixes     ";
const QString kLongWord = QStringLiteral("metamorphosis");

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// A control's text, where Qt's font metrics lay it out, and the room the
// control draws it in; a control without a text of its own has none.
struct TextInRoom
{
    QString text;
    QRect laidOut;
    QRect room;
};

TextInRoom textInRoom(QWidget *control)
{
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {button->text(),
            button->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text()), room};
    }
    if (auto *label = qobject_cast<QLabel *>(control)) {
        // A label whose text can be selected (a message box's) lays it out
        // and draws it as a text document, which its own size follows.
        if (label->textInteractionFlags() != Qt::NoTextInteraction) {
            return {label->text(), QRect(0, 0, label->minimumSizeHint().width(), label->heightForWidth(label->width())),
                label->rect()};
        }
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return {label->text(), label->fontMetrics().boundingRect(room, flags, label->text()), room};
    }
    return {};
}

// Each way the controls inside the container fail their texts or one
// another; descends into panels.
void findCuts(QWidget *container, QStringList &cuts)
{
    QList<QWidget *> controls;
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && widget->isVisibleTo(container))
            controls << widget;
    }
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *control = controls[i];
        const TextInRoom text = textInRoom(control);
        if (!text.text.isEmpty() && !text.room.contains(text.laidOut)) {
            cuts << QStringLiteral("%1's text \"%2\" needs %3, has %4")
                        .arg(nameOf(control), text.text, rectText(text.laidOut), rectText(text.room));
        }
        if (!container->rect().contains(control->geometry())) {
            cuts << QStringLiteral("%1 at %2 lies outside %3 of %4")
                        .arg(nameOf(control), rectText(control->geometry()), nameOf(container),
                            rectText(container->rect()));
        }
        for (int j = i + 1; j < controls.size(); ++j) {
            if (control->geometry().intersects(controls[j]->geometry())) {
                cuts << QStringLiteral("%1 at %2 overlaps %3 at %4")
                            .arg(nameOf(control), rectText(control->geometry()), nameOf(controls[j]),
                                rectText(controls[j]->geometry()));
            }
        }
        if (qobject_cast<TPanel *>(control) || qobject_cast<QDialogButtonBox *>(control))
            findCuts(control, cuts);
    }
}

// The texts of the window's buttons and labels that did not go through
// translation: in the pseudo-language every translated text is bracketed.
QStringList untranslatedIn(QWidget *window)
{
    QStringList texts;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QString text = textInRoom(control).text;
        if (!text.isEmpty() && !(text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))))
            texts << QStringLiteral("%1's text \"%2\" is not translated").arg(nameOf(control), text);
    }
    return texts;
}

QStringList cutsOf(QWidget *window)
{
    QStringList cuts;
    findCuts(window, cuts);
    return cuts;
}

// The grid's texts of the program's own (the kind column, "No words found")
// are drawn two pixels in from the cell's left edge and clipped to the cell.
QStringList gridCuts()
{
    QStringList cuts;
    TStringGrid *grid = Form1->StringGrid1;
    for (int row = 0; row < grid->RowCount; ++row) {
        for (int col = 0; col < grid->model()->columnCount(); ++col) {
            const QString text = QString(grid->Cells[col][row]);
            // Without the grid line at its right and bottom.
            const QRect cell = grid->visualRect(grid->model()->index(row, col)).adjusted(0, 0, -1, -1);
            const QRect drawn = grid->fontMetrics().boundingRect(text).translated(cell.left() + 2, 0);
            if (!text.isEmpty() && drawn.right() > cell.right()) {
                cuts << QStringLiteral("the grid's cell %1,%2 \"%3\" needs %4 pixels, has %5")
                            .arg(col)
                            .arg(row)
                            .arg(text)
                            .arg(drawn.width() + 2)
                            .arg(cell.width());
            }
        }
    }
    return cuts;
}

// The program's own texts in the grid (the kind column of the first row, or
// the one row of a search that found nothing) have a row of pixels free of
// ink at the top of their cell, below the line above it: the rows are as tall
// as the language's script needs.
QStringList gridTextsWithoutRoom()
{
    QStringList cramped;
    TStringGrid *grid = Form1->StringGrid1;
    const bool found = grid->RowCount > 1 || !QString(grid->Cells[1][0]).isEmpty();
    for (int col : found ? QList<int> {3} : QList<int> {0}) {
        const QString text = grid->Cells[col][0];
        const QRect cell = grid->visualRect(grid->model()->index(0, col)).adjusted(0, 0, -1, -1);
        const QImage image = grid->viewport()->grab(cell).toImage();
        // The cell's own colour is that of most of its pixels.
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        const QRgb face = std::max_element(
            counts.constKeyValueBegin(), counts.constKeyValueEnd(), [](const auto &a, const auto &b) {
                return a.second < b.second;
            })->first;
        int inked = 0;
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, 0) != face ? 1 : 0;
        if (inked > 0)
            cramped << QStringLiteral("the grid's \"%1\" has ink in its cell's top row").arg(text);
    }
    return cramped;
}

// The controls the two forms' descriptions name, in the order they were
// made, panels and their controls alike.
QList<QWidget *> designedControls()
{
    QList<QWidget *> controls;
    for (QWidget *form : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        for (QWidget *control : form->findChildren<QWidget *>()) {
            if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
                controls << control;
        }
    }
    return controls;
}

// Each message box that opens while it lives is checked as it shows, then
// closed.
class BoxInspector
{
public:
    BoxInspector()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            for (const QString &cut : cutsOf(box))
                cuts << box->windowTitle() + ": " + cut;
            captions << box->windowTitle();
            box->done(QMessageBox::Ok);
        });
        m_timer.start(5);
    }

    QStringList captions;
    QStringList cuts;

private:
    QTimer m_timer;
};

// The language of a catalogue's file name, as in "plexidor-english_pt_BR.qm".
QString languageOf(const QString &fileName)
{
    return fileName.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextFits_data();
    void everyTextFits();
    void rightToLeftMirrorsTheWindows();
    void rightToLeftKeepsTheEnglishAndThePie();
};

void TestLayout::everyTextFits_data()
{
    QTest::addColumn<QString>("language"); // empty: English
    QTest::addColumn<double>("lengthening"); // of the pseudo-language; 0: the language's own catalogue
    QTest::newRow("English") << QString() << 0.0;
    QTest::newRow("pseudo") << QStringLiteral("pseudo") << 0.4;
    QTest::newRow("pseudo, twice as long") << QStringLiteral("pseudo") << 1.0;
    const QStringList shipped = QDir(kCatalogues).entryList({QStringLiteral("plexidor-english_*.qm")});
    for (const QString &file : shipped) {
        const QString language = languageOf(file);
        if (language != QLatin1String("en"))
            QTest::newRow(qPrintable(language)) << language << 0.0;
    }
}

void TestLayout::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(double, lengthening);
    const bool pseudo = lengthening > 0;
    // The program draws the language in its own font where the platform has
    // one for it (Windows' for Arabic, Hindi, Chinese...); without that font
    // (Wine has none of them) the texts are measured in another one, which
    // says nothing of the program's room.
    const QString ownFont = LanguageFontFor(language);
    if (!pseudo && !ownFont.isEmpty() && !QFontDatabase::hasFamily(ownFont))
        QSKIP(qPrintable(QStringLiteral("%1 is not installed here").arg(ownFont)));
    PseudoLanguage pseudoLanguage(lengthening);
    const QLocale locale = language.isEmpty() || pseudo ? QLocale(QLocale::English) : QLocale(language);
    const QString where = QStringLiteral("in %1 at %2 %: ")
                              .arg(QTest::currentDataTag())
                              .arg(qRound(qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble() * 100));

    // The verbs missing and too many nouns: a File error and a Too many
    // words box at the start.
    WordFolder folder;
    QByteArray nouns;
    for (int i = 0; i < 1000; ++i)
        nouns += "ox" + QByteArray::number(i) + " oxen\n";
    QVERIFY(folder.write("nouns.pxd", nouns));
    BoxInspector boxes;
    ProgramFixture program(locale, QString(), pseudo ? &pseudoLanguage : nullptr);
    QVERIFY(program.start());
    QTRY_COMPARE(boxes.captions.size(), 2);
    if (pseudo) {
        QCOMPARE(Form1->Button1->text(), Lengthened("Search", lengthening));
        QCOMPARE(untranslatedIn(Form1), QStringList());
    }

    // The grid's columns keep their designed equal widths: its texts of the
    // program's own (the kind column, the one row of a search that found
    // nothing) must fit them, as the languages' own and the usual
    // pseudo-language's do.
    const bool gridToo = lengthening <= 0.4;
    QStringList cuts = cutsOf(Form1) + (gridToo ? gridCuts() + gridTextsWithoutRoom() : QStringList());
    Form1->Edit1->Text = "zzz";
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(Form1->StringGrid1->RowCount, 1);
    if (gridToo)
        cuts += gridCuts() + gridTextsWithoutRoom();
    QTest::mouseClick(Form1->Button4, Qt::LeftButton); // Help
    QTest::mouseClick(Form1->Button3, Qt::LeftButton); // About
    QTRY_COMPARE(boxes.captions.size(), 4);
    cuts += boxes.cuts;
    for (const QString &caption : std::as_const(boxes.captions)) {
        if (pseudo && !caption.startsWith(QLatin1Char('[')))
            cuts << QStringLiteral("the box \"%1\" has its caption untranslated").arg(caption);
    }

    WhilePracticeIsOpen([&] {
        cuts += cutsOf(Form2);
        if (pseudo) {
            cuts += untranslatedIn(Form2);
            if (!Form2->windowTitle().startsWith(QLatin1Char('[')))
                cuts << QStringLiteral("the practice window's title is not translated");
        }
        // Every kind of question, with the longest word shipped.
        for (const Question &question : {Question {Verb, 1, {}}, Question {Verb, 2, {}}, Question {Noun, 1, {}},
                 Question {AdjectiveAdverb, 1, {}}, Question {AdjectiveAdverb, 2, {}}}) {
            Form2->StaticText1->Caption = QuestionText({question.kind, question.form, kLongWord.toStdString()});
            cuts += cutsOf(Form2);
            // The English word stands just above the answer box, as in the
            // design (the box's last line is that word's), even where the
            // box grew for a longer prompt than this one: no empty line
            // between them.
            const QImage drawn = Form2->StaticText1->grab().toImage();
            const QRect ink = InkBounds(drawn, drawn.pixelColor(0, 0));
            const qreal line = Form2->StaticText1->fontMetrics().lineSpacing() * drawn.devicePixelRatio();
            if (ink.isEmpty() || drawn.height() - 1 - ink.bottom() >= line) {
                cuts << QStringLiteral("the question \"%1\" leaves an empty line above the answer box")
                            .arg(Form2->StaticText1->text());
            }
        }
        // The verdict is the English answer, centred on the panel as it
        // stands: the longest one shipped fits between its edges.
        AnswerPractice("x", true);
        const int width = QFontMetrics(Form2->PaintBox1->font()).horizontalAdvance(QString::fromStdString(kLongAnswer));
        const int left = Form2->PaintBox1->width() / 2 - width / 2;
        if (left < 0 || left + width > Form2->PaintBox1->width()) {
            cuts << QStringLiteral("the verdict \"%1\" spans %2 to %3 of the panel's %4")
                        .arg(QString::fromStdString(kLongAnswer))
                        .arg(left)
                        .arg(left + width)
                        .arg(Form2->PaintBox1->width());
        }
    });
    QVERIFY2(cuts.isEmpty(), qPrintable(where + cuts.join(QStringLiteral("; "))));
}

// The Arabic test catalogue: both windows read from the right, Tab runs
// along them from the right, and each control is where the English one is,
// mirrored inside its parent.
void TestLayout::rightToLeftMirrorsTheWindows()
{
    QList<QRect> english;
    {
        ProgramInWordFolder program("go went went\n", "", "");
        QVERIFY(program.start());
        for (QWidget *control : designedControls())
            english << control->geometry();
    }
    ProgramInWordFolder program("go went went\n", "", "", QLocale(QLocale::Arabic), kTestCatalogues);
    QVERIFY(program.start());
    QTRY_COMPARE(Form1->layoutDirection(), Qt::RightToLeft);
    QTRY_COMPARE(Form2->layoutDirection(), Qt::RightToLeft);
    const QList<QWidget *> controls = designedControls();
    QCOMPARE(controls.size(), english.size());
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *control = controls[i];
        QRect mirrored = english[i];
        mirrored.moveLeft(control->parentWidget()->width() - english[i].right() - 1);
        QVERIFY2(control->geometry() == mirrored,
            qPrintable(QStringLiteral("%1 at %2, not %3")
                           .arg(nameOf(control), rectText(control->geometry()), rectText(mirrored))));
    }
    QCOMPARE(cutsOf(Form1), QStringList());

    // Tab keeps the designed order, which now runs from the right: the
    // search box is rightmost, Exit leftmost of the row.
    QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
    const QList<QWidget *> order {
        Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4, Form1->Button5, Form1->StringGrid1};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    const QList<QWidget *> row {Form1->Edit1, Form1->Button1, Form1->Button2, Form1->Button5};
    for (int i = 1; i < row.size(); ++i)
        QVERIFY2(row[i]->geometry().right() < row[i - 1]->geometry().left(), qPrintable(nameOf(row[i])));
    // The grid's columns still run from the left.
    TStringGrid *grid = Form1->StringGrid1;
    QVERIFY(grid->visualRect(grid->model()->index(0, 0)).left() < grid->visualRect(grid->model()->index(0, 1)).left());

    // A search that finds nothing says so in the cell nearest the search
    // box, the last one of the row.
    Form1->Edit1->Text = "zzz";
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(QString(grid->Cells[3][0]), NoWordsFound());
    QCOMPARE(QString(grid->Cells[0][0]), QString());

    WhilePracticeIsOpen([] {
        QCOMPARE(cutsOf(Form2), QStringList());
        // Mirrored too: the result panel on the left, OK to the right of
        // Finish; Tab runs from the answer box to OK, then Finish.
        QVERIFY(Form2->Panel2->geometry().right() < Form2->Panel1->geometry().left());
        QVERIFY(Form2->Button2->geometry().right() < Form2->Button1->geometry().left());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form2->Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form2->Button2);
    });
}

// The boxes for the English words take their text from the left, and the
// pie is drawn as in English, its right answers' wedge clockwise from 12
// o'clock.
void TestLayout::rightToLeftKeepsTheEnglishAndThePie()
{
    const auto pieAfterOneRightOfFour
        = [](const QLocale &locale, const QString &catalogues, Qt::LayoutDirection direction) {
              // A pair of accepted answers is shown with blanks after it, which a
              // right-to-left paragraph would put before it.
              ProgramInWordFolder program("go went/gone went/gone\n", "", "", locale, catalogues);
              QImage pie;
              if (!program.start() || !QTest::qWaitFor([&] { return Form2->layoutDirection() == direction; }))
                  return pie;
              WhilePracticeIsOpen([&] {
                  for (const char *answer : {"went", "x", "x", "x"})
                      AnswerPractice(answer, true);
                  pie = Form2->PaintBox1->grab().toImage();
              });
              return pie;
          };
    const QImage english = pieAfterOneRightOfFour(QLocale(QLocale::English), QString(), Qt::LeftToRight);
    QVERIFY(!english.isNull());
    const int half = english.width() / 2;
    QVERIFY(CountPixels(english, QRect(half, 0, half, english.height()), IsGreenish)
        > 10 * CountPixels(english, QRect(0, 0, half, english.height()), IsGreenish));

    {
        ProgramInWordFolder program("go went went\n", "", "", QLocale(QLocale::Arabic), kTestCatalogues);
        QVERIFY(program.start());
        QTRY_COMPARE(Form1->layoutDirection(), Qt::RightToLeft);
        for (TEdit *box : {Form1->Edit1, Form2->Edit1})
            QVERIFY(box->isLeftToRight());
        // Typed, the English word stands at the box's left edge.
        QTest::keyClicks(Form1->Edit1, "went");
        const QRect cursor = Form1->Edit1->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.right() < Form1->Edit1->width() / 2, qPrintable(rectText(cursor)));
    }

    const QImage arabic = pieAfterOneRightOfFour(QLocale(QLocale::Arabic), kTestCatalogues, Qt::RightToLeft);
    QVERIFY(!arabic.isNull());
    QCOMPARE(arabic, english);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
