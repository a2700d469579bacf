// SPDX-License-Identifier: MIT
#include "app/Wording.h"

#include "vcl/Text.h"

#include <QCoreApplication>

#include <algorithm>

// The texts belong to the window that shows them, TForm1 or TForm2, so that a
// translator finds them beside the buttons of that window's form.

namespace {

// The engine's words, answers and file names, as the windows show them.
QString display(const Text &text)
{
    return ToDisplayString(text);
}

// Two sentences said one after the other.
QString sentences(const QString &first, const QString &second)
{
    //: Joins two sentences that a screen reader says one after the other: %1
    //: the result of an answer, %2 its score or the next question. Keep the
    //: space unless your language writes sentences without one.
    return QCoreApplication::translate("TForm2", "%1 %2").arg(first, second);
}

} // namespace

QString FormName(WordKind kind, int slot)
{
    if (slot < 0 || slot > 2)
        return {};
    // Every kind but the two tested for is an adjective or adverb, as in the
    // grid's kind column.
    if (kind == Verb) {
        switch (slot) {
        case 0:
            //: Told by a screen reader with a verb's first cell in the word grid.
            return QCoreApplication::translate("TForm1", "base form");
        case 1:
            //: Told by a screen reader with a verb's second cell in the word grid.
            return QCoreApplication::translate("TForm1", "past tense");
        default:
            //: Told by a screen reader with a verb's third cell in the word grid.
            return QCoreApplication::translate("TForm1", "past participle");
        }
    }
    if (kind == Noun) {
        switch (slot) {
        case 0:
            //: Told by a screen reader with a noun's first cell in the word grid.
            return QCoreApplication::translate("TForm1", "singular");
        case 1:
            //: Told by a screen reader with a noun's second cell in the word grid.
            return QCoreApplication::translate("TForm1", "plural");
        default:
            return {};
        }
    }
    switch (slot) {
    case 0:
        //: Told by a screen reader with an adjective's or adverb's first cell in
        //: the word grid: the form that is not compared.
        return QCoreApplication::translate("TForm1", "positive");
    case 1:
        //: Told by a screen reader with an adjective's or adverb's second cell
        //: in the word grid.
        return QCoreApplication::translate("TForm1", "comparative");
    default:
        //: Told by a screen reader with an adjective's or adverb's third cell
        //: in the word grid.
        return QCoreApplication::translate("TForm1", "superlative");
    }
}

QString KindName(WordKind kind)
{
    switch (kind) {
    case Verb:
        //: The word grid's fourth column: the word is a verb. Keep it short:
        //: the column is narrow.
        return QCoreApplication::translate("TForm1", "verb");
    case Noun:
        //: The word grid's fourth column: the word is a noun. Keep it short:
        //: the column is narrow.
        return QCoreApplication::translate("TForm1", "noun");
    default:
        //: The word grid's fourth column: the word is an adjective or an
        //: adverb, abbreviated to fit the narrow column.
        return QCoreApplication::translate("TForm1", "adj./adv.");
    }
}

QString KindColumnName()
{
    //: Told by a screen reader with a cell of the word grid's fourth column,
    //: which says whether the word is a verb, a noun or an adjective or adverb.
    return QCoreApplication::translate("TForm1", "kind");
}

QString QuestionText(const Question &question)
{
    const bool second = question.form == 2;
    QString prompt;
    if (question.kind == Verb && second) {
        //: The practice window's question. %1 is an English verb, which the
        //: learner answers with its past participle; the line break puts the
        //: word on a line of its own.
        prompt = QCoreApplication::translate("TForm2", "Past Participle of\n%1");
    } else if (question.kind == Verb) {
        //: The practice window's question. %1 is an English verb, which the
        //: learner answers with its past tense; the line break puts the word
        //: on a line of its own.
        prompt = QCoreApplication::translate("TForm2", "Past Tense of\n%1");
    } else if (question.kind == Noun) {
        //: The practice window's question. %1 is an English noun, which the
        //: learner answers with its plural; the line break puts the word on a
        //: line of its own.
        prompt = QCoreApplication::translate("TForm2", "Plural of\n%1");
    } else if (second) {
        //: The practice window's question. %1 is an English adjective or
        //: adverb, which the learner answers with its superlative; the line
        //: break puts the word on a line of its own.
        prompt = QCoreApplication::translate("TForm2", "Superlative of\n%1");
    } else {
        //: The practice window's question. %1 is an English adjective or
        //: adverb, which the learner answers with its comparative; the line
        //: break puts the word on a line of its own.
        prompt = QCoreApplication::translate("TForm2", "Comparative of\n%1");
    }
    return prompt.arg(display(question.word));
}

namespace {

// The verdict, with the accepted answers when there are any.
QString verdict(bool correct, const QString &first, const QString &second)
{
    if (first.isEmpty() && second.isEmpty()) {
        if (correct) {
            //: Said by a screen reader after a right answer to a question
            //: that has no answer to tell.
            return QCoreApplication::translate("TForm2", "Right.");
        }
        //: Said by a screen reader after a wrong answer to a question that
        //: has no answer to tell.
        return QCoreApplication::translate("TForm2", "Wrong.");
    }
    if (first.isEmpty() || second.isEmpty()) {
        const QString answer = first.isEmpty() ? second : first;
        if (correct) {
            //: Said by a screen reader after a right answer. %1 is the English
            //: answer.
            return QCoreApplication::translate("TForm2", "Right: %1.").arg(answer);
        }
        //: Said by a screen reader after a wrong answer. %1 is the right
        //: English answer.
        return QCoreApplication::translate("TForm2", "Wrong: %1.").arg(answer);
    }
    if (correct) {
        //: Said by a screen reader after a right answer to a question with two
        //: accepted answers. %1 and %2 are the English answers.
        return QCoreApplication::translate("TForm2", "Right: %1 or %2.").arg(first, second);
    }
    //: Said by a screen reader after a wrong answer to a question with two
    //: accepted answers. %1 and %2 are the English answers.
    return QCoreApplication::translate("TForm2", "Wrong: %1 or %2.").arg(first, second);
}

} // namespace

QString DescribeResult(const AnswerResult &result)
{
    //: The score, said by a screen reader after each answer and drawn as the
    //: pie beside it: %1 answers were right of the %n given so far.
    const QString score = QCoreApplication::translate("TForm2", "%1 of %n correct.", nullptr, result.answerCount)
                              .arg(result.correctCount);
    return sentences(verdict(result.correct, display(result.expectedFirst), display(result.expectedSecond)), score);
}

QString AnswerAnnouncement(const AnswerResult &result, const Question &nextQuestion)
{
    // The question's line break only sets the word apart on the screen.
    QString question = QuestionText(nextQuestion);
    question.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return sentences(DescribeResult(result), question);
}

QString SearchAnnouncement(std::size_t matchCount)
{
    if (matchCount == 0)
        return NoWordsFound();
    //: Said by a screen reader after a search in the main window: how many
    //: words the grid now lists (at least one; none is "No words found").
    return QCoreApplication::translate("TForm1", "%n word(s) found", nullptr, int(matchCount));
}

QString NoWordsFound()
{
    //: The word grid's only row after a search that found nothing, and what a
    //: screen reader says then. It stands in the grid's first column, which
    //: does not grow: keep it about as short as the English.
    return QCoreApplication::translate("TForm1", "No words found");
}

MessageBoxText WordFileMessageText(const WordFileMessage &message)
{
    if (message.problem == WordFileProblem::CannotOpen) {
        //: Title of the box shown at start when a word file cannot be opened;
        //: the box's text is the file's name.
        return {QCoreApplication::translate("TForm1", "File error"), display(message.fileName)};
    }
    //: Title of the box shown at start when the word files hold more words
    //: than the program can take.
    const QString caption = QCoreApplication::translate("TForm1", "Too many words");
    //: Text of the box shown at start when the word files hold more words than
    //: the program takes: %n is how many it takes, %1 the word file's name
    //: where reading stopped.
    const QString text = QCoreApplication::translate(
        "TForm1", "Only the first %n words are used: reading stopped in %1.", nullptr, kMaxWords)
                             .arg(display(message.fileName));
    return {caption, text};
}
