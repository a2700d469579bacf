// SPDX-License-Identifier: MIT
// A stand-in for Windows' UIAutomationCore.dll, for the tests under Wine,
// whose own UiaRaiseNotificationEvent does nothing. It exports what Qt's
// Windows bridge and the program resolve, says that a client is listening,
// and keeps what a screen reader would have been sent:
// - each notification event, appended to the file that the environment
//   variable PLEXIDOR_UIA_RECORD names, one line in UTF-8: the handle
//   (hex) of the window whose element raised it, kind, processing, text,
//   tab-separated;
// - the root provider Qt returns for a window (UiaReturnRawElementProvider)
//   and the element of the last focus-changed event, for the test to read
//   through PlexidorUiaRootProvider and PlexidorUiaFocusedProvider.
// Put in the Wine prefix's system32 with a native override: Qt and the
// program load it from there and nowhere else.

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

namespace {

// The UIA_AutomationFocusChangedEventId of uiautomationclient.h.
constexpr int FocusChangedEvent = 20005;

// Asked of a provider to learn whether it is one of ours below.
constexpr GUID HostProviderIid = {0x5c1f7a2e, 0x93d4, 0x4b8a, {0xa1, 0x6e, 0x2f, 0x40, 0x7c, 0x11, 0xd3, 0x58}};

// What UiaHostProviderFromHwnd hands out: an element with nothing to say,
// as the real host provider says nothing that Qt's own element does not,
// but that knows its window, so that a notification can be told apart by
// the window it was raised on. Qt hands it out as the host of its windows.
class HostProvider : public IRawElementProviderSimple
{
public:
    explicit HostProvider(HWND window)
        : window(window)
    { }
    virtual ~HostProvider() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (!object)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IRawElementProviderSimple)
            || IsEqualIID(iid, HostProviderIid)) {
            *object = static_cast<IRawElementProviderSimple *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return ULONG(left);
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions *options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown **pattern) override
    {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT *value) override
    {
        VariantInit(value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple **host) override
    {
        *host = nullptr;
        return S_OK;
    }

    const HWND window;

private:
    LONG m_references = 1;
};

// Each provider a live pointer to is kept with a reference of ours.
void keep(IUnknown *&slot, IUnknown *provider)
{
    if (provider)
        provider->AddRef();
    if (slot)
        slot->Release();
    slot = provider;
}

IUnknown *rootProvider = nullptr;
IUnknown *focusedProvider = nullptr;

void appendUtf8(HANDLE file, const wchar_t *text, int length)
{
    if (length <= 0)
        return;
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    char *utf8 = static_cast<char *>(HeapAlloc(GetProcessHeap(), 0, SIZE_T(bytes)));
    if (!utf8)
        return;
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, bytes, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(file, utf8, DWORD(bytes), &written, nullptr);
    HeapFree(GetProcessHeap(), 0, utf8);
}

void record(HWND window, int kind, int processing, BSTR text)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"PLEXIDOR_UIA_RECORD", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    wchar_t head[64];
    const int headLength = wsprintfW(head, L"%p\t%d\t%d\t", static_cast<void *>(window), kind, processing);
    appendUtf8(file, head, headLength);
    appendUtf8(file, text ? text : L"", text ? int(SysStringLen(text)) : 0);
    appendUtf8(file, L"\n", 1);
    CloseHandle(file);
}

// The window a provider stands for: a host provider handed out below says
// it; an element of Qt's says it through its host, when it has one (a
// window's own element does).
HWND windowOf(IUnknown *provider)
{
    HWND window = nullptr;
    HostProvider *host = nullptr;
    IRawElementProviderSimple *element = nullptr;
    if (!provider)
        return nullptr;
    if (SUCCEEDED(provider->QueryInterface(HostProviderIid, reinterpret_cast<void **>(&host)))) {
        window = host->window;
        host->Release();
    } else if (SUCCEEDED(
                   provider->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void **>(&element)))) {
        IRawElementProviderSimple *hostElement = nullptr;
        if (SUCCEEDED(element->get_HostRawElementProvider(&hostElement)) && hostElement) {
            window = windowOf(hostElement);
            hostElement->Release();
        }
        element->Release();
    }
    return window;
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = new HostProvider(window);
    return S_OK;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IUnknown *provider)
{
    if (provider)
        keep(rootProvider, provider);
    return provider ? 1 : 0;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IUnknown *provider, int event)
{
    if (event == FocusChangedEvent)
        keep(focusedProvider, provider);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IUnknown *, int, VARIANT, VARIANT)
{
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IUnknown *provider, int kind, int processing, BSTR displayString, BSTR)
{
    record(windowOf(provider), kind, processing, displayString);
    return S_OK;
}

// The test's side. Each returns a reference for the caller to release.
__declspec(dllexport) IUnknown *PlexidorUiaRootProvider()
{
    if (rootProvider)
        rootProvider->AddRef();
    return rootProvider;
}

__declspec(dllexport) IUnknown *PlexidorUiaFocusedProvider()
{
    if (focusedProvider)
        focusedProvider->AddRef();
    return focusedProvider;
}

} // extern "C"
