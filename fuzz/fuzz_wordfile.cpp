// SPDX-License-Identifier: MIT
// Any bytes as a word file. The input is read as each of the three word
// files in turn, by the same reader and in the same way as the program at its
// start, and the table is then sorted. Whatever the bytes, the table must stay
// within its capacity, hold only forms the windows can show as single words,
// in UTF-8, and come out of the sort ordered and with the same entries it went
// in with.

#include "words/WordFiles.h"
#include "words/WordTable.h"

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cuchar>
#include <functional>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kMaxFormCharacters = 79;

// Aborting hands the input to libFuzzer, which keeps it and prints the stack.
void check(bool condition, const char *broken)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_wordfile: %s\n", broken);
        std::abort();
    }
}

// Decoded by the C library's UTF-8 locale, not by the reader's own code.
bool isUtf8OfAtMost(const Text &form, std::size_t maxCharacters)
{
    static const bool utf8Locale = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    check(utf8Locale, "no C.UTF-8 locale to check the forms with");
    std::mbstate_t state {};
    std::size_t characters = 0;
    for (std::size_t at = 0; at < form.size(); ++characters) {
        char32_t code = 0;
        const std::size_t length = std::mbrtoc32(&code, form.data() + at, form.size() - at, &state);
        if (length == 0 || length > form.size() - at)
            return false;
        at += length;
    }
    return characters <= maxCharacters;
}

bool isSingleWord(const Text &form)
{
    // The zero byte needs the explicit length: it would end a C string here.
    constexpr std::string_view kSeparators(" \n\r\0", 4);
    return isUtf8OfAtMost(form, kMaxFormCharacters) && form.find_first_of(kSeparators) == Text::npos;
}

// An order-free fingerprint of the entries in use: the sum of one hash per
// entry. The sort may only move entries around, so the sum must come out
// unchanged. (Comparing sorted copies instead took most of each run's time
// and slowed the search down many times over.)
std::uint64_t fingerprint()
{
    constexpr std::uint64_t kPrime = 0x100000001b3;
    const std::hash<Text> hashText;
    std::uint64_t sum = 0;
    for (int i = 0; i < wordCount; ++i) {
        const WordEntry &entry = WordTable[i];
        std::uint64_t hash = static_cast<std::uint32_t>(entry.kind);
        for (const Text &form : entry.forms)
            hash = hash * kPrime + hashText(form);
        sum += hash;
    }
    return sum;
}

bool isUnused(const WordEntry &entry)
{
    return entry.forms[0].empty() && entry.forms[1].empty() && entry.forms[2].empty() && entry.kind == Verb;
}

// Empties the table for the next input. Only the entries the last input used
// need it: each run checks that nothing beyond the word count was written, so
// the rest are still empty. (Clearing all of them took most of the time of a
// run on a short input.)
void clearTable()
{
    for (int i = 0; i < wordCount; ++i)
        WordTable[i] = WordEntry {};
    wordCount = 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // fmemopen() refuses an empty buffer; the tests read an empty file.
    if (size == 0)
        return 0;
    // The stream gets its own copy, so the reader cannot write into libFuzzer's.
    std::vector<char> bytes(data, data + size);

    clearTable();
    int entriesPerFile[3] = {0, 0, 0};
    bool full = false;
    for (int position = 0; position < 3 && !full; ++position) {
        std::FILE *file = fmemopen(bytes.data(), bytes.size(), "rb");
        if (!file)
            return 0;
        const int before = wordCount;
        const ReadOutcome outcome = AppendWordEntries(file, static_cast<WordKind>(position));
        std::fclose(file);

        check(wordCount >= before && wordCount <= kMaxWords, "word count out of range after reading");
        full = outcome == ReadOutcome::TableFull;
        check(!full || wordCount == kMaxWords, "table reported full before it is");
        entriesPerFile[position] = wordCount - before;
        for (int i = before; i < wordCount; ++i)
            check(WordTable[i].kind == position, "entry has the kind of another file");
    }
    // Every file starts afresh: the same bytes give the same entries each time,
    // unless the table ran full.
    if (!full)
        check(entriesPerFile[0] == entriesPerFile[1] && entriesPerFile[1] == entriesPerFile[2],
            "the same file gave a different number of entries");

    for (int i = 0; i < wordCount; ++i) {
        const WordEntry &entry = WordTable[i];
        for (const Text &form : entry.forms)
            check(isSingleWord(form), "form with a separator or a zero byte, not UTF-8, or over 79 characters");
        // A piece without a form is no word, and forms fill their slots in
        // order: a gap would show a later form in the wrong column.
        check(!entry.forms[0].empty(), "entry without a form");
        check(!entry.forms[1].empty() || entry.forms[2].empty(), "third form without a second");
    }
    for (int i = wordCount; i < kMaxWords; ++i)
        check(isUnused(WordTable[i]), "entry written beyond the word count");

    const std::uint64_t before = fingerprint();
    SortWords();
    check(fingerprint() == before, "the sort lost, doubled or changed an entry");
    for (int i = 1; i < wordCount; ++i)
        check(!TextGreater(WordTable[i - 1].forms[0], WordTable[i].forms[0]), "table not ordered by base form");
    return 0;
}
