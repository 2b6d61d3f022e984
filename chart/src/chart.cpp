#include "chart/chart.h"

#include <QPainter>
#include <QWidget>

#include "ui/class_info.h"
#include "ui/control_widget.h"

namespace chart {

class ChartView final : public ui::ControlWidget<QWidget> {
public:
    using ui::ControlWidget<QWidget>::ControlWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
    }
};

TChart::TChart(ui::TComponent* AOwner) : ui::TWinControl(AOwner, new ChartView(*this))
{
    view_ = static_cast<ChartView*>(Widget());
}

const ui::ClassInfo& TChart::classInfo()
{
    static const ui::ClassInfo info{"TChart", &ui::TWinControl::classInfo(), ui::creatorOf<TChart>(), {}};
    return info;
}

}  // namespace chart
