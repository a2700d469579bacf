// SPDX-License-Identifier: MIT
#include "vcl/Accessibility.h"

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>

#include <vector>

namespace {

// The notification a form announces through: a plain object, so it takes no
// room and paints nothing.
class Announcement : public QObject
{
    Q_OBJECT

public:
    explicit Announcement(TForm *form)
        : QObject(form)
    {
        setObjectName(QStringLiteral("announcement"));
    }

    TForm *form() const { return static_cast<TForm *>(parent()); }

    QString text;
};

// Every form's announcement, in the order they were made: the application's
// accessible children after its windows.
std::vector<QPointer<Announcement>> &announcements()
{
    static std::vector<QPointer<Announcement>> list;
    std::erase_if(list, [](const QPointer<Announcement> &announcement) { return announcement.isNull(); });
    return list;
}

#ifndef __EMSCRIPTEN__
// The browser makes no announcement objects (AnnounceToScreenReaders).
Announcement *announcementOf(const QWidget *form)
{
    return form->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
}
#endif

class AccessibleAnnouncement : public QAccessibleInterface
{
public:
    explicit AccessibleAnnouncement(Announcement *announcement)
        : m_announcement(announcement)
    { }

    bool isValid() const override { return m_announcement; }
    QObject *object() const override { return m_announcement; }
    QWindow *window() const override { return m_announcement->form()->windowHandle(); }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_announcement->text : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    // Where the form's client area is: the announcement is about the form.
    QRect rect() const override
    {
        const TForm *form = m_announcement->form();
        return QRect(form->mapToGlobal(QPoint(0, 0)), QSize(0, 0));
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = m_announcement->text.isEmpty() || !m_announcement->form()->isVisible();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<Announcement> m_announcement;
};

class AccessibleForm : public QAccessibleWidget
{
public:
    explicit AccessibleForm(TForm *form)
        : QAccessibleWidget(form, QAccessible::Window)
    { }

    // The main form is the program's frame; the forms it opens are shown
    // modally over it, as dialogs.
    QAccessible::Role role() const override
    {
        const bool main = !Application || !Application->MainForm() || Application->MainForm() == widget();
        return main ? QAccessible::Window : QAccessible::Dialog;
    }
};

// A button as Qt exports it, but pressed through assistive technology only
// where the mouse and the keys could press it: a button in a window blocked by
// a modal form ignores its actions. Switch access and voice control press
// through here, and Qt's own interface clicks whatever the window's state;
// the Practice button pressed so while the practice window is open ran a
// practice inside the running one.
class AccessibleButton : public QAccessibleWidget
{
public:
    explicit AccessibleButton(TButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    { }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            // "&&" is a literal ampersand; a single one marks the mnemonic.
            text = button()->text();
            text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
            text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        }
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override { return QStringList {pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        if (!button()->isEnabled() || IsBlockedByModalForm(button()))
            return;
        if (action == pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TButton *button() const { return static_cast<TButton *>(widget()); }
};

// The announcements are top-level objects of the application, as notifications
// are, not children of their form: a screen reader then speaks one alone,
// without the form's title and texts before it each time.
class AccessibleApplication : public QAccessibleApplication
{
public:
    int childCount() const override
    {
        return QAccessibleApplication::childCount() + static_cast<int>(announcements().size());
    }
    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const auto &list = announcements();
        const auto at = static_cast<std::size_t>(index - windows);
        return at < list.size() ? QAccessible::queryAccessibleInterface(list[at].data()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto &list = announcements();
        for (std::size_t at = 0; at < list.size(); ++at) {
            if (child && child->object() == list[at].data())
                return QAccessibleApplication::childCount() + static_cast<int>(at);
        }
        return QAccessibleApplication::indexOfChild(child);
    }
};

// Asked with each class name from the object's own up to QObject's; the cast
// answers at the first, before Qt's own factory sees QWidget or QFrame.
QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (object == qApp)
        return new AccessibleApplication;
    if (auto *form = qobject_cast<TForm *>(object))
        return new AccessibleForm(form);
    if (auto *button = qobject_cast<TButton *>(object))
        return new AccessibleButton(button);
    if (auto *panel = qobject_cast<TPanel *>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new AccessibleAnnouncement(announcement);
    return nullptr;
}

#ifndef __EMSCRIPTEN__
void notify(QObject *object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}
#endif

} // namespace

// Qt's layer in the browser mirrors the windows into the page only once its
// button saying this is pressed, the one thing a screen reader finds before;
// it asks for the text in its own context, which our catalogues carry.
[[maybe_unused]] static const char *const kEnableScreenReader
    = QT_TRANSLATE_NOOP("QWasmAccessibility", "Enable Screen Reader");

void InstallAccessibleRoles()
{
    QAccessible::installFactory(accessibleFor);
}

void AnnounceToScreenReaders(TForm *form, const QString &text)
{
#ifdef __EMSCRIPTEN__
    // In the browser Qt's layer mirrors the windows into the page, and says
    // an announcement through a live region of it; a notification object
    // would be mirrored only as text beside the controls, read again in
    // passing. Assertive, as on Windows.
    if (!text.isEmpty()) {
        QAccessibleAnnouncementEvent event(form, text);
        event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
        QAccessible::updateAccessibility(&event);
    }
#else
    Announcement *announcement = announcementOf(form);
    if (!announcement) {
        if (text.isEmpty())
            return;
        announcement = new Announcement(form);
        announcements().push_back(announcement);
        notify(announcement, QAccessible::ObjectCreated);
    }
    // A screen reader speaks a notification as it becomes showing; one that
    // is showing already is first hidden, so that every answer is heard, the
    // same words twice included.
    if (!announcement->text.isEmpty()) {
        announcement->text.clear();
        notify(announcement, QAccessible::ObjectHide);
    }
    announcement->text = text;
    if (!announcement->text.isEmpty()) {
        notify(announcement, QAccessible::NameChanged);
        notify(announcement, QAccessible::ObjectShow);
    }
#ifdef _WIN32
    // Qt's bridge to Windows' UI Automation passes none of those events on,
    // but raises an announcement as a notification (kind Other), on the
    // form's window; assertive, as a verdict is what the learner waits for.
    // Elsewhere the notification object is what screen readers hear, and an
    // announcement beside it would be heard twice.
    if (!announcement->text.isEmpty()) {
        QAccessibleAnnouncementEvent event(form, announcement->text);
        event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
        QAccessible::updateAccessibility(&event);
    }
#endif
#endif
}

void DescribeToScreenReaders(QWidget *control, const QString &text)
{
    control->setAccessibleDescription(text);
}

#include "Accessibility.moc"
