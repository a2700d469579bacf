// SPDX-License-Identifier: MIT
#pragma once

// The three word files, read once into the word table.
//
// A file is read as a C runtime reads a text file on the platform the format
// comes from: carriage returns are dropped wherever they stand, a byte 26
// (Ctrl-Z) ends the file, and lines are taken in pieces of at most 79
// characters. A piece with forms gives one entry: its first three
// space-separated forms; a piece with none (a blank line, a line of spaces)
// gives nothing. A piece that starts with a zero byte ends the file. A UTF-8
// byte-order mark (EF BB BF) as the file's first three bytes is skipped; the
// same bytes anywhere else are kept as they are.
//
// Every text in the table is UTF-8, as typed text is, so that a word is found
// and an answer judged the same whichever encoding its file used: a line that
// is valid UTF-8 is kept, any other is read as Windows-1252 and converted.
// Each line decides for itself, so files and even lines of both kinds mix; a
// line longer than 64 KiB decides in parts, each of whole characters.
//
// A file that starts with UTF-16's byte-order mark (FF FE, little endian, or
// FE FF, big endian) is read as UTF-16, and so is one without a mark that
// starts with two ASCII characters in UTF-16 (a zero byte after each, or
// before each), which no 8-bit word file does. Its carriage returns, Ctrl-Z
// and zero are the characters U+000D, U+001A and U+0000; a surrogate without
// its partner, or a last odd byte, reads as U+FFFD.

#include "words/WordTable.h"

#include <cstdio>
#include <functional>

// Read in this order, from the current working directory, by bare name; the
// position of a name is the kind of its entries.
inline constexpr const char *kWordFileNames[3] = {"verbs.pxd", "nouns.pxd", "adjadv.pxd"};

enum class ReadOutcome {
    EndOfFile, // the file is read to its end
    TableFull, // a further entry was read but the table holds kMaxWords already
};

// Appends one entry of the given kind for every piece with forms read from
// the stream, from wordCount on. Never writes past the table: it stops, and
// says so, at the first such piece that does not fit.
ReadOutcome AppendWordEntries(std::FILE *file, WordKind kind);

// Something the user must be told about the word files, as one message box;
// the main window words it.
enum class WordFileProblem {
    CannotOpen, // the file could not be opened
    TooManyWords, // the table ran full: only the first kMaxWords words are used
};
struct WordFileMessage
{
    WordFileProblem problem = WordFileProblem::CannotOpen;
    Text fileName; // the file that could not be opened, or where reading stopped
};
using WordFileReporter = std::function<void(const WordFileMessage &message)>;

// Reads the three word files into the table. A file that cannot be opened is
// reported naming it; when the table runs full, one report says where
// reading stopped. Reports are made one at a time, in file order,
// as reading reaches them, so a caller that shows each in a modal box shows
// them as the reading goes. The program goes on with what could be read.
void LoadWordFiles(const WordFileReporter &report);
