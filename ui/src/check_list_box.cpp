/*
 * Keeps a checked mark for each item beside the item texts and shows both in a list window. A
 * change of the items resizes the marks and sends the whole list again, while a single check
 * updates one row; checks made in the window come back through SetChecked.
 */
#include "ui/check_list_box.h"

#include <stdexcept>
#include <string>

#include "platform.h"
#include "ui/property_kinds.h"

namespace ui {

TCheckListBox::TCheckListBox(TComponent* AOwner) : TWinControl(AOwner, makeCheckListWindow(*this, OwnerWindow(AOwner)))
{
    SetTabStop(true);
    items_.OnChange = [this] {
        // The first resize drops marks past the lines kept, and the second adds unchecked ones.
        // With 3 marks, LinesKept() at 1 and Count() at 4, the first mark survives and the other
        // three start unchecked.
        checked_.resize(static_cast<std::size_t>(items_.LinesKept()));
        checked_.resize(static_cast<std::size_t>(items_.Count()), false);
        showItems();
    };
    // The user checks an item with Space, and assistive technology as Space does.
    windowAs<CheckListWindow>().onChecked([this](int index, bool checked) { SetChecked(index, checked); });
    SetItemHeight(itemHeight_);
}

bool TCheckListBox::GetChecked(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(checked_.size()) && checked_[static_cast<std::size_t>(Index)];
}

void TCheckListBox::SetChecked(int Index, bool Value)
{
    // An unchanged value stops here, so a window that reports back the change made below would not
    // start a loop.
    if (Index < 0 || Index >= static_cast<int>(checked_.size()) || checked_[static_cast<std::size_t>(Index)] == Value)
        return;
    checked_[static_cast<std::size_t>(Index)] = Value;
    windowAs<CheckListWindow>().setChecked(Index, Value);
}

// A Windows list box takes rows of at most 255 pixels, and a row needs one at least.
void TCheckListBox::SetItemHeight(int value)
{
    // Checked before anything is stored, so a refused height leaves the old one in force.
    if (value < 1 || value > maxItemHeight)
        throw std::invalid_argument("the item height " + std::to_string(value) + " is outside 1 to " +
                                    std::to_string(maxItemHeight));
    itemHeight_ = value;
    showItems();
}

void TCheckListBox::showItems()
{
    windowAs<CheckListWindow>().setItems(items_.Lines(), checked_, itemHeight_);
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
