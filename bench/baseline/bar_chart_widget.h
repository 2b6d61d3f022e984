#pragma once

#include <array>

#include <QWidget>

// A white bar chart painted straight with QPainter: a title, a left axis from 0 to 50 with labels
// and grid lines, and four bars A to D of random height below 50.
class BarChartWidget : public QWidget {
public:
    explicit BarChartWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int, 4> values_{};
};
