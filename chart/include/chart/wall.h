#pragma once

#include "chart/brush.h"

namespace chart {

// The area behind the plot.
class TChartWall : public ui::TPersistent {
public:
    explicit TChartWall(ChangeNotice changed);
    static const ui::ClassInfo& classInfo();

    TChartBrush* const Brush{&brush_};

private:
    TChartBrush brush_;
};

}  // namespace chart
