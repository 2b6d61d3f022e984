#pragma once

#include "chart/brush.h"
#include "chart/pen.h"
#include "ui/font.h"

namespace chart {

// The head at the point end of a mark's arrow.
class TMarksCallout : public ui::TPersistent {
public:
    explicit TMarksCallout(ChangeNotice changed);
    static const ui::ClassInfo& classInfo();

    TChartBrush* const Brush{&brush_};
    TChartPen* const Arrow{&arrow_};

private:
    TChartBrush brush_;
    TChartPen arrow_;
};

// The small boxes that show each point's value next to it.
class TSeriesMarks : public ui::TPersistent {
public:
    explicit TSeriesMarks(ChangeNotice changed);
    static const ui::ClassInfo& classInfo();

    bool GetVisible() const { return visible_; }
    void SetVisible(bool value);
    ui::Property<TSeriesMarks, bool, &TSeriesMarks::GetVisible, &TSeriesMarks::SetVisible> Visible{this};

    // The line from the point to its mark.
    TChartPen* const Arrow{&arrow_};
    TMarksCallout* const Callout{&callout_};
    ui::TFont* const Font{&font_};

private:
    ChangeNotice changed_;
    TChartPen arrow_;
    TMarksCallout callout_;
    ui::TFont font_;
    bool visible_ = true;
};

}  // namespace chart
