#include <gtest/gtest.h>

#include <QWidget>

#include "ui/form.h"
#include "ui/panel.h"
#include "ui/qt/window.h"

using namespace ui;

namespace {

// When the control's parent is set, relative to when each form is shown.
enum class Parenting { BeforeShow, AfterShow, MovedToFormNotShown };

struct VisibilityCase {
    const char* what;
    Parenting parenting;
};

class Visibility : public testing::TestWithParam<VisibilityCase> {};

// A control with a parent is on screen whenever its form is.
TEST_P(Visibility, AControlShowsWithItsForm)
{
    const Parenting parenting = GetParam().parenting;
    TForm other(nullptr);  // outlives the panel's owner, which it may be the parent of
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    if (parenting == Parenting::BeforeShow)
        panel->Parent = &form;
    form.Show();
    if (parenting != Parenting::BeforeShow)
        panel->Parent = &form;
    if (parenting == Parenting::MovedToFormNotShown) {
        panel->Parent = &other;
        other.Show();
    }

    EXPECT_TRUE(ui::widgetOf(*panel)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, Visibility,
                         testing::Values(VisibilityCase{"parented_before_show", Parenting::BeforeShow},
                                         VisibilityCase{"parented_after_show", Parenting::AfterShow},
                                         VisibilityCase{"moved_to_a_form_not_shown", Parenting::MovedToFormNotShown}),
                         [](const testing::TestParamInfo<VisibilityCase>& info) { return std::string(info.param.what); });

}  // namespace
