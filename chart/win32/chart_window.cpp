#include <optional>

#include "chart/chart.h"
#include "chart/layout.h"
#include "chart_accessible.h"
#include "chart_window.h"
#include "gdi_painter.h"
#include "gdi_text_measure.h"
#include "ui/win32/native_window.h"

namespace chart {
namespace {

// Controls are dragged over the chart: each frame is drawn off screen and shown in one copy.
class Win32ChartWindow final : public ui::Win32Window<ChartWindow>, public ChartSight {
public:
    explicit Win32ChartWindow(TChart& chart)
        : Win32Window(ui::makeChildWindow(ui::ownWindowClass(L"MoveformChart"), 0, 0), &chart), chart_(&chart)
    {
    }

    void chartChanged() override
    {
        layout_.reset();
        if (hwnd() != nullptr)
            InvalidateRect(hwnd(), nullptr, FALSE);
    }

    void chartGone() override
    {
        chart_ = nullptr;
        layout_.reset();
    }

    const TChart* shownChart() const override { return chart_; }

    // Laid out as it is painted, also before the first paint.
    const ChartLayout* shownLayout() override
    {
        if (chart_ == nullptr || hwnd() == nullptr)
            return nullptr;
        RECT area;
        GetClientRect(hwnd(), &area);
        const HDC dc = GetDC(hwnd());
        const ChartLayout& shown = layout(dc, {toUnits(area.right), toUnits(area.bottom)});
        ReleaseDC(hwnd(), dc);
        return &shown;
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
        const HBITMAP pixels = CreateCompatibleBitmap(dc, area.right, area.bottom);
        const HGDIOBJ previous = SelectObject(buffer, pixels);
        const Size size{toUnits(area.right), toUnits(area.bottom)};
        if (chart_ != nullptr)
            paintChart(buffer, dpi(), *chart_, layout(buffer, size));
        else
            FillRect(buffer, &area, backgroundBrush());
        BitBlt(dc, 0, 0, area.right, area.bottom, buffer, 0, 0, SRCCOPY);
        SelectObject(buffer, previous);
        DeleteObject(pixels);
        DeleteDC(buffer);
    }

private:
    const ChartLayout& layout(HDC dc, Size size)
    {
        if (!layout_ || layoutSize_ != size) {
            layout_ = layOutChart(*chart_, size, GdiTextMeasure(dc));
            layoutSize_ = size;
        }
        return *layout_;
    }

    TChart* chart_;
    std::optional<ChartLayout> layout_;
    Size layoutSize_;
};

}  // namespace

std::unique_ptr<ChartWindow> makeChartWindow(TChart& chart)
{
    return std::make_unique<Win32ChartWindow>(chart);
}

}  // namespace chart
