// SPDX-License-Identifier: MIT
// What a window shows, read the ways a Windows screen reader reads it, for
// the tests of the installed program and its installer under Wine: prints
// each text of the shown top-level window of that title, one line in
// UTF-8 each:
//   uia <TAB> control type id <TAB> name      every element of its UI
//                                             Automation tree (Qt's windows)
//   win32 <TAB> class <TAB> text              every child window's text (the
//                                             installer's dialogs)
// Each line has a fourth field: the element's or window's rectangle on the
// screen, "x y width height", where a test clicks it. Exits 1 when no such
// window shows within a minute.
//
// Usage: window_texts.exe TITLE

#include <windows.h>

#include <uiautomation.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t *text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty())
        out.pop_back();
    return out;
}

// A line of the output, its text on one line: a message's line breaks as \n.
void Print(const char *kind, const std::string &what, const std::string &text, const std::string &where = {})
{
    std::string flat;
    for (char c : text) {
        if (c == '\r')
            continue;
        if (c == '\n')
            flat += "\\n";
        else
            flat += c;
    }
    std::printf("%s\t%s\t%s%s%s\n", kind, what.c_str(), flat.c_str(), where.empty() ? "" : "\t", where.c_str());
}

std::string Where(const RECT &bounds)
{
    return std::to_string(bounds.left) + " " + std::to_string(bounds.top) + " "
        + std::to_string(bounds.right - bounds.left) + " " + std::to_string(bounds.bottom - bounds.top);
}

struct Search
{
    const wchar_t *title;
    HWND found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    wchar_t title[512];
    // A space at the end aside, which NSIS gives some of its captions.
    int length = IsWindowVisible(window) ? GetWindowTextW(window, title, 512) : 0;
    while (length > 0 && title[length - 1] == L' ')
        title[--length] = L'\0';
    if (length > 0 && wcscmp(title, search->title) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// On stderr: what shows instead.
BOOL CALLBACK PrintShownTitle(HWND window, LPARAM)
{
    wchar_t title[512];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 512) > 0)
        std::fprintf(stderr, "window_texts: \"%s\" shows\n", Utf8(title).c_str());
    return TRUE;
}

BOOL CALLBACK PrintChild(HWND window, LPARAM)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    // WM_GETTEXT, which a control of another process answers too.
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(size_t(length) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()));
    text.resize(wcslen(text.c_str()));
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    if (!text.empty())
        Print("win32", Utf8(name), Utf8(text.c_str()), Where(bounds));
    return TRUE;
}

IUIAutomation *Automation()
{
    IUIAutomation *automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
            reinterpret_cast<void **>(&automation))))
        return nullptr;
    return automation;
}

void PrintElement(IUIAutomationElement *element)
{
    BSTR name = nullptr;
    CONTROLTYPEID type = 0;
    RECT bounds = {};
    element->get_CurrentName(&name);
    element->get_CurrentControlType(&type);
    element->get_CurrentBoundingRectangle(&bounds);
    Print("uia", std::to_string(type), Utf8(name, name ? int(SysStringLen(name)) : 0), Where(bounds));
    SysFreeString(name);
}

void PrintAutomationTree(HWND window)
{
    IUIAutomation *automation = Automation();
    if (!automation)
        return;
    IUIAutomationElement *root = nullptr;
    IUIAutomationCondition *all = nullptr;
    IUIAutomationElementArray *elements = nullptr;
    if (SUCCEEDED(automation->ElementFromHandle(window, &root)) && root
        && SUCCEEDED(automation->CreateTrueCondition(&all))
        && SUCCEEDED(root->FindAll(TreeScope_Subtree, all, &elements)) && elements) {
        int count = 0;
        elements->get_Length(&count);
        for (int i = 0; i < count; ++i) {
            IUIAutomationElement *element = nullptr;
            if (FAILED(elements->GetElement(i, &element)) || !element)
                continue;
            PrintElement(element);
            element->Release();
        }
        elements->Release();
    }
    if (all)
        all->Release();
    if (root)
        root->Release();
    automation->Release();
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_texts.exe TITLE\n");
        return 2;
    }
    const std::wstring title = argv[1];
    Search search {title.c_str(), nullptr};
    for (int tries = 0; tries < 600 && !search.found; ++tries) {
        EnumWindows(FindShown, LPARAM(&search));
        if (!search.found)
            Sleep(100);
    }
    if (!search.found) {
        std::fprintf(stderr, "window_texts: no window \"%s\" shows\n", Utf8(title.c_str()).c_str());
        EnumWindows(PrintShownTitle, 0);
        return 1;
    }
    Print("win32", "title", Utf8(title.c_str()));
    EnumChildWindows(search.found, PrintChild, 0);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    PrintAutomationTree(search.found);
    CoUninitialize();
    std::fflush(stdout);
    return 0;
}
