// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include "app/Unit2.h"
#include "words/WordFiles.h"
#include "words/WordSearch.h"
#include "words/WordTable.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *owner)
    : TForm(owner)
{
    setupUi(this);
    Loaded();
    OnActivate = [this](TObject *sender) { FormActivate(sender); };
    Edit1->OnKeyPress = [this](TObject *sender, char &key) { Edit1KeyPress(sender, key); };
    Button1->OnClick = [this](TObject *sender) { Button1Click(sender); };
    Button2->OnClick = [this](TObject *sender) { Button2Click(sender); };
    Button3->OnClick = [this](TObject *sender) { Button3Click(sender); };
    Button4->OnClick = [this](TObject *sender) { Button4Click(sender); };
    Button5->OnClick = [this](TObject *sender) { Button5Click(sender); };
}

void TForm1::FormActivate(TObject *)
{
    if (m_listFilled)
        return;
    m_listFilled = true;

    StringGrid1->DefaultColWidth = StringGrid1->Width / 4 - 3;
    // Each problem in its own box, shown as the reading reaches it.
    LoadWordFiles(
        [](const WordFileMessage &message) { Application->MessageBox(message.text, message.caption, MB_OK); });
    StringGrid1->RowCount = wordCount;
    SortWords();
    for (int i = 0; i < wordCount; ++i)
        ShowWordRow(i, i);
}

void ShowWordRow(int index, int row)
{
    const WordEntry &entry = WordTable[index];
    auto cells = Form1->StringGrid1->Cells;
    cells[0][row] = entry.forms[0];
    cells[1][row] = entry.forms[1];
    switch (entry.kind) {
    case Verb:
        cells[3][row] = "verb";
        cells[2][row] = entry.forms[2];
        break;
    case Noun:
        cells[3][row] = "noun";
        cells[2][row] = "";
        break;
    default:
        cells[3][row] = "adj./adv.";
        cells[2][row] = entry.forms[2];
        break;
    }
}

void TForm1::showMatches(const std::vector<int> &matches)
{
    if (matches.empty()) {
        StringGrid1->RowCount = 1;
        StringGrid1->Cells[0][0] = "No words found";
        StringGrid1->Cells[1][0] = "";
        StringGrid1->Cells[2][0] = "";
        StringGrid1->Cells[3][0] = "";
        return;
    }
    StringGrid1->RowCount = static_cast<int>(matches.size());
    for (std::size_t row = 0; row < matches.size(); ++row)
        ShowWordRow(matches[row], static_cast<int>(row));
}

void TForm1::Button1Click(TObject *)
{
    showMatches(SearchWords(Edit1->Text));
}

void TForm1::Edit1KeyPress(TObject *, char &Key)
{
    if (Key == 13)
        showMatches(SearchWords(Edit1->Text));
}

void TForm1::Button2Click(TObject *)
{
    Form2->ShowModal();
}

void TForm1::Button4Click(TObject *)
{
    Application->MessageBox(std::string("Plexidor forms search\n")
            + "Type in a word or a group of letters, and then press Enter or Search." + "\n\nPractice\n"
            + "Enter the required word (1 form only).",
        "Help", MB_OK);
}

void TForm1::Button3Click(TObject *)
{
    Application->MessageBox("Plexidor English, written by the Plexidor English team, 2026\n"
                            "https://plexidor-english.example.org",
        "About Plexidor English", MB_OK);
}

void TForm1::Button5Click(TObject *)
{
    Close();
}
