#include "announcement.h"

#include <climits>
#include <deque>
#include <string>

#include "accessibility_calls.h"
#include "platform.h"
#include "ui/win32/accessible_object.h"
#include "ui/win32/conversions.h"

#include <uiautomationcore.h>

namespace ui {
namespace {

// A screen reader asks for an alert's object after the alert, from its own process; the latest
// pieces stay answerable that long.
constexpr std::size_t newsKept = 32;

struct News {
    HWND window;
    LONG id;  // the object's number, which no part of a window the system knows has
    std::wstring text;
};

std::deque<News>& recentNews()
{
    static std::deque<News> kept;
    return kept;
}

class NewsAccessible final : public AccessibleObject {
public:
    NewsAccessible(HWND window, std::wstring text) : AccessibleObject(window), text_(std::move(text)) {}

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        *count = 0;
        return alive() ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** object) override
    {
        *object = nullptr;
        return refusal();
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        *name = nullptr;
        return known(child, 0) ? answerText(name, text_) : refusal();
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!known(child, 0))
            return refusal();
        setNumber(role, ROLE_SYSTEM_ALERT);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        if (!known(child, 0))
            return refusal();
        setNumber(state, STATE_SYSTEM_READONLY);
        return S_OK;
    }

private:
    std::wstring text_;
};

// The numbers of UI Automation's notification kinds and processing, as the system defines them.
constexpr int notificationKindOther = 4;
constexpr int notificationProcessingAll = 2;

using RaiseNotification = HRESULT WINAPI(IRawElementProviderSimple*, int, int, BSTR, BSTR);
using HostProviderFromHwnd = HRESULT WINAPI(HWND, IRawElementProviderSimple**);
using ClientsAreListening = BOOL WINAPI();

// Only once a client has asked for an object is anyone there to hear it; systems before Windows
// 10 1709 (and Wine 8) have no notifications, and there nothing is raised.
void raiseAutomationNotification(HWND window, const std::wstring& text)
{
    if (!accessibilityLoaded())
        return;
    constexpr const wchar_t* automation = L"uiautomationcore.dll";
    static auto* const raise = libraryCall<RaiseNotification>(automation, "UiaRaiseNotificationEvent");
    static auto* const hostProvider = libraryCall<HostProviderFromHwnd>(automation, "UiaHostProviderFromHwnd");
    static auto* const listening = libraryCall<ClientsAreListening>(automation, "UiaClientsAreListening");
    if (raise == nullptr || hostProvider == nullptr || listening == nullptr || !listening())
        return;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(hostProvider(window, &provider)) || provider == nullptr)
        return;
    const BSTR shown = systemString(text);
    const BSTR activity = systemString(L"moveform.news");
    raise(provider, notificationKindOther, notificationProcessingAll, shown, activity);
    freeSystemString(shown);
    freeSystemString(activity);
    provider->Release();
}

}  // namespace

void announce(winapi::HWND about, const std::string& news)
{
    const auto window = reinterpret_cast<HWND>(about);
    if (!IsWindow(window))
        return;
    static LONG lastId = 0;
    lastId = lastId == LONG_MAX ? 1 : lastId + 1;
    const std::wstring text = wideText(news);
    std::deque<News>& kept = recentNews();
    kept.push_back({window, lastId, text});
    if (kept.size() > newsKept)
        kept.pop_front();
    NotifyWinEvent(EVENT_SYSTEM_ALERT, window, lastId, CHILDID_SELF);
    raiseAutomationNotification(window, text);
}

LRESULT answerNewsObject(HWND window, WPARAM wParam, LPARAM lParam)
{
    const auto id = static_cast<LONG>(lParam);
    for (const News& news : recentNews()) {
        if (news.window == window && news.id == id)
            return (new NewsAccessible(window, news.text))->handOver(wParam);
    }
    return 0;
}

}  // namespace ui
