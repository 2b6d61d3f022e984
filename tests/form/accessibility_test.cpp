#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QImage>
#include <QListWidget>

#include "chart/layout.h"
#include "chart/qt/text_measure.h"
#include "form_fixture.h"
#include "ui/qt/conversions.h"
#include "ui/qt/window.h"

namespace {

// Known bars in place of the random ones: A 37, B 33, C 28, D 28.
void useKnownBars(TForm1& form)
{
    form.Series1->Clear();
    for (const auto& [label, height] : {std::pair{"A", 37}, {"B", 33}, {"C", 28}, {"D", 28}})
        form.Series1->Add(height, label);
}

QAccessibleInterface* accessibleOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

std::vector<QString> childNames(const QAccessibleInterface& iface)
{
    std::vector<QString> names;
    for (int index = 0; index < iface.childCount(); ++index)
        names.push_back(iface.child(index)->text(QAccessible::Name));
    return names;
}

// What assistive technology meets for each window of the form: role, name and its children's names.
struct WindowCase {
    const char* component;
    QAccessible::Role role;
    QString name;
    std::vector<QString> children;
};

void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.component;
}

class AccessibleWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(AccessibleWindow, HasItsRoleNameAndChildren)
{
    FormFixture fixture;
    useKnownBars(*fixture.form);
    const WindowCase& param = GetParam();
    QWidget* widget = param.component == std::string("Form1") ? fixture.window()
                                                                : ui::widgetOf(*fixture.control(param.component));
    const QAccessibleInterface* iface = accessibleOf(widget);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), param.role);
    EXPECT_EQ(iface->text(QAccessible::Name), param.name);
    EXPECT_EQ(childNames(*iface), param.children);
    for (int index = 0; index < iface->childCount(); ++index)
        EXPECT_EQ(iface->child(index)->parent(), iface) << "child " << index;
}

INSTANTIATE_TEST_SUITE_P(Table, AccessibleWindow, testing::Values(
    WindowCase{"Form1", QAccessible::Window, "Form1",
               {"Panel1", "Button1", "BitBtn1", "ScrollBox1", "CheckListBox1", "棒グラフの例"}},
    WindowCase{"Panel1", QAccessible::Pane, "Panel1", {}},
    WindowCase{"Button1", QAccessible::PushButton, "Button1", {}},
    WindowCase{"BitBtn1", QAccessible::PushButton, "BitBtn1", {}},
    // Only the viewport: the scroll bars are hidden.
    WindowCase{"ScrollBox1", QAccessible::Pane, "ScrollBox1", {""}},
    WindowCase{"CheckListBox1", QAccessible::List, "CheckListBox1", {"AAA", "BBB", "CCC"}},
    WindowCase{"Chart1", QAccessible::Chart, "棒グラフの例", {"A, 37", "B, 33", "C, 28", "D, 28"}}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.component); });

// A control's accessible name follows its caption, and its component name where it has none.
struct NameCase {
    const char* name;
    std::function<ui::TControl*(TForm1&)> change;  // returns the control it changed
    QString heard;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

class AccessibleName : public testing::TestWithParam<NameCase> {};

TEST_P(AccessibleName, FollowsTheChange)
{
    FormFixture fixture;
    ui::TControl* changed = GetParam().change(*fixture.form);
    EXPECT_EQ(accessibleOf(ui::widgetOf(*changed))->text(QAccessible::Name), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Table, AccessibleName, testing::Values(
    NameCase{"NewPanelCaption", [](TForm1& f) { f.Panel1->Caption = std::string("Moved"); return f.Panel1; }, "Moved"},
    NameCase{"NoButtonCaption", [](TForm1& f) { f.Button1->Caption = std::string(); return f.Button1; }, "Button1"},
    NameCase{"NewFormCaption", [](TForm1& f) { f.Caption = std::string("Other"); return &f; }, "Other"},
    NameCase{"RenamedList", [](TForm1& f) { f.CheckListBox1->Name = std::string("Picks"); return f.CheckListBox1; },
             "Picks"},
    NameCase{"RenamedButtonKeepsItsCaption",
             [](TForm1& f) { f.BitBtn1->Name = std::string("Other"); return f.BitBtn1; }, "BitBtn1"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// The items are check boxes: a screen reader says "checked" and "not checked" only of those.
TEST(AccessibleCheckList, ItemsAreCheckBoxesThatSayWhetherTheyAreChecked)
{
    FormFixture fixture;
    auto* list = static_cast<QListWidget*>(ui::widgetOf(*fixture.form->CheckListBox1));
    list->item(1)->setCheckState(Qt::Checked);
    QAccessibleInterface* iface = accessibleOf(list);
    std::vector<bool> checkable, checked;
    for (int index = 0; index < iface->childCount(); ++index) {
        QAccessibleInterface* item = iface->child(index);
        EXPECT_EQ(item->role(), QAccessible::CheckBox) << "item " << index;
        EXPECT_EQ(item->parent(), iface) << "item " << index;
        EXPECT_EQ(iface->indexOfChild(item), index);
        EXPECT_EQ(iface->childAt(item->rect().center().x(), item->rect().center().y()), item) << "item " << index;
        checkable.push_back(item->state().checkable);
        checked.push_back(item->state().checked);
    }
    EXPECT_EQ(checkable, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(checked, (std::vector<bool>{false, true, false}));
}

// Assistive technology can check an item as Space does, and knows which item has the focus.
TEST(AccessibleCheckList, ItemsToggleAndTheCurrentOneHasTheFocus)
{
    FormFixture fixture;
    auto* list = static_cast<QListWidget*>(ui::widgetOf(*fixture.form->CheckListBox1));
    list->setFocus();
    list->setCurrentRow(2);
    QAccessibleInterface* iface = accessibleOf(list);
    QAccessibleInterface* item = iface->child(2);
    ASSERT_NE(item->actionInterface(), nullptr);
    EXPECT_EQ(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
    if (list->hasFocus()) {
        EXPECT_EQ(iface->focusChild(), item);
        EXPECT_TRUE(item->state().focused);
        EXPECT_FALSE(iface->child(0)->state().focused);
    }
}

// The chart's accessible interface follows changes of its data and title. (Qt sends accessibility
// events only while assistive technology listens: the end-to-end test checks them on the bus.)
struct ChartCase {
    const char* name;
    std::function<void(TForm1&)> change;
    QString title;
    QString description;
    std::vector<QString> points;  // each read as its label and value
};

void PrintTo(const ChartCase& c, std::ostream* out)
{
    *out << c.name;
}

class AccessibleChart : public testing::TestWithParam<ChartCase> {};

TEST_P(AccessibleChart, FollowsTheChange)
{
    FormFixture fixture;
    useKnownBars(*fixture.form);
    QAccessibleInterface* chart = accessibleOf(ui::widgetOf(*fixture.form->Chart1));
    const ChartCase& param = GetParam();
    param.change(*fixture.form);
    EXPECT_EQ(chart->text(QAccessible::Name), param.title);
    EXPECT_EQ(chart->text(QAccessible::Description), param.description);
    std::vector<QString> points;
    for (int index = 0; index < chart->childCount(); ++index) {
        QAccessibleInterface* point = chart->child(index);
        points.push_back(point->text(QAccessible::Name));
        EXPECT_EQ(point->parent(), chart) << "point " << index;
        EXPECT_EQ(chart->indexOfChild(point), index);
    }
    EXPECT_EQ(points, param.points);
}

const std::vector<QString> setUp{"A, 37", "B, 33", "C, 28", "D, 28"};

INSTANTIATE_TEST_SUITE_P(Table, AccessibleChart, testing::Values(
    ChartCase{"Unchanged", [](TForm1&) {}, "棒グラフの例", "A 37, B 33, C 28, D 28", setUp},
    ChartCase{"Clear", [](TForm1& f) { f.Series1->Clear(); }, "棒グラフの例", "no data", {}},
    ChartCase{"ClearAndAdd",
              [](TForm1& f) {
                  f.Series1->Clear();
                  f.Series1->Add(12.5, "X");
              },
              "棒グラフの例", "X 12.5", {"X, 12.5"}},
    ChartCase{"AddWithoutLabel", [](TForm1& f) { f.Series1->Add(4); }, "棒グラフの例",
              "A 37, B 33, C 28, D 28, 4", {"A, 37", "B, 33", "C, 28", "D, 28", "4"}},
    // Points are drawn in the order of their X values, and told in that order.
    ChartCase{"AddXYInTheMiddle", [](TForm1& f) { f.Series1->AddXY(1.5, 9, "M"); }, "棒グラフの例",
              "A 37, B 33, M 9, C 28, D 28", {"A, 37", "B, 33", "M, 9", "C, 28", "D, 28"}},
    // Read as the axis labels are drawn: no binary rounding in the last digits.
    ChartCase{"AddAFraction",
              [](TForm1& f) {
                  f.Series1->Clear();
                  f.Series1->Add(0.1 + 0.2, "F");
              },
              "棒グラフの例", "F 0.3", {"F, 0.3"}},
    ChartCase{"NewTitle",
              [](TForm1& f) {
                  f.Chart1->Title->Text->Clear();
                  f.Chart1->Title->Text->Add("New");
                  f.Chart1->Title->Text->Add("title");
              },
              "New title", "A 37, B 33, C 28, D 28", setUp}),
    [](const testing::TestParamInfo<ChartCase>& info) { return std::string(info.param.name); });

// The data is the program's: a point offers nothing to change it with (Qt would offer "Increase"
// and "Decrease" for any point with a value interface).
TEST(AccessibleChartPoints, AreReadOnly)
{
    FormFixture fixture;
    QAccessibleInterface* point = accessibleOf(ui::widgetOf(*fixture.form->Chart1))->child(0);
    EXPECT_EQ(point->valueInterface(), nullptr);
    EXPECT_EQ(point->actionInterface(), nullptr);
    EXPECT_TRUE(point->state().readOnly);
}

// The chart's text is its title, placed where the title is drawn: a screen reader reviewing the
// screen finds the chart there.
TEST(AccessibleChartTitle, IsTheChartsTextWhereItIsDrawn)
{
    FormFixture fixture;
    chart::TChart& chart = *fixture.form->Chart1;
    QAccessibleInterface* iface = accessibleOf(ui::widgetOf(chart));
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1), "棒グラフの例");
    ASSERT_EQ(text->characterCount(), 6);
    const chart::RectF drawn = chart::layOutChart(chart, {chart.Width, chart.Height}, chart::QtTextMeasure()).title;
    const QRect title(ui::widgetOf(chart)->mapToGlobal(QPointF(drawn.left, drawn.top).toPoint()),
                      QSizeF(drawn.width, drawn.height).toSize());
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect character = text->characterRect(offset);
        EXPECT_TRUE(title.adjusted(-1, -1, 1, 1).contains(character)) << "character " << offset;
        EXPECT_EQ(text->offsetAtPoint(character.center()), offset);
    }
    EXPECT_LT(text->characterRect(0).left(), text->characterRect(5).left());
    EXPECT_EQ(text->offsetAtPoint(iface->child(0)->rect().center()), -1);
}

// Each point's place on the screen is its bar's whole column, from the top of the plot down to
// its label, also after the chart has moved: the columns stand side by side from left to right,
// so that a screen reader reviewing the screen reads them as one line, in order.
TEST(AccessibleChartExtents, PointsAreTheirBarsColumnsAndMoveWithTheChart)
{
    FormFixture fixture;
    useKnownBars(*fixture.form);
    chart::TChart& chart = *fixture.form->Chart1;
    const QAccessibleInterface* iface = accessibleOf(ui::widgetOf(chart));
    const QColor bar = ui::qtColor(fixture.form->Series1->SeriesColor);
    for (const int shift : {0, 20}) {
        chart.Left = 33 + shift;
        EXPECT_EQ(iface->rect(), QRect(ui::widgetOf(chart)->mapToGlobal(QPoint(0, 0)), ui::widgetOf(chart)->size()));
        const QImage drawn = ui::widgetOf(chart)->grab().toImage();
        const chart::ChartLayout layout = chart::layOutChart(chart, {chart.Width, chart.Height}, chart::QtTextMeasure());
        for (int index = 0; index < iface->childCount(); ++index) {
            const QRect place = iface->child(index)->rect();
            const chart::Rect& shown = layout.bars[static_cast<std::size_t>(index)].rect;
            const QRect barRect(shown.left, shown.top, shown.width, shown.height);
            const chart::RectF& labelBox = layout.bottomAxis.labels[static_cast<std::size_t>(index)].box;
            const QRect label = QRectF(labelBox.left, labelBox.top, labelBox.width, labelBox.height).toAlignedRect();
            const QPoint origin = ui::widgetOf(chart)->mapToGlobal(QPoint(0, 0));
            EXPECT_TRUE(iface->rect().contains(place)) << "point " << index << " after a shift of " << shift;
            EXPECT_TRUE(place.contains(barRect.translated(origin))) << "point " << index;
            EXPECT_EQ(place.top(), iface->child(0)->rect().top()) << "point " << index;
            EXPECT_GE(place.bottom(), label.translated(origin).bottom() - 1) << "point " << index;
            EXPECT_EQ(drawn.pixelColor(barRect.center()), bar) << "point " << index << " after a shift of " << shift;
            EXPECT_EQ(iface->childAt(place.center().x(), place.center().y()), iface->child(index));
            if (index > 0) {
                EXPECT_GT(place.left(), iface->child(index - 1)->rect().right()) << "point " << index;
            }
        }
    }
}

// A bar of 0 draws nothing, but its point still has its column, as high as any other.
TEST(AccessibleChartExtents, APointOfZeroHasItsWholeColumn)
{
    FormFixture fixture;
    fixture.form->Series1->Clear();
    fixture.form->Series1->Add(0, "Z");
    fixture.form->Series1->Add(10, "T");
    const QAccessibleInterface* iface = accessibleOf(ui::widgetOf(*fixture.form->Chart1));
    const QRect zero = iface->child(0)->rect();
    const QRect ten = iface->child(1)->rect();
    EXPECT_EQ(zero.height(), ten.height());
    EXPECT_EQ(zero.width(), ten.width());
    EXPECT_EQ(zero.top(), ten.top());
}

}  // namespace
