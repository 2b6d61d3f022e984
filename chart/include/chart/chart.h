#pragma once

#include <vector>

#include "chart/axis.h"
#include "chart/bar_series.h"
#include "chart/legend.h"
#include "chart/title.h"
#include "chart/wall.h"
#include "ui/control.h"

namespace chart {

// A chart control: a title above a plot of bar series on a left and a bottom axis, drawn flat.
// The right, top and depth axes only hold their settings, as no series is drawn on them.
// Presses on it reach its OnMouseDown like any control's.
class TChart : public ui::TWinControl {
public:
    explicit TChart(ui::TComponent* AOwner);
    ~TChart() override;
    static const ui::ClassInfo& classInfo();

    // The chart is always drawn flat; the setting is kept as the description gives it.
    bool GetView3D() const { return view3D_; }
    void SetView3D(bool value) { view3D_ = value; }
    // The palette series take their colours from when none is set; throws for an unknown number.
    int GetColorPaletteIndex() const { return colorPaletteIndex_; }
    void SetColorPaletteIndex(int value);

    ui::Property<TChart, bool, &TChart::GetView3D, &TChart::SetView3D> View3D{this};
    ui::Property<TChart, int, &TChart::GetColorPaletteIndex, &TChart::SetColorPaletteIndex> ColorPaletteIndex{this};

    TChartTitle* const Title{&title_};
    TChartLegend* const Legend{&legend_};
    TChartWall* const BackWall{&backWall_};
    TChartAxis* const LeftAxis{&leftAxis_};
    TChartAxis* const BottomAxis{&bottomAxis_};
    TChartAxis* const RightAxis{&rightAxis_};
    TChartAxis* const TopAxis{&topAxis_};
    TChartAxis* const DepthAxis{&depthAxis_};

    int SeriesCount() const { return static_cast<int>(series_.size()); }
    TBarSeries* Series(int index) const { return series_.at(static_cast<std::size_t>(index)); }
    int SeriesIndex(const TBarSeries& series) const;

    // Repaints the chart soon.
    void Invalidate();

    // A series described inside the chart's description is shown by the chart.
    bool AdoptChild(ui::TComponent& child) override;
    // A chart is called by its title, its lines joined by spaces; an untitled one by its name.
    std::string AccessibleName() const override;

protected:
    void ShowColor(ui::TColor color) override;

private:
    friend class TBarSeries;
    // What a part of the chart runs when one of its settings changes: the chart is invalidated.
    ChangeNotice changeNotice();
    void titleChanged();
    void addSeries(TBarSeries& series);
    void removeSeries(TBarSeries& series);

    TChartTitle title_;
    TChartLegend legend_;
    TChartWall backWall_;
    TChartAxis leftAxis_;
    TChartAxis bottomAxis_;
    TChartAxis rightAxis_;
    TChartAxis topAxis_;
    TChartAxis depthAxis_;
    std::vector<TBarSeries*> series_;
    int colorPaletteIndex_ = 0;
    bool view3D_ = true;
};

}  // namespace chart
