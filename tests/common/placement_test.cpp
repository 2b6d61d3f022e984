// Where a form goes when it is first shown: the whole window, frame included, in the middle of
// the screen or of the main form, never above or left of the desktop's edge.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "ui/application.h"
#include "ui/form.h"

using namespace ui;

namespace {

struct PlacementCase {
    const char* what;
    TPosition position;
    int width, height;      // client area
    FrameMargins frame;
    WindowBounds expected;  // client area once shown
};

class Placement : public testing::TestWithParam<PlacementCase> {
protected:
    Placement() { Application->Initialize(); }
    ~Placement() override
    {
        Application->Finalize();
        fakeScreen() = FakeScreen();
    }
};

TEST_P(Placement, PutsTheFrameWhereThePositionSays)
{
    const PlacementCase& row = GetParam();
    fakeScreen().frame = row.frame;
    TForm* form = nullptr;
    Application->CreateForm(form);
    form->Left = 7;
    form->Top = 9;
    form->ClientWidth = row.width;
    form->ClientHeight = row.height;
    form->Position = row.position;
    form->Show();
    EXPECT_EQ(fakeWindowOf(*form).place, row.expected);
}

// The fake screen is 1000 x 800, of which the desktop leaves 0,30 - 1000,800 to windows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    testing::Values(
        PlacementCase{"designed", poDesigned, 300, 200, {}, {7, 9, 300, 200}},
        PlacementCase{"screen_centre", poScreenCenter, 300, 200, {}, {350, 300, 300, 200}},
        PlacementCase{"screen_centre_frame_included", poScreenCenter, 300, 200, {4, 24, 6, 2},
                      {4 + 345, 24 + 287, 300, 200}},
        // A scaled screen's frame in the program's pixels: the place is rounded once, at the end.
        PlacementCase{"fractional_frame", poScreenCenter, 300, 200, {1.5, 10.5, 1.5, 1.5}, {350, 305, 300, 200}},
        PlacementCase{"larger_than_the_desktop", poScreenCenter, 1200, 900, {4, 24, 4, 4}, {4, 30 + 24, 1200, 900}},
        PlacementCase{"main_form_centre_of_the_main_form_itself", poMainFormCenter, 300, 200, {}, {350, 300, 300, 200}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PlacementOnMainForm, AnotherFormGoesInTheMiddleOfTheMainFormsFrame)
{
    Application->Initialize();
    fakeScreen().frame = {2, 20, 2, 2};
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->ClientWidth = 400;
    main->ClientHeight = 300;
    main->Left = 100;
    main->Top = 100;
    TForm* other = nullptr;
    Application->CreateForm(other);
    other->ClientWidth = 100;
    other->ClientHeight = 50;
    other->Position = poMainFormCenter;
    other->Show();
    // The main form's frame: 98,80 to 502,402; the other's is 104 x 72.
    EXPECT_EQ(fakeWindowOf(*other).place, (WindowBounds{98 + 150 + 2, 80 + 125 + 20, 100, 50}));
    Application->Finalize();
    fakeScreen() = FakeScreen();
}

}  // namespace
