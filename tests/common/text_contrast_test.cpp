// Text in the style's colour on a background the form fixes: kept where it can be read, black or
// white where not, on both of the panel's backgrounds and after either colour changes.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "ui/contrast.h"
#include "ui/form.h"
#include "ui/panel.h"

using namespace ui;

namespace {

constexpr TColor lightGreyText = 0xE3E5E5;  // what a dark style gives as the window's text

struct ReadableText {
    TColor text;
    TColor background;
    TColor readable;
};

TEST(TextContrast, BlackOrWhiteWhereTheTextCannotBeRead)
{
    const ReadableText rows[] = {
        {lightGreyText, clGray, clBlack},  // 3.1 to 1: black gives 5.3
        {clWhite, clGray, clBlack},        // 3.9 to 1
        {clBlack, clGray, clBlack},
        {clBlack, clNavy, clWhite},
        {clGray, clGray, clBlack},
        {lightGreyText, clBlack, lightGreyText},
    };
    for (const ReadableText& row : rows)
        EXPECT_EQ(readableOn(row.text, row.background, textContrast), row.readable)
            << std::hex << row.text << " on " << row.background;
    EXPECT_DOUBLE_EQ(contrastRatio(clBlack, clWhite), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(clGray, clGray), 1.0);
}

struct PanelCaption : testing::Test {
    PanelCaption()
    {
        fakeSystemColors()[clWindowText] = lightGreyText;
        form.Color = clWhite;
        panel->Parent = &form;
        panel->Color = clGray;
        panel->ParentBackground = false;
    }
    ~PanelCaption() override { fakeSystemColors().clear(); }

    TColor shownText() const { return fakeWindowOf(*panel).textColor; }

    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
};

TEST_F(PanelCaption, TakesBlackOnGreyUnderADarkStyle)
{
    EXPECT_EQ(shownText(), clBlack);
    panel->Color = clNavy;
    EXPECT_EQ(shownText(), clWindowText) << "light text reads on navy: the style's again";
}

TEST_F(PanelCaption, KeepsTheStylesColourWhereItReads)
{
    fakeSystemColors()[clWindowText] = clBlack;
    panel->Color = clSilver;
    EXPECT_EQ(shownText(), clWindowText);
}

TEST_F(PanelCaption, KeepsAColourTheFormGives)
{
    panel->Font->Color = clSilver;
    EXPECT_EQ(shownText(), clSilver);
}

TEST_F(PanelCaption, ReadsOnTheParentsColourShowingThrough)
{
    panel->ParentBackground = true;
    EXPECT_EQ(shownText(), clBlack) << "on the form's white";
    form.Color = clBlack;
    EXPECT_EQ(shownText(), clWindowText);
}

}  // namespace
