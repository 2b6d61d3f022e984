#include "ui/check_list_box.h"

#include "platform.h"
#include "ui/property_kinds.h"

namespace ui {

TCheckListBox::TCheckListBox(TComponent* AOwner) : TWinControl(AOwner, makeCheckListWindow(*this))
{
    SetTabStop(true);
    items_.OnChange = [this] { showItems(); };
    SetItemHeight(itemHeight_);
}

void TCheckListBox::SetItemHeight(int value)
{
    itemHeight_ = value;
    showItems();
}

void TCheckListBox::showItems()
{
    windowAs<CheckListWindow>().setItems(items_.Lines(), itemHeight_);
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
