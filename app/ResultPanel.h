// SPDX-License-Identifier: MIT
#pragma once

// The result panel of the practice window: the feedback text of the last
// answer and the running score as a pie, drawn with fixed pixel geometry on
// the 135 x 125 paint area.

#include "practice/Practice.h"
#include "vcl/Graphics.h"

#include <QPoint>
#include <QString>

// Clears the panel and writes the text in the colour, centred on column 67.
void DrawFeedback(TCanvas *canvas, const QString &text, TColor color);
// What the panel shows of an answer's feedback text: the text as it stands
// when it lies whole inside the part of the panel that the next answer
// clears. Two accepted spellings too wide for that lose the blanks after
// them, which only push them left; still too wide, the panel shows one
// spelling, the one the learner typed when it was right, the first
// otherwise (a screen reader still hears both).
QString FeedbackToShow(TCanvas *canvas, const AnswerResult &result, const Text &answer);
// Draws the score disc from the practice state; nothing before an answer.
void DrawScoreChart(TCanvas *canvas);

// Where the radial that ends the wrong answers' red wedge meets the disc's
// rim: the correct share of a full turn, clockwise from 12 o'clock. The angle
// is rounded to single precision, which decides some pixels: 1 of 4 gives
// (114, 53), not (115, 53). Meant for answerCount > 0.
QPoint ScoreWedgeEnd(int correctCount, int answerCount);
