/*
 * Draws a bar chart by hand with plain integer arithmetic. The constructor picks the bar values
 * once, so repaints show the same chart, and paintEvent derives the whole layout from the current
 * widget size each time. Grid lines and bars share one scale from value to pixel, which keeps bar
 * tops in line with the axis labels.
 */
#include "bar_chart_widget.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {

constexpr int axisMaximum = 50;
constexpr int axisStep = 10;
constexpr QColor barColour{102, 164, 91};
constexpr const char* labels[] = {"A", "B", "C", "D"};

QFont mincho(int pixels)
{
    QFont font("IPAPMincho");
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

BarChartWidget::BarChartWidget(QWidget* parent) : QWidget(parent)
{
    // The upper bound is exclusive, so values run from 0 to 49.
    for (int& value : values_)
        value = QRandomGenerator::global()->bounded(axisMaximum);
    // Qt fills the widget with the palette's Window colour before paintEvent, which therefore
    // draws no background itself.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void BarChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(mincho(12));
    const QRect title(0, 4, width(), 14);
    painter.setPen(Qt::blue);
    painter.drawText(title, Qt::AlignCenter, QString::fromUtf8("棒グラフの例"));

    const QRect plot(28, 24, width() - 40, height() - 44);
    painter.setPen(Qt::black);
    for (int value = 0; value <= axisMaximum; value += axisStep) {
        // Multiplying before dividing keeps the precision. At 251 by 145 the plot is 101 high with
        // its bottom at 124, so value 20 gives 124 - 2020 / 50 = 84.
        const int y = plot.bottom() - value * plot.height() / axisMaximum;
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(Qt::black);
        painter.drawLine(plot.left() - 4, y, plot.left(), y);
        painter.drawText(QRect(0, y - 7, plot.left() - 6, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    const int slot = plot.width() / static_cast<int>(values_.size());
    for (std::size_t index = 0; index < values_.size(); ++index) {
        // Each slot is split into sevenths: one of gap, five of bar, one of gap. A plot 211 wide
        // gives slots of 52, so the first bar starts at 28 + 7 = 35 and the second at 87.
        const int left = plot.left() + static_cast<int>(index) * slot + slot / 7;
        const int top = plot.bottom() - values_[index] * plot.height() / axisMaximum;
        // A rectangle made from two points includes both corners, so a value of 0 still fills one
        // row of pixels.
        painter.fillRect(QRect(QPoint(left, top), QPoint(left + slot * 5 / 7, plot.bottom())), barColour);
        painter.setPen(Qt::black);
        painter.drawRect(QRect(QPoint(left, top), QPoint(left + slot * 5 / 7, plot.bottom())));
        painter.drawText(QRect(left, plot.bottom() + 2, slot * 5 / 7, 14), Qt::AlignCenter, labels[index]);
    }
}
