// SPDX-License-Identifier: MIT
// Anything typed, against any form: the practice answer check and the word
// search predicate.
//
// The input is up to five fields separated by 0xFF bytes, each optional.
// Typed text reaches the check as UTF-8, which never holds that byte, and so
// do the forms, which the word files are converted to as they are read; the
// check treats no byte other than the slash specially anyway, so leaving that
// one value out loses nothing.
//
//   asked form 0xFF answer 0xFF base form 0xFF third form 0xFF kind
//
// The one-entry table gets the base, asked and third forms in slots 0, 1 and
// 2; the kind is the first byte of its field as a raw value (every value
// other than verb and noun must read as adjective or adverb). The question
// asks for slot 1 of entry 0, the answer is checked, and the answer is also
// searched for.

#include "practice/Practice.h"
#include "words/WordSearch.h"
#include "words/WordTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr Text::size_type kMaxSecondAnswer = 100;
constexpr char kFieldSeparator = '\xff';

void check(bool condition, const char *broken)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_answer: %s\n", broken);
        std::abort();
    }
}

std::vector<Text> splitFields(const std::uint8_t *data, std::size_t size)
{
    std::vector<Text> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == kFieldSeparator && fields.size() < 5)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    fields.resize(5);
    return fields;
}

// Written out by hand rather than with find(), so that the search is checked
// against something that shares no code with it.
bool contains(const Text &haystack, const Text &needle)
{
    for (std::size_t start = 0; start + needle.size() <= haystack.size(); ++start) {
        std::size_t matched = 0;
        while (matched < needle.size() && haystack[start + matched] == needle[matched])
            ++matched;
        if (matched == needle.size())
            return true;
    }
    return false;
}

void checkAnswer(const Text &slot, const Text &answer)
{
    PracticeState.currentWord = 0;
    PracticeState.askedForm = 1;
    PracticeState.correctCount = 0;
    PracticeState.answerCount = 0;

    const AnswerResult result = CheckAnswer(answer);
    const Text &first = PracticeState.expectedFirst;
    const Text &second = PracticeState.expectedSecond;

    check(PracticeState.answerCount == 1, "an answer was not counted exactly once");
    check(PracticeState.correctCount == (result.correct ? 1 : 0), "score does not follow the judgement");
    check(PracticeState.correctCount <= PracticeState.answerCount, "more right answers than answers");

    // The expected answers come from the asked form alone: up to its first
    // slash, and a bounded piece of what follows it.
    const auto slash = slot.find('/');
    if (slash == Text::npos) {
        check(first == slot && second.empty(), "a form without a slash was split");
        check(result.feedbackText == slot, "feedback is not the form itself");
    } else {
        const Text rest = slot.substr(slash + 1);
        check(first == slot.substr(0, slash), "first answer is not the text before the first slash");
        check(second.size() <= kMaxSecondAnswer, "second answer longer than its bound");
        check(rest.compare(0, second.size(), second) == 0, "second answer is not taken from after the slash");
        check(second.size() == std::min(rest.size(), kMaxSecondAnswer), "second answer cut short");
        const Text expectedFeedback = second.empty() ? first : first + ", " + second + "     ";
        check(result.feedbackText == expectedFeedback, "feedback does not show the accepted answers");
    }

    check(!(answer.empty() && result.correct), "an empty answer was accepted");
    const bool matchesOne = answer == first || answer == second;
    check(!result.correct || matchesOne, "an answer was accepted that matches neither form");
    check(result.correct || answer.empty() || !matchesOne, "an answer matching a form was refused");
}

void checkSearch(const Text &searchText)
{
    const WordEntry &entry = WordTable[0];
    const int searchedSlots = entry.kind == Noun ? 2 : 3;
    bool expected = false;
    for (int slot = 0; slot < searchedSlots; ++slot)
        expected = expected || contains(entry.forms[slot], searchText);
    check(WordMatches(searchText, 0) == expected, "search disagrees with a plain substring check");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<Text> fields = splitFields(data, size);
    const Text &asked = fields[0];
    const Text &answer = fields[1];

    WordEntry &entry = WordTable[0];
    entry.forms[0] = fields[2];
    entry.forms[1] = asked;
    entry.forms[2] = fields[3];
    entry.kind = fields[4].empty() ? Verb : static_cast<WordKind>(static_cast<std::uint8_t>(fields[4][0]));
    wordCount = 1;

    checkAnswer(asked, answer);
    checkSearch(answer);
    return 0;
}
