#pragma once

#include "ui/control.h"
#include "ui/strings.h"

namespace ui {

// A list of items, each with a check box.
class TCheckListBox : public TWinControl {
public:
    explicit TCheckListBox(TComponent* AOwner);
    static const ClassInfo& classInfo();

    int GetItemHeight() const { return itemHeight_; }
    void SetItemHeight(int value);
    Property<TCheckListBox, int, &TCheckListBox::GetItemHeight, &TCheckListBox::SetItemHeight> ItemHeight{this};

    // The items' texts; each new item starts unchecked.
    TStrings* const Items{&items_};

private:
    void showItems();

    TStrings items_;
    int itemHeight_ = 16;
};

}  // namespace ui
