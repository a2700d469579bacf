// SPDX-License-Identifier: MIT
// The search predicate and the matches it gives, over a small table. What
// the main window lists for them is in tests/app/tst_search.cpp.

#include "fixtures/WordFixtures.h"
#include "words/WordSearch.h"

#include <QTest>

namespace {

// The base forms of the matches, in the order the search gives them.
QStringList search(const QByteArray &text)
{
    // SearchWords gives places in the table, not words. Turning them into base forms keeps their
    // order, so a comparison with a list checks order and number as well.
    QStringList found;
    for (int index : SearchWords(text.toStdString()))
        found << QString::fromStdString(WordTable[index].forms[0]);
    return found;
}

void fillSmallTable()
{
    // "zzz" is the third form of a noun and of a verb, so a search for it tells whether that slot
    // counts for each. "Good" stands after "far", where sorting by code point would not put it, so
    // the results show the table's own order.
    FillWordTable({
        {{"arise", "arose", "arisen"}, Verb},
        {{"burn", "burnt/burned", "burnt/burned"}, Verb},
        {{"cactus", "cacti/cactuses", "zzz"}, Noun},
        {{"far", "farther/further", "farthest/furthest"}, AdjectiveAdverb},
        {{"Good", "better", "best"}, AdjectiveAdverb},
        {{"ox", "oxen", ""}, Noun},
        {{"sing", "sang", "zzz"}, Verb},
    });
}

} // namespace

class TestWordSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsMatchesInTableOrder_data();
    void listsMatchesInTableOrder();
    void noWordsFound();
    void allWordsMatch();
};

void TestWordSearch::listsMatchesInTableOrder_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("found");

    const QStringList all {"arise", "burn", "cactus", "far", "Good", "ox", "sing"};
    QTest::newRow("empty text lists all") << QByteArray() << all;
    QTest::newRow("base form") << QByteArray("ari") << QStringList {"arise"};
    QTest::newRow("second slot") << QByteArray("oxe") << QStringList {"ox"};
    QTest::newRow("third slot of a verb") << QByteArray("isen") << QStringList {"arise"};
    QTest::newRow("third slot of an adjective") << QByteArray("thest") << QStringList {"far"};
    QTest::newRow("third slot of a noun is not searched") << QByteArray("zzz") << QStringList {"sing"};
    // "ar" is in "arise" and "arisen", and in all three slots of "far", yet each entry may appear
    // only once.
    QTest::newRow("several slots, listed once") << QByteArray("ar") << QStringList {"arise", "far"};
    QTest::newRow("case-sensitive: capital") << QByteArray("Arise") << QStringList {};
    QTest::newRow("case-sensitive: small") << QByteArray("good") << QStringList {};
    QTest::newRow("case-sensitive: exact") << QByteArray("Goo") << QStringList {"Good"};
    QTest::newRow("leading blank") << QByteArray(" far") << QStringList {};
    QTest::newRow("trailing blank") << QByteArray("far ") << QStringList {};
    QTest::newRow("blank inside") << QByteArray("a rise") << QStringList {};
    QTest::newRow("the kind column is not searched") << QByteArray("noun") << QStringList {};
    // A slot with two variants is searched as one text, so a match may span both: "nt/bu" lies
    // inside "burnt/burned".
    QTest::newRow("across the slash") << QByteArray("nt/bu") << QStringList {"burn"};
    QTest::newRow("slash alone") << QByteArray("/") << QStringList {"burn", "cactus", "far"};
}

void TestWordSearch::listsMatchesInTableOrder()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, found);

    fillSmallTable();
    QCOMPARE(search(text), found);
    // WordMatches has to agree with the list for every entry, those left out included. Looking
    // entries up by base form works because no two entries of the small table share one.
    for (int index = 0; index < wordCount; ++index) {
        const bool listed = found.contains(QString::fromStdString(WordTable[index].forms[0]));
        QCOMPARE(WordMatches(text.toStdString(), index), listed);
    }
}

void TestWordSearch::noWordsFound()
{
    // This class has no init(), so the table still holds what an earlier test put there. The empty
    // text matters here because it matches every entry there is.
    ClearWordTable();
    for (const QByteArray &text : {QByteArray(), QByteArray("a")})
        QCOMPARE(search(text), QStringList {});
}

void TestWordSearch::allWordsMatch()
{
    ClearWordTable();
    for (int i = 0; i < kMaxWords; ++i) {
        // Appended rather than "w" + ...: mingw-w64's GCC 12 takes that for
        // an overlapping copy (-Wrestrict) once optimised.
        std::string word = "w";
        word += std::to_string(i);
        // The count must grow with each entry, as it marks where the table's used part ends. The
        // kinds take turns through the values 0, 1 and 2, so the match on the base form is tried
        // for each.
        WordTable[wordCount++] = {{word, "x", "y"}, static_cast<WordKind>(i % 3)};
    }
    const QStringList rows = search("w");
    // With all 1000 places in use, the number of rows and the last one, "w999", show that the
    // search reaches the table's final entry.
    QCOMPARE(rows.size(), kMaxWords);
    QCOMPARE(rows.last(), QString("w999"));
}

QTEST_GUILESS_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
