#include "ui/check_list_box.h"

#include <stdexcept>
#include <string>

#include "platform.h"
#include "ui/property_kinds.h"

namespace ui {

TCheckListBox::TCheckListBox(TComponent* AOwner) : TWinControl(AOwner, makeCheckListWindow(*this))
{
    SetTabStop(true);
    items_.OnChange = [this] { showItems(); };
    SetItemHeight(itemHeight_);
}

// A Windows list box takes rows of at most 255 pixels, and a row needs one at least.
void TCheckListBox::SetItemHeight(int value)
{
    if (value < 1 || value > maxItemHeight)
        throw std::invalid_argument("the item height " + std::to_string(value) + " is outside 1 to " +
                                    std::to_string(maxItemHeight));
    itemHeight_ = value;
    showItems();
}

void TCheckListBox::showItems()
{
    windowAs<CheckListWindow>().showItems(items_.Lines(), itemHeight_);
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
