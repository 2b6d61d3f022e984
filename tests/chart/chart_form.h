#pragma once
// A form holding only a chart and its series, from a description the test writes.

#include <string_view>

#include "chart/chart.h"
#include "ui/form.h"

class TChartForm : public ui::TForm {
public:
    chart::TChart* Chart1 = nullptr;
    chart::TBarSeries* Series1 = nullptr;

    explicit TChartForm(std::string_view description) : TForm(nullptr)
    {
        ReadDescription(description, {"TChartForm", {ui::field("Chart1", Chart1), ui::field("Series1", Series1)}, {}});
    }
};
