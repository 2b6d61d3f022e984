#pragma once
// A form whose embedded description has a fault at a known place, for the build-time checker.

#include <string_view>

#include "ui/form.h"
#include "ui/panel.h"

extern const std::string_view Broken_form;

class TBrokenForm : public ui::TForm {
public:
    ui::TPanel* Panel1 = nullptr;

    explicit TBrokenForm(ui::TComponent* Owner) : TForm(Owner)
    {
        ReadDescription(Broken_form, {"TBrokenForm", {ui::field("Panel1", Panel1)}, {}});
    }
};
