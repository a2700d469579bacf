// SPDX-License-Identifier: MIT
#pragma once

// The program as its entry builds it: the application object, the main
// window and the hidden practice window, over a fresh word table and
// practice state. Tests make one per case and start the main window as the
// message loop would; the helpers below drive the practice window and read
// what a screen reader hears.

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "tests/support/ProgramState.h"
#include "vcl/Forms.h"

#include <QAccessible>
#include <QTest>
#include <QTimer>

#include <memory>

class ProgramFixture
{
public:
    ProgramFixture()
    {
        ResetProgramState();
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

// Opens the practice window with the Practice button, runs the steps while
// it is open modally, and closes it afterwards if the steps did not. The
// click returns when the window's modal loop ends. A window that never
// becomes active fails the test, and its steps are not run.
template <class Steps> void WhilePracticeIsOpen(Steps steps)
{
    bool opened = false;
    // Ends with this call: steps that never ran cannot run later.
    QTimer whileOpen;
    whileOpen.setSingleShot(true);
    QObject::connect(&whileOpen, &QTimer::timeout, Form1, [&] {
        // Not qWaitForWindowActive: a window counts as active for it while
        // the window it is transient for has the focus.
        opened = QTest::qWaitFor([] { return QApplication::activeWindow() == Form2; });
        if (opened)
            steps();
        if (Form2->isVisible())
            Form2->Close();
    });
    whileOpen.start(0);
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QVERIFY2(opened, "the practice window did not become active");
}

// Types the answer into the open practice window and sends it, by Enter or
// by a click on OK.
inline void AnswerPractice(const QString &text, bool byEnter)
{
    QTest::keyClicks(Form2->Edit1, text);
    if (byEnter)
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);
    else
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
}

// What a screen reader reads of the object, through Qt's accessibility.
inline QString AccessibleText(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QString();
}
