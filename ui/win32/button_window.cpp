#include "platform.h"
#include "ui/win32/accessible_object.h"
#include "ui/win32/conversions.h"
#include "ui/win32/native_window.h"

namespace ui {
namespace {

// A push button's face shows its window text, so the text is the caption alone, and a button
// without a caption is named (by its name) through an object of its own.
class ButtonWindow final : public Win32Window<ControlWindow> {
public:
    ButtonWindow(TControl& button, const ControlWindow* likelyParent)
        : Win32Window(makeChildWindow(L"BUTTON", BS_PUSHBUTTON, 0, likelyParent), &button)
    {
    }

    const std::wstring& accessibleName() const { return name_; }

    void setCaption(const std::string& caption) override { setWindowText(hwnd(), caption); }

    void setAccessibleName(const std::string& name) override
    {
        std::wstring wide = wideText(name);
        if (wide == name_)
            return;
        name_ = std::move(wide);
        // The system tells a new window text, but the name may be the control's name instead.
        if (hwnd() != nullptr && IsWindowVisible(hwnd()) != FALSE)
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd(), OBJID_CLIENT, CHILDID_SELF);
    }

    // A button's face belongs to the theme; around it, its parent shows.
    void setBackground(TColor) override {}

protected:
    bool showsParentBackground() const override { return true; }
    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::wstring name_;
};

// A push button named as the control; the system's object answers the rest (state, place, focus).
class ButtonAccessible final : public AccessibleObject {
public:
    explicit ButtonAccessible(HWND window) : AccessibleObject(window) {}

    // Said here, since not every system's object of a button's window says it (Wine's calls it a client).
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return answerRole(child, role, ROLE_SYSTEM_PUSHBUTTON);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // Only a ButtonWindow hands this object out, for its own window.
        const auto* button = static_cast<const ButtonWindow*>(NativeWindow::of(window()));
        if (!isSelf(child) || button == nullptr)
            return AccessibleObject::get_accName(child, name);
        return answerText(name, button->accessibleName());
    }
};

std::optional<LRESULT> ButtonWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT) {
        if (const LRESULT object = answerClientObject<ButtonAccessible>(hwnd(), wParam, lParam))
            return object;
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<ControlWindow> makeButtonWindow(TControl& button, ControlWindow* likelyParent)
{
    return std::make_unique<ButtonWindow>(button, likelyParent);
}

}  // namespace ui
