// SPDX-License-Identifier: MIT
#pragma once

// Word files for the benchmarks: 600 verbs, 300 nouns and 100 adjectives,
// exactly the 1000 words the table holds, so that a run exercises a full
// table without the "Too many words" box (which would wait for a click).
//
// The words are real irregular forms with word-building prefixes in front
// ("overswim overswam overswum", "seamouse seamice"), so lengths, slashes and
// the spread of first letters look like a real list. Lines are shuffled with
// a fixed seed: a user adds words at the end of a file, and a shuffled file
// gives the sort real work instead of an already ordered list, which would
// flatter it. fixtures/WordFixtures.h's WordFolder writes them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <iterator>
#include <utility>

namespace bench {

// Base form, past tense, past participle.
inline constexpr const char *kVerbs[] = {"swim swam swum", "sing sang sung", "ring rang rung", "drink drank drunk",
    "sink sank sunk", "begin began begun", "run ran run", "come came come", "write wrote written", "ride rode ridden",
    "drive drove driven", "rise rose risen", "take took taken", "shake shook shaken", "speak spoke spoken",
    "break broke broken", "freeze froze frozen", "steal stole stolen", "choose chose chosen", "wear wore worn",
    "tear tore torn", "bear bore borne", "swear swore sworn", "know knew known", "grow grew grown",
    "throw threw thrown", "blow blew blown", "fly flew flown", "draw drew drawn", "see saw seen", "give gave given",
    "eat ate eaten", "fall fell fallen", "get got got/gotten", "forget forgot forgotten", "hide hid hidden",
    "bite bit bitten", "go went gone", "do did done", "make made made", "sell sold sold", "tell told told",
    "think thought thought", "bring brought brought", "buy bought bought", "catch caught caught", "teach taught taught",
    "seek sought sought", "fight fought fought", "keep kept kept", "sleep slept slept", "feel felt felt",
    "deal dealt dealt", "mean meant meant", "leave left left", "build built built", "send sent sent",
    "learn learnt/learned learnt/learned", "burn burnt/burned burnt/burned", "dream dreamt/dreamed dreamt/dreamed"};
inline constexpr const char *kVerbPrefixes[] = {"", "re", "over", "under", "out", "mis", "fore", "up", "with", "un"};

// Singular, plural.
inline constexpr const char *kNouns[]
    = {"mouse mice", "goose geese", "tooth teeth", "foot feet", "man men", "woman women", "child children", "ox oxen",
        "louse lice", "cactus cacti", "fungus fungi", "nucleus nuclei", "radius radii", "stimulus stimuli",
        "syllabus syllabi/syllabuses", "analysis analyses", "crisis crises", "thesis theses", "axis axes",
        "criterion criteria", "phenomenon phenomena", "datum data", "medium media/mediums", "bacterium bacteria",
        "knife knives", "leaf leaves", "wolf wolves", "shelf shelves", "sheep sheep", "fish fish/fishes"};
inline constexpr const char *kNounPrefixes[]
    = {"", "field", "sea", "grand", "house", "wood", "sub", "meta", "super", "mid"};

// Positive, comparative, superlative.
inline constexpr const char *kAdjectives[] = {"good better best", "bad worse worst",
    "far farther/further farthest/furthest", "little less least", "much more most", "many more most",
    "well better best", "badly worse worst", "ill worse worst", "old older/elder oldest/eldest"};
inline constexpr const char *kAdjectivePrefixes[]
    = {"", "extra", "ultra", "super", "over", "hyper", "semi", "quasi", "non", "sub"};

// Every form of the line gets the prefix, each alternative of a slashed pair
// too: "learn learnt/learned" becomes "relearn relearnt/relearned".
inline QByteArray Prefixed(const char *prefix, const char *line)
{
    QStringList forms;
    for (const QString &form : QString::fromLatin1(line).split(QLatin1Char(' '))) {
        QStringList alternatives = form.split(QLatin1Char('/'));
        for (QString &alternative : alternatives)
            alternative.prepend(QLatin1String(prefix));
        forms << alternatives.join(QLatin1Char('/'));
    }
    return forms.join(QLatin1Char(' ')).toLatin1();
}

// A small fixed generator, so every run and every machine sees the same files.
inline void Shuffle(QList<QByteArray> &lines)
{
    std::uint64_t state = 20260101;
    for (qsizetype i = lines.size() - 1; i > 0; --i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto j = static_cast<qsizetype>((state >> 33) % static_cast<std::uint64_t>(i + 1));
        std::swap(lines[i], lines[j]);
    }
}

template <std::size_t Words, std::size_t Prefixes>
QByteArray WordFile(const char *const (&words)[Words], const char *const (&prefixes)[Prefixes])
{
    QList<QByteArray> lines;
    for (const char *prefix : prefixes)
        for (const char *word : words)
            lines << Prefixed(prefix, word);
    Shuffle(lines);
    return lines.join('\n') + '\n';
}

inline constexpr int kVerbCount = std::size(kVerbs) * std::size(kVerbPrefixes);
inline constexpr int kNounCount = std::size(kNouns) * std::size(kNounPrefixes);
inline constexpr int kAdjectiveCount = std::size(kAdjectives) * std::size(kAdjectivePrefixes);
static_assert(kVerbCount == 600 && kNounCount == 300 && kAdjectiveCount == 100);

} // namespace bench
