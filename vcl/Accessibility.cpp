// SPDX-License-Identifier: MIT
#include "vcl/Accessibility.h"

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Grids.h"
#include "vcl/StdCtrls.h"
#include "vcl/Text.h"
#include "vcl/UiaNotification.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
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

Announcement *announcementOf(const QWidget *form)
{
    return form->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
}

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

// --- the grid as a table --------------------------------------------------------

// One cell of a grid, as screen readers see it: its text (or "empty", since a
// screen reader says nothing at all for a cell without text, not even when it
// reads the whole row: one hears a word less and cannot tell which cell was
// left out), what it holds as its description, and whether it is the current
// cell. It reads the grid whenever asked, so a cell that was kept while the
// grid's texts changed still tells the truth.
class AccessibleGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    AccessibleGridCell(TStringGrid *grid, int row, int col)
        : m_grid(grid)
        , m_row(row)
        , m_col(col)
    { }

    bool isValid() const override { return m_grid && m_row < m_grid->rowCount() && m_col < m_grid->colCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid->window()->windowHandle(); }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return table(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const std::string text = m_grid->cell(m_col, m_row);
            return text.empty() ? QStringLiteral("empty") : ToDisplayString(text);
        }
        if (t == QAccessible::Description)
            return ToDisplayString(m_grid->cellDescription(m_col, m_row));
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        const QRect cell = m_grid->CellRect(m_col, m_row);
        return cell.isNull() ? QRect() : QRect(m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = state.focusable = true;
        state.selected = isSelected();
        state.focused = state.selected && m_grid->hasFocus();
        state.readOnly = true;
        const QRect shown(m_grid->viewport()->mapToGlobal(QPoint(0, 0)), m_grid->viewport()->size());
        state.invisible = !m_grid->isVisible() || !shown.intersects(rect());
        state.offscreen = state.invisible;
        return state;
    }

    bool isSelected() const override { return m_grid->currentCol() == m_col && m_grid->currentRow() == m_row; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return QAccessible::queryAccessibleInterface(m_grid); }

private:
    QPointer<TStringGrid> m_grid;
    int m_row;
    int m_col;
};

// The grid as a table of cells, row by row, with no header row or column:
// nothing may be read out as a column's or a row's name. Its one selected
// cell is the current one. Cells are made when a screen reader first asks
// for them, and kept under their identity for as long as they are in the grid.
class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit AccessibleGrid(TStringGrid *grid)
        : QAccessibleWidget(grid, QAccessible::Table)
    { }
    ~AccessibleGrid() override
    {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return grid()->rowCount() * grid()->colCount(); }
    QAccessibleInterface *child(int index) const override
    {
        const int cols = grid()->colCount();
        return index >= 0 && index < childCount() ? cellAt(index / cols, index % cols) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QAccessibleInterface *cell = const_cast<QAccessibleInterface *>(child);
        const QAccessibleTableCellInterface *at = cell ? cell->tableCellInterface() : nullptr;
        if (!at || cell->parent() != this)
            return -1;
        return at->rowIndex() * grid()->colCount() + at->columnIndex();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        int col = 0, row = 0;
        if (!grid()->cellAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)), col, row))
            return nullptr;
        return cellAt(row, col);
    }
    QAccessibleInterface *focusChild() const override
    {
        return grid()->hasFocus() ? cellAt(grid()->currentRow(), grid()->currentCol()) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int col) const override
    {
        if (row < 0 || row >= grid()->rowCount() || col < 0 || col >= grid()->colCount())
            return nullptr;
        const quint64 key = (quint64(quint32(row)) << 32) | quint32(col);
        if (const auto found = m_cells.constFind(key); found != m_cells.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *cell = new AccessibleGridCell(grid(), row, col);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        return {cellAt(grid()->currentRow(), grid()->currentCol())};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->colCount(); }
    int rowCount() const override { return grid()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Cells of rows or columns that went away are let go; the others stay
    // what they were, since a cell reads the grid whenever it is asked.
    void modelChange(QAccessibleTableModelChangeEvent *) override
    {
        for (auto cell = m_cells.begin(); cell != m_cells.end();) {
            const int row = int(cell.key() >> 32), col = int(cell.key() & 0xFFFFFFFFu);
            if (row < grid()->rowCount() && col < grid()->colCount()) {
                ++cell;
                continue;
            }
            QAccessible::deleteAccessibleInterface(*cell);
            cell = m_cells.erase(cell);
        }
    }

private:
    TStringGrid *grid() const { return static_cast<TStringGrid *>(widget()); }

    mutable QHash<quint64, QAccessible::Id> m_cells;
};

// Asked with each class name from the object's own up to QObject's; the cast
// answers at the first, before Qt's own factory sees QWidget or QFrame.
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

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (object == qApp)
        return new AccessibleApplication;
    if (auto *form = qobject_cast<TForm *>(object))
        return new AccessibleForm(form);
    if (auto *button = qobject_cast<TButton *>(object))
        return new AccessibleButton(button);
    if (auto *grid = qobject_cast<TStringGrid *>(object))
        return new AccessibleGrid(grid);
    if (auto *panel = qobject_cast<TPanel *>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new AccessibleAnnouncement(announcement);
    return nullptr;
}

void notify(QObject *object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallAccessibleRoles()
{
    QAccessible::installFactory(accessibleFor);
}

void AnnounceToScreenReaders(TForm *form, const std::string &text)
{
    Announcement *announcement = announcementOf(form);
    if (!announcement) {
        if (text.empty())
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
    announcement->text = ToDisplayString(text);
    if (!announcement->text.isEmpty()) {
        notify(announcement, QAccessible::NameChanged);
        notify(announcement, QAccessible::ObjectShow);
    }
    // Qt's bridge to Windows passes none of those events on.
    RaiseUiaNotification(form, announcement->text);
}

void DescribeToScreenReaders(QWidget *control, const std::string &text)
{
    control->setAccessibleDescription(ToDisplayString(text));
}

#include "Accessibility.moc"
