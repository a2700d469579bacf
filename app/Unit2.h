// SPDX-License-Identifier: MIT
#pragma once

// The practice window, opened modally from the main window.
//
// Each opening starts a practice and asks the first question. An answer, by
// OK or Enter, is judged, shown in green or red beside the score pie, and the
// next question follows at once. Finish closes the window.

#include "ui_Unit2.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "words/WordTable.h"

class TForm2 : public TForm, public Ui::TForm2
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *owner = nullptr);

    void Button1Click(TObject *Sender); // OK
    void FormActivate(TObject *Sender);
    void Button2Click(TObject *Sender); // Finish
    void Edit1KeyPress(TObject *Sender, char &Key); // Enter in the answer box answers
    void PaintBox1Paint(TObject *Sender);

private:
    // The last answer's feedback, where the panel's paints draw it under the
    // pie (kVerdictKeptThroughRepaints); none before the first answer.
    bool m_hasVerdict = false;
    Text m_verdictText;
    TColor m_verdictColor = clGreen;
};

extern TForm2 *Form2;
