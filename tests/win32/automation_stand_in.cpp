// A stand-in for the system's UI Automation library with the calls the program looks up: it
// keeps each notification for the test to read, since Wine's library has none to raise, and
// says a client listens.
#include "automation_stand_in.h"

#include <cwchar>
#include <iterator>

#include <uiautomationcore.h>

namespace {

constexpr int capacity = 32;
// Filled from the front and never cleared, so entries build up for as long as the library stays
// loaded.
StandInNotification raised[capacity];
int raisedCount = 0;

// A provider for a window, which only knows its window.
class WindowProvider final : public IRawElementProviderSimple {
public:
    explicit WindowProvider(HWND window) : window_(window) {}
    HWND window() const { return window_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (id != __uuidof(IUnknown) && id != __uuidof(IRawElementProviderSimple)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        // The caller receives a reference of its own and must release it.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the object, with its member, may be gone by the
        // time it is returned.
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override
    {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** provider) override
    {
        *provider = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override
    {
        // VT_EMPTY tells the caller that the provider has no value of its own for the property.
        value->vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** provider) override
    {
        *provider = nullptr;
        return S_OK;
    }

private:
    HWND window_;
    // Starts at one for whoever creates the object; UiaHostProviderFromHwnd passes that reference
    // on, so one Release by its caller deletes the provider.
    ULONG references_ = 1;
};

// Copies at most room - 1 characters and treats null as empty text. wcsncpy writes no terminator
// when the source fills the space, so the last place is set by hand: with room 64, up to 63
// characters are kept and to[63] is zero.
void copy(wchar_t* to, std::size_t room, const wchar_t* from)
{
    std::wcsncpy(to, from != nullptr ? from : L"", room - 1);
    to[room - 1] = L'\0';
}

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** provider)
{
    *provider = new WindowProvider(window);
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* provider, int kind,
                                                               int processing, BSTR text, BSTR activity)
{
    // Once 32 notifications are held, further ones are refused and the earlier ones stay as they
    // are.
    if (provider == nullptr || raisedCount == capacity)
        return E_INVALIDARG;
    StandInNotification& notification = raised[raisedCount++];
    // The cast is unchecked, so the provider must be one that UiaHostProviderFromHwnd above has
    // made.
    notification.window = static_cast<WindowProvider*>(provider)->window();
    notification.kind = kind;
    notification.processing = processing;
    // The text is copied because the string belongs to the caller, who may free it after the call.
    copy(notification.text, std::size(notification.text), text);
    copy(notification.activity, std::size(notification.activity), activity);
    return S_OK;
}

// Found by its plain name through GetProcAddress, which is why it needs C linkage. The pointer
// leads to the live array, while the count is the number at the time of the call.
__declspec(dllexport) const StandInNotification* standInNotifications(int* count)
{
    *count = raisedCount;
    return raised;
}

}  // extern "C"
