// SPDX-License-Identifier: MIT
#pragma once

// The application object and forms.
//
// TApplication wraps QApplication: it creates the windows, runs the message
// loop, shows message boxes and reports exceptions that escape event
// handlers. TForm wraps a top-level QWidget built from its form description.
//
// Activation follows the platform the program was designed on, not the
// window system: a form's OnActivate fires when that form becomes the
// application's active form, that is when the main form is first shown, when
// a form is shown modally, and when the form below a closed modal form takes
// over again. Message boxes are not forms, so closing one hands the activation
// back without an event, and switching to another program and back changes
// nothing. This keeps activation deterministic on every window system,
// offscreen included.
//
// A form shown modally is a dialog of the form that opened it, as the
// designed platform's owned windows are: transient for it (WM_TRANSIENT_FOR on
// X11, xdg_toplevel.set_parent on Wayland), so that window managers and
// compositors keep it above its owner and treat the two as one. Minimising
// the dialog minimises its owner too, and restoring either brings both back
// with the dialog on top and active, where the window system tells the
// program of it (X11; xdg-shell tells a client nothing of minimising). A form
// that is shown modally already is not shown modally again: ShowModal then
// only brings it to the front. A form is placed inside its screen's available
// area, whatever its design or the screen's scale says.

#include "vcl/Classes.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FormLayout;
class QApplication;
class QEventLoop;

inline constexpr int MB_OK = 0;
inline constexpr int IDOK = 1;
inline constexpr int mrNone = 0;
inline constexpr int mrCancel = 2;

class TForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Position position READ position WRITE setPosition)
    Q_PROPERTY(int left READ left WRITE setLeft)
    Q_PROPERTY(int top READ top WRITE setTop)
    Q_PROPERTY(bool maximizeBox READ maximizeBox WRITE setMaximizeBox)

public:
    enum Position { poDesigned, poScreenCenter };
    Q_ENUM(Position)

    explicit TForm(QWidget *owner = nullptr);
    ~TForm() override;

    TNotifyEvent OnActivate;

    // Shows the form modally and returns its modal result once it closes.
    int ShowModal();
    // Closes the form: a modal form ends ShowModal with mrCancel, the main
    // form ends the message loop.
    void Close();

    Position position() const { return m_position; }
    void setPosition(Position position) { m_position = position; }
    int left() const { return m_left; }
    void setLeft(int left) { m_left = left; }
    int top() const { return m_top; }
    void setTop(int top) { m_top = top; }
    bool maximizeBox() const { return m_maximizeBox; }
    void setMaximizeBox(bool on);

    // Makes room for the controls' present texts where they need more than
    // the design gave them, and never takes room away (vcl/FormLayout.h).
    // Loaded does it for the texts the description set.
    void FitToText();

    // The frame of the platform the windows were designed on: the outer
    // sizes in the form descriptions are the client sizes plus this.
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 27;

protected:
    // Completes the form once its description is loaded: fonts designed in
    // points become pixel heights at 96 pixels per inch, as the designed
    // platform does, so that text fits the designed sizes on every screen;
    // the controls' designed geometry is kept, made room for their texts
    // and mirrored for a language written from right to left.
    void Loaded();

    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class TApplication;
    void placeOnScreen();
    void becomeDialogOf(TForm *owner);
    void followDialogState();
    void followOwnerState();
    void bringToFront();

    Position m_position = poDesigned;
    int m_left = 0;
    int m_top = 0;
    bool m_maximizeBox = true;
    bool m_placed = false;
    int m_modalResult = 0;
    QEventLoop *m_modalLoop = nullptr;
    // While shown modally: the form that opened this one, and in that form,
    // this one.
    TForm *m_owner = nullptr;
    TForm *m_dialog = nullptr;
    bool m_followsMinimise = false;
    // The control that had the focus when the form was last hidden, which
    // has it again when the form is shown again.
    QPointer<QWidget> m_lastFocus;
    std::unique_ptr<FormLayout> m_layout;
};

// True when a modal form other than the widget's own window is open: the
// widget's window is blocked and takes no input, from the mouse, the keys or
// assistive technology.
bool IsBlockedByModalForm(const QWidget *widget);

class TApplication
{
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Creates the toolkit's application unless one exists already (as in
    // tests). The toolkit takes its own options (-platform, -style, ...) from
    // argc and argv, which must outlive the application; without them it gets
    // none. When it cannot open the display or platform it is given, or opens
    // a platform with no screen (linuxfb without a framebuffer), it would
    // abort the program: instead the one line that `unreachable` returns
    // (naming the program and what could not be opened) is printed, alone,
    // and the program ends with status 1. It is asked for only then, with
    // the toolkit's application made as far as it got, so that the caller
    // can say it in the user's language. Whether there is a display to try at all is
    // the caller's to decide, before this. Defined in
    // vcl/Forms_Initialize.cpp, not Forms.cpp: it sets up the accessibility
    // factory and the focus style, which know the forms and the controls, so
    // it stands above them, apart from the rest of the forms.
    void Initialize();
    void Initialize(int &argc, char **argv, const std::function<std::string()> &unreachable = {});

    // The task-bar text and the caption of exception boxes.
    QString Title;
    // Where a dialog whose position is its design's goes: at its designed
    // place on the screen (false), or where its designed place lies from its
    // owner's (true), for a screen of any size, where screen coordinates
    // carry none of the design's picture of the two together.
    bool DesignedPlacesFollowOwner = false;
    // What ends the program when the main form closes, in place of the end
    // of the message loop that Run would return from. For a platform whose
    // message loop never returns (the browser's: Qt's loop there hands the
    // page back at once and runs from its events), where ending it would
    // end a loop that has no caller any more.
    std::function<void()> OnMainFormClosed;

    // Creates a form from its description; the first one becomes the main
    // form. The application owns the forms and deletes them at its end.
    template <class Form> void CreateForm(Form *&variable)
    {
        variable = new Form();
        adopt(variable);
    }

    // Shows the main form and runs the message loop until it closes.
    void Run();
    // The first half of Run: shows the main form and queues its activation.
    void ShowMainForm();

    // A modal box with a single OK button (MB_OK) and no icon, over the active
    // form. The texts are shown as plain text.
    int MessageBox(const QString &text, const QString &caption, int flags);
    // The exception's message with the application's title and an error icon.
    void ShowException(const std::exception &error);

    TForm *MainForm() const { return m_mainForm; }
    TForm *ActiveForm() const { return m_activeForm; }

    // Makes the form the active one; raises its OnActivate if it was not.
    void Activate(TForm *form);

    // Runs an event handler; an exception escaping it is shown, not lost.
    template <class Handler> void Dispatch(Handler &&handler)
    {
        try {
            handler();
        } catch (const std::exception &error) {
            ShowException(error);
        }
    }

private:
    void adopt(TForm *form);

    std::unique_ptr<QApplication> m_ownApplication;
    std::vector<TForm *> m_forms;
    TForm *m_mainForm = nullptr;
    TForm *m_activeForm = nullptr;
};

// The one application object, valid while the TApplication that main() (or a
// test) made exists.
extern TApplication *Application;

// Runs a control's event handler through the application object.
template <class Handler> void DispatchEvent(Handler &&handler)
{
    if (Application)
        Application->Dispatch(std::forward<Handler>(handler));
    else
        handler();
}
