/*
 * Holds the settings of one axis and guards its numbers. Setters with limits check a value before
 * they store it, so a rejected one throws std::invalid_argument and leaves the axis as it was. The
 * pens, the title and the label font are built with the same change notice as the axis, which
 * joins their changes to its own. classInfo() lists the properties by name, with functions that
 * assign values or reach the objects inside.
 */
#include "chart/axis.h"

#include <cmath>
#include <stdexcept>

#include "change_setting.h"
#include "chart_font.h"
#include "ui/property_kinds.h"
#include "value_text.h"

namespace chart {
namespace {

constexpr ui::TColor gridColor = ui::clGray;

void requireFinite(const char* what, double value)
{
    // Catches NaN as well, for which the later comparisons with < and > would be false and let it
    // pass.
    if (!std::isfinite(value))
        throw std::invalid_argument(std::string("the axis ") + what + " " + valueText(value) + " is not a finite number");
}

// The layout divides by the range: one that a double cannot hold cannot be drawn.
void requireDrawableRange(double minimum, double maximum)
{
    // Both ends can be finite and their difference not: from -1e308 to 1e308 is 2e308, more than a
    // double holds, and gives infinity.
    if (!std::isfinite(maximum - minimum))
        throw std::invalid_argument("the axis range from " + valueText(minimum) + " to " + valueText(maximum) +
                                    " is too wide to draw");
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
    // Moved only here, after the members above have had their copies; the parameter must not be
    // used again.
    startChartFont(labelsFont_, std::move(changed));
}

void TChartAxis::SetAutomatic(bool value)
{
    // Both flags change under a single notice; with one on and one off, either value still counts
    // as a change.
    if (automaticMinimum_ == value && automaticMaximum_ == value)
        return;
    automaticMinimum_ = value;
    automaticMaximum_ = value;
    changed_();
}

void TChartAxis::SetAutomaticMinimum(bool value)
{
    changeSetting(automaticMinimum_, value, changed_);
}

void TChartAxis::SetAutomaticMaximum(bool value)
{
    changeSetting(automaticMaximum_, value, changed_);
}

void TChartAxis::SetMinimum(double value)
{
    requireFinite("minimum", value);
    // Equal ends are allowed. Moving a range of 0 to 10 up to 20 to 30 needs the maximum set
    // first, since 20 is above 10; moving it to -20 to -10 needs the minimum first.
    if (value > maximum_)
        throw std::invalid_argument("the axis minimum " + valueText(value) + " is above its maximum " +
                                    valueText(maximum_));
    requireDrawableRange(value, maximum_);
    // automaticMinimum_ stays as it is: setting a minimum does not switch it off.
    changeSetting(minimum_, value, changed_);
}

void TChartAxis::SetMaximum(double value)
{
    requireFinite("maximum", value);
    if (value < minimum_)
        throw std::invalid_argument("the axis maximum " + valueText(value) + " is below its minimum " +
                                    valueText(minimum_));
    requireDrawableRange(minimum_, value);
    changeSetting(maximum_, value, changed_);
}

void TChartAxis::SetIncrement(double value)
{
    requireFinite("increment", value);
    // Zero is accepted, so whatever reads the increment has to allow for it.
    if (value < 0)
        throw std::invalid_argument("the axis increment " + valueText(value) + " is negative");
    changeSetting(increment_, value, changed_);
}

void TChartAxis::SetTickLength(int value)
{
    changeSetting(tickLength_, value, changed_);
}

void TChartAxis::SetMinorTickCount(int value)
{
    if (value < 0)
        throw std::invalid_argument("the axis minor tick count " + std::to_string(value) + " is negative");
    changeSetting(minorTickCount_, value, changed_);
}

void TChartAxis::SetMinorTickLength(int value)
{
    changeSetting(minorTickLength_, value, changed_);
}

const ui::ClassInfo& TChartAxis::classInfo()
{
    using A = TChartAxis;
    // Built once, on the first call. The value functions assign through the properties, so a value
    // set by name meets the same checks and notices as one set in code.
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
