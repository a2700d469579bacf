// SPDX-License-Identifier: MIT
// Reading the word files: the line format, the three files in order, files
// that cannot be used, and the table's capacity.

#include "fixtures/WordFixtures.h"
#include "words/WordFiles.h"
#include "words/WordSearch.h"

#include <QStringEncoder>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Every line holds three forms and a number that makes its base form unique: lines(2, "v") is "v0
// b c\nv1 b c\n". A count of 0 gives an empty file, which one capacity row uses for its
// adjectives.
QByteArray lines(int count, const QByteArray &prefix)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += prefix + QByteArray::number(i) + " b c\n";
    return bytes;
}

// Reads the bytes, written to a file, as a word file of nouns; false when
// the file could not be opened or was not read to its end.
bool readNounFile(const QByteArray &bytes)
{
    // The fopen below takes a bare file name, so it finds this file only while the current
    // directory is the one the folder object writes to.
    WordFolder folder;
    folder.write("nouns.pxd", bytes);
    // Binary mode matters: in text mode the Windows runtime would turn CR LF into LF and stop at a
    // Ctrl-Z itself, and the rows about those bytes would no longer test the reader.
    std::FILE *file = std::fopen("nouns.pxd", "rb");
    if (!file)
        return false;
    // The outcome is held in a variable so that the file is closed on every path before the result
    // is compared.
    const ReadOutcome outcome = AppendWordEntries(file, Noun);
    std::fclose(file);
    return outcome == ReadOutcome::EndOfFile;
}

// The text in UTF-16 of that byte order, after its byte-order mark or
// without one.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding, bool mark)
{
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder(text);
}

// The entries of one line without spaces, longer than a piece: a piece of
// 79 characters at a time, the last one shorter.
QStringList pieceEntries(const QString &line)
{
    const QList<uint> characters = line.toUcs4();
    QStringList entries;
    for (qsizetype at = 0; at < characters.size(); at += 79) {
        const qsizetype length = std::min<qsizetype>(79, characters.size() - at);
        entries << QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData() + at), length) + u"||"_s;
    }
    return entries;
}

} // namespace

class TestWordFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row.
    // AppendWordEntries adds to what the table holds, so without it the entries of one row would
    // turn up in the next.
    void init() { ClearWordTable(); }

    void lineFormat_data();
    void lineFormat();
    void encodings_data();
    void encodings();
    void wordsOfEveryEncodingAreFoundAndSortedAlike();
    void filesAreReadInOrderWithTheirKinds();
    void unusableFilesAreReportedAndSkipped_data();
    void unusableFilesAreReportedAndSkipped();
    void allFilesMissing();
    void capacity_data();
    void capacity();
    void blankLinesTakeNoPlace();
};

void TestWordFiles::lineFormat_data()
{
    // An expected entry is its three forms joined by "|", with nothing between the bars for a form
    // the line lacks: "go" alone is "go||".
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("entries");

    // 79 characters is the most one piece of a line holds. The rows built on this go exactly to
    // that edge or just past it.
    const QByteArray x79(79, 'x');
    QTest::newRow("three forms") << QByteArray("swim swam swum\n") << QByteArrayList {"swim|swam|swum"};
    // A piece with no form is no word.
    QTest::newRow("blank line") << QByteArray("a\n\nb\n") << QByteArrayList {"a||", "b||"};
    QTest::newRow("spaces only") << QByteArray("    \n") << QByteArrayList {};
    QTest::newRow("blank lines only") << QByteArray("\n\r\n  \n\n") << QByteArrayList {};
    QTest::newRow("one form") << QByteArray("go\n") << QByteArrayList {"go||"};
    QTest::newRow("more than three forms") << QByteArray("a b c d e\n") << QByteArrayList {"a|b|c"};
    QTest::newRow("runs of spaces") << QByteArray("   a    b  c   \n") << QByteArrayList {"a|b|c"};
    // Only the space separates forms, so the whole line becomes one form with its tabs inside.
    QTest::newRow("tabs do not separate") << QByteArray("a\tb\tc\n") << QByteArrayList {"a\tb\tc||"};
    QTest::newRow("CR LF like LF") << QByteArray("a b c\r\nd e\r\n") << QByteArrayList {"a|b|c", "d|e|"};
    QTest::newRow("CR dropped anywhere") << QByteArray("a\rb c\r\r\n") << QByteArrayList {"ab|c|"};
    // Word lists made on Windows: an 8-bit code page and CR LF line ends.
    QTest::newRow("Windows-1252 with CR LF")
        << QByteArray("na\xefve na\xefver na\xefvest\r\n\x80uro \x93q\x94\r\n")
        << QByteArrayList {"na\xc3\xafve|na\xc3\xafver|na\xc3\xafvest", "\xe2\x82\xacuro|\xe2\x80\x9cq\xe2\x80\x9d|"};
    // The CRs are dropped before the line is split: "a b\rc\r" becomes "a bc", two forms. No line
    // feed follows, so the end of the file ends the line.
    QTest::newRow("CR-only line ends join") << QByteArray("a b\rc\r") << QByteArrayList {"a|bc|"};
    QTest::newRow("last line without line feed") << QByteArray("a b c\nd e f") << QByteArrayList {"a|b|c", "d|e|f"};
    QTest::newRow("slash kept in the form") << QByteArray("learn learnt/learned learnt/learned\n")
                                            << QByteArrayList {"learn|learnt/learned|learnt/learned"};
    QTest::newRow("79 characters: the line feed alone adds nothing") << x79 + "\n" << QByteArrayList {x79 + "||"};
    // The three spaces go into a second piece. That piece has no form, so it must add no entry
    // between the x's and "y".
    QTest::newRow("79 characters and spaces: nothing more") << x79 + "   \ny\n" << QByteArrayList {x79 + "||", "y||"};
    QTest::newRow("100 characters: 79 and 21") << QByteArray(100, 'y')
            + "\n" << QByteArrayList {QByteArray(79, 'y') + "||", QByteArray(21, 'y') + "||"};
    // 77 letters, the space and "b" make 79 characters, so the cut falls inside "bcd". The rest,
    // "cd", starts the next piece and becomes the base form of an entry of its own.
    QTest::newRow("form cut at a piece's edge") << QByteArray(77, 'a') + " bcd\n"
                                                << QByteArrayList {QByteArray(77, 'a') + "|b|", "cd||"};
    // The line has 80 bytes before its line feed, but the 40 CRs are dropped before counting, so
    // it stays one piece of 40 characters.
    QTest::newRow("CRs do not count towards 79") << QByteArray(40, 'z') + QByteArray(40, '\r') + "\n"
                                                 << QByteArrayList {QByteArray(40, 'z') + "||"};
    // What stands before the Ctrl-Z on its line is still an entry, "d". The rest of that line and
    // the line "g" after it are not read.
    QTest::newRow("Ctrl-Z ends the file") << QByteArray("a b c\nd\x1a e f\ng\n") << QByteArrayList {"a|b|c", "d||"};
    QTest::newRow("only Ctrl-Z") << QByteArray("\x1a") << QByteArrayList {};
    QTest::newRow("empty file") << QByteArray() << QByteArrayList {};
    // The length 12 is given because a QByteArray made from the literal alone would end at the
    // zero byte. The rest of the line, "cd ef", is lost, but the next line is read.
    QTest::newRow("zero byte mid-line cuts the piece")
        << QByteArray("ab\0cd ef\ngh\n", 12) << QByteArrayList {"ab||", "gh||"};
    // Here the zero byte leaves the piece with no text at all, which counts as the end of the
    // file: neither "b" nor the later line "c" gives an entry.
    QTest::newRow("zero byte at a piece's start ends the file")
        << QByteArray("a\n\0b\nc\n", 7) << QByteArrayList {"a||"};

    const QByteArray mark("\xef\xbb\xbf");
    QTest::newRow("byte-order mark skipped") << mark + "go went gone\nbe\n" << QByteArrayList {"go|went|gone", "be||"};
    QTest::newRow("byte-order mark alone: no entries") << mark << QByteArrayList {};
    QTest::newRow("byte-order mark then Ctrl-Z") << mark + "\x1a" << QByteArrayList {};
    // Were the mark counted as a character, the first piece would hold only 78 x's. As it is
    // skipped, all 79 fit and just the "y" is left over.
    QTest::newRow("byte-order mark not counted towards 79") << mark + x79 + "y\n" << QByteArrayList {x79 + "||", "y||"};
    QTest::newRow("a second mark is kept") << mark + mark + "go\n" << QByteArrayList {mark + "go||"};
    QTest::newRow("a mark on a later line is kept") << "a\n" + mark + "b\n" << QByteArrayList {"a||", mark + "b||"};
    // The CR adds nothing to the text, yet it is the file's first byte, so the mark after it no
    // longer stands at the start and stays part of the form.
    QTest::newRow("a mark after a CR is kept") << "\r" + mark + "go\n" << QByteArrayList {mark + "go||"};
    // Part of a mark is not UTF-8: those lines are read as Windows-1252.
    const QByteArray iDiaeresis("\xc3\xaf"), guillemet("\xc2\xbb");
    QTest::newRow("two bytes of a mark are kept")
        << QByteArray("\xef\xbbgo\n") << QByteArrayList {iDiaeresis + guillemet + "go||"};
    // A first byte that looks like a mark must not swallow what follows it: the CR LF still ends
    // the line, and "b" is an entry of its own.
    QTest::newRow("a mark's first byte then a line end")
        << QByteArray("\xef\r\nb\n") << QByteArrayList {iDiaeresis + "||", "b||"};
    QTest::newRow("a file of a mark's first two bytes")
        << QByteArray("\xef\xbb") << QByteArrayList {iDiaeresis + guillemet + "||"};
}

void TestWordFiles::lineFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, entries);

    // True also says the reader came to the end of the file, so a row whose bytes filled the table
    // would fail here, before its entries are compared.
    QVERIFY(readNounFile(bytes));
    QCOMPARE(TableEntries(), entries);
    for (int i = 0; i < wordCount; ++i)
        QCOMPARE(WordTable[i].kind, Noun);
}

// The table holds UTF-8 whatever the file's encoding, as typed text is. The
// expected texts are written as Unicode and encoded by Qt.
void TestWordFiles::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");

    const QByteArray mark("\xef\xbb\xbf");
    const QByteArray eAcuteUtf8("\xc3\xa9");
    QTest::newRow("ASCII") << QByteArray("go went gone\n") << QStringList {"go|went|gone"};
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 caf\xc3\xa9s\n") << QStringList {u"café|cafés|"_s};
    QTest::newRow("UTF-8 with a byte-order mark") << mark + "caf\xc3\xa9 caf\xc3\xa9s\n"
                                                  << QStringList {u"café|cafés|"_s};
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 caf\xe9s\r\n") << QStringList {u"café|cafés|"_s};
    QTest::newRow("Windows-1252 beyond Latin-1")
        << QByteArray("\x80 \x8a\x9c\x9f \x93x\x94\n") << QStringList {u"€|ŠœŸ|“x”"_s};
    QTest::newRow("a position Windows-1252 leaves open") << QByteArray("a\x81"
                                                                       "b\n")
                                                         << QStringList {u"a\u0081b||"_s};
    QTest::newRow("each line decides: both in one file") << QByteArray("caf\xc3\xa9\nna\xefve\nd\xc3\xa9j\xc3\xa0\n")
                                                         << QStringList {u"café||"_s, u"naïve||"_s, u"déjà||"_s};
    QTest::newRow("a line mixing both is Windows-1252")
        << QByteArray("caf\xe9 \xc3\xa9t\xc3\xa9\n") << QStringList {u"café|Ã©tÃ©|"_s};
    QTest::newRow("a UTF-16 surrogate is not UTF-8") << QByteArray("\xed\xa0\x80\n") << QStringList {u"í\u00a0€||"_s};
    QTest::newRow("an overlong form is not UTF-8") << QByteArray("\xc0\xaf\n") << QStringList {u"À¯||"_s};
    // "/" in three and in four bytes: only the lead's narrower range for the
    // next byte tells them from the shortest forms that follow.
    QTest::newRow("an overlong three-byte form is not UTF-8")
        << QByteArray("\xe0\x80\xaf\n") << QStringList {u"à€¯||"_s};
    QTest::newRow("an overlong four-byte form is not UTF-8")
        << QByteArray("\xf0\x80\x80\xaf\n") << QStringList {u"ð€€¯||"_s};
    QTest::newRow("beyond U+10FFFF is not UTF-8") << QByteArray("\xf4\x90\x80\x80\n") << QStringList {u"ô\u0090€€||"_s};
    QTest::newRow("a cut sequence is not UTF-8") << QByteArray("caf\xc3\n") << QStringList {u"cafÃ||"_s};
    QTest::newRow("four-byte UTF-8") << QByteArray("\xf0\x9f\x98\x80\n") << QStringList {u"\U0001F600||"_s};

    // Pieces are 79 characters, not bytes: a character is never cut in two.
    const QString e79(79, u'é');
    QTest::newRow("80 characters of UTF-8: 79 and 1") << eAcuteUtf8.repeated(80) + "\n"
                                                      << QStringList {e79 + "||", u"é||"_s};
    QTest::newRow("80 characters of Windows-1252: 79 and 1") << QByteArray(80, '\xe9') + "\n"
                                                             << QStringList {e79 + "||", u"é||"_s};
    QTest::newRow("a form at a piece's edge, UTF-8") << QByteArray(78, 'x') + eAcuteUtf8 + "\xc3\xa9t\xc3\xa9 b\n"
                                                     << QStringList {QString(78, u'x') + u"é||"_s, u"été|b|"_s};
    // A line past 64 KiB is judged in parts, each of whole characters: the
    // first part of these ends inside a character of three and of four bytes.
    QTest::newRow("21850 characters of three bytes, UTF-8") << QByteArray("\xe2\x82\xac").repeated(21850) + "\n"
                                                            << pieceEntries(u"€"_s.repeated(21850));
    QTest::newRow("16500 characters of four bytes after one of one, UTF-8")
        << "x" + QByteArray("\xf0\x9f\x98\x80").repeated(16500) + "\n"
        << pieceEntries(u"x"_s + u"\U0001F600"_s.repeated(16500));

    // UTF-16 as Windows' Notepad saves "Unicode" (little endian, with its
    // mark) and "Unicode big endian"; CR LF line ends like LF.
    const QString lines = u"café cafés\r\nmouse mice\r\n"_s;
    const QStringList entries {u"café|cafés|"_s, u"mouse|mice|"_s};
    QTest::newRow("UTF-16 little endian with its mark") << utf16(lines, QStringConverter::Utf16LE, true) << entries;
    QTest::newRow("UTF-16 big endian with its mark") << utf16(lines, QStringConverter::Utf16BE, true) << entries;
    // Without a mark: told by the zero bytes of two ASCII characters.
    QTest::newRow("UTF-16 little endian without a mark") << utf16(lines, QStringConverter::Utf16LE, false) << entries;
    QTest::newRow("UTF-16 big endian without a mark") << utf16(lines, QStringConverter::Utf16BE, false) << entries;
    QTest::newRow("a zero byte after one letter is no UTF-16") << QByteArray("a\0b c\n", 6) << QStringList {u"a||"_s};
    QTest::newRow("UTF-16's mark alone") << QByteArray("\xff\xfe") << QStringList {};
    QTest::newRow("UTF-16: a pair of surrogates is one character") << utf16(QString(78, u'x') + u"\U0001F600y z\n"_s,
        QStringConverter::Utf16LE, true) << QStringList {QString(78, u'x') + u"\U0001F600||"_s, u"y|z|"_s};
    QTest::newRow("UTF-16: a surrogate without its partner")
        << QByteArray::fromHex("fffe 6100 00d8 6200 00dc 6300 00d8") << QStringList {u"a\ufffdb\ufffdc\ufffd||"_s};
    QTest::newRow("UTF-16: a last odd byte") << QByteArray("\xfe\xff\0a\0b\0", 7) << QStringList {u"ab\ufffd||"_s};
    // Ctrl-Z and the zero byte end a UTF-16 file as characters, not as bytes:
    // Ě is 1A 01.
    QTest::newRow("UTF-16: Ctrl-Z ends the file, Ě does not")
        << utf16(u"\u011a x\n\u001a y\n"_s, QStringConverter::Utf16LE, true) << QStringList {u"Ě|x|"_s};
    QTest::newRow("UTF-16: a zero at a piece's start ends the file")
        << utf16(u"a\n\u0000b\nc\n"_s, QStringConverter::Utf16BE, true) << QStringList {u"a||"_s};
    QTest::newRow("UTF-16: a zero mid-line cuts the piece")
        << utf16(u"ab\u0000cd ef\ngh\n"_s, QStringConverter::Utf16LE, false) << QStringList {u"ab||"_s, u"gh||"_s};
}

void TestWordFiles::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);

    QVERIFY(readNounFile(bytes));
    QByteArrayList expected;
    for (const QString &entry : entries)
        expected << entry.toUtf8();
    QCOMPARE(TableEntries(), expected);
}

// The same word from files in the three encodings is one text: found by what
// is typed (UTF-8), and sorted by code point. ASCII sorts as before; accented
// letters of Windows-1252 files used to sort by their byte in that code page.
void TestWordFiles::wordsOfEveryEncodingAreFoundAndSortedAlike()
{
    WordFolder folder;
    // Verbs are UTF-8 without a mark, nouns Windows-1252, adjectives UTF-8 with a mark. Some
    // literals are split because the "c" after a hex escape would be taken as one more of its
    // digits.
    folder.writeWordFiles("\xc3\xa9mu\nZoo\n",
        "caf\xe9 caf\xe9s\n\xc9"
        "clair\n\x9cuvre\n",
        "\xef\xbb\xbf"
        "caf\xc3\xa9 caf\xc3\xa9s\nant\n");

    QVERIFY(WordFileMessages::load().empty());
    SortWords();

    QStringList baseForms;
    for (int i = 0; i < wordCount; ++i)
        baseForms << QString::fromUtf8(WordTable[i].forms[0]);
    // The order is that of the first letters: Z is U+005A, a U+0061, c U+0063, É U+00C9, é U+00E9,
    // œ U+0153. By its Windows-1252 byte, 0x9C, "œuvre" would have come before "Éclair".
    QCOMPARE(baseForms, (QStringList {u"Zoo"_s, u"ant"_s, u"café"_s, u"café"_s, u"Éclair"_s, u"ému"_s, u"œuvre"_s}));

    // "cafés" is the second form of both entries. The results are places in the table, so 2 and 3
    // hold only because the search comes after the sort.
    const std::vector<int> found = SearchWords(u"cafés"_s.toUtf8().toStdString());
    QCOMPARE(found, (std::vector<int> {2, 3}));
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
    // No branch of the test handles this value, so nothing is created under the name nouns.pxd.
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

    QCOMPARE(reported.problems(), QList<WordFileProblem> {WordFileProblem::CannotOpen});
    QCOMPARE(reported.fileNames(), QStringList {"nouns.pxd"});
    // The bad file is the middle one of the three, so the adjective in second place shows that
    // reading went on after it and that no empty entry was left for it.
    QCOMPARE(TableEntries(), (QByteArrayList {"swim|swam|swum", "good|better|best"}));
    QCOMPARE(WordTable[1].kind, AdjectiveAdverb);
}

void TestWordFiles::allFilesMissing()
{
    WordFolder folder;

    const WordFileMessages reported = WordFileMessages::load();

    // Each missing file gets a report of its own, in the order the files are read.
    QCOMPARE(reported.fileNames(), (QStringList {"verbs.pxd", "nouns.pxd", "adjadv.pxd"}));
    QCOMPARE(reported.problems(), QList<WordFileProblem>(3, WordFileProblem::CannotOpen));
    QCOMPARE(wordCount, 0);
}

void TestWordFiles::capacity_data()
{
    QTest::addColumn<int>("verbs");
    QTest::addColumn<int>("nouns");
    QTest::addColumn<int>("adjectives");
    QTest::addColumn<QString>("stoppedIn"); // empty: no box

    // 600 + 390 + 10 is exactly 1000, the size of the table. Filling the last place is no problem
    // to report; only a word without a place is.
    QTest::newRow("exactly full") << 600 << 390 << 10 << QString();
    QTest::newRow("full in the second file") << 600 << 600 << 10 << "nouns.pxd";
    // The verbs take all 1000 places and all of them fit, so verbs.pxd is not named. The single
    // noun is the first word left out, and its file is the one reported.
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

    // With 600 + 600 + 10 words the count stops at 1000, so 400 of the nouns get in and no
    // adjective does.
    QCOMPARE(wordCount, std::min(verbs + nouns + adjectives, kMaxWords));
    if (stoppedIn.isEmpty()) {
        QVERIFY(reported.empty());
    } else {
        // The list holds one problem even when later files have words left over too, as with 5000
        // lines in each: reading stops at the first file that does not fit.
        QCOMPARE(reported.problems(), QList<WordFileProblem> {WordFileProblem::TooManyWords});
        QCOMPARE(reported.fileNames(), QStringList {stoppedIn});
    }
}

// A thousand words with blank lines between and after them fill the table
// exactly: nothing is left out, and no "Too many words" box.
void TestWordFiles::blankLinesTakeNoPlace()
{
    QByteArray verbs;
    for (int i = 0; i < kMaxWords; ++i)
        verbs += "v" + QByteArray::number(i) + " b c\n\n   \n";
    WordFolder folder;
    // These two files are read when the table is already full. Having no words, they must not be
    // taken for files with too many.
    folder.writeWordFiles(verbs, "\n\n", "  \r\n");

    const WordFileMessages reported = WordFileMessages::load();

    QVERIFY(reported.empty());
    QCOMPARE(wordCount, kMaxWords);
    QCOMPARE(EntryText(kMaxWords - 1), QByteArray("v999|b|c"));
}

QTEST_GUILESS_MAIN(TestWordFiles)
#include "tst_wordfiles.moc"
