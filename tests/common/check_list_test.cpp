// A check list holds its items' checks; its window shows them and tells it what the user checks.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "ui/check_list_box.h"

using namespace ui;

namespace {

struct CheckList : testing::Test {
    CheckList() { list.Items->Assign({"AAA", "BBB", "CCC"}); }

    std::vector<bool> held() const
    {
        std::vector<bool> checks;
        for (int index = 0; index < list.Items->Count(); ++index)
            checks.push_back(list.GetChecked(index));
        return checks;
    }
    FakeWindow& window() const { return fakeWindowOf(list); }

    TCheckListBox list{nullptr};
};

TEST_F(CheckList, ChecksAreHeldByTheListAndShown)
{
    EXPECT_EQ(held(), (std::vector<bool>{false, false, false}));
    list.SetChecked(1, true);
    window().userChecks(2, true);
    window().userChecks(1, false);
    window().userChecks(0, true);
    EXPECT_EQ(held(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(window().checked, held());
}

TEST_F(CheckList, AnIndexOfNoItemIsNeverChecked)
{
    for (const int index : {-1, 3, 1 << 30}) {
        list.SetChecked(index, true);
        window().userChecks(index, true);
        EXPECT_FALSE(list.GetChecked(index)) << index;
    }
    EXPECT_EQ(window().checked, (std::vector<bool>{false, false, false}));
}

TEST_F(CheckList, ItemsKeepTheirChecksAndNewOnesStartUnchecked)
{
    list.SetChecked(0, true);
    list.SetChecked(2, true);
    list.Items->Add("DDD");
    list.ItemHeight = 20;
    EXPECT_EQ(held(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(window().checked, held());
    list.Items->Clear();
    list.Items->Add("EEE");
    EXPECT_EQ(held(), (std::vector<bool>{false}));
    EXPECT_EQ(window().checked, held());
    // Items given anew are new items, even where one stands in an old one's place.
    list.SetChecked(0, true);
    list.Items->Assign({"X", "Y"});
    EXPECT_EQ(held(), (std::vector<bool>{false, false}));
    EXPECT_EQ(window().checked, held());
}

}  // namespace
