// A chart keeps its layout between paints: each change, and a new size, must still show on the
// next paint exactly as on a chart that had it from the start.
#include <gtest/gtest.h>

#include <functional>

#include <QImage>
#include <QWidget>

#include "real_form.h"
#include "ui/qt/window.h"

namespace {

// Each row makes one change to a form whose chart has already been painted, and the test paints it
// again. A second form gets the same heights and the same change before its first paint, and
// serves as the reference image. The paint before the change matters: without it there would be no
// kept layout that could be out of date.
struct Change {
    const char* what;
    std::function<void(RealForm&)> apply;
};

class RepaintAfter : public testing::TestWithParam<Change> {};

QImage painted(const RealForm& created)
{
    return ui::widgetOf(*created.form->Chart1)->grab().toImage();
}

TEST_P(RepaintAfter, AChangeShowsAsOnAChartThatHadItFromTheStart)
{
    RealForm changed;
    changed.useHeights({10, 30, 0, 25});
    const QImage before = painted(changed);
    GetParam().apply(changed);

    RealForm fresh;
    fresh.useHeights({10, 30, 0, 25});
    GetParam().apply(fresh);

    const QImage after = painted(changed);
    // Without this check a change that alters no pixel would pass the comparison below even if the
    // old layout were still in use.
    EXPECT_NE(after, before) << "the change shows in no pixel";
    EXPECT_EQ(after, painted(fresh));
}

// The field what becomes part of the test's name, so it has to be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, RepaintAfter,
    testing::Values(Change{"bar_height", [](RealForm& c) { c.useHeights({10, 45, 0, 25}); }},
                    Change{"axis_maximum", [](RealForm& c) { c.form->Chart1->LeftAxis->Maximum = 100.0; }},
                    Change{"title_text",
                           [](RealForm& c) {
                               // Without Clear, the new text would be added as another line below
                               // the title that is already there.
                               c.form->Chart1->Title->Text->Clear();
                               c.form->Chart1->Title->Text->Add("Other");
                           }},
                    Change{"label_font_size", [](RealForm& c) { c.form->Chart1->LeftAxis->LabelsFont->Size = 14; }},
                    Change{"legend_shown", [](RealForm& c) { c.form->Chart1->Legend->Visible = true; }},
                    Change{"size", [](RealForm& c) { c.form->Chart1->Width = 300; }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
