/*
 * Ties the scroll box control to its platform window and describes its class, which adds no
 * properties to TWinControl's.
 */
#include "ui/scroll_box.h"

#include "platform.h"
#include "ui/class_info.h"

namespace ui {

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner, makeScrollBoxWindow(*this, OwnerWindow(AOwner))) {}

const ClassInfo& TScrollBox::classInfo()
{
    static const ClassInfo info{"TScrollBox", &TWinControl::classInfo(), creatorOf<TScrollBox>(), {}};
    return info;
}

}  // namespace ui
