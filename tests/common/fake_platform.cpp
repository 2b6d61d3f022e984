#include "fake_platform.h"

#include <map>

#include "chart_window.h"
#include "platform.h"
#include "ui/font.h"
#include "ui/plain_color.h"
#include "hook_chain.h"
#include "winapi/hooks.h"
#include "winapi/thread.h"

namespace {

std::vector<FakeWindow*>& windows()
{
    static std::vector<FakeWindow*> live;
    return live;
}

FakeWindow* fakeOf(const ui::ControlWindow* window)
{
    return window != nullptr ? reinterpret_cast<FakeWindow*>(window->handle()) : nullptr;
}

// A window of the kind Interface that remembers what it is told.
template <class Interface>
class Fake : public Interface, public FakeWindow {
public:
    winapi::HWND handle() const override
    {
        return reinterpret_cast<winapi::HWND>(const_cast<FakeWindow*>(static_cast<const FakeWindow*>(this)));
    }
    void setParent(ui::ControlWindow* window) override { parent = fakeOf(window); }
    void show() override { shown = true; }
    ui::WindowBounds bounds() const override { return place; }
    void moveTo(int left, int top) override
    {
        place.left = left;
        place.top = top;
    }
    void resizeTo(int width, int height) override
    {
        place.width = width;
        place.height = height;
    }
    void setCursor(ui::TCursor value) override { cursor = value; }
    void setTabStop(bool stop) override { tabStop = stop; }
    void followInTabOrder(ui::ControlWindow& previous) override { previousInTabOrder = fakeOf(&previous); }
    void setBackground(ui::TColor value) override { color = value; }
    void setFont(const ui::TFont* own, ui::TColor text) override
    {
        ownFont = own != nullptr;
        fontHeight = own != nullptr ? own->GetHeight() : 0;
        textColor = text;
    }
    void setCaption(const std::string& value) override { caption = value; }
    void setAccessibleName(const std::string& name) override { accessibleName = name; }
};

class FakePanelWindow final : public Fake<ui::PanelWindow> {
public:
    void setParentBackground(bool) override {}
};

class FakeCheckListWindow final : public Fake<ui::CheckListWindow> {
public:
    void setItems(const std::vector<std::string>& shownItems, const std::vector<bool>& shownChecks, int) override
    {
        items = shownItems;
        checked = shownChecks;
    }
    void setChecked(int item, bool check) override { checked.at(static_cast<std::size_t>(item)) = check; }
    void onChecked(std::function<void(int, bool)> handler) override { userChecks = std::move(handler); }
};

class FakeFormWindow final : public Fake<ui::FormWindow> {
public:
    void setBorderIcons(ui::TBorderIcons) override {}
    void close() override
    {
        if (closed)
            closed();
    }
    std::optional<ui::ScreenAreas> screenAreas() const override
    {
        return ui::ScreenAreas{fakeScreen().screen, fakeScreen().available};
    }
    ui::WindowBounds frameBounds() const override
    {
        // The fake's frames are whole pixels.
        const ui::FrameMargins& frame = fakeScreen().frame;
        const auto whole = [](double pixels) { return static_cast<int>(pixels); };
        return {place.left - whole(frame.left), place.top - whole(frame.top),
                place.width + whole(frame.left + frame.right), place.height + whole(frame.top + frame.bottom)};
    }
    ui::FrameMargins expectedFrame() override { return fakeScreen().frame; }
    void placeClientArea(const ui::WindowBounds& bounds) override { place = bounds; }
    void onClosed(std::function<void()> handler) override { closed = std::move(handler); }
    void onMenuKey(std::function<void(winapi::HWND)> asked) override { menuKey = std::move(asked); }
    void popUpMenu(const std::vector<std::string>& entries, std::size_t active, int left, int top,
                   const std::function<void(std::size_t)>& chosen) override
    {
        FakeMenu& menu = fakeMenu();
        menu.entries = entries;
        menu.active = active;
        menu.left = left;
        menu.top = top;
        if (menu.choice)
            chosen(*menu.choice);
    }

private:
    std::function<void()> closed;
};

class FakeChartWindow final : public Fake<chart::ChartWindow> {
public:
    void chartChanged() override {}
    void chartGone() override {}
};

class FakeApplication final : public ui::ApplicationPlatform {
public:
    void run() override {}
    void quit() override {}
    void showError(const std::string&) override {}
};

}  // namespace

std::map<ui::TColor, ui::TColor>& fakeSystemColors()
{
    static std::map<ui::TColor, ui::TColor> colors;
    return colors;
}

FakeWindow::FakeWindow()
{
    windows().push_back(this);
}

FakeWindow::~FakeWindow()
{
    std::erase(windows(), this);
    for (FakeWindow* other : windows()) {
        if (other->parent == this)
            other->parent = nullptr;
        if (other->previousInTabOrder == this)
            other->previousInTabOrder = nullptr;
    }
}

FakeWindow& fakeWindowOf(const ui::TControl& control)
{
    return *reinterpret_cast<FakeWindow*>(control.Handle());
}

int liveFakeWindows()
{
    return static_cast<int>(windows().size());
}

FakeMenu& fakeMenu()
{
    static FakeMenu menu;
    return menu;
}

std::vector<std::pair<winapi::HWND, winapi::WPARAM>>& fakeSystemCommands()
{
    static std::vector<std::pair<winapi::HWND, winapi::WPARAM>> commands;
    return commands;
}

FakeScreen& fakeScreen()
{
    static FakeScreen screen;
    return screen;
}

std::vector<FakeNews>& fakeNews()
{
    static std::vector<FakeNews> told;
    return told;
}

std::function<void()>& fakeMoveLoop()
{
    static std::function<void()> loop;
    return loop;
}

void fakeTakeMessage(winapi::MSG msg)
{
    winapi::passGetMessageHooks(msg, winapi::PM_REMOVE);
}

namespace ui {

std::unique_ptr<ControlWindow> makeButtonWindow(TControl&, ControlWindow*)
{
    return std::make_unique<Fake<ControlWindow>>();
}

std::unique_ptr<ControlWindow> makeScrollBoxWindow(TControl&, ControlWindow*)
{
    return std::make_unique<Fake<ControlWindow>>();
}

std::unique_ptr<PanelWindow> makePanelWindow(TControl&, ControlWindow*)
{
    return std::make_unique<FakePanelWindow>();
}

std::unique_ptr<CheckListWindow> makeCheckListWindow(TControl&, ControlWindow*)
{
    return std::make_unique<FakeCheckListWindow>();
}

std::unique_ptr<FormWindow> makeFormWindow()
{
    return std::make_unique<FakeFormWindow>();
}

void announce(winapi::HWND window, const std::string& news)
{
    fakeNews().push_back({reinterpret_cast<const FakeWindow*>(window), news});
}

std::unique_ptr<ApplicationPlatform> startApplicationPlatform()
{
    return std::make_unique<FakeApplication>();
}

// The system's palette as a light desktop has it, unless a test gives it otherwise.
TColor plainColor(TColor color)
{
    if (const auto given = fakeSystemColors().find(color); given != fakeSystemColors().end())
        return given->second;
    switch (color) {
    case clBtnFace: return 0xF0F0F0;
    case clWindow: return clWhite;
    case clWindowText:
    case clBtnText: return clBlack;
    default: return color;
    }
}

// Smaller than any toolkit's, so that a test that passes shows the bound is the platform's.
int windowExtentLimit()
{
    return 100000;
}

}  // namespace ui

namespace chart {

std::unique_ptr<ChartWindow> makeChartWindow(TChart&, ui::ControlWindow*)
{
    return std::make_unique<FakeChartWindow>();
}

}  // namespace chart

namespace winapi {

// No window system: a move is only noted, and runs the loop a test gives.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_SYSCOMMAND)
        fakeSystemCommands().emplace_back(window, wParam);
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MOVE && fakeMoveLoop())
        fakeMoveLoop()();
    return 0;
}

DWORD GetCurrentThreadId()
{
    return 1;
}

}  // namespace winapi
