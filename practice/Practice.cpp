// SPDX-License-Identifier: MIT
#include "practice/Practice.h"

#include <ctime>

PracticeStateData PracticeState;

namespace {

// A linear congruential generator over the full 64 bits. Only the high half
// of the state is handed out, since the low bits of such a generator repeat
// with short periods (bit 0 just alternates).
std::uint64_t randomState = 0;
constexpr std::uint64_t kRandomMultiplier = (std::uint64_t {346} << 32) + 20021;

// An accepted alternative is never longer than this; anything after it is
// dropped, both from the check and from what the learner is shown.
constexpr Text::size_type kMaxSecondAnswer = 100;

// Reads go through these so that a state that was never set by NextQuestion,
// or a word count gone wrong, reads as an empty verb instead of outside the
// table.
const WordEntry &entryAt(std::int64_t index)
{
    static const WordEntry empty;
    if (index < 0 || index >= kMaxWords)
        return empty;
    return WordTable[index];
}

const Text &formAt(std::int32_t word, std::int32_t form)
{
    static const Text empty;
    if (form < 0 || form > 2)
        return empty;
    return entryAt(word).forms[form];
}

} // namespace

void SeedRandom(std::uint32_t seed)
{
    randomState = seed;
}

std::int32_t NextRandom()
{
    randomState = randomState * kRandomMultiplier + 1;
    return static_cast<std::int32_t>((randomState >> 32) & 0x7FFFFFFF);
}

void StartPractice()
{
    // Truncating to 32 bits is intended: the seed only has to differ from one
    // session to the next.
    SeedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
    PracticeState.answerCount = 0;
    PracticeState.correctCount = 0;
}

Question NextQuestion()
{
    // With no words loaded there is nothing to choose from, and record 0 is
    // asked about as it stands (an empty verb) rather than failing.
    std::int64_t index = 0;
    if (wordCount != 0)
        index = NextRandom() % wordCount;
    PracticeState.currentWord = static_cast<std::int32_t>(index);

    const WordEntry &entry = entryAt(index);
    // A noun has only its plural to ask for, so no draw is spent on it. Any
    // kind other than verb and noun is an adjective or adverb, even a value
    // no word file gives today.
    const WordKind kind = entry.kind == Verb || entry.kind == Noun ? entry.kind : AdjectiveAdverb;
    const std::int32_t form = kind == Noun ? 1 : (NextRandom() % 2 != 0 ? 2 : 1);
    PracticeState.askedForm = form;

    return {kind, form, entry.forms[0]};
}

AnswerResult CheckAnswer(const Text &answer)
{
    // A form may carry two accepted spellings, "a/b". Only the first slash
    // divides, so "a/b/c" accepts "a" and "b/c".
    Text &first = PracticeState.expectedFirst;
    Text &second = PracticeState.expectedSecond;
    first = formAt(PracticeState.currentWord, PracticeState.askedForm);
    second.clear();
    if (const auto slash = first.find('/'); slash != Text::npos) {
        second = first.substr(slash + 1, kMaxSecondAnswer);
        first.resize(slash);
    }

    // An empty answer never counts, even against an empty or half-empty form.
    const bool correct = !answer.empty() && (answer == first || answer == second);
    if (correct)
        ++PracticeState.correctCount;
    ++PracticeState.answerCount;

    // A pair is shown with five blanks after it; the result panel draws the
    // text exactly as given.
    Text feedback = first;
    if (!second.empty())
        feedback += ", " + second + "     ";
    return {correct, feedback, first, second, PracticeState.correctCount, PracticeState.answerCount};
}
