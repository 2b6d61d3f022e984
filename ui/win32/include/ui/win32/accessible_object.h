#pragma once
// An accessible object of a window of the program, as a screen reader gets it through
// WM_GETOBJECT: the system's own object for the window's client area (its place, parent, focus,
// children that are windows), of which a kind answers what it knows better. Every question about
// a window that has gone fails as for a gone object.

#include <atomic>
#include <string_view>

#include "ui/win32/windows_api.h"

#include <oleacc.h>

namespace ui {

class AccessibleObject : public IAccessible {
public:
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    // The answer to WM_GETOBJECT with this object, whose reference the caller gives up.
    LRESULT handOver(WPARAM wParam);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // Assistive technology calls the interface directly, not by name.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

protected:
    // The object of window's client area, with one reference for its maker.
    explicit AccessibleObject(HWND window);
    virtual ~AccessibleObject();

    HWND window() const { return window_; }
    bool alive() const { return IsWindow(window_) != FALSE; }
    static bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    // The object itself (CHILDID_SELF) or one of its `children` simple children, numbered from
    // 1, while the window lives.
    bool known(const VARIANT& child, long children) const;
    // The answer to a question about a child that the object does not answer for: E_FAIL once
    // the window has gone, as for a gone object; E_INVALIDARG while it lives (a child out of
    // range, or one the question is not about).
    HRESULT refusal() const { return alive() ? E_INVALIDARG : E_FAIL; }

    static void setNumber(VARIANT* answer, long number);
    // The answer to get_accRole of an object whose own role is own, where the system's object
    // of its window, which answers for everything else, would say another.
    HRESULT answerRole(const VARIANT& child, VARIANT* role, long own);
    // Navigation from the object to its count simple children, and among them, which stand one
    // after another from the first in the direction along (NAVDIR_DOWN in a column, NAVDIR_RIGHT
    // in a row). Directions that leave the object are the system object's to answer.
    HRESULT navigateChildren(long direction, const VARIANT& start, VARIANT* end, long count, long along);
    // Gives text as a string the client frees.
    static HRESULT answerText(BSTR* answer, std::wstring_view text);
    // The window's text, which is its name unless a kind knows better.
    std::wstring windowText() const;

private:
    template <class Question>
    HRESULT askStandard(Question question) const;

    // The system's object, which answers what this one does not; null where there is none.
    IAccessible* standard_;
    HWND window_;
    std::atomic<ULONG> references_{1};
};

// The answer to WM_GETOBJECT for window: a new Object of its client area; 0 for any other part,
// which the system then answers for.
template <class Object>
LRESULT answerClientObject(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return 0;
    return (new Object(window))->handOver(wParam);
}

}  // namespace ui
