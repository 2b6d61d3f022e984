#pragma once

#include "chart/pen.h"
#include "ui/font.h"

namespace chart {

// The caption that may stand beside an axis.
class TChartAxisTitle : public ui::TPersistent {
public:
    explicit TChartAxisTitle(ChangeNotice changed);
    static const ui::ClassInfo& classInfo();

    ui::TFont* const Font{&font_};

private:
    ui::TFont font_;
};

// One of a chart's axes: its scale, its tick marks and grid lines, and its labels' font.
class TChartAxis : public ui::TPersistent {
public:
    explicit TChartAxis(ChangeNotice changed);
    static const ui::ClassInfo& classInfo();

    // Automatic is on when both bounds come from the data; setting it sets both.
    bool GetAutomatic() const { return automaticMinimum_ && automaticMaximum_; }
    void SetAutomatic(bool value);
    bool GetAutomaticMinimum() const { return automaticMinimum_; }
    void SetAutomaticMinimum(bool value);
    bool GetAutomaticMaximum() const { return automaticMaximum_; }
    void SetAutomaticMaximum(bool value);
    // The fixed bounds, used where the automatic ones are off; throw std::invalid_argument
    // where they would cross, are not finite, or lie too far apart for a double.
    double GetMinimum() const { return minimum_; }
    void SetMinimum(double value);
    double GetMaximum() const { return maximum_; }
    void SetMaximum(double value);
    // The step between labels; 0 lets the chart choose one that fits. Throws where negative or
    // not finite.
    double GetIncrement() const { return increment_; }
    void SetIncrement(double value);
    // Lengths in pixels out of the plot; a negative length points into it.
    int GetTickLength() const { return tickLength_; }
    void SetTickLength(int value);
    // The number of minor tick marks between neighbouring labels.
    int GetMinorTickCount() const { return minorTickCount_; }
    void SetMinorTickCount(int value);
    int GetMinorTickLength() const { return minorTickLength_; }
    void SetMinorTickLength(int value);

    ui::Property<TChartAxis, bool, &TChartAxis::GetAutomatic, &TChartAxis::SetAutomatic> Automatic{this};
    ui::Property<TChartAxis, bool, &TChartAxis::GetAutomaticMinimum, &TChartAxis::SetAutomaticMinimum> AutomaticMinimum{this};
    ui::Property<TChartAxis, bool, &TChartAxis::GetAutomaticMaximum, &TChartAxis::SetAutomaticMaximum> AutomaticMaximum{this};
    ui::Property<TChartAxis, double, &TChartAxis::GetMinimum, &TChartAxis::SetMinimum> Minimum{this};
    ui::Property<TChartAxis, double, &TChartAxis::GetMaximum, &TChartAxis::SetMaximum> Maximum{this};
    ui::Property<TChartAxis, double, &TChartAxis::GetIncrement, &TChartAxis::SetIncrement> Increment{this};
    ui::Property<TChartAxis, int, &TChartAxis::GetTickLength, &TChartAxis::SetTickLength> TickLength{this};
    ui::Property<TChartAxis, int, &TChartAxis::GetMinorTickCount, &TChartAxis::SetMinorTickCount> MinorTickCount{this};
    ui::Property<TChartAxis, int, &TChartAxis::GetMinorTickLength, &TChartAxis::SetMinorTickLength> MinorTickLength{this};

    TChartPen* const Axis{&axis_};
    TChartPen* const Grid{&grid_};
    TChartPen* const Ticks{&ticks_};
    TChartPen* const MinorTicks{&minorTicks_};
    ui::TFont* const LabelsFont{&labelsFont_};
    TChartAxisTitle* const Title{&title_};

private:
    ChangeNotice changed_;
    TChartPen axis_;
    TChartPen grid_;
    TChartPen ticks_;
    TChartPen minorTicks_;
    ui::TFont labelsFont_;
    TChartAxisTitle title_;
    bool automaticMinimum_ = true;
    bool automaticMaximum_ = true;
    double minimum_ = 0.0;
    double maximum_ = 0.0;
    double increment_ = 0.0;
    int tickLength_ = 4;
    int minorTickCount_ = 3;
    int minorTickLength_ = 2;
};

}  // namespace chart
