// The check list's accessible object, as assistive technology reads it: its items are check boxes
// named by their text, whose state follows their check, and its default action checks. Asked for
// directly: Wine cannot hand an object of a program's own over WM_GETOBJECT, which needs the
// marshalling of IAccessible that Windows has.
#include <gtest/gtest.h>

#include "check_list_accessible.h"
#include "real_form.h"
#include "ui/application.h"

namespace {

// Each test gets a fresh form and an accessible object made directly for its check list window.
// The tests change checks through one side, by key, program or default action, and read them back
// through the accessible object.
class CheckListAccessibility : public testing::Test {
protected:
    void SetUp() override
    {
        ui::Application->Initialize();
        list = reinterpret_cast<HWND>(real.form->CheckListBox1->Handle());
        accessible = ui::makeCheckListAccessible(list);
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the object is released while the
        // form still exists. It is null if SetUp did not get as far as making it.
        if (accessible != nullptr)
            accessible->Release();
    }

    // Children are numbered from one, since zero is CHILDID_SELF, the list itself. Child 2 is
    // therefore the item at list index 1.
    static VARIANT item(long number)
    {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = number;
        return child;
    }
    long role(long number) const
    {
        VARIANT answer;
        accessible->get_accRole(item(number), &answer);
        return answer.lVal;
    }
    bool checked(long number) const
    {
        VARIANT answer;
        accessible->get_accState(item(number), &answer);
        // The state is a set of flags, so the check is masked out and other flags, such as focus,
        // do not disturb the answer.
        return (answer.lVal & STATE_SYSTEM_CHECKED) != 0;
    }

    RealForm real;
    HWND list = nullptr;
    IAccessible* accessible = nullptr;
};

TEST_F(CheckListAccessibility, ItemsAreCheckBoxesNamedByTheirText)
{
    long count = 0;
    accessible->get_accChildCount(&count);
    EXPECT_EQ(count, 3);
    BSTR name = nullptr;
    ASSERT_HRESULT_SUCCEEDED(accessible->get_accName(item(2), &name));
    EXPECT_STREQ(name, L"BBB");
    // The name is handed over as a string that the caller must free.
    SysFreeString(name);
    EXPECT_EQ(role(1), ROLE_SYSTEM_CHECKBUTTON);
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT listRole;
    accessible->get_accRole(self, &listRole);
    EXPECT_EQ(listRole.lVal, ROLE_SYSTEM_LIST);
}

TEST_F(CheckListAccessibility, SpaceChecksTheFocusedItemAndItsStateSaysSo)
{
    EXPECT_FALSE(checked(1));
    // Moves the focus to index 1, which is child 2, without a click. Both messages go straight to
    // the list, so the test does not depend on which window has the keyboard.
    SendMessageW(list, LB_SETCARETINDEX, 1, FALSE);
    SendMessageW(list, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_FALSE(checked(1));
    EXPECT_TRUE(checked(2));
    // The control's own record must agree with what the accessible object says, here by index
    // rather than child number.
    EXPECT_TRUE(real.form->CheckListBox1->GetChecked(1));
    SendMessageW(list, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_FALSE(checked(2));
    EXPECT_FALSE(real.form->CheckListBox1->GetChecked(1));
}

TEST_F(CheckListAccessibility, AnItemCheckedByTheProgramSaysSo)
{
    // No key or mouse message is involved here, so the state must follow the control itself. Index
    // 2 is child 3.
    real.form->CheckListBox1->SetChecked(2, true);
    EXPECT_TRUE(checked(3));
    EXPECT_FALSE(checked(1));
}

TEST_F(CheckListAccessibility, TheDefaultActionChecksAndUnchecks)
{
    BSTR action = nullptr;
    ASSERT_HRESULT_SUCCEEDED(accessible->get_accDefaultAction(item(3), &action));
    EXPECT_STREQ(action, L"Check");
    // Freed before the pointer is used again for the second answer, which would otherwise
    // overwrite it and leak the first string.
    SysFreeString(action);
    ASSERT_HRESULT_SUCCEEDED(accessible->accDoDefaultAction(item(3)));
    EXPECT_TRUE(checked(3));
    ASSERT_HRESULT_SUCCEEDED(accessible->get_accDefaultAction(item(3), &action));
    // The action names what it would do next, so it changes once the item is checked.
    EXPECT_STREQ(action, L"Uncheck");
    SysFreeString(action);
    // With three items, 4 is the first number past the end.
    EXPECT_EQ(accessible->accDoDefaultAction(item(4)), E_INVALIDARG);
}

}  // namespace
