// SPDX-License-Identifier: MIT
#include "app/Unit2.h"

#include "app/Platform.h"
#include "app/ResultPanel.h"
#include "app/Wording.h"
#include "practice/Practice.h"
#include "vcl/Accessibility.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *owner)
    : TForm(owner)
{
    setupUi(this);
    Loaded();
    OnActivate = [this](TObject *sender) { FormActivate(sender); };
    Button1->OnClick = [this](TObject *sender) { Button1Click(sender); };
    Button2->OnClick = [this](TObject *sender) { Button2Click(sender); };
    Edit1->OnKeyPress = [this](TObject *sender, char &key) { Edit1KeyPress(sender, key); };
    PaintBox1->OnPaint = [this](TObject *sender) { PaintBox1Paint(sender); };
    // The question is what the answer box is for: heard with it.
    StaticText1->FocusControl = Edit1;
    // The question's box is made to hold the prompt of every kind of
    // question before the first is asked, so that the window keeps its size
    // while the practice runs. The English word, which stands on a line of
    // its own below the prompt, is not measured: it has the designed width.
    for (const Question &question : {Question {Verb, 1, {}}, Question {Verb, 2, {}}, Question {Noun, 1, {}},
             Question {AdjectiveAdverb, 1, {}}, Question {AdjectiveAdverb, 2, {}}}) {
        StaticText1->Caption = QuestionText(question);
        FitToText();
    }
}

void TForm2::FormActivate(TObject *)
{
    StartPractice();
    m_hasVerdict = false;
    StaticText1->Caption = QuestionText(NextQuestion());
    DescribeToScreenReaders(PaintBox1, "");
    AnnounceToScreenReaders(this, "");
}

void TForm2::Button1Click(TObject *)
{
    const AnswerResult result = CheckAnswer(Edit1->Text);
    const TColor color = result.correct ? clGreen : clRed;
    if (kVerdictKeptThroughRepaints) {
        m_hasVerdict = true;
        m_verdictText = result.feedbackText;
        m_verdictColor = color;
        PaintBox1->Invalidate();
    } else {
        DrawFeedback(PaintBox1->Canvas, result.feedbackText, color);
        DrawScoreChart(PaintBox1->Canvas);
    }
    // The panel speaks only in colour and shape; say it in words too.
    DescribeToScreenReaders(PaintBox1, DescribeResult(result));
    Edit1->Text = "";
    const Question question = NextQuestion();
    StaticText1->Caption = QuestionText(question);
    Edit1->SetFocus();
    // The verdict is drawn on a panel that never has the focus, and the new
    // question appears without a focus change: a screen reader hears both
    // only when they are announced.
    AnnounceToScreenReaders(this, AnswerAnnouncement(result, question));
}

void TForm2::Button2Click(TObject *)
{
    Close();
}

void TForm2::Edit1KeyPress(TObject *Sender, char &Key)
{
    if (Key == 13)
        Button1Click(Sender);
}

void TForm2::PaintBox1Paint(TObject *)
{
    if (kVerdictKeptThroughRepaints && m_hasVerdict)
        DrawFeedback(PaintBox1->Canvas, m_verdictText, m_verdictColor);
    DrawScoreChart(PaintBox1->Canvas);
}
