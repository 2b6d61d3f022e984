/*
 * Builds a form from text that the test supplies, joining the names in it to this class's fields
 * and methods. Handlers count their calls or pass them on, so a test can see which events ran.
 */
#pragma once
// A small form class whose description the tests write themselves.

#include <string_view>

#include "ui/check_list_box.h"
#include "ui/form.h"
#include "ui/panel.h"

class TTestForm : public ui::TForm {
public:
    ui::TPanel* Panel1 = nullptr;
    ui::TCheckListBox* List1 = nullptr;
    int creations = 0;
    int presses = 0;
    std::function<void()> onDestroy;

    void FormCreate(ui::TObject*) { ++creations; }
    void FormDestroy(ui::TObject*)
    {
        // Calling an empty std::function throws, so a test that sets none is let through.
        if (onDestroy)
            onDestroy();
    }
    void PanelMouseDown(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { ++presses; }

    TTestForm(ui::TComponent* Owner, std::string_view description) : TForm(Owner)
    {
        // Read in the constructor's body, after the members' own initialisers, which would
        // otherwise set the pointers back to null.
        ReadDescription(description, {
            "TTestForm",
            {ui::field("Panel1", Panel1), ui::field("List1", List1)},
            {
                ui::handler("FormCreate", this, &TTestForm::FormCreate),
                ui::handler("FormDestroy", this, &TTestForm::FormDestroy),
                ui::handler("PanelMouseDown", this, &TTestForm::PanelMouseDown),
            },
        });
    }
};
