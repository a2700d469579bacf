// SPDX-License-Identifier: MIT
#include "app/ResultPanel.h"

#include "practice/Practice.h"
#include "vcl/Text.h"

#include <cmath>
#include <numbers>

namespace {

// The disc: 96 pixels across, centred on (67, 53); wedge ends lie on radius 48.
constexpr int kDiscLeft = 19, kDiscTop = 5, kDiscRight = 115, kDiscBottom = 101;
constexpr int kCentreX = 67, kCentreY = 53, kRadius = 48;

// The red wedge starts on the radial through (66, 0), one pixel left of
// 12 o'clock; with none right, a sliver of green stays visible there.
constexpr int kWedgeStartX = 66, kWedgeStartY = 0;

constexpr int kFeedbackTop = 107;

// The box DrawFeedback clears: all but a margin of 2 pixels.
constexpr int kClearLeft = 2, kClearTop = 2, kClearRight = 133, kClearBottom = 123;

// The feedback text's left edge, for a text textWidth pixels wide.
int feedbackTextLeft(int textWidth)
{
    return kCentreX - textWidth / 2;
}

// Whether a text textWidth pixels wide, drawn where DrawFeedback draws it,
// stays inside its clearing box, so that the next answer clears it all.
bool feedbackFits(int textWidth)
{
    const int left = feedbackTextLeft(textWidth);
    return left >= kClearLeft && left + textWidth <= kClearRight;
}

} // namespace

QPoint ScoreWedgeEnd(int correctCount, int answerCount)
{
    if (answerCount <= 0)
        return QPoint(kCentreX, kCentreY - kRadius);
    const float angle = float(2.0 * correctCount * std::numbers::pi / answerCount);
    // Conversion to int truncates toward zero.
    return QPoint(int(kCentreX + kRadius * std::sin(double(angle))), int(kCentreY - kRadius * std::cos(double(angle))));
}

void DrawFeedback(TCanvas *canvas, const QString &text, TColor color)
{
    canvas->Brush.Color = clBtnFace;
    canvas->Pen.Color = clBtnFace;
    canvas->Rectangle(kClearLeft, kClearTop, kClearRight, kClearBottom);
    const int width = canvas->TextWidth(text);
    canvas->Font.Color = color;
    // The brush is still the button face, so the text's cell matches the panel.
    canvas->TextOut(feedbackTextLeft(width), kFeedbackTop, text);
}

QString FeedbackToShow(TCanvas *canvas, const AnswerResult &result, const Text &answer)
{
    const QString whole = ToDisplayString(result.feedbackText);
    if (feedbackFits(canvas->TextWidth(whole)) || result.expectedSecond.empty())
        return whole;
    const QString pair = ToDisplayString(result.expectedFirst + ", " + result.expectedSecond);
    if (feedbackFits(canvas->TextWidth(pair)))
        return pair;
    const bool typedSecond = result.correct && answer == result.expectedSecond;
    return ToDisplayString(typedSecond ? result.expectedSecond : result.expectedFirst);
}

void DrawScoreChart(TCanvas *canvas)
{
    const int correct = PracticeState.correctCount;
    const int answers = PracticeState.answerCount;
    if (answers == 0)
        return;
    canvas->Brush.Color = clGreen;
    canvas->Pen.Color = clGreen;
    canvas->Ellipse(kDiscLeft, kDiscTop, kDiscRight, kDiscBottom);
    canvas->Brush.Color = clRed;
    canvas->Pen.Color = clRed;
    if (correct == answers)
        return;
    const QPoint end = ScoreWedgeEnd(correct, answers);
    canvas->Pie(kDiscLeft, kDiscTop, kDiscRight, kDiscBottom, kWedgeStartX, kWedgeStartY, end.x(), end.y());
}
