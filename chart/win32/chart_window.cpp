/*
 * Shows a chart in a child window and answers for it to screen readers. Painting and accessibility
 * both go through shown_, with the client area turned into layout units, so both work from the
 * same places. A change reaches shown_ first, then the screen, then the listening clients. Once
 * the chart has gone, the window paints plain background and has no chart or layout to give.
 */
#include "chart_window.h"

#include "chart/chart.h"
#include "chart_accessible.h"
#include "chart_told.h"
#include "gdi_canvas.h"
#include "gdi_text_measure.h"
#include "shown_chart.h"
#include "ui/win32/native_window.h"

namespace chart {
namespace {

// Controls are dragged over the chart: each frame is drawn off screen and shown in one copy.
class Win32ChartWindow final : public ui::Win32Window<ChartWindow>, public ChartSight {
public:
    Win32ChartWindow(TChart& chart, const ui::ControlWindow* likelyParent)
        : Win32Window(ui::makeChildWindow(ui::ownWindowClass(L"MoveformChart"), 0, 0, likelyParent), &chart),
          shown_(chart)
    {
    }

    void chartChanged() override
    {
        shown_.chartChanged();
        // shown_ hears of the change even without a window, but there is then nothing to repaint
        // and no window to raise events for. told_ keeps its old state, so the next update is
        // compared with that.
        if (hwnd() == nullptr || shown_.isGone())
            return;
        repaint(nullptr, false);
        told_.update(hwnd(), *shown_.chart());
    }

    void chartGone() override { shown_.chartGone(); }

    const TChart* shownChart() const override { return shown_.chart(); }

    // Laid out as it is painted, also before the first paint.
    const ChartLayout* shownLayout() override
    {
        if (shown_.isGone() || hwnd() == nullptr)
            return nullptr;
        RECT area;
        GetClientRect(hwnd(), &area);
        const HDC dc = GetDC(hwnd());
        // Text is measured on dc, so it is released only after this. The layout has to outlive the
        // call, as its address is returned.
        const ChartLayout& laidOut = shown_.layout({toUnits(area.right), toUnits(area.bottom)}, GdiTextMeasure(dc));
        ReleaseDC(hwnd(), dc);
        return &laidOut;
    }

protected:
    bool paintsItself() const override { return true; }

    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETOBJECT) {
            if (const LRESULT accessible = answerChartObject(hwnd(), wParam, lParam))
                return accessible;
        }
        return std::nullopt;
    }

    // The layout is in units of 96 dots an inch, drawn in the screen's pixels.
    void paint(HDC dc, const RECT& area) override
    {
        const HDC buffer = CreateCompatibleDC(dc);
        // Made for dc, not for buffer: a new memory context holds a monochrome bitmap, and a
        // bitmap compatible with it would have no colors.
        const HBITMAP pixels = CreateCompatibleBitmap(dc, area.right, area.bottom);
        const HGDIOBJ previous = SelectObject(buffer, pixels);
        if (shown_.isGone()) {
            FillRect(buffer, &area, backgroundBrush());
        } else {
            GdiCanvas canvas(buffer, dpi());
            shown_.draw(canvas, {toUnits(area.right), toUnits(area.bottom)}, GdiTextMeasure(buffer));
        }
        BitBlt(dc, 0, 0, area.right, area.bottom, buffer, 0, 0, SRCCOPY);
        // GDI does not delete a bitmap still selected into a context, so the earlier one goes back
        // first.
        SelectObject(buffer, previous);
        DeleteObject(pixels);
        DeleteDC(buffer);
    }

private:
    ShownChart shown_;
    ChartTold told_;
};

}  // namespace

std::unique_ptr<ChartWindow> makeChartWindow(TChart& chart, ui::ControlWindow* likelyParent)
{
    return std::make_unique<Win32ChartWindow>(chart, likelyParent);
}

}  // namespace chart
