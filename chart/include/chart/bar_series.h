#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/marks.h"
#include "chart/value_list.h"
#include "ui/component.h"

namespace chart {

class TChart;

// A series of vertical bars: one bar for each point, at its X value, as high as its Y value.
// Owned like any component; shown by the chart it is placed in.
class TBarSeries : public ui::TComponent {
public:
    explicit TBarSeries(ui::TComponent* AOwner);
    ~TBarSeries() override;
    static const ui::ClassInfo& classInfo();

    TChart* GetParentChart() const { return chart_; }
    void SetParentChart(TChart* chart);
    // The colour set for the series, or else the chart palette's colour for its place.
    ui::TColor GetSeriesColor() const;
    void SetSeriesColor(ui::TColor value);

    ui::Property<TBarSeries, TChart*, &TBarSeries::GetParentChart, &TBarSeries::SetParentChart> ParentChart{this};
    ui::Property<TBarSeries, ui::TColor, &TBarSeries::GetSeriesColor, &TBarSeries::SetSeriesColor> SeriesColor{this};

    void Clear();
    // Adds a point at X = the number of points already there; returns its index.
    int Add(double value, const std::string& label = "", ui::TColor color = clUseSeriesColor);
    int AddXY(double x, double y, const std::string& label = "", ui::TColor color = clUseSeriesColor);

    int Count() const { return static_cast<int>(points_.size()); }
    const std::vector<ChartPoint>& Points() const { return points_; }
    // The colour point index is drawn in: its own, or the series colour.
    ui::TColor ValueColor(int index) const;

    TSeriesMarks* const Marks{&marks_};
    // The order of the X values is the order of the points; the Y values' order is only kept.
    TChartValueList* const XValues{&xValues_};
    TChartValueList* const YValues{&yValues_};

private:
    friend class TChart;  // forgets itself in its series when it goes first
    void changed() const;
    void sortPoints();

    std::vector<ChartPoint> points_;
    TSeriesMarks marks_;
    TChartValueList xValues_;
    TChartValueList yValues_;
    std::optional<ui::TColor> seriesColor_;
    TChart* chart_ = nullptr;
};

}  // namespace chart
