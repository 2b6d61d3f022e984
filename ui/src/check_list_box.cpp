#include "ui/check_list_box.h"

#include <algorithm>

#include <QListWidget>

#include "check_list_accessible.h"
#include "crisp_frame_style.h"
#include "ui/control_widget.h"
#include "ui/property_kinds.h"

namespace ui {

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

TCheckListBox::TCheckListBox(TComponent* AOwner)
    : TWinControl(AOwner, new ControlWidget<QListWidget>(*this))
{
    auto* list = widgetAs<QListWidget>();
    SetTabStop(true);
    // The list owns its style: the list outlives this control's members, so a member would go too soon.
    style_ = new CheckBoxFitStyle;
    style_->setParent(list);
    list->setStyle(style_);
    describeAsCheckList(*list);
    items_.OnChange = [this] { showItems(); };
    SetItemHeight(itemHeight_);
}

void TCheckListBox::SetItemHeight(int value)
{
    itemHeight_ = value;
    style_->setItemHeight(value);
    showItems();
}

void TCheckListBox::showItems()
{
    auto* list = widgetAs<QListWidget>();
    list->clear();
    for (const std::string& line : items_.Lines()) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(0, itemHeight_));
    }
}

void TCheckListBox::ShowColor(const QColor& color)
{
    auto* list = widgetAs<QListWidget>();
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, color);
    list->setPalette(palette);
}

const ClassInfo& TCheckListBox::classInfo()
{
    static const ClassInfo info{"TCheckListBox", &TWinControl::classInfo(), creatorOf<TCheckListBox>(), {
        integerProperty<TCheckListBox>("ItemHeight", [](TCheckListBox& c, int v) { c.ItemHeight = v; }),
        objectProperty<TCheckListBox, TStrings>("Items", [](TCheckListBox& c) -> TStrings& { return *c.Items; }),
    }};
    return info;
}

}  // namespace ui
