#include "chart/axis.h"

#include <sstream>
#include <stdexcept>

#include "chart_font.h"
#include "ui/property_kinds.h"

namespace chart {
namespace {

constexpr ui::TColor gridColor = ui::clGray;

std::string numberText(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

TChartAxisTitle::TChartAxisTitle(ChangeNotice changed)
{
    startChartFont(font_, std::move(changed));
}

const ui::ClassInfo& TChartAxisTitle::classInfo()
{
    static const ui::ClassInfo info{"TChartAxisTitle", nullptr, nullptr, {
        ui::objectProperty<TChartAxisTitle, ui::TFont>("Font", [](TChartAxisTitle& t) -> ui::TPersistent& { return *t.Font; }),
    }};
    return info;
}

TChartAxis::TChartAxis(ChangeNotice changed)
    : changed_(changed), axis_(changed, ui::clBlack), grid_(changed, gridColor), ticks_(changed, ui::clBlack),
      minorTicks_(changed, ui::clBlack), title_(changed)
{
    startChartFont(labelsFont_, std::move(changed));
}

void TChartAxis::SetAutomatic(bool value)
{
    automaticMinimum_ = value;
    update(automaticMaximum_, value);
}

void TChartAxis::SetAutomaticMinimum(bool value)
{
    update(automaticMinimum_, value);
}

void TChartAxis::SetAutomaticMaximum(bool value)
{
    update(automaticMaximum_, value);
}

void TChartAxis::SetMinimum(double value)
{
    if (value > maximum_)
        throw std::invalid_argument("the axis minimum " + numberText(value) + " is above its maximum " +
                                    numberText(maximum_));
    update(minimum_, value);
}

void TChartAxis::SetMaximum(double value)
{
    if (value < minimum_)
        throw std::invalid_argument("the axis maximum " + numberText(value) + " is below its minimum " +
                                    numberText(minimum_));
    update(maximum_, value);
}

void TChartAxis::SetIncrement(double value)
{
    if (value < 0)
        throw std::invalid_argument("the axis increment " + numberText(value) + " is negative");
    update(increment_, value);
}

void TChartAxis::SetTickLength(int value)
{
    update(tickLength_, value);
}

void TChartAxis::SetMinorTickCount(int value)
{
    if (value < 0)
        throw std::invalid_argument("the axis minor tick count " + std::to_string(value) + " is negative");
    update(minorTickCount_, value);
}

void TChartAxis::SetMinorTickLength(int value)
{
    update(minorTickLength_, value);
}

const ui::ClassInfo& TChartAxis::classInfo()
{
    using A = TChartAxis;
    static const ui::ClassInfo info{"TChartAxis", nullptr, nullptr, {
        ui::boolProperty<A>("Automatic", [](A& a, bool v) { a.Automatic = v; }),
        ui::boolProperty<A>("AutomaticMinimum", [](A& a, bool v) { a.AutomaticMinimum = v; }),
        ui::boolProperty<A>("AutomaticMaximum", [](A& a, bool v) { a.AutomaticMaximum = v; }),
        ui::floatProperty<A>("Minimum", [](A& a, double v) { a.Minimum = v; }),
        ui::floatProperty<A>("Maximum", [](A& a, double v) { a.Maximum = v; }),
        ui::floatProperty<A>("Increment", [](A& a, double v) { a.Increment = v; }),
        ui::integerProperty<A>("TickLength", [](A& a, int v) { a.TickLength = v; }),
        ui::integerProperty<A>("MinorTickCount", [](A& a, int v) { a.MinorTickCount = v; }),
        ui::integerProperty<A>("MinorTickLength", [](A& a, int v) { a.MinorTickLength = v; }),
        ui::objectProperty<A, TChartPen>("Axis", [](A& a) -> ui::TPersistent& { return *a.Axis; }),
        ui::objectProperty<A, TChartPen>("Grid", [](A& a) -> ui::TPersistent& { return *a.Grid; }),
        ui::objectProperty<A, TChartPen>("Ticks", [](A& a) -> ui::TPersistent& { return *a.Ticks; }),
        ui::objectProperty<A, TChartPen>("MinorTicks", [](A& a) -> ui::TPersistent& { return *a.MinorTicks; }),
        ui::objectProperty<A, ui::TFont>("LabelsFont", [](A& a) -> ui::TPersistent& { return *a.LabelsFont; }),
        ui::objectProperty<A, TChartAxisTitle>("Title", [](A& a) -> ui::TPersistent& { return *a.Title; }),
    }};
    return info;
}

}  // namespace chart
