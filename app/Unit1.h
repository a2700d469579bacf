// SPDX-License-Identifier: MIT
#pragma once

// The main window: the search box, the command buttons and the word grid.
//
// Its first activation reads the word files, orders the table and lists every
// word; a search then rewrites the grid; Practice opens the practice window.

#include "ui_Unit1.h"
#include "vcl/Forms.h"

#include <vector>

class TForm1 : public TForm, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *owner = nullptr);

    // Rewrites the grid with the words at the indices, in their order, or
    // with the single row "No words found" when there are none, and
    // announces how many were found.
    void showMatches(const std::vector<int> &matches);

    void Button1Click(TObject *Sender); // Search
    void Button3Click(TObject *Sender); // About
    void FormActivate(TObject *Sender);
    void Edit1KeyPress(TObject *Sender, char &Key); // Enter in the search box searches
    void Button4Click(TObject *Sender); // Help
    void Button2Click(TObject *Sender); // Practice
    void Button5Click(TObject *Sender); // Exit

private:
    // The list is filled at the first activation only; later activations
    // (back from the practice window) leave the grid as it is.
    bool m_listFilled = false;
};

extern TForm1 *Form1;

// Writes entry `index` of the word table into all four cells of grid row `row`.
void ShowWordRow(int index, int row);
