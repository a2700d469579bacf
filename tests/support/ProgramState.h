// SPDX-License-Identifier: MIT
#pragma once

// The program's global state, the word table and the practice state, as the
// program starts with it. Every test that changes either starts from here;
// tests of the words alone need only ClearWordTable.

#include "practice/drill/Practice.h"
#include "tests/support/WordFixtures.h"

inline void ResetProgramState()
{
    ClearWordTable();
    PracticeState = PracticeStateData {};
}
