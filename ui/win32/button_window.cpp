#include "platform.h"
#include "ui/win32/conversions.h"
#include "ui/win32/native_window.h"

namespace ui {
namespace {

class ButtonWindow final : public Win32Window<ControlWindow> {
public:
    ButtonWindow(TControl& button, const ControlWindow* likelyParent)
        : Win32Window(makeChildWindow(L"BUTTON", BS_PUSHBUTTON, 0, likelyParent), &button)
    {
    }

    void setCaption(const std::string& caption) override { setWindowText(hwnd(), caption); }
    // A button's face belongs to the theme; around it, its parent shows.
    void setBackground(TColor) override {}

protected:
    bool showsParentBackground() const override { return true; }
};

}  // namespace

std::unique_ptr<ControlWindow> makeButtonWindow(TControl& button, ControlWindow* likelyParent)
{
    return std::make_unique<ButtonWindow>(button, likelyParent);
}

}  // namespace ui
