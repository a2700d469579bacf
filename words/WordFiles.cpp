// SPDX-License-Identifier: MIT
#include "words/WordFiles.h"

#include <algorithm>
#include <initializer_list>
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
constexpr int kPieceCharacters = 79;
// A line is decoded whole, so that one encoding is chosen for all of it; a
// longer one (no word file has such lines) is decoded in parts of at most
// this size, each of whole characters, so that no file can make the reader
// hold more.
constexpr std::size_t kLinePartBytes = 64 * 1024;

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
// Text in an 8-bit code page is hardly ever valid UTF-8 by chance: an
// accented letter would have to be followed by one to three bytes from 0x80
// to 0xBF, which are symbols and punctuation there.
bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80; // the range of the byte after the lead
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // overlong below
            else if (lead == 0xED)
                high = 0x9F; // surrogates above
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90; // overlong below
            else if (lead == 0xF4)
                high = 0x8F; // beyond U+10FFFF above
        } else {
            return false;
        }
        if (bytes.size() - i < static_cast<std::size_t>(length))
            return false;
        if (byte(i + 1) < low || byte(i + 1) > high)
            return false;
        for (int k = 2; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five positions it
// leaves undefined map to the C1 control of the same value, as Windows does.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code point as UTF-8, appended to the text.
void appendUtf8(std::string &text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// How the file's bytes stand for its text, told by its first bytes.
enum class FileEncoding {
    EightBit, // UTF-8 or Windows-1252, told apart line by line
    Utf16LittleEndian,
    Utf16BigEndian,
};

// getc() with the text-mode translation of the format's home platform: bytes
// of an 8-bit file (UTF-8 or Windows-1252) as they are, and the text of a
// UTF-16 file as UTF-8, as Windows' Notepad saves a file as "Unicode" (with
// its mark, little endian) or "Unicode big endian". A carriage return is
// dropped and Ctrl-Z ends the file in either kind; in a UTF-16 file these
// are characters, not bytes. A byte-order mark at the very start of the file
// tells the kind and is dropped: it is never part of the first word.
class TextModeStream
{
public:
    explicit TextModeStream(std::FILE *file)
        : m_file(file)
    {
        m_encoding = readByteOrderMark();
    }

    // The next byte, or EOF at the end of the file or at a Ctrl-Z.
    int next()
    {
        if (m_encoding != FileEncoding::EightBit)
            return nextOfUtf16();
        while (!m_ended) {
            const int c = nextByte();
            if (c == EOF || c == kCtrlZ)
                m_ended = true;
            else if (c != '\r')
                return c;
        }
        return EOF;
    }

private:
    // Reads the first four bytes ahead; what is not a mark is read again,
    // translated like the rest.
    //
    // A file without a mark is UTF-16 when it begins with two characters of
    // ASCII in it: a zero byte after each (little endian) or before each (big
    // endian). No 8-bit word file begins so: its zero byte would cut its
    // first line to one letter. Any other file is read as 8-bit, where a
    // zero byte cuts its line short as ever.
    FileEncoding readByteOrderMark()
    {
        while (m_aheadCount < 4) {
            const int c = getByteUnlocked(m_file);
            if (c == EOF)
                break;
            m_ahead[m_aheadCount++] = c;
        }
        const auto startsWith = [this](std::initializer_list<int> mark) {
            return m_aheadCount >= static_cast<int>(mark.size()) && std::equal(mark.begin(), mark.end(), m_ahead);
        };
        const auto ascii = [](int c) { return c > 0 && c < 0x80; };
        if (startsWith({0xEF, 0xBB, 0xBF})) {
            m_aheadRead = 3;
            return FileEncoding::EightBit;
        }
        if (startsWith({0xFF, 0xFE})) {
            m_aheadRead = 2;
            return FileEncoding::Utf16LittleEndian;
        }
        if (startsWith({0xFE, 0xFF})) {
            m_aheadRead = 2;
            return FileEncoding::Utf16BigEndian;
        }
        if (m_aheadCount == 4) {
            if (ascii(m_ahead[0]) && m_ahead[1] == 0 && ascii(m_ahead[2]) && m_ahead[3] == 0)
                return FileEncoding::Utf16LittleEndian;
            if (m_ahead[0] == 0 && ascii(m_ahead[1]) && m_ahead[2] == 0 && ascii(m_ahead[3]))
                return FileEncoding::Utf16BigEndian;
        }
        return FileEncoding::EightBit;
    }

    int nextByte()
    {
        if (m_aheadRead < m_aheadCount)
            return m_ahead[m_aheadRead++];
        return getByteUnlocked(m_file);
    }

    // The next 16-bit unit, or -1 at the end of the file; a last odd byte
    // is a unit cut short, which stands for no character.
    long nextUnit()
    {
        const int first = nextByte();
        if (first == EOF)
            return -1;
        const int second = nextByte();
        if (second == EOF)
            return kReplacement;
        return m_encoding == FileEncoding::Utf16LittleEndian ? first | second << 8 : first << 8 | second;
    }

    // The next character of a UTF-16 file, or -1 at its end. A surrogate
    // without its partner stands for no character: it becomes U+FFFD, as a
    // decoder of UTF-16 gives, so that the table holds UTF-8 only.
    long nextCharacter()
    {
        long unit = m_pendingUnit >= 0 ? m_pendingUnit : nextUnit();
        m_pendingUnit = -1;
        if (unit < 0xD800 || unit > 0xDFFF)
            return unit;
        if (unit >= 0xDC00)
            return kReplacement;
        const long low = nextUnit();
        if (low < 0xDC00 || low > 0xDFFF) {
            m_pendingUnit = low;
            return kReplacement;
        }
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }

    int nextOfUtf16()
    {
        while (m_pendingAt == m_pending.size()) {
            if (m_ended)
                return EOF;
            const long code = nextCharacter();
            if (code < 0 || code == kCtrlZ) {
                m_ended = true;
                return EOF;
            }
            if (code == '\r')
                continue;
            m_pending.clear();
            m_pendingAt = 0;
            appendUtf8(m_pending, static_cast<char32_t>(code));
        }
        return static_cast<unsigned char>(m_pending[m_pendingAt++]);
    }

    static constexpr long kReplacement = 0xFFFD;

    std::FILE *m_file;
    FileEncoding m_encoding = FileEncoding::EightBit;
    bool m_ended = false;
    int m_ahead[4] = {};
    int m_aheadCount = 0;
    int m_aheadRead = 0;
    // UTF-16 only: a unit read ahead for a surrogate's partner and found to be
    // none, and the UTF-8 bytes of the character being handed out.
    long m_pendingUnit = -1;
    std::string m_pending;
    std::size_t m_pendingAt = 0;
};

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        appendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
    }
    return text;
}

// How many bytes at the end of the bytes begin a character of UTF-8 that is
// not complete there: 0 when the last character is whole (or not UTF-8 at
// all, which a longer look would not change).
std::size_t cutCharacterBytes(std::string_view bytes)
{
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// The file's text, line by line, as UTF-8: a line that is valid UTF-8 is
// kept as it is, any other is read as Windows-1252, the code page older
// lists were written in, and converted. ASCII reads the same either way.
class LineReader
{
public:
    explicit LineReader(std::FILE *file)
        : m_stream(file)
    { }

    // The next line with its line feed, or the next part of a long line;
    // false at the end of the file.
    bool next(std::string &line)
    {
        m_bytes.swap(m_carried);
        m_carried.clear();
        int c = 0;
        while (m_bytes.size() < kLinePartBytes && (c = m_stream.next()) != EOF) {
            m_bytes.push_back(static_cast<char>(c));
            if (c == '\n')
                break;
        }
        if (m_bytes.empty())
            return false;
        // A part that ends inside a character would not be UTF-8 for that
        // alone, and the whole part would be taken for Windows-1252: the
        // character's first bytes go to the next part, so that each part is
        // judged on whole characters.
        if (m_bytes.size() == kLinePartBytes && m_bytes.back() != '\n') {
            const std::size_t cut = cutCharacterBytes(m_bytes);
            m_carried.assign(m_bytes, m_bytes.size() - cut, cut);
            m_bytes.resize(m_bytes.size() - cut);
        }
        if (isValidUtf8(m_bytes))
            line = m_bytes;
        else
            line = windows1252ToUtf8(m_bytes);
        return true;
    }

private:
    TextModeStream m_stream;
    std::string m_bytes;
    std::string m_carried;
};

// Cuts the lines into the pieces of at most 79 characters that the format
// reads a line in: a line of 79 characters or more gives 79 at a time, and
// last the rest with its line feed. A character is one byte of a
// Windows-1252 line and one code point of a UTF-8 line, never cut in two.
class PieceReader
{
public:
    explicit PieceReader(std::FILE *file)
        : m_lines(file)
    { }

    // False at the end of the file.
    bool next(std::string &piece)
    {
        piece.clear();
        for (int characters = 0; characters < kPieceCharacters; ++characters) {
            if (m_at == m_line.size()) {
                m_at = 0;
                if (!m_lines.next(m_line)) {
                    m_line.clear();
                    break;
                }
            }
            std::size_t end = m_at + 1;
            while (end < m_line.size() && (static_cast<unsigned char>(m_line[end]) & 0xC0) == 0x80)
                ++end;
            piece.append(m_line, m_at, end - m_at);
            m_at = end;
            if (piece.back() == '\n')
                break;
        }
        return !piece.empty();
    }

private:
    LineReader m_lines;
    std::string m_line;
    std::size_t m_at = 0;
};

// The forms of a piece are the runs of characters other than space and line
// feed; the piece ends at its first zero byte, as a C string does. False when
// the piece holds no form.
bool splitIntoForms(std::string_view piece, WordEntry &entry)
{
    piece = piece.substr(0, piece.find('\0'));
    for (int slot = 0; slot < 3; ++slot) {
        const auto begin = piece.find_first_not_of(" \n");
        if (begin == std::string_view::npos)
            return slot > 0;
        piece.remove_prefix(begin);
        const auto end = std::min(piece.find_first_of(" \n"), piece.size());
        entry.forms[slot].assign(piece.substr(0, end));
        piece.remove_prefix(end);
    }
    return true;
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
    PieceReader pieces(file);
    std::string piece;
    while (pieces.next(piece)) {
        // A piece that starts with a zero byte ends the file.
        if (piece[0] == '\0')
            break;
        // Only a piece with a form is a word: a blank line, a line of
        // spaces, or the line feed of a line of exactly 79 characters adds
        // none and takes no place in the table.
        WordEntry entry;
        if (!splitIntoForms(piece, entry))
            continue;
        if (wordCount == kMaxWords)
            return ReadOutcome::TableFull;
        entry.kind = kind;
        WordTable[wordCount++] = std::move(entry);
    }
    return ReadOutcome::EndOfFile;
}

void LoadWordFiles(const WordFileReporter &report)
{
    for (int position = 0; position < 3; ++position) {
        const char *name = kWordFileNames[position];
        std::FILE *file = openWordFile(name);
        if (!file) {
            report({WordFileProblem::CannotOpen, name});
            continue;
        }
        const ReadOutcome outcome = AppendWordEntries(file, static_cast<WordKind>(position));
        std::fclose(file);
        if (outcome == ReadOutcome::TableFull) {
            report({WordFileProblem::TooManyWords, name});
            return;
        }
    }
}
