// SPDX-License-Identifier: MIT
// The practice drill: the random sequence, the choice of question, the check
// of an answer and the score.

#include "fixtures/ProgramState.h"
#include "practice/Practice.h"

#include <QByteArrayList>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <ctime>

namespace {

// The generator worked out a second way, in 128 bits with the modulus and the
// bit field spelt out, so a slip in the 64-bit wrap or the mask shows up.
class ReferenceRandom
{
public:
    // The seed becomes the low 32 bits of the state and the upper bits start at zero, whatever the
    // seed's top bit is.
    explicit ReferenceRandom(std::uint32_t seed)
        : m_state(seed)
    { }

    // Steps the state first and then returns its bits 32 to 62. From seed 0 the first step gives
    // state 1, so the result is 0; the second gives the multiplier plus 1, whose upper half is
    // 346; the third gives 346 * (20021 + 20022) = 13854878.
    std::int32_t next()
    {
        const unsigned __int128 twoTo32 = 4294967296u;
        const unsigned __int128 twoTo64 = twoTo32 * twoTo32;
        // The state is below 2^64 and the multiplier below 2^41, so the product fits in 128 bits
        // and the modulus is taken from the exact value.
        m_state = (m_state * (346 * twoTo32 + 20021) + 1) % twoTo64;
        // The division drops the low 32 bits and the remainder drops bit 63, so the result fits a
        // signed 32-bit integer and is not negative.
        return static_cast<std::int32_t>(m_state / twoTo32 % 2147483648u);
    }

private:
    unsigned __int128 m_state;
};

// Copies the bytes as they are, with no change of encoding, so the tests can compare exact UTF-8
// sequences.
Text bytes(const QByteArray &array)
{
    return array.toStdString();
}

// Puts one word at a position other than 0, with decoys in its other slots,
// and points the state at the slot under test.
constexpr int kAskedWord = 4;

// The reset has to come first, as the word, the count and the state are set on top of it. The form
// indexes the entry directly and must be 0, 1 or 2; a test that wants a slot outside that range
// changes askedForm afterwards.
void poseForm(const Text &text, int form)
{
    ResetProgramState();
    wordCount = kAskedWord + 2;
    // The entry is a noun whatever slot is tested. An answer is checked against the slot's text,
    // so slot 2 works here as well.
    WordTable[kAskedWord] = WordEntry {{"decoy0", "decoy1", "decoy2"}, Noun};
    WordTable[kAskedWord].forms[form] = text;
    PracticeState.currentWord = kAskedWord;
    PracticeState.askedForm = form;
}

} // namespace

// Calls the practice functions directly, without windows. They share the word table, wordCount,
// PracticeState and the random sequence, so each test first sets up the part it relies on through
// a reset, a filled table or a new seed. NextQuestion() chooses the word and form, CheckAnswer()
// judges an answer against that choice and counts it, and StartPractice() begins a new score and
// sequence.
class TestPractice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generatorFollowsTheFormula_data();
    void generatorFollowsTheFormula();

    void questionByKindAndDraws_data();
    void questionByKindAndDraws();
    void sameSeedSameQuestions();

    void answerAgainstForm_data();
    void answerAgainstForm();
    void earlierAlternativeIsForgotten();
    void stateOutsideTheTableReadsEmpty_data();
    void stateOutsideTheTableReadsEmpty();

    void scoreCountsEveryAnswer();
    void startPracticeZeroesScoreAndSeedsFromClock();
    void resultInWords_data();
    void resultInWords();
};

void TestPractice::generatorFollowsTheFormula_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<QList<int>>("start");

    // Worked out by hand: from 0 the state goes to 1, then to the multiplier
    // plus 1, so seed 1 runs one step ahead of seed 0.
    QTest::newRow("seed 0") << 0u << QList<int> {0, 346, 13854878, 1621890440};
    QTest::newRow("seed 1") << 1u << QList<int> {346, 13854878, 1621890440, 816282396};
    // Were the seed's top bit spread into the upper half, the state would start as -1 and the
    // first result would be 2147483301 instead of 19674.
    QTest::newRow("largest seed, no sign spread")
        << 0xFFFFFFFFu << QList<int> {19674, 386986254, 633379648, 1472523813};
    // No start is written out for this seed, so the first loop of the test does nothing and the
    // reference alone checks it.
    QTest::newRow("ordinary seed") << 1714000000u << QList<int> {};
}

void TestPractice::generatorFollowsTheFormula()
{
    QFETCH(uint, seed);
    QFETCH(QList<int>, start);

    SeedRandom(seed);
    for (int expected : start)
        QCOMPARE(NextRandom(), expected);

    // The loop above used up draws, so the sequence is started again to run level with the
    // reference from its first value.
    SeedRandom(seed);
    ReferenceRandom reference(seed);
    std::int32_t largest = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::int32_t value = NextRandom();
        QCOMPARE(value, reference.next());
        QVERIFY(value >= 0);
        largest = std::max(largest, value);
    }
    // Bit 62 is part of the value, bit 63 is not (checked by the sign above).
    QVERIFY(largest >= (1 << 30));
}

// The draws column counts the random numbers a question takes: one for the word if the table has
// any, and one for the form unless the word is a noun, which is asked for its plural every time.
void TestPractice::questionByKindAndDraws_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArrayList>("baseForms");
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("askedAs"); // the kind the question is posed for

    const QByteArrayList three {"alpha", "beta", "gamma"};
    const int verb = Verb, noun = Noun, comparison = AdjectiveAdverb;

    QTest::newRow("verbs") << verb << three << 2 << verb;
    QTest::newRow("nouns") << noun << three << 1 << noun;
    QTest::newRow("adjectives and adverbs") << comparison << three << 2 << comparison;
    QTest::newRow("kind 7 reads as adjective") << 7 << three << 2 << comparison;
    QTest::newRow("kind -1 reads as adjective") << -1 << three << 2 << comparison;
    // The index is drawn even when there is one word to pick, so the form still comes from the
    // second number.
    QTest::newRow("one verb still draws an index") << verb << QByteArrayList {"go"} << 2 << verb;
    QTest::newRow("one noun") << noun << QByteArrayList {"man"} << 1 << noun;
    QTest::newRow("empty base form") << verb << QByteArrayList {""} << 2 << verb;
    // Nothing to pick from: no index is drawn and the cleared record 0 is
    // asked about as a verb with no base form.
    QTest::newRow("empty table") << verb << QByteArrayList {} << 1 << verb;
}

// Works out each question again from the reference generator. With seed 0 and three verbs the
// draws are 0 and 346: 0 % 3 picks "alpha", and 346 is even, so form 1 is asked for.
void TestPractice::questionByKindAndDraws()
{
    QFETCH(int, kind);
    QFETCH(QByteArrayList, baseForms);
    QFETCH(int, draws);
    QFETCH(int, askedAs);

    ResetProgramState();
    for (const QByteArray &base : baseForms)
        WordTable[wordCount++] = WordEntry {{bytes(base), "x", "y"}, static_cast<WordKind>(kind)};
    const bool indexDrawn = !baseForms.isEmpty();
    // A draw beyond the one for the index is the one for the form: verbs have 2 > 1, nouns 1 > 1
    // and the empty table 1 > 0, so only nouns go without it.
    const bool formDrawn = draws > int(indexDrawn);

    QSet<int> formsSeen;
    QSet<int> wordsSeen;
    for (std::uint32_t i = 0; i < 64; ++i) {
        // The product wraps at 32 bits, which spreads the seeds over the whole range. The factor
        // is odd, so the 64 seeds all differ.
        const std::uint32_t seed = i * 2654435761u;
        SeedRandom(seed);
        const Question question = NextQuestion();

        ReferenceRandom reference(seed);
        // The word's index has to be drawn before the form. Swapping these two lines would pair
        // the numbers with the wrong choices.
        const int word = indexDrawn ? reference.next() % int(baseForms.size()) : 0;
        // The && skips the draw when no form is drawn, which keeps the reference in step with
        // NextQuestion().
        const bool odd = formDrawn && reference.next() % 2 != 0;
        const QByteArray base = indexDrawn ? baseForms[word] : QByteArray();

        QCOMPARE(PracticeState.currentWord, word);
        QCOMPARE(PracticeState.askedForm, odd ? 2 : 1);
        QCOMPARE(int(question.kind), askedAs);
        QCOMPARE(question.form, odd ? 2 : 1);
        QCOMPARE(QByteArray::fromStdString(question.word), base);
        // The question took exactly the expected number of draws.
        QCOMPARE(NextRandom(), reference.next());

        formsSeen.insert(question.form);
        wordsSeen.insert(word);
    }
    // The seeds reach both parities and every word, so each branch was taken.
    QCOMPARE(formsSeen.size(), formDrawn ? 2 : 1);
    // An empty table still counts one word seen, the index 0.
    QCOMPARE(wordsSeen.size(), std::max(1, int(baseForms.size())));
}

void TestPractice::sameSeedSameQuestions()
{
    // Mixes the kinds because nouns take one draw and the others two: a slip in the number of
    // draws would shift the questions that follow.
    FillWordTable({{{"go", "went", "gone"}, Verb}, {{"child", "children", ""}, Noun},
        {{"good", "better", "best"}, AdjectiveAdverb}, {{"swim", "swam", "swum"}, Verb}, {{"foot", "feet", ""}, Noun}});

    // Seeds afresh on each call and notes the question together with the state it left behind, so
    // a difference in either shows up. The '#' keeps neighbouring fields from running together.
    const auto run = [] {
        SeedRandom(20240601);
        QList<QByteArray> asked;
        for (int i = 0; i < 30; ++i) {
            const Question question = NextQuestion();
            asked << QByteArray::fromStdString(question.word) + '#' + QByteArray::number(question.kind) + '#'
                    + QByteArray::number(PracticeState.currentWord) + '#' + QByteArray::number(PracticeState.askedForm);
        }
        return asked;
    };
    const QList<QByteArray> first = run();
    QCOMPARE(run(), first);
    // A generator stuck on one question would repeat itself just as well, so the run must also
    // hold at least two different questions.
    QVERIFY(QSet<QByteArray>(first.begin(), first.end()).size() > 1);
}

// A slot is split at its first slash into two alternatives, and an answer must equal one of them
// byte for byte. The last two columns are the alternatives expected in PracticeState afterwards.
void TestPractice::answerAgainstForm_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QByteArray>("feedback");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");

    // Two alternatives are joined by a comma and followed by five blanks, which are part of the
    // expected text. A slot with a single form gets neither.
    const QByteArray pairFeedback("got, gotten     ");
    QTest::newRow("pair: first") << QByteArray("got/gotten") << 2 << QByteArray("got") << true << pairFeedback
                                 << QByteArray("got") << QByteArray("gotten");
    QTest::newRow("pair: second") << QByteArray("got/gotten") << 2 << QByteArray("gotten") << true << pairFeedback
                                  << QByteArray("got") << QByteArray("gotten");
    // The slot as written is not an answer: the slash only separates the alternatives.
    QTest::newRow("pair: whole slot") << QByteArray("got/gotten") << 2 << QByteArray("got/gotten") << false
                                      << pairFeedback << QByteArray("got") << QByteArray("gotten");
    // Case and blanks count: nothing is trimmed or folded before the comparison.
    QTest::newRow("pair: other case") << QByteArray("got/gotten") << 2 << QByteArray("Gotten") << false << pairFeedback
                                      << QByteArray("got") << QByteArray("gotten");
    QTest::newRow("pair: leading blank") << QByteArray("got/gotten") << 2 << QByteArray(" got") << false << pairFeedback
                                         << QByteArray("got") << QByteArray("gotten");
    QTest::newRow("pair: trailing blank") << QByteArray("got/gotten") << 2 << QByteArray("gotten ") << false
                                          << pairFeedback << QByteArray("got") << QByteArray("gotten");
    QTest::newRow("pair: empty answer") << QByteArray("got/gotten") << 2 << QByteArray() << false << pairFeedback
                                        << QByteArray("got") << QByteArray("gotten");

    // Only the first slash splits, so "a/b/c" gives "a" and "b/c", and neither "b" nor "c" alone
    // is accepted.
    const QByteArray threeFeedback("a, b/c     ");
    QTest::newRow("three parts: a") << QByteArray("a/b/c") << 1 << QByteArray("a") << true << threeFeedback
                                    << QByteArray("a") << QByteArray("b/c");
    QTest::newRow("three parts: b/c") << QByteArray("a/b/c") << 1 << QByteArray("b/c") << true << threeFeedback
                                      << QByteArray("a") << QByteArray("b/c");
    QTest::newRow("three parts: b") << QByteArray("a/b/c") << 1 << QByteArray("b") << false << threeFeedback
                                    << QByteArray("a") << QByteArray("b/c");
    QTest::newRow("three parts: c") << QByteArray("a/b/c") << 1 << QByteArray("c") << false << threeFeedback
                                    << QByteArray("a") << QByteArray("b/c");

    // Nothing follows the slash, so the second alternative is empty and the feedback is that of a
    // single form, without comma or blanks.
    QTest::newRow("slash last: a") << QByteArray("a/") << 1 << QByteArray("a") << true << QByteArray("a")
                                   << QByteArray("a") << QByteArray();
    QTest::newRow("slash last: a/") << QByteArray("a/") << 1 << QByteArray("a/") << false << QByteArray("a")
                                    << QByteArray("a") << QByteArray();
    // An empty first alternative still leaves the comma in the feedback, as the second one is
    // there to be shown.
    QTest::newRow("slash first: b") << QByteArray("/b") << 2 << QByteArray("b") << true << QByteArray(", b     ")
                                    << QByteArray() << QByteArray("b");
    // The empty answer equals the empty first alternative, yet it must not count as right.
    QTest::newRow("slash first: empty answer")
        << QByteArray("/b") << 2 << QByteArray() << false << QByteArray(", b     ") << QByteArray() << QByteArray("b");
    // Both alternatives are empty here, so no answer can be right and there is nothing to show.
    QTest::newRow("slash alone") << QByteArray("/") << 2 << QByteArray("/") << false << QByteArray() << QByteArray()
                                 << QByteArray();

    QTest::newRow("no slash: exact") << QByteArray("went") << 1 << QByteArray("went") << true << QByteArray("went")
                                     << QByteArray("went") << QByteArray();
    QTest::newRow("no slash: prefix") << QByteArray("went") << 1 << QByteArray("wen") << false << QByteArray("went")
                                      << QByteArray("went") << QByteArray();
    QTest::newRow("no slash: empty answer")
        << QByteArray("went") << 1 << QByteArray() << false << QByteArray("went") << QByteArray("went") << QByteArray();
    // The accented letter is two bytes and has no plain "e" among them, so "cafe" does not match.
    QTest::newRow("no slash: bytes, not letters")
        << QByteArray("caf\xc3\xa9") << 1 << QByteArray("cafe") << false << QByteArray("caf\xc3\xa9")
        << QByteArray("caf\xc3\xa9") << QByteArray();

    // An empty slot, like the third form of a noun, accepts nothing, not even an empty answer.
    QTest::newRow("empty slot: empty answer")
        << QByteArray() << 2 << QByteArray() << false << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("empty slot: any answer")
        << QByteArray() << 2 << QByteArray("best") << false << QByteArray() << QByteArray() << QByteArray();

    // The second alternative keeps at most 100 characters after the slash.
    const QByteArray hundred(100, 'h');
    const QByteArray longFeedback = "a, " + hundred + "     ";
    // The X is the 101st character after the slash and is dropped, so the 100 before it are the
    // accepted answer and, in the next row, the full 101 are refused.
    QTest::newRow("101 after slash: first 100")
        << "a/" + hundred + 'X' << 1 << hundred << true << longFeedback << QByteArray("a") << hundred;
    QTest::newRow("101 after slash: all of it")
        << "a/" + hundred + 'X' << 1 << hundred + 'X' << false << longFeedback << QByteArray("a") << hundred;
    QTest::newRow("100 after slash: all of it")
        << "a/" + hundred << 1 << hundred << true << longFeedback << QByteArray("a") << hundred;
    // The limit applies after the slash only: the 200 characters before it are kept, accepted and
    // shown whole.
    QTest::newRow("long before slash kept whole")
        << hundred + hundred + "/b" << 1 << hundred + hundred << true << hundred + hundred + ", b     "
        << hundred + hundred << QByteArray("b");
}

void TestPractice::answerAgainstForm()
{
    QFETCH(QByteArray, form);
    QFETCH(int, slot);
    QFETCH(QByteArray, answer);
    QFETCH(bool, correct);
    QFETCH(QByteArray, feedback);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);

    // Starts from a fresh state, so the counts checked below come from this one answer.
    poseForm(bytes(form), slot);
    const AnswerResult result = CheckAnswer(bytes(answer));

    QCOMPARE(result.correct, correct);
    QCOMPARE(QByteArray::fromStdString(result.feedbackText), feedback);
    QCOMPARE(QByteArray::fromStdString(PracticeState.expectedFirst), first);
    QCOMPARE(QByteArray::fromStdString(PracticeState.expectedSecond), second);
    QCOMPARE(PracticeState.answerCount, 1);
    QCOMPARE(PracticeState.correctCount, correct ? 1 : 0);
    // The word table itself is left as it was.
    QCOMPARE(QByteArray::fromStdString(WordTable[kAskedWord].forms[slot]), form);
}

void TestPractice::earlierAlternativeIsForgotten()
{
    poseForm("dreamt/dreamed", 2);
    // Leaves "dreamed" in PracticeState as the second alternative. The state is not reset before
    // the next answer, so CheckAnswer() has to clear it itself.
    QVERIFY(CheckAnswer("dreamed").correct);

    // The next question has no alternative: the one from before must not
    // still be accepted or shown.
    WordTable[kAskedWord].forms[1] = "went";
    PracticeState.askedForm = 1;
    const AnswerResult result = CheckAnswer("dreamed");
    QVERIFY(!result.correct);
    QCOMPARE(result.feedbackText, Text("went"));
    QVERIFY(PracticeState.expectedSecond.empty());
}

// Puts one index at a time just outside its range and keeps the other one valid, so each bound is
// tested by itself.
void TestPractice::stateOutsideTheTableReadsEmpty_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("slot");

    QTest::newRow("word -1") << -1 << 1;
    // kMaxWords is one past the last index of the table, the first value that must be refused.
    QTest::newRow("word past the array") << kMaxWords << 1;
    QTest::newRow("slot -1") << kAskedWord << -1;
    QTest::newRow("slot 3") << kAskedWord << 3;
}

void TestPractice::stateOutsideTheTableReadsEmpty()
{
    QFETCH(int, word);
    QFETCH(int, slot);

    // Poses a valid question first and then moves the state away. The answer would be right for
    // the posed slot, so a bound that fell back to it would show up.
    poseForm("anything", 1);
    PracticeState.currentWord = word;
    PracticeState.askedForm = slot;
    const AnswerResult result = CheckAnswer("anything");
    QVERIFY(!result.correct);
    QVERIFY(result.feedbackText.empty());
    // The answer is counted as given even though there was nothing to compare it with.
    QCOMPARE(PracticeState.answerCount, 1);
}

void TestPractice::scoreCountsEveryAnswer()
{
    poseForm("ran", 1);
    QVERIFY(CheckAnswer("ran").correct);
    // A wrong answer between two right ones raises the number of answers but neither raises nor
    // clears the number of right ones.
    QVERIFY(!CheckAnswer("runned").correct);
    QVERIFY(CheckAnswer("ran").correct);
    QCOMPARE(PracticeState.correctCount, 2);
    QCOMPARE(PracticeState.answerCount, 3);

    StartPractice();
    QCOMPARE(PracticeState.correctCount, 0);
    QCOMPARE(PracticeState.answerCount, 0);
}

void TestPractice::startPracticeZeroesScoreAndSeedsFromClock()
{
    poseForm("a/b", 2);
    // Fills the expected alternatives with "a" and "b", so that there is something for
    // StartPractice() to leave alone.
    CheckAnswer("a");
    PracticeState.correctCount = 5;
    PracticeState.answerCount = 9;

    // The clock is read on both sides of the call, so the second used as the seed lies between the
    // two readings.
    const std::time_t before = std::time(nullptr);
    StartPractice();
    // This must be the first draw after StartPractice(), as it is compared with the first number
    // the reference gives for a seed.
    const std::int32_t drawn = NextRandom();
    const std::time_t after = std::time(nullptr);

    QCOMPARE(PracticeState.correctCount, 0);
    QCOMPARE(PracticeState.answerCount, 0);
    // Nothing else is touched.
    QCOMPARE(PracticeState.currentWord, kAskedWord);
    QCOMPARE(PracticeState.askedForm, 2);
    QCOMPARE(PracticeState.expectedFirst, Text("a"));
    QCOMPARE(PracticeState.expectedSecond, Text("b"));

    // The clock may tick over between the readings; one of its seconds,
    // cut to 32 bits, must be the seed.
    bool seededFromClock = false;
    // Tries the first draw for every second from before to after, usually one or two, and one
    // match is enough.
    for (std::time_t t = before; t <= after; ++t)
        seededFromClock = seededFromClock || ReferenceRandom(static_cast<std::uint32_t>(t)).next() == drawn;
    QVERIFY(seededFromClock);
}

// These rows check the parts a description is built from; the wording itself is not tested here.
void TestPractice::resultInWords_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");

    QTest::newRow("right") << QByteArray("went") << QByteArray("went") << true << QByteArray("went") << QByteArray();
    QTest::newRow("wrong, two accepted") << QByteArray("burnt/burned") << QByteArray("burn") << false
                                         << QByteArray("burnt") << QByteArray("burned");
    QTest::newRow("slash first") << QByteArray("/b") << QByteArray("") << false << QByteArray() << QByteArray("b");
    QTest::newRow("empty slot") << QByteArray("") << QByteArray("x") << false << QByteArray() << QByteArray();
}

// The result carries all that telling it needs, the score included, as it
// stood when this answer was counted: a later answer changes none of it.
void TestPractice::resultInWords()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, answer);
    QFETCH(bool, correct);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);

    poseForm(slot.toStdString(), 1);
    const AnswerResult result = CheckAnswer(answer.toStdString());
    // Counts a second answer, a wrong one, in PracticeState. The result taken before must still
    // say 1 answer, which it would not if it referred to the shared state.
    CheckAnswer("something else");
    QCOMPARE(result.correct, correct);
    QCOMPARE(QByteArray::fromStdString(result.expectedFirst), first);
    QCOMPARE(QByteArray::fromStdString(result.expectedSecond), second);
    QCOMPARE(result.correctCount, correct ? 1 : 0);
    QCOMPARE(result.answerCount, 1);
}

// The drill needs no windows, so a QCoreApplication without a GUI is enough.
QTEST_GUILESS_MAIN(TestPractice)
#include "tst_practice.moc"
