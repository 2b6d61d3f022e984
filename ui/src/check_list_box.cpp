#include "ui/check_list_box.h"

#include <algorithm>

#include <QListWidget>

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
    : TWinControl(AOwner, new ControlWidget<QListWidget>(*this)), Items(new TStrings), items_(Items)
{
    list_ = static_cast<QListWidget*>(Widget());
    style_ = new CheckBoxFitStyle;
    style_->setParent(list_);
    list_->setStyle(style_);
    items_->OnChange = [this] { showItems(); };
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
    list_->clear();
    for (const std::string& line : items_->Lines()) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(0, itemHeight_));
    }
}

void TCheckListBox::ShowColor(const QColor& color)
{
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, color);
    list_->setPalette(palette);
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
