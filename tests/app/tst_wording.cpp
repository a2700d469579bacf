// SPDX-License-Identifier: MIT
// The program's texts that the engine hands over as facts, in English as the
// user sees and hears them: the plural forms come from the English catalogue,
// the rest from the source texts.

#include "app/Translations.h"
#include "app/Wording.h"

#include <QCoreApplication>
#include <QTest>

class TestWording : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void formNamesFollowTheKind_data();
    void formNamesFollowTheKind();
    void kindNames();
    void questionNamesTheFormAskedFor_data();
    void questionNamesTheFormAskedFor();
    void resultInWords_data();
    void resultInWords();
    void announcementReadsAsOneLine_data();
    void announcementReadsAsOneLine();
    void searchSaysHowManyWereFound_data();
    void searchSaysHowManyWereFound();
    void wordFileBoxes_data();
    void wordFileBoxes();
};

void TestWording::initTestCase()
{
    // English speaks through its catalogue too (for the plural forms), but
    // names no language.
    QCOMPARE(LoadTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)), QString());
}

void TestWording::formNamesFollowTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("verb") << 0 << QStringList {"base form", "past tense", "past participle"};
    QTest::newRow("noun: no third form") << 1 << QStringList {"singular", "plural", ""};
    QTest::newRow("adjective or adverb") << 2 << QStringList {"positive", "comparative", "superlative"};
    // A kind the files never give reads as an adjective or adverb, as the
    // grid's kind column shows it.
    QTest::newRow("unknown kind") << 7 << QStringList {"positive", "comparative", "superlative"};
}

void TestWording::formNamesFollowTheKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, names);
    QStringList named;
    for (int slot = 0; slot < 3; ++slot)
        named << FormName(static_cast<WordKind>(kind), slot);
    QCOMPARE(named, names);
    QCOMPARE(FormName(static_cast<WordKind>(kind), 3), QString());
    QCOMPARE(FormName(static_cast<WordKind>(kind), -1), QString());
}

void TestWording::kindNames()
{
    QCOMPARE(KindName(Verb), QString("verb"));
    QCOMPARE(KindName(Noun), QString("noun"));
    QCOMPARE(KindName(AdjectiveAdverb), QString("adj./adv."));
    QCOMPARE(KindName(static_cast<WordKind>(7)), QString("adj./adv."));
}

void TestWording::questionNamesTheFormAskedFor_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QString>("question");

    QTest::newRow("past tense") << int(Verb) << 1 << QByteArray("go") << "Past Tense of\ngo";
    QTest::newRow("past participle") << int(Verb) << 2 << QByteArray("teach") << "Past Participle of\nteach";
    QTest::newRow("plural") << int(Noun) << 1 << QByteArray("mouse") << "Plural of\nmouse";
    QTest::newRow("comparative") << int(AdjectiveAdverb) << 1 << QByteArray("good") << "Comparative of\ngood";
    QTest::newRow("superlative") << int(AdjectiveAdverb) << 2 << QByteArray("bad") << "Superlative of\nbad";
    QTest::newRow("no base form") << int(Verb) << 1 << QByteArray() << "Past Tense of\n";
    // A word that looks like a placeholder is shown as it stands.
    QTest::newRow("a word like a placeholder") << int(Noun) << 1 << QByteArray("%1%2") << "Plural of\n%1%2";
    QTest::newRow("a word beyond ASCII") << int(Noun) << 1 << QByteArray("na\xc3\xafve") << "Plural of\nna\u00efve";
}

void TestWording::questionNamesTheFormAskedFor()
{
    QFETCH(int, kind);
    QFETCH(int, form);
    QFETCH(QByteArray, word);
    QFETCH(QString, question);
    QCOMPARE(QuestionText({static_cast<WordKind>(kind), form, word.toStdString()}), question);
}

void TestWording::resultInWords_data()
{
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("correctCount");
    QTest::addColumn<int>("answerCount");
    QTest::addColumn<QString>("description");

    QTest::newRow("right") << true << QByteArray("went") << QByteArray() << 1 << 1 << "Right: went. 1 of 1 correct.";
    QTest::newRow("wrong, two accepted") << false << QByteArray("burnt") << QByteArray("burned") << 0 << 1
                                         << "Wrong: burnt or burned. 0 of 1 correct.";
    QTest::newRow("right, two accepted") << true << QByteArray("burnt") << QByteArray("burned") << 3 << 4
                                         << "Right: burnt or burned. 3 of 4 correct.";
    QTest::newRow("only the second") << false << QByteArray() << QByteArray("b") << 0 << 1
                                     << "Wrong: b. 0 of 1 correct.";
    QTest::newRow("nothing to tell") << false << QByteArray() << QByteArray() << 0 << 1 << "Wrong. 0 of 1 correct.";
    QTest::newRow("right with nothing to tell")
        << true << QByteArray() << QByteArray() << 2 << 2 << "Right. 2 of 2 correct.";
    QTest::newRow("answers like placeholders")
        << false << QByteArray("%2") << QByteArray("%1") << 0 << 1 << "Wrong: %2 or %1. 0 of 1 correct.";
}

// The description is the result's own, whatever the practice has counted
// since.
void TestWording::resultInWords()
{
    QFETCH(bool, correct);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, correctCount);
    QFETCH(int, answerCount);
    QFETCH(QString, description);

    PracticeState = {};
    PracticeState.correctCount = 40;
    PracticeState.answerCount = 50;
    PracticeState.expectedFirst = "stale";
    AnswerResult result;
    result.correct = correct;
    result.expectedFirst = first.toStdString();
    result.expectedSecond = second.toStdString();
    result.correctCount = correctCount;
    result.answerCount = answerCount;
    QCOMPARE(DescribeResult(result), description);
}

void TestWording::announcementReadsAsOneLine_data()
{
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("announcement");

    QTest::newRow("right, then a question on two lines")
        << true << int(Verb) << "Right: burnt or burned. 1 of 1 correct. Past Tense of go";
    QTest::newRow("wrong, then a plural")
        << false << int(Noun) << "Wrong: burnt or burned. 0 of 1 correct. Plural of go";
}

void TestWording::announcementReadsAsOneLine()
{
    QFETCH(bool, correct);
    QFETCH(int, kind);
    QFETCH(QString, announcement);

    const AnswerResult result {correct, "burnt, burned     ", "burnt", "burned", correct ? 1 : 0, 1};
    QCOMPARE(AnswerAnnouncement(result, {static_cast<WordKind>(kind), 1, "go"}), announcement);
}

void TestWording::searchSaysHowManyWereFound_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("heard");

    QTest::newRow("none") << 0 << "No words found";
    QTest::newRow("one: singular") << 1 << "1 word found";
    QTest::newRow("two") << 2 << "2 words found";
    QTest::newRow("the whole table") << kMaxWords << "1000 words found";
}

void TestWording::searchSaysHowManyWereFound()
{
    QFETCH(int, count);
    QFETCH(QString, heard);
    QCOMPARE(SearchAnnouncement(static_cast<std::size_t>(count)), heard);
}

void TestWording::wordFileBoxes_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    QTest::newRow("cannot open") << int(WordFileProblem::CannotOpen) << "File error"
                                 << "nouns.pxd";
    QTest::newRow("too many words") << int(WordFileProblem::TooManyWords) << "Too many words"
                                    << "Only the first 1000 words are used: reading stopped in nouns.pxd.";
}

void TestWording::wordFileBoxes()
{
    QFETCH(int, problem);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    const MessageBoxText box = WordFileMessageText({static_cast<WordFileProblem>(problem), "nouns.pxd"});
    QCOMPARE(box.caption, caption);
    QCOMPARE(box.text, text);
}

QTEST_GUILESS_MAIN(TestWording)
#include "tst_wording.moc"
