// SPDX-License-Identifier: MIT
// Word files nobody wrote as word files. Whatever stands under a word file's
// name, reading the files at the start must not crash or hang, must keep the
// words the other files give, must tell the user what it could not use, and
// must fill the table only with forms the windows can show as single words.
//
// The ordinary line format, a directory or a dangling symlink in a word
// file's place, and files full beyond the table are in tst_wordfiles.cpp.

#include "fixtures/WordFixtures.h"
#include "words/WordFiles.h"

#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <random>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMiB = 1024 * 1024;

// The hostile file is always nouns.pxd, between two good ones, so every test
// also shows that the files around it are still read.
const QByteArray kVerbs = "swim swam swum\n";
const QByteArray kAdjectives = "good better best\n";

// std::mt19937's output is fixed by the standard (unlike the distributions),
// so these are the same bytes on every machine. Random bytes soon hold a
// Ctrl-Z or a zero byte at the start of a piece, either of which ends the
// file; without those two the whole of them is read.
QByteArray randomBytes(int size, bool withFileEnds)
{
    std::mt19937 generator(20240611);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes) {
        byte = static_cast<char>(generator() & 0xFF);
        if (!withFileEnds && (byte == '\0' || byte == '\x1a'))
            byte = 'z';
    }
    return bytes;
}

QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

// Every form in use is one word the grid and the drill can show: UTF-8, no
// separator, no zero byte (which would cut the text short on its way to the
// window) and no longer than a line piece.
void verifyShowableForms()
{
    constexpr std::string_view kNotInAForm(" \n\r\0", 4);
    for (int i = 0; i < wordCount; ++i) {
        for (const Text &form : WordTable[i].forms) {
            QVERIFY2(QByteArrayView(form.data(), qsizetype(form.size())).isValidUtf8(),
                qPrintable(QString("entry %1 has a form that is not UTF-8").arg(i)));
            const qsizetype characters = QString::fromStdString(form).toUcs4().size();
            QVERIFY2(
                characters <= 79, qPrintable(QString("entry %1 has a form of %2 characters").arg(i).arg(characters)));
            QVERIFY2(form.find_first_of(kNotInAForm) == Text::npos,
                qPrintable(QString("entry %1 has a form with a space, line end or zero byte").arg(i)));
        }
    }
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { ClearWordTable(); }

    void hostileBytes_data();
    void hostileBytes();
    void hostileEntries_data();
    void hostileEntries();
};

void TestHostileFiles::hostileBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("nounEntries"); // -1: as many as the bytes happen to give
    QTest::addColumn<QByteArray>("firstNoun"); // empty: not checked
    QTest::addColumn<QString>("stoppedIn"); // the file a "Too many words" box names; empty: no box

    QTest::newRow("empty file") << QByteArray() << 0 << QByteArray() << QString();
    // A Ctrl-Z or a zero byte ends the file it is in, not the reading.
    QTest::newRow("only Ctrl-Z") << QByteArray("\x1a") << 0 << QByteArray() << QString();
    QTest::newRow("only zero bytes") << QByteArray(4096, '\0') << 0 << QByteArray() << QString();
    QTest::newRow("zero byte mid-line") << QByteArray("ox\0 junk oxen\nmouse mice\n", 25) << 2 << QByteArray("ox||")
                                        << QString();
    QTest::newRow("1 MiB of random bytes") << randomBytes(kMiB, true) << -1 << QByteArray() << QString();
    QTest::newRow("1 MiB of random bytes, none ending the file")
        << randomBytes(kMiB, false) << 999 << QByteArray() << "nouns.pxd";
    // 79-byte pieces: the verb and 999 of them fill the table, and the box
    // names the file reading stopped in.
    QTest::newRow("one line of 1 MiB") << QByteArray(kMiB, 'x') + "\n"
                                       << 999 << QByteArray(79, 'x') + "||"
                                       << "nouns.pxd";
    // With CR-only line ends the whole file is one line: 200 x 10 bytes
    // without the CRs, in pieces of 79.
    QTest::newRow("CR-only line ends") << repeated("mouse mice\r", 200) << 26 << QByteArray("mouse|micemouse|micemouse")
                                       << QString();
    // Truncated sequence, UTF-16 surrogate, five-byte form, bytes never in
    // UTF-8: lines that are not UTF-8 are read as Windows-1252.
    QTest::newRow("invalid UTF-8") << QByteArray("\xc3\x28 \xed\xa0\x80 \xf8\x88\x80\x80\x80\n\xff\xfe\xfd\n") << 2
                                   << u"Ã(|í\u00a0€|øˆ€€€"_s.toUtf8() << QString();
}

void TestHostileFiles::hostileBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, nounEntries);
    QFETCH(QByteArray, firstNoun);
    QFETCH(QString, stoppedIn);

    WordFolder folder;
    folder.writeWordFiles(kVerbs, bytes, kAdjectives);

    const WordFileMessages reported = WordFileMessages::load();

    const bool stopped = !stoppedIn.isEmpty();
    if (stopped) {
        QCOMPARE(reported.problems(), QList<WordFileProblem> {WordFileProblem::TooManyWords});
        QCOMPARE(reported.fileNames(), QStringList {stoppedIn});
        QCOMPARE(wordCount, kMaxWords);
    } else {
        QVERIFY(reported.empty());
        QVERIFY(wordCount >= 2);
        QCOMPARE(EntryText(wordCount - 1), QByteArray("good|better|best"));
        QCOMPARE(WordTable[wordCount - 1].kind, AdjectiveAdverb);
    }
    QCOMPARE(EntryText(0), QByteArray("swim|swam|swum"));
    QCOMPARE(WordTable[0].kind, Verb);

    const int nouns = wordCount - (stopped ? 1 : 2);
    if (nounEntries >= 0)
        QCOMPARE(nouns, nounEntries);
    for (int i = 1; i <= nouns; ++i)
        QCOMPARE(WordTable[i].kind, Noun);
    if (!firstNoun.isEmpty())
        QCOMPARE(EntryText(1), firstNoun);
    verifyShowableForms();
}

void TestHostileFiles::hostileEntries_data()
{
    // What nouns.pxd links to, in the word folder unless absolute. None of
    // them is a word file, so each is reported in a "File error" naming it.
    QTest::addColumn<QString>("target");

    // Opening through the link succeeds; only the check of what was opened
    // can tell it is no file.
    QTest::newRow("symlink to a directory") << "folder";
    QTest::newRow("symlink to itself") << "nouns.pxd";
    // Only regular files are word files: a device has no end, and a named
    // pipe with no writer would hold up the start for good.
    QTest::newRow("symlink to an endless device") << "/dev/zero";
    QTest::newRow("symlink to a named pipe") << "pipe";
}

void TestHostileFiles::hostileEntries()
{
    QFETCH(QString, target);

#ifdef Q_OS_WIN
    QSKIP("Windows has no named pipes or devices among its plain file names, and QFile::link makes a shortcut there");
#else
    WordFolder folder;
    folder.write("verbs.pxd", kVerbs);
    folder.write("adjadv.pxd", kAdjectives);
    QVERIFY(QDir().mkdir(folder.path("folder")));
    QCOMPARE(mkfifo(QFile::encodeName(folder.path("pipe")).constData(), 0600), 0);
    const QString linkTarget = QDir::isAbsolutePath(target) ? target : folder.path(target);
    QVERIFY(QFile::link(linkTarget, folder.path("nouns.pxd")));

    const WordFileMessages reported = WordFileMessages::load();

    QCOMPARE(reported.problems(), QList<WordFileProblem> {WordFileProblem::CannotOpen});
    QCOMPARE(reported.fileNames(), QStringList {"nouns.pxd"});
    QCOMPARE(wordCount, 2);
    QCOMPARE(EntryText(0), QByteArray("swim|swam|swum"));
    QCOMPARE(EntryText(1), QByteArray("good|better|best"));
    QCOMPARE(WordTable[1].kind, AdjectiveAdverb);
    verifyShowableForms();
#endif
}

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
