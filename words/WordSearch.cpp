// SPDX-License-Identifier: MIT
#include "words/WordSearch.h"

#include "vcl/Grids.h"

#include <array>

bool WordMatches(const Text &searchText, int index)
{
    const WordEntry &entry = WordTable[index];
    const int searchedSlots = entry.kind == Noun ? 2 : 3;
    for (int slot = 0; slot < searchedSlots; ++slot) {
        if (entry.forms[slot].find(searchText) != Text::npos)
            return true;
    }
    return false;
}

void SearchWords(const Text &searchText, TStringGrid *grid, WordRowWriter showWordRow)
{
    // Every word is visited once, so the list never outgrows the table.
    std::array<int, kMaxWords> matches;
    int matchCount = 0;
    for (int index = 0; index < wordCount; ++index) {
        if (WordMatches(searchText, index))
            matches[matchCount++] = index;
    }

    if (matchCount > 0) {
        grid->RowCount = matchCount;
        for (int row = 0; row < matchCount; ++row)
            showWordRow(matches[row], row);
    } else {
        grid->RowCount = 1;
        grid->Cells[0][0] = "No words found";
        grid->Cells[1][0] = "";
        grid->Cells[2][0] = "";
        grid->Cells[3][0] = "";
    }
}
