#pragma once

#include "ui/control.h"

namespace ui {

// A sunken area that scrolls what it holds.
class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* AOwner);
    static const ClassInfo& classInfo();
};

}  // namespace ui
