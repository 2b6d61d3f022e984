#pragma once

#include "chart/chart_types.h"
#include "ui/font.h"
#include "ui/object.h"
#include "ui/property.h"

namespace chart {

// The box beside the plot that names what each colour stands for.
class TChartLegend : public ui::TPersistent {
public:
    explicit TChartLegend(ChangeNotice changed);
    static const ui::ClassInfo& classInfo();

    bool GetVisible() const { return visible_; }
    void SetVisible(bool value);
    ui::Property<TChartLegend, bool, &TChartLegend::GetVisible, &TChartLegend::SetVisible> Visible{this};

    ui::TFont* const Font{&font_};

private:
    ChangeNotice changed_;
    ui::TFont font_;
    bool visible_ = true;
};

}  // namespace chart
