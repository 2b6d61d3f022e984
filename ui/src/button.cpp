/*
 * Builds buttons as tab stops with a window made for them, and describes their settable properties
 * in class tables. TBitBtn takes its window and caption from TButton and adds two properties.
 */
#include "ui/button.h"

#include "platform.h"
#include "ui/property_kinds.h"

namespace ui {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, makeButtonWindow(*this, OwnerWindow(AOwner)))
{
    SetTabStop(true);
}

void TButton::SetCaption(const std::string& value)
{
    caption_ = value;
    window().setCaption(value);
    ShowAccessibleName();
}

const ClassInfo& TButton::classInfo()
{
    // Built on the first call and kept, so its address stays the same; ClassInfo::inheritsFrom
    // tells classes apart by that address.
    static const ClassInfo info{"TButton", &TWinControl::classInfo(), creatorOf<TButton>(), {
        stringProperty<TButton>("Caption", [](TButton& c, const std::string& v) { c.Caption = v; }),
    }};
    return info;
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {}

const ClassInfo& TBitBtn::classInfo()
{
    static const ClassInfo info{"TBitBtn", &TButton::classInfo(), creatorOf<TBitBtn>(), {
        boolProperty<TBitBtn>("DoubleBuffered", [](TBitBtn& c, bool v) { c.DoubleBuffered = v; }),
        boolProperty<TBitBtn>("ParentDoubleBuffered", [](TBitBtn& c, bool v) { c.ParentDoubleBuffered = v; }),
    }};
    return info;
}

}  // namespace ui
