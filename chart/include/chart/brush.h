/*
 * Pairs a fill colour with a fill style, both reached as properties through their getters and
 * setters, and keeps the notice by which the chart learns of a change.
 */
#pragma once

#include "chart/chart_types.h"
#include "ui/object.h"
#include "ui/property.h"

namespace chart {

// How an area of a chart is filled.
class TChartBrush : public ui::TPersistent {
public:
    // The starting colour is the creator's choice; the style starts as bsSolid.
    TChartBrush(ChangeNotice changed, ui::TColor color);
    static const ui::ClassInfo& classInfo();

    ui::TColor GetColor() const { return color_; }
    void SetColor(ui::TColor value);
    TBrushStyle GetStyle() const { return style_; }
    void SetStyle(TBrushStyle value);

    ui::Property<TChartBrush, ui::TColor, &TChartBrush::GetColor, &TChartBrush::SetColor> Color{this};
    ui::Property<TChartBrush, TBrushStyle, &TChartBrush::GetStyle, &TChartBrush::SetStyle> Style{this};

private:
    ChangeNotice changed_;
    ui::TColor color_;
    TBrushStyle style_ = bsSolid;
};

}  // namespace chart
