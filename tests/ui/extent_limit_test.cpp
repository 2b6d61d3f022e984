// On Qt, a window's edges and size stay within what a widget can hold.
#include <gtest/gtest.h>

#include <stdexcept>

#include <QWidget>

#include "ui/form.h"
#include "ui/panel.h"

using namespace ui;

namespace {

TEST(ExtentLimit, IsQtsLargestWidgetSize)
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->Left = -QWIDGETSIZE_MAX;
    EXPECT_EQ(panel->Left, -QWIDGETSIZE_MAX);
    EXPECT_THROW(panel->Left = -QWIDGETSIZE_MAX - 1, std::invalid_argument);
    EXPECT_THROW(panel->Width = QWIDGETSIZE_MAX + 1, std::invalid_argument);
}

}  // namespace
