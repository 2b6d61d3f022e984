// Run under each style a user may choose (QT_STYLE_OVERRIDE, a platform theme): the colours the
// form description gives win over the style's, and the list's check boxes and the chart's lines
// and texts show against their background, as read from the painted form. LIST_BACKGROUND (dark or light) says which the style gives
// the list, so that a dark style that quietly failed to load cannot pass as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "chart/layout.h"
#include "chart/qt/text_measure.h"
#include "form_fixture.h"
#include "ui/qt/window.h"

namespace {

// Relative luminance and contrast ratio as accessibility guidelines define them; boundaries of
// controls want at least 3 to 1 against what is next to them, text 4.5 to 1.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& one, const QColor& other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

class StyleColours : public testing::Test {
protected:
    void SetUp() override { image = fixture.window()->grab().toImage(); }

    QColor at(const ui::TControl& control, QPoint inside) const
    {
        return image.pixelColor(ui::widgetOf(control)->mapTo(fixture.window(), inside));
    }

    // Where the style puts the check box of the list's row, in the list viewport's coordinates.
    QRect checkBoxOf(QListWidget& list, int row) const
    {
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = list.visualItemRect(list.item(row));
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = list.item(row)->text();
        return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    }

    FormFixture fixture;
    QImage image;
};

TEST_F(StyleColours, TheDescriptionsColoursWin)
{
    EXPECT_EQ(image.pixelColor(20, 20), QColor(210, 214, 205)) << "the form";
    EXPECT_EQ(at(*fixture.form->Panel1, {12, 12}), QColor(128, 128, 128)) << "Panel1";
    const QWidget* scrollBox = ui::widgetOf(*fixture.form->ScrollBox1);
    EXPECT_EQ(at(*fixture.form->ScrollBox1, scrollBox->rect().center()), QColor(Qt::white)) << "ScrollBox1";
}

// The caption's most strongly inked pixel has the text's colour, whatever the font smooths.
TEST_F(StyleColours, Panel1sCaptionReadsOnItsGrey)
{
    const ui::TControl& panel = *fixture.form->Panel1;
    const QColor grey = at(panel, {12, 12});
    const QRect inside = ui::widgetOf(panel)->contentsRect().adjusted(2, 2, -2, -2);
    double strongest = 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, contrast(at(panel, {x, y}), grey));
    }
    EXPECT_GE(strongest, 4.5) << "the caption against " << grey.name().toStdString();
}

TEST_F(StyleColours, CheckBoxesShowAgainstTheList)
{
    auto& list = *static_cast<QListWidget*>(ui::widgetOf(*fixture.form->CheckListBox1));
    QWidget* viewport = list.viewport();
    const QColor background = image.pixelColor(viewport->mapTo(fixture.window(), QPoint(viewport->width() - 3, 2)));
    const bool dark = luminance(background) < 0.2;
    EXPECT_EQ(dark ? "dark" : "light", qEnvironmentVariable("LIST_BACKGROUND", "light"));
    for (int row = 0; row < list.count(); ++row) {
        const QRect box = checkBoxOf(list, row).translated(viewport->mapTo(fixture.window(), QPoint(0, 0)));
        ASSERT_FALSE(box.isEmpty());
        double strongest = 1;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                strongest = std::max(strongest, contrast(image.pixelColor(x, y), background));
        }
        EXPECT_GE(strongest, 3.0) << "the box of row " << row << " against " << background.name().toStdString();
    }
}

// Lines want 3 to 1 against the chart's background, texts 4.5 to 1: the most of any of their
// pixels, which for glyphs are their cores, and for dotted lines their dots.
class ChartContrast : public StyleColours {
protected:
    void SetUp() override
    {
        StyleColours::SetUp();
        const QWidget* widget = ui::widgetOf(chart);
        layout = chart::layOutChart(chart, {widget->width(), widget->height()}, chart::QtTextMeasure());
        background = at(chart, {1, 1});
    }

    double contrastAt(chart::PointF point) const
    {
        return contrast(at(chart, QPoint(int(std::floor(point.x)), int(std::floor(point.y)))), background);
    }

    // Along the line, leaving out the pixels of bars, which grid lines pass behind.
    double strongestAlong(const chart::LineF& line) const
    {
        double strongest = 1;
        const int steps = std::max(1, int(std::ceil(line.length())));
        for (int step = 0; step <= steps; ++step) {
            const double share = double(step) / steps;
            const chart::PointF point{line.p1.x + (line.p2.x - line.p1.x) * share,
                                      line.p1.y + (line.p2.y - line.p1.y) * share};
            const bool onBar = std::any_of(layout.bars.begin(), layout.bars.end(), [&](const chart::BarLayout& bar) {
                return chart::RectF{double(bar.rect.left), double(bar.rect.top), double(bar.rect.width),
                                    double(bar.rect.height)}.contains(point);
            });
            if (!onBar)
                strongest = std::max(strongest, contrastAt(point));
        }
        return strongest;
    }

    double strongestIn(const chart::RectF& box) const
    {
        double strongest = 1;
        for (double y = std::floor(box.top); y < box.bottom(); ++y) {
            for (double x = std::floor(box.left); x < box.right(); ++x)
                strongest = std::max(strongest, contrastAt({x, y}));
        }
        return strongest;
    }

    const chart::TChart& chart = *fixture.form->Chart1;
    chart::ChartLayout layout;
    QColor background;
};

TEST_F(ChartContrast, LinesAndTexts)
{
    const std::string against = " against " + background.name().toStdString();
    for (const chart::AxisLayout* axis : {&layout.leftAxis, &layout.bottomAxis}) {
        const chart::LineF& line = axis->line;
        EXPECT_GE(contrastAt({(line.p1.x + line.p2.x) / 2, (line.p1.y + line.p2.y) / 2}), 3.0) << "an axis line" << against;
        // The middle of a tick, away from the axis line it starts on.
        for (const chart::TickMark& tick : axis->minorTicks) {
            EXPECT_GE(contrastAt({(tick.line.p1.x + tick.line.p2.x) / 2, (tick.line.p1.y + tick.line.p2.y) / 2}), 3.0)
                << "the minor tick at " << tick.value << against;
        }
        for (const chart::LineF& grid : axis->grid)
            EXPECT_GE(strongestAlong(grid), 3.0) << "a grid line" << against;
        for (const chart::TextLayout& label : axis->labels)
            EXPECT_GE(strongestIn(label.box), 4.5) << "the label " << label.text << against;
    }
    ASSERT_FALSE(layout.leftAxis.minorTicks.empty());
    ASSERT_FALSE(layout.leftAxis.grid.empty());
    for (const chart::TextLayout& line : layout.titleLines)
        EXPECT_GE(strongestIn(line.box), 4.5) << "the title" << against;
}

}  // namespace
