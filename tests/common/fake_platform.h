#pragma once
// A platform part of the test's own: windows that only remember what they were told, so that
// the common code can be tested without a toolkit.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/control.h"
#include "ui/control_window.h"
#include "winapi/types.h"

struct FakeScreen {
    ui::WindowBounds screen{0, 0, 1000, 800};
    ui::WindowBounds available{0, 30, 1000, 770};
    ui::FrameMargins frame;
};

// What a fake window was last told.
struct FakeWindow {
    FakeWindow();
    ~FakeWindow();
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    FakeWindow* parent = nullptr;
    FakeWindow* previousInTabOrder = nullptr;
    bool shown = false;
    ui::WindowBounds place;
    ui::TCursor cursor = ui::crDefault;
    bool tabStop = false;
    ui::TColor color = ui::clNone;
    bool ownFont = false;
    int fontHeight = 0;  // of the own font
    ui::TColor textColor = ui::clNone;
    std::string caption;
    std::string accessibleName;
    std::vector<std::string> items;
    std::vector<bool> checked;  // an item's shown check
    // What a user's check of an item tells the list's control.
    std::function<void(int, bool)> userChecks;
    std::function<void(winapi::HWND focused)> menuKey;  // a form window's
};

// What the last popup menu showed, and how its user answers the next one.
struct FakeMenu {
    std::vector<std::string> entries;
    std::size_t active = 0;
    int left = 0;
    int top = 0;
    std::optional<std::size_t> choice;
};
FakeMenu& fakeMenu();

// The system commands the default window procedure was sent, with their windows, in order.
std::vector<std::pair<winapi::HWND, winapi::WPARAM>>& fakeSystemCommands();

// The window of a control made on the fake platform.
FakeWindow& fakeWindowOf(const ui::TControl& control);
// How many windows live.
int liveFakeWindows();
// The plain colour each system colour resolves to, as a style would give them; one missing here
// resolves to itself.
std::map<ui::TColor, ui::TColor>& fakeSystemColors();
// What every form window reports of its screen and frame from now on.
FakeScreen& fakeScreen();

// What assistive technology was told, in order: the window told of, and the news.
struct FakeNews {
    const FakeWindow* window;
    std::string news;

    friend bool operator==(const FakeNews&, const FakeNews&) = default;
};
std::vector<FakeNews>& fakeNews();
// What the window system's move loop does when a window is sent WM_SYSCOMMAND with SC_MOVE;
// nothing unless a test says otherwise.
std::function<void()>& fakeMoveLoop();
// Passes msg through the thread's message hooks, as taken off the queue.
void fakeTakeMessage(winapi::MSG msg);
