/*
 * Answers accessibility clients' questions about a window through IAccessible, as a base whose
 * methods the objects of particular controls override. The constructor gets the system's own
 * object for the client area, and askStandard passes questions on to it while the window lives.
 * The object counts its references and deletes itself with the last, so it must be made with new;
 * handOver gives it to the client and drops the maker's reference. Derived classes with children
 * of their own check them with known and build their answers with the other helpers.
 */
#include "ui/win32/accessible_object.h"

#include <algorithm>

#include "accessibility_calls.h"

namespace ui {

AccessibleObject::AccessibleObject(HWND window) : standard_(standardObject(window, OBJID_CLIENT)), window_(window) {}

AccessibleObject::~AccessibleObject()
{
    if (standard_ != nullptr)
        standard_->Release();
}

LRESULT AccessibleObject::handOver(WPARAM wParam)
{
    const LRESULT answer = resultFromObject(*this, wParam);
    // The client's answer holds a reference of its own. Where handing over failed there is none,
    // and this deletes the object, so a caller must not touch it after handOver.
    Release();
    return answer;
}

// What a kind leaves open, the system's object answers, while the window lives.
template <class Question>
HRESULT AccessibleObject::askStandard(Question question) const
{
    if (!alive())
        return E_FAIL;
    // A missing system object is told as a member that is not there, unlike the plain failure for
    // a window that is gone.
    return standard_ != nullptr ? question(*standard_) : DISP_E_MEMBERNOTFOUND;
}

bool AccessibleObject::known(const VARIANT& child, long children) const
{
    // The type is checked before lVal is read, as a client may send another kind of variant. With
    // 3 children, 0 (the object itself) to 3 are known; with none, only 0 is.
    return alive() && child.vt == VT_I4 && child.lVal >= CHILDID_SELF && child.lVal <= children;
}

void AccessibleObject::setNumber(VARIANT* answer, long number)
{
    answer->vt = VT_I4;
    answer->lVal = number;
}

// Moves among children 1 to count, which lie one after another in the direction along. The caller
// must have checked start with known, as it is only counted from here. With 3 children along
// NAVDIR_DOWN, down from 2 gives 3, while down from 3 and up from 1 both give 0, which ends as
// S_FALSE with an empty answer.
HRESULT AccessibleObject::navigateChildren(long direction, const VARIANT& start, VARIANT* end, long count, long along)
{
    end->vt = VT_EMPTY;
    // Anything but down counts as a row running to the right, whose way back is left.
    const long back = along == NAVDIR_DOWN ? NAVDIR_UP : NAVDIR_LEFT;
    // Stays 0 for a direction across the row or column, so that too finds nothing.
    long to = 0;
    if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
        if (!isSelf(start))
            return S_FALSE;
        // Without children both ends come out as 0, not as a child 1 that does not exist.
        to = direction == NAVDIR_FIRSTCHILD ? std::min(count, 1L) : count;
    } else if (isSelf(start)) {
        // From the object itself the way leads outside it, which the system's object knows. The
        // call names the base class because an override of accNavigate may have called this
        // method, and would otherwise be entered again without end.
        return AccessibleObject::accNavigate(direction, start, end);
    } else if (direction == NAVDIR_NEXT || direction == along) {
        to = start.lVal < count ? start.lVal + 1 : 0;
    } else if (direction == NAVDIR_PREVIOUS || direction == back) {
        to = start.lVal - 1;
    }
    if (to <= 0)
        return S_FALSE;
    setNumber(end, to);
    return S_OK;
}

HRESULT AccessibleObject::answerText(BSTR* answer, std::wstring_view text)
{
    *answer = systemString(text);
    // An empty text still makes a string, so null means that none could be made.
    return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
}

std::wstring AccessibleObject::windowText() const
{
    // The extra character is for the null that GetWindowTextW writes. The count it returns then
    // cuts the string to what was really copied: for "OK", 3 characters are made and 2 kept.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window_, text.data(), static_cast<int>(text.size()))));
    return text;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::QueryInterface(REFIID id, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    // The three interfaces derive from one another, so a single pointer serves them all, and
    // asking for IUnknown gives the same address each time, as COM demands.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // This reference belongs to the client, which has to release it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE AccessibleObject::AddRef()
{
    return ++references_;
}

ULONG STDMETHODCALLTYPE AccessibleObject::Release()
{
    // Kept in a local, since the member is gone once the object has deleted itself.
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    // No type information is offered, and the other IDispatch methods refuse accordingly; clients
    // have to call IAccessible's methods directly.
    return S_OK;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                                   UINT*)
{
    return E_NOTIMPL;
}

// The answer is cleared before asking, here and in the methods below that give an object or a
// string, so a client finds null rather than a stray pointer where askStandard refuses.
HRESULT STDMETHODCALLTYPE AccessibleObject::get_accParent(IDispatch** parent)
{
    *parent = nullptr;
    return askStandard([&](IAccessible& standard) { return standard.get_accParent(parent); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accChildCount(long* count)
{
    *count = 0;
    return askStandard([&](IAccessible& standard) { return standard.get_accChildCount(count); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accChild(VARIANT child, IDispatch** object)
{
    *object = nullptr;
    return askStandard([&](IAccessible& standard) { return standard.get_accChild(child, object); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accName(VARIANT child, BSTR* name)
{
    // Only the object itself is named by the window's text. A child's name, and the refusal for a
    // window that is gone, come from askStandard.
    if (isSelf(child) && alive())
        return answerText(name, windowText());
    *name = nullptr;
    return askStandard([&](IAccessible& standard) { return standard.get_accName(child, name); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accValue(VARIANT child, BSTR* value)
{
    *value = nullptr;
    return askStandard([&](IAccessible& standard) { return standard.get_accValue(child, value); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accDescription(VARIANT child, BSTR* description)
{
    *description = nullptr;
    return askStandard([&](IAccessible& standard) { return standard.get_accDescription(child, description); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accRole(VARIANT child, VARIANT* role)
{
    role->vt = VT_EMPTY;
    return askStandard([&](IAccessible& standard) { return standard.get_accRole(child, role); });
}

HRESULT AccessibleObject::answerRole(const VARIANT& child, VARIANT* role, long own)
{
    // Names the base class for the same reason as navigateChildren does: an override of
    // get_accRole that calls this helper would otherwise call itself for ever.
    if (!isSelf(child) || !alive())
        return AccessibleObject::get_accRole(child, role);
    setNumber(role, own);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accState(VARIANT child, VARIANT* state)
{
    // VT_EMPTY stands for no answer until the system's object fills one in.
    state->vt = VT_EMPTY;
    return askStandard([&](IAccessible& standard) { return standard.get_accState(child, state); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accHelp(VARIANT child, BSTR* help)
{
    *help = nullptr;
    return askStandard([&](IAccessible& standard) { return standard.get_accHelp(child, help); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    *file = nullptr;
    return askStandard([&](IAccessible& standard) { return standard.get_accHelpTopic(file, child, topic); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    *shortcut = nullptr;
    return askStandard([&](IAccessible& standard) { return standard.get_accKeyboardShortcut(child, shortcut); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accFocus(VARIANT* child)
{
    child->vt = VT_EMPTY;
    return askStandard([&](IAccessible& standard) { return standard.get_accFocus(child); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accSelection(VARIANT* children)
{
    children->vt = VT_EMPTY;
    return askStandard([&](IAccessible& standard) { return standard.get_accSelection(children); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action)
{
    *action = nullptr;
    return askStandard([&](IAccessible& standard) { return standard.get_accDefaultAction(child, action); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::accSelect(long flags, VARIANT child)
{
    return askStandard([&](IAccessible& standard) { return standard.accSelect(flags, child); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::accLocation(long* left, long* top, long* width, long* height,
                                                        VARIANT child)
{
    return askStandard([&](IAccessible& standard) { return standard.accLocation(left, top, width, height, child); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    end->vt = VT_EMPTY;
    return askStandard([&](IAccessible& standard) { return standard.accNavigate(direction, start, end); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::accHitTest(long left, long top, VARIANT* child)
{
    child->vt = VT_EMPTY;
    return askStandard([&](IAccessible& standard) { return standard.accHitTest(left, top, child); });
}

HRESULT STDMETHODCALLTYPE AccessibleObject::accDoDefaultAction(VARIANT child)
{
    return askStandard([&](IAccessible& standard) { return standard.accDoDefaultAction(child); });
}

// Clients cannot change names or values through this object.
HRESULT STDMETHODCALLTYPE AccessibleObject::put_accName(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE AccessibleObject::put_accValue(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

}  // namespace ui
