#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>

#include "ui/form.h"
#include "ui/panel.h"
#include "ui/qt/conversions.h"
#include "ui/qt/window.h"

using namespace ui;

namespace {

// What the panel on the form does with its font before and after the form's font colour changes.
enum class PanelFont { Parents, OwnSameColour, OwnOtherColour, OwnThenParents };

struct FontColourCase {
    const char* what;
    PanelFont panelFont;
    TColor shownBefore;
    TColor shownAfter;  // once the form's font colour has become blue
};

class FontColour : public testing::TestWithParam<FontColourCase> {};

// The text colour a control's window shows follows its parent's font only while the control
// takes its parent's font, whether or not its own colour happens to be the same.
TEST_P(FontColour, TextFollowsTheParentsFontOnlyWhileTakingIt)
{
    const FontColourCase& row = GetParam();
    TForm form(nullptr);
    form.Font->Color = clRed;
    auto* panel = new TPanel(&form);
    panel->Parent = &form;
    switch (row.panelFont) {
    case PanelFont::Parents: break;
    case PanelFont::OwnSameColour: panel->Font->Height = -20; break;  // a font of its own, colour as taken
    case PanelFont::OwnOtherColour: panel->Font->Color = clGreen; break;
    case PanelFont::OwnThenParents:
        panel->Font->Color = clGreen;
        panel->ParentFont = true;
        break;
    }
    const auto shown = [&](QPalette::ColorRole role) { return ui::widgetOf(*panel)->palette().color(role); };

    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        EXPECT_EQ(shown(role), qtColor(row.shownBefore)) << "role " << role;
    form.Font->Color = clBlue;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        EXPECT_EQ(shown(role), qtColor(row.shownAfter)) << "role " << role;
    EXPECT_EQ(panel->ParentFont, row.panelFont == PanelFont::Parents || row.panelFont == PanelFont::OwnThenParents);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontColour,
    testing::Values(FontColourCase{"parents", PanelFont::Parents, clRed, clBlue},
                    FontColourCase{"own_same_colour", PanelFont::OwnSameColour, clRed, clRed},
                    FontColourCase{"own_other_colour", PanelFont::OwnOtherColour, clGreen, clGreen},
                    FontColourCase{"own_then_parents", PanelFont::OwnThenParents, clRed, clBlue}),
    [](const testing::TestParamInfo<FontColourCase>& info) { return std::string(info.param.what); });

}  // namespace
