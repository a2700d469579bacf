// SPDX-License-Identifier: MIT
#pragma once

// Word table and word file fixtures: a fresh table, the table as text, a
// temporary folder that becomes the working directory with the word files a
// test writes, and what reading them reported. Qt Core only: the word tests
// run without an application object.

#include "words/WordFiles.h"
#include "words/WordTable.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>

inline void ClearWordTable()
{
    for (WordEntry &entry : WordTable)
        entry = WordEntry {};
    wordCount = 0;
}

inline void FillWordTable(std::initializer_list<WordEntry> entries)
{
    ClearWordTable();
    for (const WordEntry &entry : entries)
        WordTable[wordCount++] = entry;
}

// An entry's three forms as "form0|form1|form2".
inline QByteArray EntryText(int index)
{
    const WordEntry &entry = WordTable[index];
    return QByteArray::fromStdString(entry.forms[0] + "|" + entry.forms[1] + "|" + entry.forms[2]);
}

// Entries 0 .. wordCount - 1, each as EntryText gives it.
inline QByteArrayList TableEntries()
{
    QByteArrayList entries;
    for (int i = 0; i < wordCount; ++i)
        entries << EntryText(i);
    return entries;
}

// A temporary folder that is the working directory while the object lives,
// as the program's folder is for the program. The benchmarks use it too.
class WordFolder
{
public:
    WordFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
    }
    ~WordFolder() { QDir::setCurrent(m_previous); }
    WordFolder(const WordFolder &) = delete;

    // A file that cannot be written fails the running test: whatever it
    // checks next would be about a file that is not there. Outside a test
    // (in a benchmark) the caller reads the result.
    bool write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
            return true;
        QTest::qFail(qPrintable("could not write " + file.fileName()), __FILE__, __LINE__);
        return false;
    }
    // The three word files at once, in the order the program reads them.
    bool writeWordFiles(const QByteArray &verbs, const QByteArray &nouns, const QByteArray &adjectives) const
    {
        return write("verbs.pxd", verbs) && write("nouns.pxd", nouns) && write("adjadv.pxd", adjectives);
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Reads the word files as the main window's first activation does, keeping
// each message it would have shown in a box, in order.
class WordFileMessages
{
public:
    static WordFileMessages load()
    {
        WordFileMessages messages;
        LoadWordFiles([&messages](const WordFileMessage &message) {
            messages.m_captions << QString::fromStdString(message.caption);
            messages.m_texts << QString::fromStdString(message.text);
        });
        return messages;
    }

    QStringList captions() const { return m_captions; }
    QStringList texts() const { return m_texts; }
    bool empty() const { return m_captions.isEmpty(); }

private:
    QStringList m_captions;
    QStringList m_texts;
};
