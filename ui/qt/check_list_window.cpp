#include <algorithm>

#include <QListWidget>
#include <QPainter>

#include "background.h"
#include "check_list_accessible.h"
#include "crisp_frame_style.h"
#include "platform.h"
#include "ui/qt/control_widget.h"
#include "ui/qt/conversions.h"
#include "ui/qt/window.h"

namespace ui {
namespace {

// A box in the list's own text colour on its own background, the pair every style keeps readable:
// some styles' boxes, dark ones and those drawn for rows this short, all but vanish against it.
void drawCheckBox(QPainter& painter, const QStyleOption& option)
{
    const int side = std::min(option.rect.width(), option.rect.height());
    QRect box(0, 0, side, side);
    box.moveCenter(option.rect.center());
    const QColor ink = option.palette.color(QPalette::Text);
    painter.fillRect(box, option.palette.base());
    fillBand(painter, box, 1, ink, ink);
    if (option.state.testFlag(QStyle::State_NoChange)) {
        painter.fillRect(box.adjusted(3, 3, -3, -3), ink);
    } else if (option.state.testFlag(QStyle::State_On)) {
        // Inside the outline, with room for the pen's width.
        const QRectF inside = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
        const QPointF tick[] = {
            {inside.left(), inside.top() + inside.height() * 0.5},
            {inside.left() + inside.width() * 0.4, inside.bottom()},
            {inside.right(), inside.top()},
        };
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, std::max(1.5, side / 7.0), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPolyline(tick, 3);
        painter.restore();
    }
}

// The style's check boxes are taller than a short item; this one keeps them inside their row,
// and draws them so that they show against the list under any style.
class CheckBoxFitStyle final : public CrispFrameStyle {
public:
    void setItemHeight(int height) { indicatorSize_ = std::max(minimumIndicator, height - 2); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return std::min(indicatorSize_, CrispFrameStyle::pixelMetric(metric, option, widget));
        return CrispFrameStyle::pixelMetric(metric, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_IndicatorItemViewItemCheck)
            return CrispFrameStyle::drawPrimitive(element, option, painter, widget);
        drawCheckBox(*painter, *option);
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

    // Each item is made whole before it joins the list, which tells of no change to it then.
    void setItems(const std::vector<std::string>& items, const std::vector<bool>& checked, int itemHeight) override
    {
        auto* list = widgetAs<QListWidget>();
        if (list == nullptr)
            return;
        style_->setItemHeight(itemHeight);
        list->clear();
        for (std::size_t index = 0; index < items.size(); ++index) {
            auto* item = new QListWidgetItem(QString::fromStdString(items[index]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(checkState(checked[index]));
            item->setSizeHint(QSize(0, itemHeight));
            list->addItem(item);
        }
    }

    void setChecked(int index, bool checked) override
    {
        auto* list = widgetAs<QListWidget>();
        if (QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr)
            item->setCheckState(checkState(checked));
    }

    // Qt checks an item itself, on Space or a screen reader's action; its control learns of it
    // from the change, as it does of its own setChecked, which then changes nothing.
    void onChecked(std::function<void(int, bool)> checked) override
    {
        auto* list = widgetAs<QListWidget>();
        QObject::connect(list, &QListWidget::itemChanged, list, [list, checked = std::move(checked)](QListWidgetItem* item) {
            checked(list->row(item), item->checkState() == Qt::Checked);
        });
    }

    // The list's viewport fills the background with the palette's base colour.
    void paintBackground(TColor color) override
    {
        setPaletteBackground(*widgetAs<QListWidget>(), QPalette::Base, qtColor(color), false);
    }

private:
    static Qt::CheckState checkState(bool checked) { return checked ? Qt::Checked : Qt::Unchecked; }

    CheckBoxFitStyle* style_;
};

}  // namespace

std::unique_ptr<CheckListWindow> makeCheckListWindow(TControl& list, ControlWindow*)
{
    return std::make_unique<QtCheckListWindow>(list);
}

}  // namespace ui
