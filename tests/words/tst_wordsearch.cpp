// SPDX-License-Identifier: MIT
// The search predicate and the grid it leaves behind, over a small table.

#include "tests/support/WordFixtures.h"
#include "vcl/Grids.h"
#include "words/WordSearch.h"

#include <QTest>

namespace {

TStringGrid *currentGrid = nullptr;

// Writes the base form into column 0 and marks the others, so the test sees
// which entries were listed in which rows.
void writeBaseForm(int index, int row)
{
    currentGrid->Cells[0][row] = WordTable[index].forms[0];
    for (int col = 1; col < 4; ++col)
        currentGrid->Cells[col][row] = "*";
}

void fillSmallTable()
{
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
    void init() { currentGrid = &m_grid; }
    void listsMatchesInTableOrder_data();
    void listsMatchesInTableOrder();
    void noWordsFound();
    void allWordsMatch();

private:
    QStringList search(const QByteArray &text)
    {
        SearchWords(text.toStdString(), &m_grid, writeBaseForm);
        QStringList rows;
        for (int row = 0; row < m_grid.RowCount; ++row)
            rows << QString::fromStdString(m_grid.Cells[0][row]);
        return rows;
    }

    TStringGrid m_grid;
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
    QTest::newRow("several slots, listed once") << QByteArray("ar") << QStringList {"arise", "far"};
    QTest::newRow("case-sensitive: capital") << QByteArray("Arise") << QStringList {};
    QTest::newRow("case-sensitive: small") << QByteArray("good") << QStringList {};
    QTest::newRow("case-sensitive: exact") << QByteArray("Goo") << QStringList {"Good"};
    QTest::newRow("leading blank") << QByteArray(" far") << QStringList {};
    QTest::newRow("trailing blank") << QByteArray("far ") << QStringList {};
    QTest::newRow("blank inside") << QByteArray("a rise") << QStringList {};
    QTest::newRow("the kind column is not searched") << QByteArray("noun") << QStringList {};
    QTest::newRow("across the slash") << QByteArray("nt/bu") << QStringList {"burn"};
    QTest::newRow("slash alone") << QByteArray("/") << QStringList {"burn", "cactus", "far"};
}

void TestWordSearch::listsMatchesInTableOrder()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, found);

    fillSmallTable();
    const QStringList rows = search(text);
    if (found.isEmpty())
        QCOMPARE(rows, QStringList {"No words found"});
    else
        QCOMPARE(rows, found);
    for (int index = 0; index < wordCount; ++index) {
        const bool listed = found.contains(QString::fromStdString(WordTable[index].forms[0]));
        QCOMPARE(WordMatches(text.toStdString(), index), listed);
    }
}

void TestWordSearch::noWordsFound()
{
    ClearWordTable();
    for (const QByteArray &text : {QByteArray(), QByteArray("a")}) {
        m_grid.RowCount = 3;
        m_grid.Cells[1][0] = "stale";
        QCOMPARE(search(text), QStringList {"No words found"});
        QCOMPARE(m_grid.RowCount, 1);
        for (int col = 1; col < 4; ++col)
            QCOMPARE(std::string(m_grid.Cells[col][0]), std::string());
    }
}

void TestWordSearch::allWordsMatch()
{
    ClearWordTable();
    for (int i = 0; i < kMaxWords; ++i)
        WordTable[wordCount++] = {{"w" + std::to_string(i), "x", "y"}, static_cast<WordKind>(i % 3)};
    const QStringList rows = search("w");
    QCOMPARE(rows.size(), kMaxWords);
    QCOMPARE(rows.last(), QString("w999"));
}

QTEST_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
