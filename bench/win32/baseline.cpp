// The program's window written the plain Windows way, as the yardstick the Windows benchmarks
// compare moveform.exe with: one window procedure per window class of its own, the platform's
// BUTTON and LISTBOX subclassed through GWLP_WNDPROC, an owner-drawn list of check boxes, the
// same manifest, fonts and sizes.
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <cstdlib>
#include <ctime>
#include <initializer_list>

#include "bar_chart.h"
#include "control_move.h"

namespace {

constexpr COLORREF formColour = RGB(210, 214, 205);
constexpr int clientWidth = 334;
constexpr int clientHeight = 374;
constexpr int itemHeight = 12;
constexpr const wchar_t* formClass = L"BaselineForm";
constexpr const wchar_t* panelClass = L"BaselinePanel";
constexpr const wchar_t* scrollBoxClass = L"BaselineScrollBox";

// wWinMain fills these handles before it registers the window classes, since registerClass reads
// arrow and the controls take gothic while the form is being created; they are kept until the
// process ends.
HBRUSH formBrush;
HBRUSH panelBrush;
HFONT gothic;
HCURSOR arrow;
HCURSOR sizeAll;
// Null while no move runs; startMove sets it and getMessageHook clears it.
HWND moved;  // the control a move loop runs on, whose pointer is the four-way arrow
HHOOK messageHook;

// The move ends at a left release, when the pointer is the arrow again.
LRESULT CALLBACK getMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    // The move loop fetches its own messages, so wWinMain's loop never sees this release, but the
    // hook does. PM_REMOVE skips mere peeks, after which the same message would come by again.
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_LBUTTONUP && moved != nullptr) {
        moved = nullptr;
        SetCursor(arrow);
    }
    return CallNextHookEx(messageHook, code, wParam, lParam);
}

LRESULT CALLBACK panelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // startMove returns only when the move is over, so the press is answered after the whole drag.
    if (isButtonPress(message)) {
        startMove(window);
        return 0;
    }
    if (message != WM_PAINT)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window, &ps);
    RECT area;
    GetClientRect(window, &area);
    // The panel's class has no background brush, so this fill must cover the whole client area.
    FillRect(dc, &area, panelBrush);
    // BF_ADJUST shrinks area to the inside of the edge, and the caption is then centred in what is
    // left.
    DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    const HGDIOBJ previous = SelectObject(dc, gothic);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, L"Panel1", -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, previous);
    EndPaint(window, &ps);
    return 0;
}

LRESULT CALLBACK scrollBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (isButtonPress(message)) {
        startMove(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The platform's BUTTON and LISTBOX first handle a press as usual (the button goes down, the list
// selects), then the move starts.
WNDPROC buttonProcedure;
WNDPROC listProcedure;

LRESULT CALLBACK movedButtonProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The result is kept across the move, which runs its own message loop before this procedure
    // returns.
    const LRESULT result = CallWindowProcW(buttonProcedure, window, message, wParam, lParam);
    if (isButtonPress(message))
        startMove(window);
    return result;
}

LRESULT CALLBACK movedListProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Space toggles the tick, held as the item's data: 0 is unticked, 1 is ticked. The key is not
    // passed on to the list box.
    if (message == WM_KEYDOWN && wParam == VK_SPACE) {
        const int item = ListBox_GetCaretIndex(window);
        ListBox_SetItemData(window, item, ListBox_GetItemData(window, item) == 0 ? 1 : 0);
        RECT row;
        ListBox_GetItemRect(window, item, &row);
        // Changing the item data does not repaint the row, so it is invalidated here; no erase is
        // needed because drawCheckItem fills the row itself.
        InvalidateRect(window, &row, FALSE);
        return 0;
    }
    const LRESULT result = CallWindowProcW(listProcedure, window, message, wParam, lParam);
    if (isButtonPress(message))
        startMove(window);
    return result;
}

// Paints the whole row whatever the reason for the request, so nothing of an earlier selection or
// focus state has to be undone.
void drawCheckItem(const DRAWITEMSTRUCT& item)
{
    // An empty list box that gets the focus asks for item -1, which has no text or data to draw.
    if (item.itemID == static_cast<UINT>(-1))
        return;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    RECT row = item.rcItem;
    FillRect(item.hDC, &row, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // For a row at 0, 0 that is 12 high, the box runs from 1 to 11 both ways, the tick goes
    // through (3, 6), (5, 8) and (9, 3), and the label starts at 14.
    RECT box{row.left + 1, row.top + 1, row.left + itemHeight - 1, row.bottom - 1};
    FillRect(item.hDC, &box, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(item.hDC, &box, GetSysColorBrush(COLOR_BTNSHADOW));
    if (item.itemData != 0) {
        const POINT mark[]{{box.left + 2, box.top + 5}, {box.left + 4, box.top + 7}, {box.left + 8, box.top + 2}};
        Polyline(item.hDC, mark, 3);
    }
    // LB_GETTEXT is not told the buffer's size, so an item's text may have at most 15 characters
    // besides the terminator.
    wchar_t text[16]{};
    ListBox_GetText(item.hwndItem, item.itemID, text);
    RECT label = row;
    label.left = box.right + 3;
    const HGDIOBJ previous = SelectObject(item.hDC, gothic);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, text, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    SelectObject(item.hDC, previous);
    // DrawFocusRect inverts pixels, so it comes last, over a freshly filled row; a second call on
    // the same row would remove the rectangle.
    if ((item.itemState & ODS_FOCUS) != 0)
        DrawFocusRect(item.hDC, &row);
}

// The right and bottom of place hold a width and a height, not edges: {118, 6, 75, 25} is 75 wide
// and ends at x = 193.
HWND child(HWND form, const wchar_t* windowClass, const wchar_t* text, DWORD style, DWORD extendedStyle, RECT place)
{
    const HWND window = CreateWindowExW(extendedStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left,
                                        place.top, place.right, place.bottom, form, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(gothic), FALSE);
    return window;
}

// The controls in their tab order, at the form's places (left, top, width, height).
void createControls(HWND form)
{
    child(form, panelClass, L"Panel1", 0, 0, {33, 34, 161, 63});
    const HWND button = child(form, L"BUTTON", L"Button1", BS_PUSHBUTTON | WS_TABSTOP, 0, {118, 6, 75, 25});
    const HWND bitmapButton = child(form, L"BUTTON", L"BitBtn1", BS_PUSHBUTTON | WS_TABSTOP, 0, {35, 6, 75, 25});
    child(form, scrollBoxClass, L"", 0, WS_EX_CLIENTEDGE, {34, 99, 158, 75});
    // LBS_NOINTEGRALHEIGHT keeps the height at 41 instead of cutting it to whole rows; less two
    // edges of 2 pixels, 37 remain for three rows of 12.
    const HWND list = child(form, L"LISTBOX", L"",
                            LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
                                WS_TABSTOP,
                            WS_EX_CLIENTEDGE, {34, 178, 73, 41});
    for (const wchar_t* item : {L"AAA", L"BBB", L"CCC"})
        ListBox_AddString(list, item);
    ListBox_SetItemHeight(list, 0, itemHeight);
    child(form, barChartClass, L"", 0, 0, {33, 223, 251, 145});

    buttonProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(movedButtonProcedure)));
    // Both buttons are of the same class and so had the same procedure; the one saved from the
    // first serves both.
    SetWindowLongPtrW(bitmapButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(movedButtonProcedure));
    listProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(movedListProcedure)));
}

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Runs inside the form's CreateWindowExW, so the child classes and gothic must exist before
    // that call.
    case WM_CREATE: createControls(window); return 0;
    case WM_DRAWITEM: drawCheckItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_MEASUREITEM: reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = itemHeight; return TRUE;
    case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(formBrush);
    case WM_SETCURSOR:
        // A child's DefWindowProcW offers this message to its parent first, with the child in
        // wParam. Returning TRUE stops the child from setting its class arrow over the four-way
        // one.
        if (reinterpret_cast<HWND>(wParam) == moved) {
            SetCursor(sizeAll);
            return TRUE;
        }
        break;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClass(const wchar_t* name, WNDPROC procedure, HBRUSH background)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = arrow;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
    RegisterClassExW(&windowClass);
}

}  // namespace

// The panel and scroll box classes lack CS_DBLCLKS, so the second press of a double click reaches
// them as a plain press too.
bool isButtonPress(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

// A capture taken by the control's own press handling would keep the mouse from the move loop, so
// it is released first. The other steps must precede SendMessageW, which blocks until the loop
// ends. HTCAPTION in the low bits of SC_MOVE makes it a mouse drag, as if a caption had been
// pressed, though the control has none.
void startMove(HWND control)
{
    ReleaseCapture();
    moved = control;
    SetCursor(sizeAll);
    SendMessageW(control, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    formBrush = CreateSolidBrush(formColour);
    panelBrush = CreateSolidBrush(RGB(128, 128, 128));
    // A negative height asks for characters 12 pixels high, not for a line cell of 12.
    gothic = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"ＭＳ Ｐゴシック");
    arrow = LoadCursorW(nullptr, IDC_ARROW);
    sizeAll = LoadCursorW(nullptr, IDC_SIZEALL);
    registerClass(formClass, formProcedure, formBrush);
    registerClass(panelClass, panelProcedure, nullptr);
    registerClass(scrollBoxClass, scrollBoxProcedure, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    registerBarChartClass(instance);

    // WS_CLIPCHILDREN keeps the form's background erase off the controls, which would otherwise
    // flicker.
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    RECT frame{0, 0, clientWidth, clientHeight};
    // Grows the client size by caption and borders; left and top turn negative, hence the
    // subtractions below.
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const HWND form = CreateWindowExW(0, formClass, L"Form1", style, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                      (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr,
                                      instance, nullptr);
    // Limited to this thread, whose procedure is in this program, so no module handle is needed.
    messageHook = SetWindowsHookExW(WH_GETMESSAGE, getMessageHook, nullptr, GetCurrentThreadId());
    ShowWindow(form, show);
    // The panel has no WS_TABSTOP, so the focus starts on Button1.
    SetFocus(GetNextDlgTabItem(form, nullptr, FALSE));

    MSG msg;
    // Ends on WM_QUIT, which gives 0, and on an error, which gives -1.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Handles Tab and other dialog keys and dispatches what it takes, so such a message must
        // not be dispatched again below.
        if (IsDialogMessageW(form, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    UnhookWindowsHookEx(messageHook);
    return 0;
}
