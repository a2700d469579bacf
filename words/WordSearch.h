// SPDX-License-Identifier: MIT
#pragma once

// The word search: which words contain a typed group of letters, and the
// grid rewritten with them.
//
//   Enter or Search -> SearchWords(box text, grid, row writer)
//                   -> WordMatches for every word, in table order
//                   -> row count set, then one row per match (or "No words found")

#include "words/WordTable.h"

class TStringGrid;

// Writes entry `index` of the word table into grid row `row` (all four cells).
using WordRowWriter = void (*)(int index, int row);

// True when the text occurs, byte for byte, in form slot 0 or 1 of the entry,
// or in slot 2 unless the entry is a noun. The empty text occurs everywhere.
bool WordMatches(const Text &searchText, int index);

// Rewrites the grid with every matching word, in table order, or with the
// single row "No words found". Changes neither the table nor the search text.
void SearchWords(const Text &searchText, TStringGrid *grid, WordRowWriter showWordRow);
