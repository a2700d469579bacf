// SPDX-License-Identifier: MIT
// The program's entry: create the application, the main window and the
// hidden practice window, and run the message loop until the main window
// closes.

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "vcl/Forms.h"

#include <exception>

int main()
{
    TApplication application;
    try {
        Application->Initialize();
        Application->Title = "Plexidor English";
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->Run();
    } catch (const std::exception &error) {
        Application->ShowException(error);
    }
    return 0;
}
