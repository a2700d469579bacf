// SPDX-License-Identifier: MIT
// Reading the word files: the line format, the three files in order, files
// that cannot be used, and the table's capacity.

#include "tests/support/WordFixtures.h"
#include "words/WordFiles.h"

#include <QTest>

namespace {

QByteArray lines(int count, const QByteArray &prefix)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += prefix + QByteArray::number(i) + " b c\n";
    return bytes;
}

} // namespace

class TestWordFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ClearWordTable(); }

    void lineFormat_data();
    void lineFormat();
    void filesAreReadInOrderWithTheirKinds();
    void unusableFilesAreReportedAndSkipped_data();
    void unusableFilesAreReportedAndSkipped();
    void allFilesMissing();
    void capacity_data();
    void capacity();
};

void TestWordFiles::lineFormat_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("entries");

    const QByteArray x79(79, 'x');
    QTest::newRow("three forms") << QByteArray("swim swam swum\n") << QByteArrayList {"swim|swam|swum"};
    QTest::newRow("blank line") << QByteArray("\n") << QByteArrayList {"||"};
    QTest::newRow("spaces only") << QByteArray("    \n") << QByteArrayList {"||"};
    QTest::newRow("one form") << QByteArray("go\n") << QByteArrayList {"go||"};
    QTest::newRow("more than three forms") << QByteArray("a b c d e\n") << QByteArrayList {"a|b|c"};
    QTest::newRow("runs of spaces") << QByteArray("   a    b  c   \n") << QByteArrayList {"a|b|c"};
    QTest::newRow("tabs do not separate") << QByteArray("a\tb\tc\n") << QByteArrayList {"a\tb\tc||"};
    QTest::newRow("CR LF like LF") << QByteArray("a b c\r\nd e\r\n") << QByteArrayList {"a|b|c", "d|e|"};
    QTest::newRow("CR dropped anywhere") << QByteArray("a\rb c\r\r\n") << QByteArrayList {"ab|c|"};
    // Word lists made on Windows: an 8-bit code page and CR LF line ends.
    QTest::newRow("Windows-1252 with CR LF") << QByteArray("na\xefve na\xefver na\xefvest\r\n\x80uro \x93q\x94\r\n")
                                             << QByteArrayList {"na\xefve|na\xefver|na\xefvest", "\x80uro|\x93q\x94|"};
    QTest::newRow("CR-only line ends join") << QByteArray("a b\rc\r") << QByteArrayList {"a|bc|"};
    QTest::newRow("last line without line feed") << QByteArray("a b c\nd e f") << QByteArrayList {"a|b|c", "d|e|f"};
    QTest::newRow("slash kept in the form") << QByteArray("learn learnt/learned learnt/learned\n")
                                            << QByteArrayList {"learn|learnt/learned|learnt/learned"};
    QTest::newRow("bytes kept as read") << QByteArray("caf\xe9 \xc3\xa9t\xc3\xa9\n")
                                        << QByteArrayList {"caf\xe9|\xc3\xa9t\xc3\xa9|"};
    QTest::newRow("79 characters: then the line feed alone") << x79 + "\n" << QByteArrayList {x79 + "||", "||"};
    QTest::newRow("100 characters: 79 and 21") << QByteArray(100, 'y')
            + "\n" << QByteArrayList {QByteArray(79, 'y') + "||", QByteArray(21, 'y') + "||"};
    QTest::newRow("form cut at a piece's edge") << QByteArray(77, 'a') + " bcd\n"
                                                << QByteArrayList {QByteArray(77, 'a') + "|b|", "cd||"};
    QTest::newRow("CRs do not count towards 79") << QByteArray(40, 'z') + QByteArray(40, '\r') + "\n"
                                                 << QByteArrayList {QByteArray(40, 'z') + "||"};
    QTest::newRow("Ctrl-Z ends the file") << QByteArray("a b c\nd\x1a e f\ng\n") << QByteArrayList {"a|b|c", "d||"};
    QTest::newRow("only Ctrl-Z") << QByteArray("\x1a") << QByteArrayList {};
    QTest::newRow("empty file") << QByteArray() << QByteArrayList {};
    QTest::newRow("zero byte mid-line cuts the piece")
        << QByteArray("ab\0cd ef\ngh\n", 12) << QByteArrayList {"ab||", "gh||"};
    QTest::newRow("zero byte at a piece's start ends the file")
        << QByteArray("a\n\0b\nc\n", 7) << QByteArrayList {"a||"};

    const QByteArray mark("\xef\xbb\xbf");
    QTest::newRow("byte-order mark skipped") << mark + "go went gone\nbe\n" << QByteArrayList {"go|went|gone", "be||"};
    QTest::newRow("byte-order mark alone: no entries") << mark << QByteArrayList {};
    QTest::newRow("byte-order mark then Ctrl-Z") << mark + "\x1a" << QByteArrayList {};
    QTest::newRow("byte-order mark not counted towards 79") << mark + x79 + "\n" << QByteArrayList {x79 + "||", "||"};
    QTest::newRow("a second mark is kept") << mark + mark + "go\n" << QByteArrayList {mark + "go||"};
    QTest::newRow("a mark on a later line is kept") << "a\n" + mark + "b\n" << QByteArrayList {"a||", mark + "b||"};
    QTest::newRow("a mark after a CR is kept") << "\r" + mark + "go\n" << QByteArrayList {mark + "go||"};
    QTest::newRow("two bytes of a mark are kept") << QByteArray("\xef\xbbgo\n") << QByteArrayList {"\xef\xbbgo||"};
    QTest::newRow("a mark's first byte then a line end")
        << QByteArray("\xef\r\nb\n") << QByteArrayList {"\xef||", "b||"};
    QTest::newRow("a file of a mark's first two bytes") << QByteArray("\xef\xbb") << QByteArrayList {"\xef\xbb||"};
}

void TestWordFiles::lineFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, entries);

    WordFolder folder;
    folder.write("verbs.pxd", bytes);
    std::FILE *file = std::fopen("verbs.pxd", "rb");
    QVERIFY(file);
    QCOMPARE(AppendWordEntries(file, Noun), ReadOutcome::EndOfFile);
    std::fclose(file);

    QCOMPARE(TableEntries(), entries);
    for (int i = 0; i < wordCount; ++i)
        QCOMPARE(WordTable[i].kind, Noun);
}

void TestWordFiles::filesAreReadInOrderWithTheirKinds()
{
    WordFolder folder;
    folder.writeWordFiles("swim swam swum\nbe was/were been\n", "man men\n", "good better best\n");

    const WordFileMessages reported = WordFileMessages::load();

    QVERIFY(reported.empty());
    QCOMPARE(TableEntries(), (QByteArrayList {"swim|swam|swum", "be|was/were|been", "man|men|", "good|better|best"}));
    QCOMPARE(WordTable[0].kind, Verb);
    QCOMPARE(WordTable[1].kind, Verb);
    QCOMPARE(WordTable[2].kind, Noun);
    QCOMPARE(WordTable[3].kind, AdjectiveAdverb);
}

void TestWordFiles::unusableFilesAreReportedAndSkipped_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a directory") << "directory";
#ifndef Q_OS_WIN
    // On Windows QFile::link makes a shortcut, which is a plain file.
    QTest::newRow("a dangling symlink") << "symlink";
#endif
}

void TestWordFiles::unusableFilesAreReportedAndSkipped()
{
    QFETCH(QString, how);

    WordFolder folder;
    folder.write("verbs.pxd", "swim swam swum\n");
    folder.write("adjadv.pxd", "good better best\n");
    if (how == "directory")
        QVERIFY(QDir().mkdir(folder.path("nouns.pxd")));
    else if (how == "symlink")
        QVERIFY(QFile::link(folder.path("nowhere"), folder.path("nouns.pxd")));

    const WordFileMessages reported = WordFileMessages::load();

    QCOMPARE(reported.captions(), QStringList {"File error"});
    QCOMPARE(reported.texts(), QStringList {"nouns.pxd"});
    QCOMPARE(TableEntries(), (QByteArrayList {"swim|swam|swum", "good|better|best"}));
    QCOMPARE(WordTable[1].kind, AdjectiveAdverb);
}

void TestWordFiles::allFilesMissing()
{
    WordFolder folder;

    const WordFileMessages reported = WordFileMessages::load();

    QCOMPARE(reported.texts(), (QStringList {"verbs.pxd", "nouns.pxd", "adjadv.pxd"}));
    QCOMPARE(reported.captions(), (QStringList {"File error", "File error", "File error"}));
    QCOMPARE(wordCount, 0);
}

void TestWordFiles::capacity_data()
{
    QTest::addColumn<int>("verbs");
    QTest::addColumn<int>("nouns");
    QTest::addColumn<int>("adjectives");
    QTest::addColumn<QString>("stoppedIn"); // empty: no box

    QTest::newRow("exactly full") << 600 << 390 << 10 << QString();
    QTest::newRow("full in the second file") << 600 << 600 << 10 << "nouns.pxd";
    QTest::newRow("full at the end of the first file") << 1000 << 1 << 0 << "nouns.pxd";
    QTest::newRow("5000 lines in each file") << 5000 << 5000 << 5000 << "verbs.pxd";
}

void TestWordFiles::capacity()
{
    QFETCH(int, verbs);
    QFETCH(int, nouns);
    QFETCH(int, adjectives);
    QFETCH(QString, stoppedIn);

    WordFolder folder;
    folder.writeWordFiles(lines(verbs, "v"), lines(nouns, "n"), lines(adjectives, "a"));
    WordTable[kMaxWords - 1].forms[0] = "last"; // must not be overwritten beyond the table

    const WordFileMessages reported = WordFileMessages::load();

    QCOMPARE(wordCount, std::min(verbs + nouns + adjectives, kMaxWords));
    if (stoppedIn.isEmpty()) {
        QVERIFY(reported.empty());
    } else {
        QCOMPARE(reported.captions(), QStringList {"Too many words"});
        QVERIFY2(reported.texts()[0].contains("first 1000 words") && reported.texts()[0].contains(stoppedIn),
            qPrintable(reported.texts()[0]));
    }
}

QTEST_GUILESS_MAIN(TestWordFiles)
#include "tst_wordfiles.moc"
