// SPDX-License-Identifier: MIT
#pragma once

// The practice window, opened modally from the main window.

#include "ui_Unit2.h"
#include "vcl/Forms.h"

class TForm2 : public TForm, public Ui::TForm2
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *owner = nullptr);
};

extern TForm2 *Form2;
