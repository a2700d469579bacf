// SPDX-License-Identifier: MIT
#pragma once

// The program's own texts that the engine hands over as facts: the form a
// cell holds, a word's kind, the practice question, the verdict and score,
// what a search found, the word files' problems. Each is worded here, in the
// user's language, through Qt's translation, as the QString the windows show;
// the English words being learnt, the answers and the file names go in as
// they are, turned from the engine's bytes here.

#include "practice/Practice.h"
#include "words/WordFiles.h"
#include "words/WordTable.h"

#include <QString>

#include <cstddef>

// What the form in the slot is, for those who cannot see which column it
// stands in: "base form", "past tense", "plural", "superlative"...; empty
// for the third slot of a noun, which has no form there, and for a slot
// outside 0 to 2.
QString FormName(WordKind kind, int slot);
// What the grid's kind column shows: "verb", "noun", "adj./adv.".
QString KindName(WordKind kind);
// What the kind column holds, for those who cannot see which column it is:
// "kind".
QString KindColumnName();

// The question as the practice window shows it: the prompt, a line break,
// then the word, as in "Past Participle of\nteach".
QString QuestionText(const Question &question);

// The result of an answer in words, for those who cannot see the panel's
// colours and pie: the verdict, the right answer or answers and the score,
// as in "Wrong: went or gone. 1 of 2 correct."
QString DescribeResult(const AnswerResult &result);
// What a screen reader announces after an answer: the result in words and the
// question posed next, on one line, as in
// "Wrong: went or gone. 1 of 2 correct. Past Tense of go".
QString AnswerAnnouncement(const AnswerResult &result, const Question &nextQuestion);

// What a search found: "No words found", "1 word found", "6 words found".
QString SearchAnnouncement(std::size_t matchCount);
// The one row the grid shows when a search found nothing.
QString NoWordsFound();

// A problem with the word files as the box that tells it.
struct MessageBoxText
{
    QString caption;
    QString text;
};
MessageBoxText WordFileMessageText(const WordFileMessage &message);
