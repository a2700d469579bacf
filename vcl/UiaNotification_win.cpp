// SPDX-License-Identifier: MIT
#include "vcl/UiaNotification.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <oleauto.h>
#include <unknwn.h>

namespace {

// The values of uiautomationcore.h's NotificationKind and
// NotificationProcessing, which MinGW's headers do not have yet. Other: a
// verdict or a count is neither an item added nor an action's end.
// ImportantMostRecent: say it now, and when answers come faster than speech,
// the newest alone; the one before is out of date.
constexpr int NotificationKind_Other = 4;
constexpr int NotificationProcessing_ImportantMostRecent = 1;

// The providers are IRawElementProviderSimple; nothing here calls them, so
// their IUnknown is enough.
using UiaClientsAreListeningFunction = BOOL(WINAPI *)();
using UiaHostProviderFromHwndFunction = HRESULT(WINAPI *)(HWND, IUnknown **);
using UiaRaiseNotificationEventFunction = HRESULT(WINAPI *)(IUnknown *, int, int, BSTR, BSTR);

struct UiaFunctions
{
    UiaClientsAreListeningFunction clientsAreListening = nullptr;
    UiaHostProviderFromHwndFunction hostProviderFromHwnd = nullptr;
    UiaRaiseNotificationEventFunction raiseNotificationEvent = nullptr;
};

// GetProcAddress's type stands for any function; GCC lets void (*)() become
// any other without a warning.
template <class Function> Function resolve(HMODULE library, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// From the system folder only, as Qt loads it: a DLL of that name beside
// the program is never taken. The library stays loaded with the process.
UiaFunctions resolveUiaFunctions()
{
    UiaFunctions functions;
    HMODULE library = LoadLibraryExW(L"UIAutomationCore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return functions;
    functions.clientsAreListening = resolve<UiaClientsAreListeningFunction>(library, "UiaClientsAreListening");
    functions.hostProviderFromHwnd = resolve<UiaHostProviderFromHwndFunction>(library, "UiaHostProviderFromHwnd");
    functions.raiseNotificationEvent = resolve<UiaRaiseNotificationEventFunction>(library, "UiaRaiseNotificationEvent");
    return functions;
}

// A BSTR owned here, freed on every way out.
class BString
{
public:
    explicit BString(const QString &text)
        : m_string(SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()), UINT(text.size())))
    { }
    ~BString() { SysFreeString(m_string); }
    BString(const BString &) = delete;
    BString &operator=(const BString &) = delete;

    BSTR get() const { return m_string; }

private:
    BSTR m_string;
};

} // namespace

void RaiseUiaNotification(QWidget *form, const QString &text)
{
    if (text.isEmpty() || QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    QWindow *window = form->window()->windowHandle();
    if (!window)
        return;
    static const UiaFunctions uia = resolveUiaFunctions();
    if (!uia.hostProviderFromHwnd || !uia.raiseNotificationEvent)
        return;
    // Without a client nothing would hear it; Qt asks the same before each
    // of its own events.
    if (uia.clientsAreListening && !uia.clientsAreListening())
        return;
    IUnknown *provider = nullptr;
    if (FAILED(uia.hostProviderFromHwnd(reinterpret_cast<HWND>(window->winId()), &provider)) || !provider)
        return;
    const BString displayString(text);
    // One kind of message, so one activity: a screen reader that lets its
    // user silence or keep notifications by activity treats them alike.
    const BString activityId(QStringLiteral("announcement"));
    uia.raiseNotificationEvent(provider, NotificationKind_Other, NotificationProcessing_ImportantMostRecent,
        displayString.get(), activityId.get());
    provider->Release();
}
