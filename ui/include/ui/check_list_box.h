#pragma once

#include <vector>

#include "ui/control.h"
#include "ui/strings.h"

namespace ui {

// A list of items, each with a check box.
class TCheckListBox : public TWinControl {
public:
    explicit TCheckListBox(TComponent* AOwner);
    static const ClassInfo& classInfo();

    // A row's height in pixels, 1 to maxItemHeight; further out throws std::invalid_argument.
    static constexpr int maxItemHeight = 255;
    int GetItemHeight() const { return itemHeight_; }
    void SetItemHeight(int value);
    Property<TCheckListBox, int, &TCheckListBox::GetItemHeight, &TCheckListBox::SetItemHeight> ItemHeight{this};

    // The items' texts. An item keeps its check while the items are only added to; new items,
    // and all the items that Assign gives, start unchecked.
    TStrings* const Items{&items_};

    // Whether the item at Index is checked; false for an index of no item, where setting does
    // nothing.
    bool GetChecked(int Index) const;
    void SetChecked(int Index, bool Value);

private:
    void showItems();

    TStrings items_;
    std::vector<bool> checked_;
    int itemHeight_ = 16;
};

}  // namespace ui
