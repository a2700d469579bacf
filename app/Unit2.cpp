// SPDX-License-Identifier: MIT
#include "app/Unit2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *owner)
    : TForm(owner)
{
    setupUi(this);
    Loaded();
}
