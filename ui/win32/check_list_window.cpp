#include <algorithm>

#include "check_list_accessible.h"
#include "platform.h"
#include "ui/win32/conversions.h"
#include "ui/win32/native_window.h"
#include "ui/win32/selected_object.h"

#include <windowsx.h>

namespace ui {
namespace {

// Each item's check, as its control holds it, is shown in its item data: 0 unchecked, 1 checked.
// A press on an item is a press like any other, on the check box too: it selects the item and
// goes to the control, and checks nothing.
class Win32CheckListWindow final : public Win32Window<CheckListWindow> {
public:
    Win32CheckListWindow(TControl& list, const ControlWindow* likelyParent)
        : Win32Window(makeChildWindow(L"LISTBOX",
                                      LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL,
                                      WS_EX_CLIENTEDGE, likelyParent),
                      &list)
    {
        // A list is the window colour until its control gives it another, as the platform's lists are.
        setBackground(clWindow);
    }

    void setItems(const std::vector<std::string>& items, const std::vector<bool>& checked, int itemHeight) override
    {
        if (hwnd() == nullptr)
            return;
        itemHeight_ = itemHeight;
        SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
        ListBox_ResetContent(hwnd());
        for (std::size_t index = 0; index < items.size(); ++index) {
            const int item = ListBox_AddString(hwnd(), wideText(items[index]).c_str());
            ListBox_SetItemData(hwnd(), item, checked[index] ? 1 : 0);
        }
        applyItemHeight();
        SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
        repaint();
    }

    void setChecked(int item, bool checked) override
    {
        if (hwnd() == nullptr || item < 0 || item >= ListBox_GetCount(hwnd()))
            return;
        ListBox_SetItemData(hwnd(), item, checked ? 1 : 0);
        RECT rect;
        ListBox_GetItemRect(hwnd(), item, &rect);
        repaint(&rect, false);
        // Assistive technology hears the item's new state.
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd(), OBJID_CLIENT, item + 1);
    }

    void onChecked(std::function<void(int, bool)> checked) override { checked_ = std::move(checked); }

protected:
    void densityChanged() override { applyItemHeight(); }

    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_SPACE)
                toggle(ListBox_GetCaretIndex(hwnd()));
            break;
        case toggleItemMessage: toggle(static_cast<int>(wParam)); return 0;
        case WM_GETOBJECT:
            if (const LRESULT accessible = answerCheckListObject(hwnd(), wParam, lParam))
                return accessible;
            break;
        case WM_CHAR:
            // Space checks; it is no letter to search the items for.
            if (wParam == L' ')
                return 0;
            break;
        default: break;
        }
        return std::nullopt;
    }

private:
    // A list box refuses rows of more than 255 pixels, which a high density makes of a height that
    // fits at 96 dots an inch.
    void applyItemHeight() { ListBox_SetItemHeight(hwnd(), 0, std::min(toDevice(itemHeight_), 255)); }

    int boxSize() const { return toDevice(itemHeight_ - 2 > 6 ? itemHeight_ - 2 : 6); }

    // The user checks an unchecked item and unchecks a checked one; the control shows it.
    void toggle(int item)
    {
        if (item >= 0 && item < ListBox_GetCount(hwnd()) && checked_)
            checked_(item, ListBox_GetItemData(hwnd(), item) == 0);
    }

    bool drawItem(const DRAWITEMSTRUCT& item) override
    {
        if (item.itemID == static_cast<UINT>(-1))
            return true;
        const HDC dc = item.hDC;
        RECT row = item.rcItem;
        const bool selected = (item.itemState & ODS_SELECTED) != 0;
        const HBRUSH background = selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : backgroundBrush();
        FillRect(dc, &row, background);
        const int box = boxSize();
        RECT check{row.left + toDevice(1), row.top + (row.bottom - row.top - box) / 2, 0, 0};
        check.right = check.left + box;
        check.bottom = check.top + box;
        drawCheckBox(dc, check, item.itemData != 0);
        RECT text = row;
        text.left = check.right + toDevice(3);
        const int length = ListBox_GetTextLen(hwnd(), item.itemID);
        std::wstring label(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
        if (length > 0)
            ListBox_GetText(hwnd(), item.itemID, label.data());
        const SelectedObject selectedFont(dc, font());
        SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor());
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, label.c_str(), length, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if ((item.itemState & ODS_FOCUS) != 0)
            DrawFocusRect(dc, &row);
        return true;
    }

    // Drawn by hand: the platform's frame controls draw their marks with a symbol font that is
    // not everywhere installed.
    void drawCheckBox(HDC dc, const RECT& box, bool checked) const
    {
        FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
        FrameRect(dc, &box, GetSysColorBrush(COLOR_BTNSHADOW));
        if (!checked)
            return;
        const int size = box.right - box.left;
        const POINT mark[]{{box.left + size / 5, box.top + size / 2},
                           {box.left + size * 2 / 5, box.top + size * 3 / 4},
                           {box.left + size * 4 / 5, box.top + size / 4}};
        const HPEN pen = CreatePen(PS_SOLID, std::max(1, size / 6), GetSysColor(COLOR_WINDOWTEXT));
        {
            const SelectedObject selected(dc, pen);
            Polyline(dc, mark, 3);
        }
        DeleteObject(pen);
    }

    std::function<void(int, bool)> checked_;
    int itemHeight_ = 16;
};

}  // namespace

std::unique_ptr<CheckListWindow> makeCheckListWindow(TControl& list, ControlWindow* likelyParent)
{
    return std::make_unique<Win32CheckListWindow>(list, likelyParent);
}

}  // namespace ui
