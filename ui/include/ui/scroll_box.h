#pragma once

#include "ui/control.h"

namespace ui {

// A sunken area that scrolls what it holds.
class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* AOwner);
    static const ClassInfo& classInfo();

protected:
    void ShowColor(const QColor& color) override;
};

}  // namespace ui
