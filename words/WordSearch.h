// SPDX-License-Identifier: MIT
#pragma once

// The word search: which words contain a typed group of letters.
//
//   Enter or Search -> SearchWords(box text)
//                   -> WordMatches for every word, in table order
//                   -> the matches' indices, which the main window lists
//                      (or "No words found" when there are none)
//                   -> how many, which the main window announces to a
//                      screen reader while the focus stays in the search box

#include "words/WordTable.h"

#include <vector>

// True when the text occurs, byte for byte, in form slot 0 or 1 of the entry,
// or in slot 2 unless the entry is a noun. The empty text occurs everywhere.
bool WordMatches(const Text &searchText, int index);

// The indices of every matching word, in table order; empty when none
// matches. Changes neither the table nor the search text.
std::vector<int> SearchWords(const Text &searchText);
