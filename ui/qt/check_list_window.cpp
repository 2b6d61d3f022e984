#include <algorithm>

#include <QListWidget>

#include "check_list_accessible.h"
#include "crisp_frame_style.h"
#include "platform.h"
#include "ui/qt/control_widget.h"
#include "ui/qt/conversions.h"
#include "ui/qt/window.h"

namespace ui {
namespace {

// The style's check boxes are taller than a short item; this one keeps them inside their row.
class CheckBoxFitStyle final : public CrispFrameStyle {
public:
    void setItemHeight(int height) { indicatorSize_ = std::max(minimumIndicator, height - 2); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return std::min(indicatorSize_, CrispFrameStyle::pixelMetric(metric, option, widget));
        return CrispFrameStyle::pixelMetric(metric, option, widget);
    }

private:
    static constexpr int minimumIndicator = 6;
    int indicatorSize_ = minimumIndicator;
};

class QtCheckListWindow final : public QtWindow<CheckListWindow> {
public:
    explicit QtCheckListWindow(TControl& list) : QtWindow(new ControlWidget<QListWidget>(list))
    {
        // The list owns its style: the list outlives this window when Qt deletes it with its
        // parent's, so a member would go too soon.
        style_ = new CheckBoxFitStyle;
        auto* widget = widgetAs<QListWidget>();
        style_->setParent(widget);
        widget->setStyle(style_);
        describeAsCheckList(*widget);
    }

    void showItems(const std::vector<std::string>& items, int itemHeight) override
    {
        auto* list = widgetAs<QListWidget>();
        if (list == nullptr)
            return;
        style_->setItemHeight(itemHeight);
        list->clear();
        for (const std::string& line : items) {
            auto* item = new QListWidgetItem(QString::fromStdString(line), list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            item->setSizeHint(QSize(0, itemHeight));
        }
    }

    void showColor(TColor color) override
    {
        auto* list = widgetAs<QListWidget>();
        if (list == nullptr)
            return;
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, qtColor(color));
        list->setPalette(palette);
    }

private:
    CheckBoxFitStyle* style_;
};

}  // namespace

std::unique_ptr<CheckListWindow> makeCheckListWindow(TControl& list)
{
    return std::make_unique<QtCheckListWindow>(list);
}

}  // namespace ui
