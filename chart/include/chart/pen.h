#pragma once

#include "chart/chart_types.h"
#include "ui/object.h"
#include "ui/property.h"

namespace chart {

// How one kind of line of a chart is drawn: grid lines, tick marks, arrows.
class TChartPen : public ui::TPersistent {
public:
    TChartPen(ChangeNotice changed, ui::TColor color);
    static const ui::ClassInfo& classInfo();

    bool GetVisible() const { return visible_; }
    void SetVisible(bool value);
    ui::TColor GetColor() const { return color_; }
    void SetColor(ui::TColor value);

    ui::Property<TChartPen, bool, &TChartPen::GetVisible, &TChartPen::SetVisible> Visible{this};
    ui::Property<TChartPen, ui::TColor, &TChartPen::GetColor, &TChartPen::SetColor> Color{this};

private:
    ChangeNotice changed_;
    ui::TColor color_;
    bool visible_ = true;
};

}  // namespace chart
