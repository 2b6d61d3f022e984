#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QWidget>

#include "ui/form.h"
#include "ui/panel.h"
#include "ui/qt/window.h"

using namespace ui;

namespace {

struct TabOrderCase {
    const char* what;
    std::vector<int> designed;  // TabOrder of each panel as it is placed; -1: none
    std::vector<int> moves;     // then, pairs of panel and its new TabOrder
    std::vector<int> removed;   // then, panels taken off the form
    std::vector<int> expected;  // the panels in tab order
};

class TabOrder : public testing::TestWithParam<TabOrderCase> {};

void freeRemoved(const std::vector<TPanel*>& panels)
{
    for (TPanel* panel : panels) {
        if (panel->Parent == nullptr)
            TComponent::Free(panel);
    }
}

// The tab order numbers, the control list and the focus chain between the panels all agree. The
// chain is a ring through the form itself, which takes no focus, so Tab goes round it: where
// the form sits in the ring (Qt leaves a control put first or last where it was) is not seen.
TEST_P(TabOrder, NumbersListAndFocusChainFollowOneOrder)
{
    const TabOrderCase& row = GetParam();
    TForm form(nullptr);
    std::vector<TPanel*> panels;
    for (const int tabOrder : row.designed) {
        auto* panel = new TPanel(&form);
        ui::widgetOf(*panel)->setFocusPolicy(Qt::StrongFocus);
        panel->Parent = &form;
        if (tabOrder >= 0)
            panel->TabOrder = tabOrder;
        panels.push_back(panel);
    }
    for (std::size_t i = 0; i + 1 < row.moves.size(); i += 2)
        panels[static_cast<std::size_t>(row.moves[i])]->TabOrder = row.moves[i + 1];
    for (const int index : row.removed)
        panels[static_cast<std::size_t>(index)]->Parent = nullptr;

    std::vector<int> listed;
    for (int i = 0; i < form.ControlCount(); ++i) {
        const auto found = std::find(panels.begin(), panels.end(), form.Controls(i));
        listed.push_back(static_cast<int>(found - panels.begin()));
        EXPECT_EQ(form.Controls(i)->TabOrder, i);
    }
    EXPECT_EQ(listed, row.expected);

    std::vector<int> chained;
    QWidget* widget = ui::widgetOf(*form.Controls(0));
    for (std::size_t step = 0; step < row.expected.size(); ++step) {
        const auto found = std::find_if(panels.begin(), panels.end(), [&](TPanel* p) { return ui::widgetOf(*p) == widget; });
        chained.push_back(static_cast<int>(found - panels.begin()));
        do
            widget = widget->nextInFocusChain();
        while (std::none_of(panels.begin(), panels.end(),
                            [&](TPanel* p) { return ui::widgetOf(*p) == widget && p->Parent == &form; }));
    }
    EXPECT_EQ(chained, row.expected);
    freeRemoved(panels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabOrder,
    testing::Values(TabOrderCase{"appended", {-1, -1, -1, -1}, {}, {}, {0, 1, 2, 3}},
                    TabOrderCase{"designed_in_order", {0, 1, 2, 3}, {}, {}, {0, 1, 2, 3}},
                    TabOrderCase{"designed_first", {-1, -1, -1, 0}, {}, {}, {3, 0, 1, 2}},
                    TabOrderCase{"designed_between", {-1, -1, -1, 1}, {}, {}, {0, 3, 1, 2}},
                    TabOrderCase{"beyond_the_end", {-1, -1, 7}, {}, {}, {0, 1, 2}},
                    TabOrderCase{"moved_first", {0, 1, 2, 3}, {2, 0}, {}, {2, 0, 1, 3}},
                    TabOrderCase{"moved_last", {0, 1, 2, 3}, {0, 3}, {}, {1, 2, 3, 0}},
                    TabOrderCase{"moved_back_and_forth", {0, 1, 2, 3}, {3, 1, 0, 2}, {}, {3, 1, 0, 2}},
                    TabOrderCase{"removed", {0, 1, 2, 3}, {}, {1}, {0, 2, 3}},
                    TabOrderCase{"removed_then_moved", {0, 1, 2, 3}, {3, 1}, {0}, {3, 1, 2}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
