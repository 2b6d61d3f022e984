#pragma once
// A chart with four bars on a form of the fake platform, laid out with text of known size.

#include <string>
#include <string_view>

#include "chart/chart.h"
#include "chart/layout.h"
#include "ui/form.h"

// Every byte of text 6 pixels wide, every line 10 high, whatever the font.
class FixedMeasure final : public chart::TextMeasure {
public:
    double lineHeight(const ui::TFont&) const override { return 10; }
    double width(const ui::TFont&, std::string_view text) const override { return 6.0 * static_cast<double>(text.size()); }
};

// Bars of 0, 50, 25 and 10 labelled A to D, on a fixed scale from 0 to 50, without a legend.
struct FormWithChart {
    FormWithChart()
    {
        chart->Parent = &form;
        chart->Legend->Visible = false;
        series->ParentChart = chart;
        chart->LeftAxis->Automatic = false;
        chart->LeftAxis->Maximum = 50.0;
        chart->LeftAxis->Increment = 10.0;
        for (const int height : {0, 50, 25, 10})
            series->Add(height, std::string(1, static_cast<char>('A' + series->Count())));
    }

    chart::ChartLayout layout() const { return chart::layOutChart(*chart, {251, 145}, FixedMeasure()); }

    ui::TForm form{nullptr};
    chart::TChart* chart = new chart::TChart(&form);
    chart::TBarSeries* series = new chart::TBarSeries(&form);
};
