/*
 * Converts between pixels and 96-dot units when windows are placed, sized or measured, and
 * rescales a child window when its screen's density changes. Each conversion asks for the window's
 * density at that moment; only follow compares it with a remembered one.
 */
#include "ui/win32/window_density.h"

namespace ui {
namespace {

RECT rectInParent(HWND child)
{
    RECT rect;
    GetWindowRect(child, &rect);
    // Maps the rectangle's two corners together, from screen to parent client coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

UINT WindowDensity::densityOf(HWND window)
{
    return window != nullptr ? GetDpiForWindow(window) : USER_DEFAULT_SCREEN_DPI;
}

WindowBounds WindowDensity::unitsOf(const RECT& pixels, UINT dpi)
{
    // Width and height are converted from the pixel difference, not from rounded edges: at 144
    // dots, edges 2 and 4 give a width of 1, though they would round to 1 and 3.
    return {toUnits(pixels.left, dpi), toUnits(pixels.top, dpi), toUnits(pixels.right - pixels.left, dpi),
            toUnits(pixels.bottom - pixels.top, dpi)};
}

bool WindowDensity::follow(HWND window)
{
    const UINT now = densityOf(window);
    if (now == placedAt_)
        return false;
    // A top-level window is not resized here; only its new density is recorded.
    if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) {
        const RECT rect = rectInParent(window);
        // Scales the present pixels straight from the old density to the new: 100 pixels at 96
        // become 150 at 144. placedAt_ must therefore keep the old value until the window is
        // placed.
        const auto scaled = [&](LONG pixels) { return MulDiv(pixels, static_cast<int>(now), static_cast<int>(placedAt_)); };
        SetWindowPos(window, nullptr, scaled(rect.left), scaled(rect.top), scaled(rect.right - rect.left),
                     scaled(rect.bottom - rect.top), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    placedAt_ = now;
    return true;
}

WindowBounds childBounds(HWND child)
{
    if (child == nullptr)
        return {};
    return WindowDensity::unitsOf(rectInParent(child), WindowDensity::densityOf(child));
}

void moveWindow(HWND window, int left, int top)
{
    if (window == nullptr)
        return;
    const UINT dpi = WindowDensity::densityOf(window);
    SetWindowPos(window, nullptr, WindowDensity::toDevice(left, dpi), WindowDensity::toDevice(top, dpi), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void resizeWindow(HWND window, int width, int height)
{
    if (window == nullptr)
        return;
    const UINT dpi = WindowDensity::densityOf(window);
    SetWindowPos(window, nullptr, 0, 0, WindowDensity::toDevice(width, dpi), WindowDensity::toDevice(height, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui
