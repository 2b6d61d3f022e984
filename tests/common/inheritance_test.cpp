// A control takes its parent's font and colour while it says so, and keeps its own once set.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "ui/form.h"
#include "ui/panel.h"

using namespace ui;

namespace {

// The form holds outer and outer holds inner, so a value set on the form has two levels to pass.
// Members are initialised in the order they are declared, before the constructor's body runs: form
// comes first because both panels take its address as their owner.
struct Inheritance : testing::Test {
    Inheritance()
    {
        form.Font->Color = clRed;
        form.Font->Height = -14;
        form.Color = clTeal;
        outer->Parent = &form;
        inner->Parent = outer;
    }

    TForm form{nullptr};
    TPanel* outer = new TPanel(&form);
    TPanel* inner = new TPanel(&form);
};

TEST_F(Inheritance, ParentFontPassesDownEveryLevelAndFollowsChanges)
{
    EXPECT_EQ(inner->Font->Height, -14);
    EXPECT_FALSE(fakeWindowOf(*inner).ownFont);
    EXPECT_EQ(fakeWindowOf(*inner).textColor, clRed);
    form.Font->Color = clBlue;
    EXPECT_EQ(inner->Font->Color, clBlue);
    EXPECT_EQ(fakeWindowOf(*inner).textColor, clBlue);
    EXPECT_TRUE(inner->ParentFont);
}

TEST_F(Inheritance, AnOwnFontStopsTakingThePartsAndPassesItselfDown)
{
    outer->Font->Height = -20;
    EXPECT_FALSE(outer->ParentFont);
    EXPECT_TRUE(fakeWindowOf(*outer).ownFont);
    EXPECT_EQ(fakeWindowOf(*outer).fontHeight, -20);
    EXPECT_EQ(inner->Font->Height, -20);
    // Outer has had its own font since its height was set, so the form's -9 stops there and inner
    // still sees -20. Giving ParentFont back below lets the same -9 through to both panels without
    // setting it again.
    form.Font->Height = -9;
    EXPECT_EQ(outer->Font->Height, -20);
    EXPECT_EQ(inner->Font->Height, -20);
    outer->ParentFont = true;
    EXPECT_EQ(inner->Font->Height, -9);
    EXPECT_FALSE(fakeWindowOf(*outer).ownFont);
}

TEST_F(Inheritance, ParentColorPassesDownUntilAColourOfItsOwn)
{
    EXPECT_EQ(fakeWindowOf(*inner).color, clNone);  // neither takes its parent's colour yet
    outer->ParentColor = true;
    inner->ParentColor = true;
    EXPECT_EQ(inner->Color, clTeal);
    EXPECT_EQ(fakeWindowOf(*inner).color, clTeal);
    form.Color = clWhite;
    EXPECT_EQ(fakeWindowOf(*inner).color, clWhite);
    outer->Color = clGray;
    EXPECT_FALSE(outer->ParentColor);
    EXPECT_EQ(fakeWindowOf(*inner).color, clGray);
    // Inner still follows outer, which now has its own grey, so the form's black does not get as
    // far as inner.
    form.Color = clBlack;
    EXPECT_EQ(inner->Color, clGray);
}

}  // namespace
