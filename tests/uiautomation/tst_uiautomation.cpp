// SPDX-License-Identifier: MIT
// What Windows' screen readers are sent, as Qt's Windows platform and the
// program send it through UIAutomationCore.dll: run under Wine with the
// stand-in of that DLL (UIAutomationCore.cpp here) in the prefix's system32.
// The announcements arrive as notification events with their text; the grid
// is a table of cells as UI Automation clients walk it.

#include "fixtures/ProgramFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

// The grid patterns' interfaces, which MinGW's headers leave out: their
// methods in the order of Microsoft's UIAutomationCore.idl. Outside the
// anonymous namespace: GCC takes a class of internal linkage that nothing
// here implements for one it may call directly, and calls nowhere.
struct UiaGridProvider : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple **item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowCount(int *count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int *count) = 0;
};
struct UiaGridItemProvider : IUnknown
{
    virtual HRESULT STDMETHODCALLTYPE get_Row(int *row) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Column(int *column) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowSpan(int *rows) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnSpan(int *columns) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple **grid) = 0;
};

namespace {

// Their interface identifiers, from the same file.
constexpr IID GridProviderIid = {0xb17d6187, 0x0907, 0x464b, {0xa1, 0x68, 0x0e, 0xf1, 0x7a, 0x15, 0x72, 0xb1}};
constexpr IID GridItemProviderIid = {0xd02541f1, 0xfb81, 0x4d64, {0xae, 0x32, 0xf5, 0x20, 0xf8, 0xa6, 0xdb, 0xd1}};

// From Microsoft's uiautomationcoreapi.h and uiautomationclient.h.
constexpr LPARAM UiaRootObjectIdentifier = -25;
constexpr PATTERNID GridPattern = 10006;
constexpr PATTERNID GridItemPattern = 10007;
constexpr PATTERNID TablePattern = 10012;
constexpr PROPERTYID ControlTypeProperty = 30003;
constexpr PROPERTYID NameProperty = 30005;
constexpr long DataItemControlType = 50029;
constexpr long PaneControlType = 50033;
constexpr long TableControlType = 50036;
// The notification's kind and processing an assertive announcement gets:
// NotificationKind_Other and NotificationProcessing_ImportantAll.
constexpr int KindOther = 4;
constexpr int ProcessingImportantAll = 0;

// One COM reference, released when it goes.
template <class Interface> class Com
{
public:
    Com() = default;
    explicit Com(Interface *held)
        : m_held(held)
    { }
    ~Com()
    {
        if (m_held)
            m_held->Release();
    }
    Com(const Com &) = delete;
    Com &operator=(const Com &) = delete;
    Com(Com &&other) noexcept
        : m_held(std::exchange(other.m_held, nullptr))
    { }
    Com &operator=(Com &&other) noexcept
    {
        std::swap(m_held, other.m_held);
        return *this;
    }

    Interface *get() const { return m_held; }
    Interface *operator->() const { return m_held; }
    explicit operator bool() const { return m_held; }
    // Where a call puts the reference it returns.
    template <class As = Interface> As **out() { return reinterpret_cast<As **>(&m_held); }

    template <class Other> Com<Other> as(const IID &iid) const
    {
        Com<Other> other;
        if (m_held)
            m_held->QueryInterface(iid, reinterpret_cast<void **>(other.out()));
        return other;
    }

private:
    Interface *m_held = nullptr;
};

HMODULE automationCore()
{
    return GetModuleHandleW(L"UIAutomationCore.dll");
}

// One of the test's own functions of the stand-in DLL, each returning a
// reference for the caller.
Com<IRawElementProviderSimple> providerKeptBy(const char *function)
{
    using Getter = IUnknown *(*)();
    const auto get = reinterpret_cast<Getter>(reinterpret_cast<void (*)()>(GetProcAddress(automationCore(), function)));
    const Com<IUnknown> kept(get ? get() : nullptr);
    return kept.as<IRawElementProviderSimple>(IID_IRawElementProviderSimple);
}

// Asks the form's window for its element, as a client does first.
Com<IRawElementProviderSimple> rootElement(QWidget *form)
{
    SendMessageW(reinterpret_cast<HWND>(form->winId()), WM_GETOBJECT, 0, UiaRootObjectIdentifier);
    return providerKeptBy("PlexidorUiaRootProvider");
}

long controlType(IRawElementProviderSimple *element)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(ControlTypeProperty, &value)) || value.vt != VT_I4)
        return 0;
    return value.lVal;
}

QString name(IRawElementProviderSimple *element)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(NameProperty, &value)) || value.vt != VT_BSTR)
        return {};
    const QString text = QString::fromWCharArray(value.bstrVal, int(SysStringLen(value.bstrVal)));
    VariantClear(&value);
    return text;
}

// The element's provider of the pattern, null when it has none.
Com<IUnknown> pattern(IRawElementProviderSimple *element, PATTERNID id)
{
    Com<IUnknown> provider;
    element->GetPatternProvider(id, provider.out());
    return provider;
}

// The element's children, first to last.
std::vector<Com<IRawElementProviderSimple>> childElements(IRawElementProviderSimple *element)
{
    std::vector<Com<IRawElementProviderSimple>> found;
    Com<IRawElementProviderFragment> node;
    element->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void **>(node.out()));
    Com<IRawElementProviderFragment> child;
    if (node)
        node->Navigate(NavigateDirection_FirstChild, child.out());
    while (child) {
        found.push_back(child.as<IRawElementProviderSimple>(IID_IRawElementProviderSimple));
        Com<IRawElementProviderFragment> next;
        child->Navigate(NavigateDirection_NextSibling, next.out());
        child = std::move(next);
    }
    return found;
}

// A table's cells, as a client walking its children meets them. Qt's table
// view puts its corner button, a pane without a name, before them (the
// hidden headers are left out of the walk); anything else fails.
std::vector<Com<IRawElementProviderSimple>> cellElements(IRawElementProviderSimple *table)
{
    std::vector<Com<IRawElementProviderSimple>> cells;
    for (Com<IRawElementProviderSimple> &child : childElements(table)) {
        const long type = controlType(child.get());
        if (type == DataItemControlType)
            cells.push_back(std::move(child));
        else if (type != PaneControlType || !name(child.get()).isEmpty() || !cells.empty())
            return {};
    }
    return cells;
}

// The first element of the control type below the element, depth first.
Com<IRawElementProviderSimple> findByControlType(IRawElementProviderSimple *element, long type, int depth = 0)
{
    Com<IRawElementProviderFragment> node;
    element->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void **>(node.out()));
    if (!node || depth > 8)
        return {};
    Com<IRawElementProviderFragment> child;
    node->Navigate(NavigateDirection_FirstChild, child.out());
    while (child) {
        Com<IRawElementProviderSimple> simple = child.as<IRawElementProviderSimple>(IID_IRawElementProviderSimple);
        if (simple && controlType(simple.get()) == type)
            return simple;
        if (simple) {
            if (Com<IRawElementProviderSimple> found = findByControlType(simple.get(), type, depth + 1))
                return found;
        }
        Com<IRawElementProviderFragment> next;
        child->Navigate(NavigateDirection_NextSibling, next.out());
        child = std::move(next);
    }
    return {};
}

// The question as one line, as it is heard.
QString spokenQuestion()
{
    return Form2->StaticText1->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// How a search is started, if at all.
enum SearchBy { NotSearched, ByEnter, ByButton };

QString gridText(int col, int row)
{
    return Form1->StringGrid1->Cells[col][row];
}

} // namespace

class TestUiAutomation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { m_program.reset(); }

    void practiceVerdictsAreRaised();
    void searchCountIsRaised_data();
    void searchCountIsRaised();
    void gridIsATableOfCells();

private:
    // The notifications raised since the test began: the window each was
    // raised on, its kind and processing, and its text.
    struct Notification
    {
        quintptr window;
        int kind;
        int processing;
        QString text;
    };
    QList<Notification> raised() const
    {
        QFile file(m_record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<Notification> notifications;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() == 4)
                notifications.append({quintptr(fields[0].toULongLong(nullptr, 16)), fields[1].toInt(),
                    fields[2].toInt(), QString::fromUtf8(fields[3])});
        }
        return notifications;
    }
    // The texts raised on the window as kind Other, processing
    // ImportantAll; one raised elsewhere or otherwise is in the list too,
    // marked, so that a failed comparison shows it (one raised twice shows
    // twice).
    QStringList raisedTexts(QWidget *window) const
    {
        QStringList texts;
        for (const Notification &notification : raised()) {
            if (notification.window == quintptr(window->winId()) && notification.kind == KindOther
                && notification.processing == ProcessingImportantAll)
                texts << notification.text;
            else
                texts << QStringLiteral("elsewhere or otherwise: ") + notification.text;
        }
        return texts;
    }

    QTemporaryDir m_folder;
    QString m_record;
    std::unique_ptr<ProgramInWordFolder> m_program;
};

void TestUiAutomation::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
    // Loaded from system32 as Qt and the program load it: the stand-in must
    // be the one there, or nothing below means anything.
    QVERIFY(LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    QVERIFY2(GetProcAddress(automationCore(), "PlexidorUiaRootProvider"),
        "the prefix's UIAutomationCore.dll is not the test's stand-in");
    QVERIFY(m_folder.isValid());
    m_record = QDir::toNativeSeparators(m_folder.filePath(QStringLiteral("notifications.txt")));
    QVERIFY(SetEnvironmentVariableW(L"PLEXIDOR_UIA_RECORD", reinterpret_cast<const wchar_t *>(m_record.utf16())));
}

void TestUiAutomation::init()
{
    QFile::remove(m_record);
    m_program = std::make_unique<ProgramInWordFolder>("go went went\n", "mouse mice\n", "");
    QVERIFY(m_program->start());
    // A screen reader asks for the foreground window's element before it
    // listens; until one has, Qt raises nothing.
    QVERIFY(rootElement(Form1));
}

// Each answer's verdict, score and next question, on the practice window.
void TestUiAutomation::practiceVerdictsAreRaised()
{
    QStringList expected;
    QList<QStringList> heard;
    WhilePracticeIsOpen([&] {
        heard << raisedTexts(Form2); // nothing before the first answer
        // Wrong, then right; "go" is asked for "went" either way.
        const QString firstRight = Form2->StaticText1->text().endsWith("go") ? "went" : "mice";
        QTest::keyClick(Form2->Edit1, Qt::Key_Return);
        expected << "Wrong: " + firstRight + ". 0 of 1 correct. " + spokenQuestion();
        heard << raisedTexts(Form2);

        const QString secondRight = Form2->StaticText1->text().endsWith("go") ? "went" : "mice";
        QTest::keyClicks(Form2->Edit1, secondRight);
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        expected << "Right: " + secondRight + ". 1 of 2 correct. " + spokenQuestion();
        heard << raisedTexts(Form2);
    });
    QCOMPARE(heard.size(), 3);
    QCOMPARE(heard[0], QStringList());
    QCOMPARE(heard[1], expected.mid(0, 1));
    QCOMPARE(heard[2], expected);
}

void TestUiAutomation::searchCountIsRaised_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("how");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two, by Enter") << "o" << int(ByEnter) << QStringList {"2 words found"};
    QTest::newRow("one, by the Search button") << "mice" << int(ByButton) << QStringList {"1 word found"};
    QTest::newRow("none") << "zzz" << int(ByEnter) << QStringList {"No words found"};
    QTest::newRow("typed but not searched") << "o" << int(NotSearched) << QStringList();
}

void TestUiAutomation::searchCountIsRaised()
{
    QFETCH(QString, typed);
    QFETCH(int, how);
    QFETCH(QStringList, expected);
    Form1->Edit1->setFocus();
    QTest::keyClicks(Form1->Edit1, typed);
    if (how == ByEnter)
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    else if (how == ByButton)
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(raisedTexts(Form1), expected);
}

// The grid as a client walks it from the window: a table with the table
// and grid patterns, whose children are its cells row by row (after Qt's
// nameless corner button), each a data
// item with its text and its place in the grid, the same element whether
// reached by walking or by the grid pattern, and each time; and the current
// cell is the element a screen reader is sent to when the focus comes to
// the grid or moves in it.
void TestUiAutomation::gridIsATableOfCells()
{
    const Com<IRawElementProviderSimple> root = rootElement(Form1);
    QVERIFY2(root, "the window returned no element");
    const Com<IRawElementProviderSimple> table = findByControlType(root.get(), TableControlType);
    QVERIFY2(table, "no table below the main window");
    QVERIFY(pattern(table.get(), TablePattern));
    const Com<UiaGridProvider> grid = pattern(table.get(), GridPattern).as<UiaGridProvider>(GridProviderIid);
    QVERIFY(grid);

    // Two words, one a row: the grid's four columns.
    int rows = 0;
    int columns = 0;
    QVERIFY(SUCCEEDED(grid->get_RowCount(&rows)) && SUCCEEDED(grid->get_ColumnCount(&columns)));
    QCOMPARE(QSize(columns, rows), QSize(4, 2));
    const std::vector<Com<IRawElementProviderSimple>> cells = cellElements(table.get());
    QCOMPARE(int(cells.size()), rows * columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QByteArray where = QByteArray::number(row) + "," + QByteArray::number(column);
            IRawElementProviderSimple *cell = cells[std::size_t(row * columns + column)].get();
            QCOMPARE(controlType(cell), DataItemControlType);
            if (!gridText(column, row).isEmpty())
                QCOMPARE(name(cell), gridText(column, row));
            const Com<UiaGridItemProvider> item
                = pattern(cell, GridItemPattern).as<UiaGridItemProvider>(GridItemProviderIid);
            QVERIFY2(item, where);
            QPoint place(-1, -1);
            item->get_Column(&place.rx());
            item->get_Row(&place.ry());
            QCOMPARE(place, QPoint(column, row));
            Com<IRawElementProviderSimple> byPattern;
            QVERIFY2(SUCCEEDED(grid->GetItem(row, column, byPattern.out())) && byPattern.get() == cell, where);
        }
    }
    const std::vector<Com<IRawElementProviderSimple>> again = cellElements(table.get());
    QCOMPARE(again.size(), cells.size());
    for (std::size_t at = 0; at < cells.size(); ++at)
        QVERIFY2(again[at].get() == cells[at].get(), QByteArray::number(int(at)));

    // Into the grid, then down a row and right a column.
    const auto focusedIsCurrentCell = [&] {
        const auto at = std::size_t(
            Form1->StringGrid1->currentIndex().row() * columns + Form1->StringGrid1->currentIndex().column());
        return providerKeptBy("PlexidorUiaFocusedProvider").get() == cells[at].get();
    };
    Form1->StringGrid1->setFocus();
    QVERIFY(QTest::qWaitFor(focusedIsCurrentCell));
    QTest::keyClick(Form1->StringGrid1, Qt::Key_Down);
    QTest::keyClick(Form1->StringGrid1, Qt::Key_Right);
    QCOMPARE(
        QPoint(Form1->StringGrid1->currentIndex().column(), Form1->StringGrid1->currentIndex().row()), QPoint(1, 1));
    QVERIFY(QTest::qWaitFor(focusedIsCurrentCell));
}

QTEST_MAIN(TestUiAutomation)
#include "tst_uiautomation.moc"
