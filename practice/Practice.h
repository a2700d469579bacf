// SPDX-License-Identifier: MIT
#pragma once

// The practice drill's logic: which question comes next, whether an answer
// is right, and the running score. No widget in here.
//
//   window opens  -> StartPractice -> NextQuestion (shown as the question)
//   OK or Enter   -> CheckAnswer -> (result panel drawn) -> NextQuestion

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

struct AnswerResult
{
    bool correct = false;
    Text feedbackText;
};

// The program's one pseudo-random generator: 64 bits of state, seeded with an
// unsigned 32-bit value, each draw an integer from 0 to 2147483647.
void SeedRandom(std::uint32_t seed);
std::int32_t NextRandom();

// Seeds the generator from the calendar clock and zeroes the score.
void StartPractice();
// Picks the next question, records it, and returns its text: the prompt,
// ending in a line feed, followed by the word's base form.
Text NextQuestion();
// Judges the answer against the question last posed and counts it.
AnswerResult CheckAnswer(const Text &answer);

// The result of the answer last checked in words, for those who cannot see
// the panel's colours and pie: the verdict, the right answer or answers and
// the score, as in "Wrong: went or gone. 1 of 2 correct."
Text DescribeResult(const AnswerResult &result);
// What a screen reader announces after an answer: the result in words and the
// question posed next, on one line, as in
// "Wrong: went or gone. 1 of 2 correct. Past Tense of go".
Text AnswerAnnouncement(const AnswerResult &result, const Text &nextQuestion);
