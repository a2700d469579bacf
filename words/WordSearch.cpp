// SPDX-License-Identifier: MIT
#include "words/WordSearch.h"

// Finds words by a linear scan of the table with case-sensitive substring tests; the caller keeps
// index within 0 to wordCount - 1.
bool WordMatches(const Text &searchText, int index)
{
    const WordEntry &entry = WordTable[index];
    // The file reader stores a third form even for a noun: from "a b c", c is kept but not
    // searched.
    const int searchedSlots = entry.kind == Noun ? 2 : 3;
    for (int slot = 0; slot < searchedSlots; ++slot) {
        if (entry.forms[slot].find(searchText) != Text::npos)
            return true;
    }
    return false;
}

std::vector<int> SearchWords(const Text &searchText)
{
    std::vector<int> matches;
    for (int index = 0; index < wordCount; ++index) {
        if (WordMatches(searchText, index))
            matches.push_back(index);
    }
    return matches;
}
