// SPDX-License-Identifier: MIT
#pragma once

// Word table and word file fixtures: a fresh table, and a temporary folder
// that becomes the working directory with the word files a test writes.

#include "words/WordTable.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    // The three word files at once, in the order the program reads them.
    void writeWordFiles(const QByteArray &verbs, const QByteArray &nouns, const QByteArray &adjectives) const
    {
        write("verbs.pxd", verbs);
        write("nouns.pxd", nouns);
        write("adjadv.pxd", adjectives);
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
