// SPDX-License-Identifier: MIT
#include "words/WordTable.h"

#include <utility>

WordEntry WordTable[kMaxWords];
int wordCount = 0;

bool TextGreater(const Text &a, const Text &b)
{
    // std::string's compare uses char_traits<char>, which compares as
    // unsigned char, so bytes from 128 up sort after ASCII.
    return a.compare(b) > 0;
}

void SortWords()
{
    const int n = wordCount;
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < n; ++i) {
            for (int j = i - gap; j >= 0 && TextGreater(WordTable[j].forms[0], WordTable[j + gap].forms[0]); j -= gap)
                std::swap(WordTable[j], WordTable[j + gap]);
        }
    }
}
