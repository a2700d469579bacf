// SPDX-License-Identifier: MIT
#pragma once

// The result panel of the practice window: the feedback text of the last
// answer and the running score as a pie, drawn with fixed pixel geometry on
// the 135 x 125 paint area.

#include "vcl/Graphics.h"

#include <QPoint>
#include <QString>

// Clears the panel and writes the text in the colour, centred on column 67.
void DrawFeedback(TCanvas *canvas, const QString &text, TColor color);
// Draws the score disc from the practice state; nothing before an answer.
void DrawScoreChart(TCanvas *canvas);

// Where the radial that ends the wrong answers' red wedge meets the disc's
// rim: the correct share of a full turn, clockwise from 12 o'clock. The angle
// is rounded to single precision, which decides some pixels: 1 of 4 gives
// (114, 53), not (115, 53). Meant for answerCount > 0.
QPoint ScoreWedgeEnd(int correctCount, int answerCount);
