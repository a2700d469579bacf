// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include "app/Unit2.h"
#include "app/Wording.h"
#include "vcl/Accessibility.h"
#include "vcl/GridCellDelegate.h"
#include "vcl/Text.h"
#include "words/WordFiles.h"
#include "words/WordSearch.h"
#include "words/WordTable.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

TForm1 *Form1 = nullptr;

namespace {

// The grid's row height for the program's own texts in it (the kind column,
// "No words found"): the designed one, unless a text's letters would then
// touch the line above the row or reach below the row. The Latin letters of
// the designed font leave a row of pixels free above them; the Han
// characters of a CJK font stand a pixel higher than the designed font's
// ascent, and Devanagari's headline and Arabic's marks above the letters as
// high or higher, so the rows grow, which moves the text down with them,
// until they have that room too. The English words' rows are the same
// height: the grid has one height for all.
int rowHeightFor(const QFont &font, int designed, const QStringList &texts)
{
    const QFontMetrics metrics(font);
    for (int height = designed; height < designed + metrics.height(); ++height) {
        const int baseline = TextBaseline(0, height, metrics.ascent(), metrics.descent());
        const bool room = std::all_of(texts.begin(), texts.end(), [&](const QString &text) {
            const QRect ink = metrics.tightBoundingRect(text);
            return baseline + ink.top() >= 1 && baseline + ink.bottom() <= height - 1;
        });
        if (room)
            return height;
    }
    return designed;
}

} // namespace

TForm1::TForm1(QWidget *owner)
    : TForm(owner)
{
    setupUi(this);
    Loaded();
    StringGrid1->setDefaultRowHeight(rowHeightFor(StringGrid1->font(), StringGrid1->defaultRowHeight(),
        {KindName(Verb), KindName(Noun), KindName(AdjectiveAdverb), NoWordsFound()}));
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
    LoadWordFiles([](const WordFileMessage &message) {
        const MessageBoxText box = WordFileMessageText(message);
        Application->MessageBox(box.text, box.caption, MB_OK);
    });
    StringGrid1->RowCount = wordCount;
    SortWords();
    for (int i = 0; i < wordCount; ++i)
        ShowWordRow(i, i);
}

void ShowWordRow(int index, int row)
{
    const WordEntry &entry = WordTable[index];
    TStringGrid *grid = Form1->StringGrid1;
    auto cells = grid->Cells;
    // The word's forms, from the table's bytes into the grid's text.
    cells[0][row] = ToDisplayString(entry.forms[0]);
    cells[1][row] = ToDisplayString(entry.forms[1]);
    switch (entry.kind) {
    case Verb:
        cells[3][row] = KindName(Verb);
        cells[2][row] = ToDisplayString(entry.forms[2]);
        break;
    case Noun:
        cells[3][row] = KindName(Noun);
        cells[2][row] = QString();
        break;
    default:
        cells[3][row] = KindName(AdjectiveAdverb);
        cells[2][row] = ToDisplayString(entry.forms[2]);
        break;
    }
    // Which form each column holds depends on the word's kind; a screen
    // reader is told it with each cell.
    for (int slot = 0; slot < 3; ++slot)
        grid->setCellDescription(slot, row, FormName(entry.kind, slot));
    grid->setCellDescription(3, row, KindColumnName());
}

void TForm1::showMatches(const std::vector<int> &matches)
{
    if (matches.empty()) {
        // The message stands in the cell nearest the search box: the first
        // in a window read from the left, the last in one read from the
        // right, where the reader's eye comes from the search box and the
        // text starts. The grid's columns run from the left in every
        // language, since it is a table of English words.
        const int messageCol = isRightToLeft() ? 3 : 0;
        StringGrid1->RowCount = 1;
        for (int col = 0; col < 4; ++col) {
            StringGrid1->Cells[col][0] = col == messageCol ? NoWordsFound() : QString();
            StringGrid1->setCellDescription(col, 0, QString());
        }
    } else {
        StringGrid1->RowCount = static_cast<int>(matches.size());
        for (std::size_t row = 0; row < matches.size(); ++row)
            ShowWordRow(matches[row], static_cast<int>(row));
    }
    // The grid changes away from the focus, which stays in the search box:
    // a screen reader hears what was found only when it is announced.
    AnnounceToScreenReaders(this, SearchAnnouncement(matches.size()));
}

void TForm1::Button1Click(TObject *)
{
    showMatches(SearchWords(FromTypedString(Edit1->Text)));
}

void TForm1::Edit1KeyPress(TObject *, char &Key)
{
    if (Key == 13)
        showMatches(SearchWords(FromTypedString(Edit1->Text)));
}

void TForm1::Button2Click(TObject *)
{
    Form2->ShowModal();
}

void TForm1::Button4Click(TObject *)
{
    //: The Help box's text. "Plexidor" is the program's name and stays as it
    //: is; "Search" and "Practice" are the main window's buttons.
    const QString text = QCoreApplication::translate("TForm1",
        "Plexidor forms search\n"
        "Type in a word or a group of letters, and then press Enter or Search.\n"
        "\n"
        "Practice\n"
        "Enter the required word (1 form only).");
    //: Title of the box that the Help button opens.
    Application->MessageBox(text, QCoreApplication::translate("TForm1", "Help", "box title"), MB_OK);
}

void TForm1::Button3Click(TObject *)
{
    const QString product = QStringLiteral("Plexidor English");
    //: The About box's text: %1 is the program's name, %2 its web address.
    const QString text = QCoreApplication::translate("TForm1", "%1, written by the %1 team, 2026\n%2")
                             .arg(product, QStringLiteral("https://plexidor-english.example.org"));
    //: Title of the About box: %1 is the program's name.
    Application->MessageBox(text, QCoreApplication::translate("TForm1", "About %1").arg(product), MB_OK);
}

void TForm1::Button5Click(TObject *)
{
    Close();
}
