/*
 * Answers WM_GETOBJECT for windows that hold others, through an accessible object that changes
 * just the role its base class reports and inherits the rest.
 */
#include "pane_accessible.h"

#include "ui/win32/accessible_object.h"

namespace ui {
namespace {

class PaneAccessible final : public AccessibleObject {
public:
    explicit PaneAccessible(HWND window) : AccessibleObject(window) {}

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return answerRole(child, role, ROLE_SYSTEM_PANE);
    }
};

}  // namespace

LRESULT answerPaneObject(HWND window, WPARAM wParam, LPARAM lParam)
{
    return answerClientObject<PaneAccessible>(window, wParam, lParam);
}

}  // namespace ui
