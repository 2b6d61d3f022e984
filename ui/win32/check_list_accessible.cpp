#include "check_list_accessible.h"

#include <atomic>
#include <string>

namespace ui {
namespace {

bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

void setChild(VARIANT* answer, long child)
{
    answer->vt = VT_I4;
    answer->lVal = child;
}

// The list (child 0) and its items (children 1 to the count), answered from the list window
// itself, which may have gone: then every question fails as for a gone object.
class CheckListAccessible final : public IAccessible {
public:
    explicit CheckListAccessible(HWND list) : list_(list) {}
    CheckListAccessible(const CheckListAccessible&) = delete;
    CheckListAccessible& operator=(const CheckListAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // Assistive technology calls the interface directly, not by name.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        if (!alive())
            return E_FAIL;
        return AccessibleObjectFromWindow(list_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                          reinterpret_cast<void**>(parent));
    }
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
        if (!known(child))
            return E_INVALIDARG;
        std::wstring text;
        if (isSelf(child)) {
            text.resize(static_cast<std::size_t>(GetWindowTextLengthW(list_)) + 1);
            text.resize(static_cast<std::size_t>(GetWindowTextW(list_, text.data(), static_cast<int>(text.size()))));
        } else {
            const WPARAM item = static_cast<WPARAM>(child.lVal - 1);
            text.resize(static_cast<std::size_t>(SendMessageW(list_, LB_GETTEXTLEN, item, 0)) + 1);
            text.resize(static_cast<std::size_t>(SendMessageW(list_, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data()))));
        }
        *name = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override
    {
        *value = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* description) override
    {
        *description = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!known(child))
            return E_INVALIDARG;
        setChild(role, isSelf(child) ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_CHECKBUTTON);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        if (!known(child))
            return E_INVALIDARG;
        const bool focused = GetFocus() == list_;
        long bits = STATE_SYSTEM_FOCUSABLE;
        if (isSelf(child)) {
            bits |= focused ? STATE_SYSTEM_FOCUSED : 0;
        } else {
            const long item = child.lVal - 1;
            bits |= STATE_SYSTEM_SELECTABLE;
            if (SendMessageW(list_, LB_GETCURSEL, 0, 0) == item)
                bits |= STATE_SYSTEM_SELECTED;
            if (focused && SendMessageW(list_, LB_GETCARETINDEX, 0, 0) == item)
                bits |= STATE_SYSTEM_FOCUSED;
            if (SendMessageW(list_, LB_GETITEMDATA, static_cast<WPARAM>(item), 0) != 0)
                bits |= STATE_SYSTEM_CHECKED;
        }
        setChild(state, bits);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override
    {
        *help = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long*) override
    {
        *file = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override
    {
        *shortcut = nullptr;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override
    {
        if (!alive())
            return E_FAIL;
        if (GetFocus() != list_) {
            child->vt = VT_EMPTY;
            return S_FALSE;
        }
        setChild(child, static_cast<long>(SendMessageW(list_, LB_GETCARETINDEX, 0, 0)) + 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        if (!alive())
            return E_FAIL;
        const long selected = static_cast<long>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
        if (selected < 0) {
            children->vt = VT_EMPTY;
            return S_FALSE;
        }
        setChild(children, selected + 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        *action = nullptr;
        if (!known(child) || isSelf(child))
            return known(child) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
        const bool checked = SendMessageW(list_, LB_GETITEMDATA, static_cast<WPARAM>(child.lVal - 1), 0) != 0;
        *action = SysAllocString(checked ? L"Uncheck" : L"Check");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        if (!known(child) || isSelf(child))
            return E_INVALIDARG;
        if (flags & SELFLAG_TAKEFOCUS)
            SetFocus(list_);
        if (flags & (SELFLAG_TAKESELECTION | SELFLAG_ADDSELECTION))
            SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(child.lVal - 1), 0);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        if (!known(child))
            return E_INVALIDARG;
        RECT area;
        if (isSelf(child))
            GetClientRect(list_, &area);
        else
            SendMessageW(list_, LB_GETITEMRECT, static_cast<WPARAM>(child.lVal - 1), reinterpret_cast<LPARAM>(&area));
        MapWindowPoints(list_, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
        *left = area.left;
        *top = area.top;
        *width = area.right - area.left;
        *height = area.bottom - area.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        end->vt = VT_EMPTY;
        if (!known(start))
            return E_INVALIDARG;
        const long count = itemCount();
        long to = 0;
        switch (direction) {
        case NAVDIR_FIRSTCHILD: to = isSelf(start) && count > 0 ? 1 : 0; break;
        case NAVDIR_LASTCHILD: to = isSelf(start) ? count : 0; break;
        case NAVDIR_NEXT:
        case NAVDIR_DOWN: to = !isSelf(start) && start.lVal < count ? start.lVal + 1 : 0; break;
        case NAVDIR_PREVIOUS:
        case NAVDIR_UP: to = !isSelf(start) && start.lVal > 1 ? start.lVal - 1 : 0; break;
        default: return E_INVALIDARG;
        }
        if (to == 0)
            return S_FALSE;
        setChild(end, to);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        if (!alive())
            return E_FAIL;
        POINT at{left, top};
        ScreenToClient(list_, &at);
        RECT area;
        GetClientRect(list_, &area);
        if (!PtInRect(&area, at)) {
            child->vt = VT_EMPTY;
            return S_FALSE;
        }
        const LRESULT hit = SendMessageW(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(at.x, at.y));
        setChild(child, HIWORD(hit) == 0 ? LOWORD(hit) + 1 : CHILDID_SELF);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        if (!known(child) || isSelf(child))
            return E_INVALIDARG;
        SendMessageW(list_, toggleItemMessage, static_cast<WPARAM>(child.lVal - 1), 0);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~CheckListAccessible() = default;

    bool alive() const { return IsWindow(list_) != FALSE; }
    long itemCount() const { return static_cast<long>(SendMessageW(list_, LB_GETCOUNT, 0, 0)); }
    // The list itself or one of its items.
    bool known(const VARIANT& child) const
    {
        return alive() && child.vt == VT_I4 && child.lVal >= CHILDID_SELF && child.lVal <= itemCount();
    }

    HWND list_;
    std::atomic<ULONG> references_{1};
};

}  // namespace

IAccessible* makeCheckListAccessible(HWND list)
{
    return new CheckListAccessible(list);
}

LRESULT answerCheckListObject(HWND list, WPARAM wParam, LPARAM lParam)
{
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return 0;
    IAccessible* accessible = makeCheckListAccessible(list);
    const LRESULT answer = LresultFromObject(IID_IAccessible, wParam, accessible);
    accessible->Release();
    // A failure is an error code, which must not be taken for an object.
    return answer > 0 ? answer : 0;
}

}  // namespace ui
