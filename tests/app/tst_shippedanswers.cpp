// SPDX-License-Identifier: MIT
// Every right answer of the shipped word lists is drawn whole on the
// practice window's result panel: the feedback text as the practice builds
// it (two accepted spellings joined, with the blanks after them), centred
// where the panel centres it, in the panel's font as the window has it in
// each language the program ships. The words are English, but the windows'
// fonts are not the same in every language (app/Platform.h), nor on every
// platform. The lists are built into the test, so that it reads the same
// files wherever it runs.

#include "app/ResultPanel.h"
#include "fixtures/PaintBoard.h"
#include "fixtures/ProgramFixture.h"
#include "practice/Practice.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Text.h"

#include <QDir>
#include <QFile>

namespace {

const QString kCatalogues = QStringLiteral(":/i18n");

// What the panel's clearing leaves as its margin: a text that reaches into
// it is not cleared by the next answer's (app/ResultPanel.cpp).
constexpr int kMargin = 2;

// The language of a catalogue's file name, as in "plexidor-english_pt_BR.qm".
QString languageOf(const QString &fileName)
{
    return fileName.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
}

QByteArray shippedList(const QString &name)
{
    QFile file(QStringLiteral(":/data/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A feedback text as the panel draws it: where its ink lies, and how wide
// the text is with its blanks.
struct Drawn
{
    QString text;
    int width = 0; // the advance, blanks included, which is centred
    int inkLeft = 0; // in the panel's pixels
    int inkRight = 0; // the last column with ink
};

// Each text the panel shows after an answer to a shipped word: every asked
// form of every word, answered wrong and with each accepted spelling, as
// CheckAnswer judges it and the window shows its feedback text.
// Those shown otherwise than CheckAnswer built them go to `shortened`.
QStringList shownTexts(TCanvas *canvas, QStringList &shortened)
{
    QStringList texts;
    for (int word = 0; word < wordCount; ++word) {
        const bool noun = WordTable[word].kind == Noun;
        for (int form = 1; form <= (noun ? 1 : 2); ++form) {
            const Text &slot = WordTable[word].forms[form];
            const std::size_t slash = slot.find('/');
            for (const Text &answer :
                {Text(), slot.substr(0, slash), slash == Text::npos ? Text() : slot.substr(slash + 1)}) {
                PracticeState.currentWord = word;
                PracticeState.askedForm = form;
                const AnswerResult result = CheckAnswer(answer);
                const QString built = ToDisplayString(result.feedbackText);
                const QString shown = FeedbackToShow(canvas, result, answer);
                texts << shown;
                if (shown != built)
                    shortened << QStringLiteral("\"%1\" (%2 pixels) as \"%3\" (%4)")
                                     .arg(built)
                                     .arg(canvas->TextWidth(built))
                                     .arg(shown)
                                     .arg(canvas->TextWidth(shown));
            }
        }
    }
    texts.removeDuplicates();
    return texts;
}

} // namespace

class TestShippedAnswers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRightAnswerIsDrawnWhole_data();
    void everyRightAnswerIsDrawnWhole();
};

void TestShippedAnswers::everyRightAnswerIsDrawnWhole_data()
{
    QTest::addColumn<QString>("language"); // empty: English
    QTest::newRow("English") << QString();
    for (const QString &file : QDir(kCatalogues).entryList({QStringLiteral("plexidor-english_*.qm")})) {
        const QString language = languageOf(file);
        if (language != QLatin1String("en"))
            QTest::newRow(qPrintable(language)) << language;
    }
}

void TestShippedAnswers::everyRightAnswerIsDrawnWhole()
{
    // Measured in every language even where its own font is missing (Wine
    // has none of Windows'): the answers' Latin letters come from the
    // windows' designed font first, whatever the language's font.
    QFETCH(QString, language);

    WordFolder folder;
    for (const QString &name :
        {QStringLiteral("verbs.pxd"), QStringLiteral("nouns.pxd"), QStringLiteral("adjadv.pxd")}) {
        const QByteArray list = shippedList(name);
        QVERIFY2(!list.isEmpty(), qPrintable(name));
        QVERIFY(folder.write(name, list));
    }
    ProgramFixture program(language.isEmpty() ? QLocale(QLocale::English) : QLocale(language));
    QVERIFY(program.start());
    QVERIFY(wordCount > 300);

    // The panel's geometry as the window has it, and the column the text is
    // centred on: the disc's, where a score of none right begins its wedge.
    TPaintBox *panel = Form2->PaintBox1;
    const int panelWidth = panel->width();
    const int centre = ScoreWedgeEnd(0, 1).x();
    QCOMPARE(panelWidth, 135);
    const QFontMetrics metrics(panel->font(), panel);

    QStringList cut;
    QStringList texts;
    QStringList shortened;
    WhilePracticeIsOpen([&] { texts = shownTexts(panel->Canvas, shortened); });
    shortened.removeDuplicates();
    QVERIFY(texts.size() > 300);
    Drawn widest;
    for (const QString &text : std::as_const(texts)) {
        const int width = metrics.horizontalAdvance(text);
        const int left = centre - width / 2;
        const QRect ink = metrics.boundingRect(text);
        const Drawn drawn {text, width, left + ink.left(), left + ink.right()};
        if (drawn.width > widest.width)
            widest = drawn;
        if (drawn.inkLeft < kMargin || drawn.inkRight >= panelWidth - kMargin) {
            cut << QStringLiteral("\"%1\" (%2 pixels with its blanks) has ink from column %3 to %4")
                       .arg(text)
                       .arg(width)
                       .arg(drawn.inkLeft)
                       .arg(drawn.inkRight);
        }
    }
    qInfo("%s: the widest right answer \"%s\" is %d pixels wide with its blanks, its ink in columns %d to %d of %d",
        qPrintable(language.isEmpty() ? QStringLiteral("en") : language), qPrintable(widest.text.trimmed()),
        widest.width, widest.inkLeft, widest.inkRight, panelWidth);
    qInfo("shown shortened: %s", qPrintable(shortened.join(QStringLiteral("; "))));
    QVERIFY2(cut.isEmpty(),
        qPrintable(QStringLiteral("drawn beyond the panel's %1 pixels less its margin: ").arg(panelWidth)
            + cut.join(QStringLiteral("; "))));

    // The widest, drawn on the window's panel as an answer draws it: its
    // ink keeps off the margin that the next answer does not clear. The
    // corner above the text, which nothing draws, is the button face.
    QRect ink;
    WhilePracticeIsOpen([&] {
        DrawFeedback(panel->Canvas, widest.text, clGreen);
        const QImage image = panel->grab().toImage();
        const QImage row = image.copy(0, 100, image.width(), image.height() - 100);
        ink = InkBounds(row, row.pixelColor(0, 0));
    });
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= kMargin && ink.right() < panelWidth - kMargin,
        qPrintable(QStringLiteral("ink from %1 to %2").arg(ink.left()).arg(ink.right())));
}

QTEST_MAIN(TestShippedAnswers)
#include "tst_shippedanswers.moc"
