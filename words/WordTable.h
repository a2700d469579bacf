// SPDX-License-Identifier: MIT
#pragma once

// The program's one store of words.
//
// The table is a fixed array created before main() runs; the word files fill
// it once, at the main window's first activation (LoadWordFiles), SortWords
// then orders it by base form, and from then on the main window's list, the
// search and the practice drill only read it.
//
//   first activation -> LoadWordFiles -> SortWords -> ShowWordRow for each row

#include <cstdint>
#include <string>

// Texts are UTF-8 byte strings, compared as unsigned bytes, which orders them
// by code point. The word files are converted as they are read (see
// WordFiles.h); the windows decode them for display (see vcl/Text.h).
using Text = std::string;

// The value is the position of the word file an entry came from. Only Verb
// and Noun are ever tested for: every other value reads as AdjectiveAdverb.
enum WordKind : std::int32_t {
    Verb = 0,
    Noun = 1,
    AdjectiveAdverb = 2,
};

struct WordEntry
{
    // 0: base form; 1: past tense, plural or comparative;
    // 2: past participle or superlative (unused for nouns).
    Text forms[3];
    WordKind kind = Verb;
};

inline constexpr int kMaxWords = 1000;

extern WordEntry WordTable[kMaxWords];
extern int wordCount; // records 0 .. wordCount - 1 are in use

// Ordinal order: byte by byte as unsigned values, a prefix before the longer
// text. No case folding, no locale, no trimming.
bool TextGreater(const Text &a, const Text &b);

// Orders records 0 .. wordCount - 1 by form slot 0 (a Shell sort with the gaps
// n/2, n/4, ..., 1). Entries with equal base forms end up side by side, but
// not always in the order they were read: the sort is not stable, since a wide
// gap can carry one entry past its equal. Read as m, light (verb), light
// (adjective), z, the table comes out as light (adjective), light (verb), m, z.
// The order depends on the positions alone, so the same files always give the
// same list.
void SortWords();
