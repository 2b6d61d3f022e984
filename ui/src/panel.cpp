/*
 * Keeps a panel's caption and its parent-background flag, hands each on to the platform window,
 * and then brings the accessible name or the colour up to date.
 */
#include "ui/panel.h"

#include "platform.h"
#include "ui/property_kinds.h"

namespace ui {

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, makePanelWindow(*this, OwnerWindow(AOwner))) {}

void TPanel::SetCaption(const std::string& value)
{
    caption_ = value;
    window().setCaption(value);
    ShowAccessibleName();
}

void TPanel::SetParentBackground(bool value)
{
    parentBackground_ = value;
    windowAs<PanelWindow>().setParentBackground(value);
    RefreshColor();
}

std::optional<TColor> TPanel::TextBackground() const
{
    if (!parentBackground_)
        return FixedColor();
    // With the flag set the text stands on the parent's colour, so the panel's own must not be
    // used; without a parent the answer is empty.
    return GetParent() != nullptr ? GetParent()->FixedColor() : std::nullopt;
}

const ClassInfo& TPanel::classInfo()
{
    static const ClassInfo info{"TPanel", &TWinControl::classInfo(), creatorOf<TPanel>(), {
        stringProperty<TPanel>("Caption", [](TPanel& c, const std::string& v) { c.Caption = v; }),
        boolProperty<TPanel>("ParentBackground", [](TPanel& c, bool v) { c.ParentBackground = v; }),
    }};
    return info;
}

}  // namespace ui
