/*
 * Describes a check list to accessibility clients as a list with one check button per item.
 * Nothing is stored here: each answer is fetched from the list box by messages, so it follows the
 * items as they change. Children count from 1 and list box items from 0, so the methods convert on
 * the way in and out. Most first test the child with known and refuse one outside the list.
 * Actions go back to the list window as messages too, so that it makes the change itself.
 */
#include "check_list_accessible.h"

#include <string>

#include "ui/win32/accessible_object.h"

namespace ui {
namespace {

// The list (child 0) and its items (children 1 to the count), answered from the list window
// itself.
class CheckListAccessible final : public AccessibleObject {
public:
    explicit CheckListAccessible(HWND list) : AccessibleObject(list) {}

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        if (!alive())
            return E_FAIL;
        *count = itemCount();
        return S_OK;
    }
    // Items are simple elements, answered for by their list.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** object) override
    {
        *object = nullptr;
        return alive() ? S_FALSE : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        *name = nullptr;
        if (!known(child))
            return refusal();
        // The list's own name is its window text, which the base class answers.
        if (isSelf(child))
            return AccessibleObject::get_accName(child, name);
        // Child 3 is item 2. The buffer below has one character more than the text, for the null
        // that LB_GETTEXT writes but leaves out of the count it returns.
        const WPARAM item = static_cast<WPARAM>(child.lVal - 1);
        std::wstring text(static_cast<std::size_t>(SendMessageW(window(), LB_GETTEXTLEN, item, 0)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(SendMessageW(window(), LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data()))));
        return answerText(name, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!known(child))
            return refusal();
        setNumber(role, isSelf(child) ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_CHECKBUTTON);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        if (!known(child))
            return refusal();
        const bool focused = GetFocus() == window();
        long bits = STATE_SYSTEM_FOCUSABLE;
        if (isSelf(child)) {
            bits |= focused ? STATE_SYSTEM_FOCUSED : 0;
        } else {
            const long item = child.lVal - 1;
            bits |= STATE_SYSTEM_SELECTABLE;
            // Selection does not depend on the keyboard focus: an item stays selected when the
            // list loses it, but is told as focused only while the list has it.
            if (SendMessageW(window(), LB_GETCURSEL, 0, 0) == item)
                bits |= STATE_SYSTEM_SELECTED;
            if (focused && SendMessageW(window(), LB_GETCARETINDEX, 0, 0) == item)
                bits |= STATE_SYSTEM_FOCUSED;
            // An item's data is its check mark, where anything but 0 means checked.
            if (SendMessageW(window(), LB_GETITEMDATA, static_cast<WPARAM>(item), 0) != 0)
                bits |= STATE_SYSTEM_CHECKED;
        }
        setNumber(state, bits);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override
    {
        if (!alive())
            return E_FAIL;
        if (GetFocus() != window()) {
            child->vt = VT_EMPTY;
            return S_FALSE;
        }
        // A caret on item 0 is child 1.
        setNumber(child, static_cast<long>(SendMessageW(window(), LB_GETCARETINDEX, 0, 0)) + 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        if (!alive())
            return E_FAIL;
        const long selected = static_cast<long>(SendMessageW(window(), LB_GETCURSEL, 0, 0));
        // LB_GETCURSEL gives LB_ERR, which is -1, where no item is selected.
        if (selected < 0) {
            children->vt = VT_EMPTY;
            return S_FALSE;
        }
        setNumber(children, selected + 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        *action = nullptr;
        // The list itself is known but has nothing to do by default, so it gets a different answer
        // from a child that does not exist.
        if (!known(child) || isSelf(child))
            return known(child) ? DISP_E_MEMBERNOTFOUND : refusal();
        const bool checked = SendMessageW(window(), LB_GETITEMDATA, static_cast<WPARAM>(child.lVal - 1), 0) != 0;
        // The name tells what the action would do next, not the present state.
        return answerText(action, checked ? L"Uncheck" : L"Check");
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        if (!known(child) || isSelf(child))
            return refusal();
        // Items are no windows, so the focus goes to the list. The flags are tested separately,
        // and one call may both focus and select.
        if (flags & SELFLAG_TAKEFOCUS)
            SetFocus(window());
        // Adding works like taking here, as LB_SETCURSEL selects one item in place of the last.
        // Other flags change nothing and still succeed.
        if (flags & (SELFLAG_TAKESELECTION | SELFLAG_ADDSELECTION))
            SendMessageW(window(), LB_SETCURSEL, static_cast<WPARAM>(child.lVal - 1), 0);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        if (!known(child))
            return refusal();
        RECT area;
        if (isSelf(child))
            GetClientRect(window(), &area);
        else
            SendMessageW(window(), LB_GETITEMRECT, static_cast<WPARAM>(child.lVal - 1), reinterpret_cast<LPARAM>(&area));
        // The two corners are mapped as two points from client to screen coordinates, which
        // IAccessible uses. An item from (0, 20) to (100, 36), in a client area starting at (300,
        // 200) on the screen, gives left 300, top 220, width 100 and height 16.
        MapWindowPoints(window(), HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
        *left = area.left;
        *top = area.top;
        *width = area.right - area.left;
        *height = area.bottom - area.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        end->vt = VT_EMPTY;
        // Items lie one below another, so down means the next one. The start is checked here
        // because navigateChildren does not check it.
        return known(start) ? navigateChildren(direction, start, end, itemCount(), NAVDIR_DOWN) : refusal();
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        if (!alive())
            return E_FAIL;
        POINT at{left, top};
        // The client gives screen coordinates, while the area and LB_ITEMFROMPOINT are in client
        // ones.
        ScreenToClient(window(), &at);
        RECT area;
        GetClientRect(window(), &area);
        if (!PtInRect(&area, at)) {
            child->vt = VT_EMPTY;
            return S_FALSE;
        }
        const LRESULT hit = SendMessageW(window(), LB_ITEMFROMPOINT, 0, MAKELPARAM(at.x, at.y));
        // A high word of 0 means the point is on the list box, with the item in the low word: 2
        // there becomes child 3. Otherwise the list itself is the answer.
        setNumber(child, HIWORD(hit) == 0 ? LOWORD(hit) + 1 : CHILDID_SELF);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (!known(child) || isSelf(child))
            return refusal();
        // SendMessageW returns only when the list window has handled the message, so success is
        // not answered before that.
        SendMessageW(window(), toggleItemMessage, static_cast<WPARAM>(child.lVal - 1), 0);
        return S_OK;
    }

private:
    // Runs before the base class's known looks at alive(); for a window that no longer exists
    // SendMessageW just gives 0.
    long itemCount() const { return static_cast<long>(SendMessageW(window(), LB_GETCOUNT, 0, 0)); }
    // The list itself or one of its items.
    bool known(const VARIANT& child) const { return AccessibleObject::known(child, itemCount()); }
};

}  // namespace

LRESULT answerCheckListObject(HWND list, WPARAM wParam, LPARAM lParam)
{
    return answerClientObject<CheckListAccessible>(list, wParam, lParam);
}

}  // namespace ui
