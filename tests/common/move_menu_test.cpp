// The form's move menu: the context-menu keys open a menu of its controls, and the chosen one is
// sent the keyboard's move.
#include <gtest/gtest.h>

#include "chart/chart.h"
#include "fake_platform.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

using namespace ui;

namespace {

struct MoveMenu : testing::Test {
    MoveMenu()
    {
        form.ClientWidth = 300;
        form.ClientHeight = 200;
        place(*panel, "Panel1", 10, 20);
        panel->Caption = "Panel1";
        place(*button, "Button1", 120, 20);
        button->Caption = "Save & quit";
        place(*box, "ScrollBox1", 10, 100);
        place(*chart, "Chart1", 150, 100);
        chart->Title->Text->Clear();
        chart->Title->Text->Add("棒グラフの");
        chart->Title->Text->Add("例");
        fakeMenu() = {};
        fakeSystemCommands().clear();
    }

    void place(TControl& control, const char* name, int left, int top)
    {
        control.SetName(name);
        control.Parent = &form;
        control.Left = left;
        control.Top = top;
    }

    void pressMenuKey(const TControl* focused)
    {
        fakeWindowOf(form).menuKey(focused != nullptr ? focused->Handle() : nullptr);
    }

    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
    TButton* button = new TButton(&form);
    TScrollBox* box = new TScrollBox(&form);
    chart::TChart* chart = new chart::TChart(&form);
};

TEST_F(MoveMenu, EntriesAndNames)
{
    pressMenuKey(nullptr);
    // A caption's ampersand is shown, not taken as the mark of a key; the chart is its title.
    EXPECT_EQ(fakeMenu().entries, (std::vector<std::string>{"Panel1", "Save && quit", "ScrollBox1", "棒グラフの 例"}));
    EXPECT_EQ(fakeMenu().active, 0U);
    EXPECT_TRUE(fakeSystemCommands().empty());  // closed without a choice
}

TEST_F(MoveMenu, FocusedEntryAndPlace)
{
    pressMenuKey(box);
    EXPECT_EQ(fakeMenu().active, 2U);
    EXPECT_EQ(std::pair(fakeMenu().left, fakeMenu().top), std::pair(10, 100));
    // A control moved partly out of the form has its menu at the nearest place inside.
    chart->Left = -40;
    chart->Top = 260;
    pressMenuKey(chart);
    EXPECT_EQ(std::pair(fakeMenu().left, fakeMenu().top), std::pair(0, 199));
}

TEST_F(MoveMenu, ChosenIsMoved)
{
    fakeMenu().choice = 3;
    pressMenuKey(button);
    using Command = std::pair<winapi::HWND, winapi::WPARAM>;
    EXPECT_EQ(fakeSystemCommands(), (std::vector<Command>{{chart->Handle(), winapi::SC_MOVE}}));
}

}  // namespace
