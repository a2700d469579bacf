// SPDX-License-Identifier: MIT
#pragma once

// The result panel of the practice window: the feedback text of the last
// answer and the running score as a pie, drawn with fixed pixel geometry on
// the 135 x 125 paint area.

#include "vcl/Graphics.h"
#include "words/WordTable.h"

// Clears the panel and writes the text in the colour, centred on column 67.
void DrawFeedback(TCanvas *canvas, const Text &text, TColor color);
// Draws the score disc from the practice state; nothing before an answer.
void DrawScoreChart(TCanvas *canvas);
