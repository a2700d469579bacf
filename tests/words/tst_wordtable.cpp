// SPDX-License-Identifier: MIT
// The order of texts and the sort of the word table.

#include "fixtures/WordFixtures.h"
#include "words/WordTable.h"

#include <QTest>

class TestWordTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textOrder_data();
    void textOrder();
    void sortOrdersByBaseForm_data();
    void sortOrdersByBaseForm();
    void sortMovesWholeRecordsAndNothingBeyondTheCount();
    void sortKeepsEqualBaseFormsTogether();
};

void TestWordTable::textOrder_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("greater");

    QTest::newRow("equal texts") << QByteArray("be") << QByteArray("be") << false;
    QTest::newRow("empty before anything") << QByteArray("a") << QByteArray("") << true;
    QTest::newRow("empty not greater than empty") << QByteArray("") << QByteArray("") << false;
    QTest::newRow("prefix first") << QByteArray("bear") << QByteArray("be") << true;
    QTest::newRow("prefix first, other way") << QByteArray("bear") << QByteArray("beard") << false;
    QTest::newRow("capitals before small letters") << QByteArray("ant") << QByteArray("Zoo") << true;
    QTest::newRow("high bytes after ASCII") << QByteArray("\xe9t\xe9") << QByteArray("zoo") << true;
    QTest::newRow("UTF-8 accent after ASCII") << QByteArray("caf\xc3\xa9") << QByteArray("cafe") << true;
}

void TestWordTable::textOrder()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, greater);
    QCOMPARE(TextGreater(a.toStdString(), b.toStdString()), greater);
}

void TestWordTable::sortOrdersByBaseForm_data()
{
    // Each entry as its base form, then after a space what tells equal base
    // forms apart (held in form slot 1).
    QTest::addColumn<QStringList>("baseForms");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none") << QStringList {} << QStringList {};
    QTest::newRow("one") << QStringList {"go"} << QStringList {"go"};
    QTest::newRow("reversed") << QStringList {"come", "bring", "be", "arise"}
                              << QStringList {"arise", "be", "bring", "come"};
    QTest::newRow("prefixes and capitals")
        << QStringList {"beard", "ant", "bear", "Zoo", "be"} << QStringList {"Zoo", "ant", "be", "bear", "beard"};
    QTest::newRow("empty base form first") << QStringList {"take", "", "sit"} << QStringList {"", "sit", "take"};
    QTest::newRow("already ordered") << QStringList {"a", "b", "c", "d", "e", "f", "g"}
                                     << QStringList {"a", "b", "c", "d", "e", "f", "g"};
    // The sort is not stable: the gap of 2 carries the adjective past the verb.
    QTest::newRow("equal base forms in another order than read") << QStringList {
        "m", "light verb", "light adjective", "z"} << QStringList {"light adjective", "light verb", "m", "z"};
}

void TestWordTable::sortOrdersByBaseForm()
{
    QFETCH(QStringList, baseForms);
    QFETCH(QStringList, expected);

    ClearWordTable();
    for (const QString &entry : baseForms) {
        WordTable[wordCount].forms[0] = entry.section(' ', 0, 0).toStdString();
        WordTable[wordCount++].forms[1] = entry.section(' ', 1).toStdString();
    }
    SortWords();

    QStringList sorted;
    for (int i = 0; i < wordCount; ++i)
        sorted << QString::fromStdString(WordTable[i].forms[0] + " " + WordTable[i].forms[1]).trimmed();
    QCOMPARE(sorted, expected);
}

void TestWordTable::sortMovesWholeRecordsAndNothingBeyondTheCount()
{
    FillWordTable(
        {{{"swim", "swam", "swum"}, Verb}, {{"man", "men", ""}, Noun}, {{"good", "better", "best"}, AdjectiveAdverb}});
    WordTable[3] = {{"aaa", "untouched", ""}, Noun}; // beyond the count
    SortWords();

    QCOMPARE(WordTable[0].forms[1], std::string("better"));
    QCOMPARE(WordTable[0].kind, AdjectiveAdverb);
    QCOMPARE(WordTable[1].forms[1], std::string("men"));
    QCOMPARE(WordTable[1].kind, Noun);
    QCOMPARE(WordTable[2].forms[2], std::string("swum"));
    QCOMPARE(WordTable[3].forms[0], std::string("aaa"));
}

void TestWordTable::sortKeepsEqualBaseFormsTogether()
{
    FillWordTable({{{"light", "lit", "lit"}, Verb}, {{"far", "", ""}, Verb},
        {{"light", "lighter", "lightest"}, AdjectiveAdverb}, {{"dream", "", ""}, Verb}});
    SortWords();
    QCOMPARE(WordTable[2].forms[0], std::string("light"));
    QCOMPARE(WordTable[3].forms[0], std::string("light"));
    QVERIFY(WordTable[2].kind != WordTable[3].kind);
}

QTEST_GUILESS_MAIN(TestWordTable)
#include "tst_wordtable.moc"
