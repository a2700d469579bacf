// SPDX-License-Identifier: MIT
#include "words/WordFiles.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/stat.h>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The file is the reader's alone: no need to lock it for every byte.
int getByteUnlocked(std::FILE *file)
{
#ifdef _WIN32
    return _getc_nolock(file);
#else
    return getc_unlocked(file);
#endif
}

constexpr int kCtrlZ = 26;
constexpr int kLineBufferSize = 80; // 79 characters and the terminating zero

// getc() with the text-mode translation of the format's home platform, after
// a UTF-8 byte-order mark at the very start of the file is dropped: some
// editors write one, and it is never part of the first word.
class TextModeStream
{
public:
    explicit TextModeStream(std::FILE *file)
        : m_file(file)
    {
        skipByteOrderMark();
    }

    // Like fgets(buffer, size, file): at most size - 1 characters, up to and
    // including a line feed, then a zero byte. At the end of the file nothing
    // is read and the buffer is left as it was.
    void readLine(char *buffer, int size)
    {
        int length = 0;
        while (length < size - 1) {
            const int c = next();
            if (c == EOF)
                break;
            buffer[length++] = static_cast<char>(c);
            if (c == '\n')
                break;
        }
        if (length > 0)
            buffer[length] = '\0';
    }

private:
    // Reads the first bytes ahead; unless they are the whole mark, they are
    // read again, translated like any others.
    void skipByteOrderMark()
    {
        static constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
        while (m_aheadCount < 3) {
            const int c = getByteUnlocked(m_file);
            if (c == EOF)
                break;
            m_ahead[m_aheadCount++] = c;
            if (c != kMark[m_aheadCount - 1])
                break;
        }
        if (m_aheadCount == 3 && m_ahead[2] == kMark[2])
            m_aheadCount = 0;
    }

    int nextByte()
    {
        if (m_aheadRead < m_aheadCount)
            return m_ahead[m_aheadRead++];
        return getByteUnlocked(m_file);
    }

    int next()
    {
        while (!m_ended) {
            const int c = nextByte();
            if (c == EOF || c == kCtrlZ)
                m_ended = true;
            else if (c != '\r')
                return c;
        }
        return EOF;
    }

    std::FILE *m_file;
    bool m_ended = false;
    int m_ahead[3] = {};
    int m_aheadCount = 0;
    int m_aheadRead = 0;
};

// The forms of a piece are the runs of characters other than space and line
// feed; the piece ends at its first zero byte, as a C string does.
void splitIntoForms(const char *piece, WordEntry &entry)
{
    // Slots 0 and 1 always take what the piece gives, the empty text
    // included; slot 2 only when there is a third form.
    entry.forms[0].clear();
    entry.forms[1].clear();
    std::string_view rest(piece, std::strlen(piece));
    for (int slot = 0; slot < 3; ++slot) {
        const auto begin = rest.find_first_not_of(" \n");
        if (begin == std::string_view::npos)
            return;
        rest.remove_prefix(begin);
        const auto end = std::min(rest.find_first_of(" \n"), rest.size());
        entry.forms[slot].assign(rest.substr(0, end));
        rest.remove_prefix(end);
    }
}

// Opens a word file for reading, or returns null when it cannot be used:
// missing, unreadable, or anything but a regular file. A directory opens on
// POSIX but holds no text; a named pipe with no writer would block the start
// for good, which is why the open does not wait; a device has no end.
std::FILE *openWordFile(const char *name)
{
#ifdef _WIN32
    // A folder does not open here, and no plain file name is a pipe; what
    // opened is still checked to be a file.
    std::FILE *file = std::fopen(name, "rb");
    if (!file)
        return nullptr;
    struct _stat64 status
    { };
    if (_fstat64(_fileno(file), &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) {
        std::fclose(file);
        return nullptr;
    }
    return file;
#else
    const int descriptor = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status
    { };
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    // Reads of a regular file never wait, so O_NONBLOCK changes nothing here.
    std::FILE *file = fdopen(descriptor, "rb");
    if (!file)
        ::close(descriptor);
    return file;
#endif
}

} // namespace

ReadOutcome AppendWordEntries(std::FILE *file, WordKind kind)
{
    TextModeStream stream(file);
    char line[kLineBufferSize];
    for (;;) {
        line[0] = '\0';
        stream.readLine(line, kLineBufferSize);
        if (line[0] == '\0')
            return ReadOutcome::EndOfFile;
        if (wordCount == kMaxWords)
            return ReadOutcome::TableFull;
        WordEntry &entry = WordTable[wordCount];
        splitIntoForms(line, entry);
        entry.kind = kind;
        ++wordCount;
    }
}

void LoadWordFiles(const WordFileReporter &report)
{
    for (int position = 0; position < 3; ++position) {
        const char *name = kWordFileNames[position];
        std::FILE *file = openWordFile(name);
        if (!file) {
            report({"File error", name});
            continue;
        }
        const ReadOutcome outcome = AppendWordEntries(file, static_cast<WordKind>(position));
        std::fclose(file);
        if (outcome == ReadOutcome::TableFull) {
            const std::string text
                = "Only the first " + std::to_string(kMaxWords) + " words are used: reading stopped in " + name + ".";
            report({"Too many words", text});
            return;
        }
    }
}
