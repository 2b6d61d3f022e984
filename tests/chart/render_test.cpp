// The chart as drawn on Qt's offscreen platform, grabbed from its window.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QWidget>

#include "chart/layout.h"
#include "chart/qt/text_measure.h"
#include "real_form.h"
#include "ui/qt/conversions.h"
#include "ui/qt/window.h"

namespace {

const QColor seriesColor(102, 164, 91);

class RenderedChart : public testing::Test {
protected:
    RenderedChart()
    {
        // Heights that leave room above every bar for the marks that must not be there.
        created.useHeights({10, 30, 0, 25});
        image = ui::widgetOf(chart())->grab().toImage();
        layout = chart::layOutChart(chart(), {chart().Width, chart().Height}, chart::QtTextMeasure());
    }

    chart::TChart& chart() const { return *created.form->Chart1; }

    // Pixels in area that are none of background, grid and bars: the pixels of glyphs and frames.
    int foreignPixels(const chart::RectF& area) const
    {
        const QColor background = ui::qtColor(chart().Color);
        const QColor grid = ui::qtColor(chart().LeftAxis->Grid->Color);
        int count = 0;
        const QRect pixels = QRectF(area.left, area.top, area.width, area.height).toAlignedRect().intersected(image.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                count += pixel != background && pixel != grid && pixel != seriesColor;
            }
        }
        return count;
    }

    RealForm created;
    QImage image;
    chart::ChartLayout layout;
};

TEST_F(RenderedChart, BarPixelsAreExactlyTheSeriesColour)
{
    ASSERT_EQ(image.size(), QSize(251, 145));
    int barPixels = 0;
    for (const chart::BarLayout& bar : layout.bars) {
        for (int y = bar.rect.top; y < bar.rect.top + bar.rect.height; ++y) {
            for (int x = bar.rect.left; x < bar.rect.left + bar.rect.width; ++x) {
                ASSERT_EQ(image.pixelColor(x, y), seriesColor) << "at " << x << ", " << y;
                ++barPixels;
            }
        }
    }
    EXPECT_GT(barPixels, 0);
}

TEST_F(RenderedChart, TitleAndLabelsAreDrawnInRealGlyphsOfTheMinchoFont)
{
    EXPECT_EQ(QFontInfo(ui::qtFont(*chart().Title->Font)).family(), "IPAPMincho");
    EXPECT_GT(foreignPixels(layout.title), 40);
    for (const chart::AxisLayout* axis : {&layout.leftAxis, &layout.bottomAxis}) {
        for (const chart::TextLayout& label : axis->labels)
            EXPECT_GT(foreignPixels(label.box), 3) << label.text;
    }
}

TEST_F(RenderedChart, LegendAndMarksAreNotDrawn)
{
    chart().Legend->Visible = true;
    created.form->Series1->Marks->Visible = true;
    const chart::ChartLayout shown = chart::layOutChart(chart(), {chart().Width, chart().Height}, chart::QtTextMeasure());
    ASSERT_TRUE(shown.legend.has_value());
    ASSERT_EQ(shown.marks.size(), 4u);
    EXPECT_EQ(foreignPixels(shown.legend->box), 0);
    for (const chart::MarkLayout& mark : shown.marks)
        EXPECT_EQ(foreignPixels(mark.text.box), 0) << mark.text.text;
}

TEST_F(RenderedChart, TheUnfilledBackWallShowsTheChartsOwnColour)
{
    const QPoint insidePlot(static_cast<int>(layout.plot.left) + 3, static_cast<int>(layout.plot.top) + 3);
    EXPECT_EQ(image.pixelColor(insidePlot), ui::qtColor(chart().Color));
    EXPECT_NE(image.pixelColor(insidePlot), QColor(Qt::white));
}

// On a screen of two device pixels a unit, as at a scale factor of 2, a solid line is two
// pixels wide, as the Windows build draws it at 192 dots an inch; a grid line stays one.
TEST_F(RenderedChart, ASolidLineIsAUnitWideOnAScaledScreen)
{
    QImage scaled(QSize(chart().Width, chart().Height) * 2, QImage::Format_RGB32);
    scaled.setDevicePixelRatio(2);
    ui::widgetOf(chart())->render(&scaled);
    const auto darkRun = [&](QPoint from, QPoint step) {
        while (scaled.rect().contains(from) && qGray(scaled.pixel(from)) > 128)
            from += step;
        int run = 0;
        for (; scaled.rect().contains(from) && qGray(scaled.pixel(from)) < 128; from += step)
            ++run;
        return run;
    };
    // Across the left axis line, half way up the plot, from the labels' side.
    const int y = static_cast<int>(2 * (layout.plot.top + layout.plot.height / 2)) + 1;
    EXPECT_EQ(darkRun({static_cast<int>(2 * layout.plot.left) - 4, y}, {1, 0}), 2);
}

}  // namespace
