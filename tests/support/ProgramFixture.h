// SPDX-License-Identifier: MIT
#pragma once

// The program as its entry builds it: the application object, the main
// window and the hidden practice window, over a fresh word table. Tests make
// one per case and start the main window as the message loop would.

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "tests/support/WordFixtures.h"
#include "vcl/Forms.h"

#include <QTest>

#include <memory>

class ProgramFixture
{
public:
    ProgramFixture()
    {
        ClearWordTable();
        m_application = std::make_unique<TApplication>();
        Application->Initialize();
        Application->Title = "Plexidor English";
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
    }
    ~ProgramFixture()
    {
        m_application.reset();
        Form1 = nullptr;
        Form2 = nullptr;
    }

    // Shows the main window and lets its first activation run to its end.
    bool start()
    {
        Application->ShowMainForm();
        return QTest::qWaitFor([] { return Application->ActiveForm() == Form1; })
            && QTest::qWaitForWindowExposed(Form1);
    }

private:
    std::unique_ptr<TApplication> m_application;
};

// The program over word files of a test's own, in a folder that is the
// working directory while it lives. Members go in reverse order, so the
// program is gone before the folder and the working directory it set.
class ProgramInWordFolder
{
public:
    ProgramInWordFolder(const QByteArray &verbs, const QByteArray &nouns, const QByteArray &adjectives)
    {
        m_folder.writeWordFiles(verbs, nouns, adjectives);
    }

    bool start() { return m_program.start(); }

private:
    WordFolder m_folder;
    ProgramFixture m_program;
};
