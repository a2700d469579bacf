// SPDX-License-Identifier: MIT
#pragma once

// The practice drill's logic: which question comes next, whether an answer
// is right, and the running score. No widget in here.
//
//   window opens  -> StartPractice -> NextQuestion (shown as the question)
//   OK or Enter   -> CheckAnswer -> (result panel drawn) -> NextQuestion
//
// It says what happened, not how to say it: the windows word the question,
// the verdict and the score in the user's language.

#include "words/WordTable.h"

#include <cstdint>

struct PracticeStateData
{
    std::int32_t currentWord = 0; // index into WordTable of the word asked about
    std::int32_t askedForm = 0; // form slot asked for: 1 or 2
    std::int32_t correctCount = 0;
    std::int32_t answerCount = 0;
    Text expectedFirst; // first accepted answer of the question last answered
    Text expectedSecond; // second accepted answer; empty when there is none
};

extern PracticeStateData PracticeState;

// A question: the form asked for (slot 1 or 2 of a word of that kind) and the
// word's base form it is asked of.
struct Question
{
    WordKind kind = Verb;
    std::int32_t form = 1;
    Text word;
};

// The judgement of one answer, with all that is needed to tell it: the
// accepted answers and the score once it is counted.
struct AnswerResult
{
    bool correct = false;
    Text feedbackText; // drawn on the result panel as it stands
    Text expectedFirst; // first accepted answer
    Text expectedSecond; // second accepted answer; empty when there is none
    std::int32_t correctCount = 0;
    std::int32_t answerCount = 0;
};

// The program's one pseudo-random generator: 64 bits of state, seeded with an
// unsigned 32-bit value, each draw an integer from 0 to 2147483647.
void SeedRandom(std::uint32_t seed);
std::int32_t NextRandom();

// Seeds the generator from the calendar clock and zeroes the score.
void StartPractice();
// Picks the next question, records it, and returns it. Every kind but Verb
// and Noun is asked as an adjective or adverb.
Question NextQuestion();
// Judges the answer against the question last posed and counts it.
AnswerResult CheckAnswer(const Text &answer);
