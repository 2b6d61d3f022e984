/*
 * Makes the window behind a panel and paints it whole, from background to caption. Messages reach
 * handleMessage first, which answers accessibility queries and leaves the rest to the shared
 * handling; that in turn calls paint for WM_PAINT and skips the separate erase. The caption is
 * kept here as wide text and drawn from there.
 */
#include "pane_accessible.h"
#include "platform.h"
#include "ui/win32/conversions.h"
#include "ui/win32/native_window.h"
#include "ui/win32/selected_object.h"

namespace ui {
namespace {

class Win32PanelWindow final : public Win32Window<PanelWindow> {
public:
    Win32PanelWindow(TControl& panel, const ControlWindow* likelyParent)
        : Win32Window(makeChildWindow(ownWindowClass(L"MoveformPanel"), 0, 0, likelyParent), &panel)
    {
    }

    void setCaption(const std::string& caption) override
    {
        caption_ = wideText(caption);
        repaint();
    }

    void setParentBackground(bool shown) override { parentBackground_ = shown; }

protected:
    bool showsParentBackground() const override { return parentBackground_; }

    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETOBJECT) {
            // A zero answer falls through to the shared handling, which may still answer for
            // another object.
            if (const LRESULT pane = answerPaneObject(hwnd(), wParam, lParam))
                return pane;
        }
        return std::nullopt;
    }

    bool paintsItself() const override { return true; }

    // The background, a raised bevel one pixel wide and the caption in the middle.
    void paint(HDC dc, const RECT& client) override
    {
        // A copy, because DrawEdge shrinks the rectangle it is given.
        RECT area = client;
        const NativeWindow* parent = NativeWindow::of(GetParent(hwnd()));
        // The parent lookup gives null while the panel is parked, since the parking window has a
        // procedure of its own; the panel's own brush then fills it.
        FillRect(dc, &area, parentBackground_ && parent != nullptr ? parent->backgroundBrush() : backgroundBrush());
        // BF_ADJUST leaves the inside of the bevel in area: a client of 100 by 40 becomes 1 to 99
        // by 1 to 39, where the caption is centred.
        DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
        const SelectedObject selectedFont(dc, font());
        SetTextColor(dc, textColor());
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &area,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

private:
    std::wstring caption_;
    bool parentBackground_ = true;
};

}  // namespace

std::unique_ptr<PanelWindow> makePanelWindow(TControl& panel, ControlWindow* likelyParent)
{
    return std::make_unique<Win32PanelWindow>(panel, likelyParent);
}

}  // namespace ui
