/*
 * Implements a window class that paints a bar chart with plain GDI. WM_CREATE picks the values and
 * creates the font, WM_PAINT draws everything into a memory bitmap and copies it over in one go,
 * and WM_DESTROY frees the font. The values and font sit in a single shared Chart, so the class
 * serves one window at a time. Button presses are taken out before the other messages and start a
 * move of the window.
 */
#include "bar_chart.h"

#include "control_move.h"

#include <array>
#include <cstdlib>

namespace {

constexpr int axisMaximum = 50;
constexpr int axisStep = 10;
constexpr COLORREF barColour = RGB(102, 164, 91);
constexpr const wchar_t* labels[] = {L"A", L"B", L"C", L"D"};

struct Chart {
    std::array<int, 4> values{};
    // Owned from WM_CREATE to WM_DESTROY; paint only borrows it.
    HFONT font = nullptr;
};

Chart theChart;  // the form has one

// Draws the complete client area, background included, and leaves the DC with the pen and font it
// came with.
void paint(const Chart& chart, HDC dc, const RECT& client)
{
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ previousFont = SelectObject(dc, chart.font);
    SetBkMode(dc, TRANSPARENT);
    RECT title{0, 4, client.right, 18};
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextW(dc, L"棒グラフの例", -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    const RECT plot{28, 24, client.right - 12, client.bottom - 20};
    const int height = plot.bottom - plot.top;
    const HPEN grid = CreatePen(PS_DOT, 1, RGB(128, 128, 128));
    const HGDIOBJ previousPen = SelectObject(dc, grid);
    for (int value = 0; value <= axisMaximum; value += axisStep) {
        // For a client of 251 by 145 the plot runs from 24 to 125, so value 20 lies at 125 - 20 *
        // 101 / 50 = 85.
        const int y = plot.bottom - value * height / axisMaximum;
        SelectObject(dc, grid);
        MoveToEx(dc, plot.left, y, nullptr);
        LineTo(dc, plot.right, y);
        // The dotted pen is for the grid line alone; ticks are solid. Stock pens need no deletion.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        MoveToEx(dc, plot.left - 4, y, nullptr);
        LineTo(dc, plot.left, y);
        // A minor tick halfway to the next label.
        if (value < axisMaximum) {
            // Numerator and denominator are doubled to express the half step in integers: after
            // value 20 comes 125 - 50 * 101 / 100 = 75.
            const int half = plot.bottom - (value * 2 + axisStep) * height / (2 * axisMaximum);
            MoveToEx(dc, plot.left - 2, half, nullptr);
            LineTo(dc, plot.left, half);
        }
        wchar_t text[8];
        wsprintfW(text, L"%d", value);
        RECT label{0, y - 7, plot.left - 6, y + 7};
        DrawTextW(dc, text, -1, &label, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveToEx(dc, plot.left, plot.top, nullptr);
    LineTo(dc, plot.left, plot.bottom);
    LineTo(dc, plot.right, plot.bottom);

    const int slot = (plot.right - plot.left) / static_cast<int>(chart.values.size());
    const HBRUSH bars = CreateSolidBrush(barColour);
    for (std::size_t index = 0; index < chart.values.size(); ++index) {
        // A seventh of the slot is left free before the bar and five sevenths are filled. With
        // slots of 52, the first bar runs from 28 + 7 = 35 to 35 + 37 = 72.
        const int left = plot.left + static_cast<int>(index) * slot + slot / 7;
        const int top = plot.bottom - chart.values[index] * height / axisMaximum;
        const RECT bar{left, top, left + slot * 5 / 7, plot.bottom};
        FillRect(dc, &bar, bars);
        RECT label{left, plot.bottom + 2, left + slot * 5 / 7, plot.bottom + 16};
        DrawTextW(dc, labels[index], -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // FillRect takes the brush as an argument, so it was never selected and can go at once.
    DeleteObject(bars);
    // The pen has to be out of the DC before it is deleted, hence the order here.
    SelectObject(dc, previousPen);
    DeleteObject(grid);
    SelectObject(dc, previousFont);
}

LRESULT CALLBACK chartProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Presses of this kind never reach DefWindowProcW.
    if (isButtonPress(message)) {
        startMove(window);
        return 0;
    }
    Chart* const chart = &theChart;
    switch (message) {
    case WM_CREATE:
        // The remainder is 0 to 49, so bars stay below the top of the axis.
        for (int& value : chart->values)
            value = std::rand() % axisMaximum;
        // A negative height asks for characters 12 pixels high; a positive one would count the
        // whole cell, leading included.
        chart->font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"ＭＳ Ｐ明朝");
        return 0;
    case WM_DESTROY: DeleteObject(chart->font); return 0;
    // Claiming the erase prevents a flash of background before the finished picture, which fills
    // it anyway.
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint also validates the update region; without it the system would keep sending
        // WM_PAINT.
        const HDC dc = BeginPaint(window, &ps);
        RECT client;
        GetClientRect(window, &client);
        const HDC buffer = CreateCompatibleDC(dc);
        const HBITMAP pixels = CreateCompatibleBitmap(dc, client.right, client.bottom);
        // A new memory DC holds only a one-pixel bitmap, so a real one must be selected before
        // drawing.
        const HGDIOBJ previous = SelectObject(buffer, pixels);
        paint(*chart, buffer, client);
        BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
        // The bitmap can be deleted only once it is no longer selected.
        SelectObject(buffer, previous);
        DeleteObject(pixels);
        DeleteDC(buffer);
        EndPaint(window, &ps);
        return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

void registerBarChartClass(HINSTANCE instance)
{
    // Zeroed members leave the class without a background brush, which fits a window that paints
    // its own background.
    WNDCLASSEXW windowClass{};
    // Registration fails unless the structure states its own size.
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = chartProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = barChartClass;
    RegisterClassExW(&windowClass);
}
