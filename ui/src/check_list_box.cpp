#include "ui/check_list_box.h"

#include <QListWidget>

#include "ui/control_widget.h"
#include "ui/property_kinds.h"

namespace ui {

TCheckListBox::TCheckListBox(TComponent* AOwner)
    : TWinControl(AOwner, new ControlWidget<QListWidget>(*this)), Items(new TStrings), items_(Items)
{
    list_ = static_cast<QListWidget*>(Widget());
    items_->OnChange = [this] { showItems(); };
}

void TCheckListBox::SetItemHeight(int value)
{
    itemHeight_ = value;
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
