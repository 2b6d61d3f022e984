#pragma once

#include "chart/chart_types.h"
#include "ui/font.h"
#include "ui/strings.h"

namespace chart {

// The lines of text above a chart's plot.
class TChartTitle : public ui::TPersistent {
public:
    explicit TChartTitle(ChangeNotice changed);
    static const ui::ClassInfo& classInfo();

    ui::TStrings* const Text{&text_};
    ui::TFont* const Font{&font_};

private:
    ui::TStrings text_;
    ui::TFont font_;
};

}  // namespace chart
