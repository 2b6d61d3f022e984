#pragma once

#include "ui/control.h"

namespace chart {

class ChartView;

// A chart control: a white chart area that presses reach like any other control's.
class TChart : public ui::TWinControl {
public:
    explicit TChart(ui::TComponent* AOwner);
    static const ui::ClassInfo& classInfo();

private:
    ChartView* view_;
};

}  // namespace chart
