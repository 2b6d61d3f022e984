#pragma once
// The chart as assistive technology sees it: a chart named by its title, described by its data
// in one line, with one child per point in the order the bars are drawn. Its text is the title,
// where the title is drawn, so that a screen reader's review of the screen finds the chart there.

#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include "chart_reading.h"
#include "chart_title_text.h"

namespace chart {

class TChart;
class ChartPointAccessible;
class ChartView;

class ChartAccessible final : public QAccessibleWidget {
public:
    ChartAccessible(TChart& chart, ChartView& view);
    ~ChartAccessible() override;

    // The chart changed: assistive technology is told what changed since it last looked (the
    // title, points that came or went, new labels and values), at once while it listens.
    void update();
    // The chart is being destroyed; from now on this describes nothing.
    void chartGone();
    // The chart's view is being destroyed; its layout is gone with it.
    void viewGone() { view_ = nullptr; }

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Where point index is drawn (see pointColumn), in screen coordinates.
    QRect pointRect(int index) const;
    const TChart* chart() const { return chart_; }

private:
    void catchUp();
    const ChartAccessible& upToDate() const;
    std::vector<PointReading> currentPoints() const;
    QString title() const;
    static QString description(const std::vector<PointReading>& points);
    std::vector<ShownLine> titleLines() const;
    void updatePoints(const std::vector<PointReading>& now);
    void tell(QAccessible::Event change);
    void addPoint(const PointReading& point);
    void removeLastPoint();

    TChart* chart_;
    ChartView* view_;  // null once the view is being destroyed
    bool stale_ = false;
    QString shownTitle_;
    QString shownDescription_;
    std::vector<ChartPointAccessible*> points_;  // registered with Qt, which deletes them by id
    ChartTitleText titleText_{[this] { return titleLines(); }};
};

}  // namespace chart
