/*
 * Answers Windows accessibility queries about a chart: the chart is the object itself, its points
 * are numbered children from 1. Queries first check with known, or chart, that the chart is still
 * there and the child exists; then names and values come from the chart's readings, and places
 * from the layout its window shows. Nothing of the chart is stored, so the answers follow its
 * present state.
 */
#include "chart_accessible.h"

#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart_reading.h"
#include "ui/win32/accessible_object.h"
#include "ui/win32/conversions.h"
#include "ui/win32/native_window.h"
#include "value_text.h"

namespace chart {
namespace {

class ChartAccessible final : public ui::AccessibleObject {
public:
    explicit ChartAccessible(HWND window) : AccessibleObject(window) {}

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        *count = 0;
        // The count is already 0 here, so a caller that ignores the failure still reads a defined
        // number.
        if (chart() == nullptr)
            return E_FAIL;
        *count = pointCount();
        return S_OK;
    }
    // Points are simple elements, answered for by their chart.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        *object = nullptr;
        // S_FALSE with a null object tells the client to ask this object about the point, by its
        // number. The chart is not its own child, so asking for it is refused.
        return known(child) && !isSelf(child) ? S_FALSE : refusal();
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        *name = nullptr;
        if (!known(child))
            return refusal();
        return answerText(name, ui::wideText(isSelf(child) ? chart()->AccessibleName() : pointName(point(child))));
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        *value = nullptr;
        if (!known(child))
            return refusal();
        // Only points have a value, and only the chart has a description; the other case is
        // answered as a property not supported.
        if (isSelf(child))
            return DISP_E_MEMBERNOTFOUND;
        return answerText(value, ui::wideText(valueText(point(child).value)));
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        *description = nullptr;
        if (!known(child))
            return refusal();
        if (!isSelf(child))
            return DISP_E_MEMBERNOTFOUND;
        return answerText(description, ui::wideText(dataReading(pointReadings(*chart()))));
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!known(child))
            return refusal();
        setNumber(role, isSelf(child) ? ROLE_SYSTEM_CHART : ROLE_SYSTEM_STATICTEXT);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        if (!known(child))
            return refusal();
        if (isSelf(child))
            return AccessibleObject::get_accState(child, state);
        // A point counts as invisible when there is no layout or no bar for it. One of value 0
        // still has its full column and stays visible.
        setNumber(state, STATE_SYSTEM_READONLY | (column(child.lVal).isEmpty() ? STATE_SYSTEM_INVISIBLE : 0));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        if (!known(child))
            return refusal();
        if (isSelf(child))
            return AccessibleObject::accLocation(left, top, width, height, child);
        const RECT area = onScreen(column(child.lVal));
        *left = area.left;
        *top = area.top;
        *width = area.right - area.left;
        *height = area.bottom - area.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        // Set before the check, so that a refused call also leaves a valid, empty result.
        end->vt = VT_EMPTY;
        return known(start) ? navigateChildren(direction, start, end, pointCount(), NAVDIR_RIGHT) : refusal();
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        child->vt = VT_EMPTY;
        if (chart() == nullptr)
            return E_FAIL;
        const POINT at{left, top};
        // The first column that holds the position wins. A point without one gives an empty
        // rectangle, which PtInRect never hits.
        for (long number = 1; number <= pointCount(); ++number) {
            const RECT area = onScreen(column(number));
            if (PtInRect(&area, at)) {
                setNumber(child, number);
                return S_OK;
            }
        }
        return AccessibleObject::accHitTest(left, top, child);
    }

private:
    ChartSight* sight() const
    {
        // Looked up anew each time, because a client may keep this object longer than the window
        // or the chart lives. The cast gives null for a window that shows no chart.
        return alive() ? dynamic_cast<ChartSight*>(ui::NativeWindow::of(window())) : nullptr;
    }
    const TChart* chart() const
    {
        ChartSight* shown = sight();
        return shown != nullptr ? shown->shownChart() : nullptr;
    }
    // Needs a chart: callers check chart() or known() first, and known() itself tests chart()
    // before it counts.
    long pointCount() const { return static_cast<long>(pointReadings(*chart()).size()); }
    // The chart itself or one of its points.
    bool known(const VARIANT& child) const { return chart() != nullptr && AccessibleObject::known(child, pointCount()); }
    // A chart no longer shown in its window is as gone as the window.
    HRESULT refusal() const { return chart() != nullptr ? E_INVALIDARG : E_FAIL; }
    PointReading point(const VARIANT& child) const
    {
        // Child 1 is the point at index 0. Call this only after known() has accepted a child other
        // than the chart; at() throws for a number out of range.
        return pointReadings(*chart()).at(static_cast<std::size_t>(child.lVal - 1));
    }
    Rect column(long number) const
    {
        ChartSight* shown = sight();
        const ChartLayout* layout = shown != nullptr ? shown->shownLayout() : nullptr;
        return layout != nullptr ? pointColumn(*layout, static_cast<std::size_t>(number - 1)) : Rect{};
    }
    RECT onScreen(const Rect& units) const
    {
        const ui::NativeWindow* shown = ui::NativeWindow::of(window());
        if (shown == nullptr || units.isEmpty())
            return {};
        // Edges are converted rather than widths, so columns that share an edge still share it
        // after scaling.
        RECT area{shown->toDevice(units.left), shown->toDevice(units.top), shown->toDevice(units.left + units.width),
                  shown->toDevice(units.top + units.height)};
        // The rectangle is passed as its two corner points; with a count of 2, Windows keeps left
        // and right in order for mirrored windows too.
        MapWindowPoints(window(), HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
        return area;
    }
};

}  // namespace

LRESULT answerChartObject(HWND window, WPARAM wParam, LPARAM lParam)
{
    return ui::answerClientObject<ChartAccessible>(window, wParam, lParam);
}

}  // namespace chart
