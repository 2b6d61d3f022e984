/*
 * Checks the keyboard focus on the form: which controls Tab reaches, what keys do in the check
 * list, and that the focus can be seen. Each test starts with the window active and Button1
 * focused, then walks on with simulated Tab presses. The window must be active first, because Qt
 * reports no focus widget otherwise.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include "form_fixture.h"
#include "ui/qt/window.h"

namespace {

// The form's window, active, with its first tab stop focused as the window system gives it.
class KeyboardFocus : public testing::Test {
protected:
    void SetUp() override
    {
        fixture.window()->activateWindow();
        QApplication::setActiveWindow(fixture.window());
        QCoreApplication::processEvents();
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    FormFixture fixture;
};

TEST_F(KeyboardFocus, TabWalksTheTabStopsInTabOrder)
{
    TForm1& form = *fixture.form;
    // Button1 stands at both ends because Tab wraps round after the check list; the panel, scroll
    // box and chart are not stops.
    const std::vector<ui::TControl*> stops{form.Button1, form.BitBtn1, form.CheckListBox1, form.Button1};
    ASSERT_EQ(focused(), ui::widgetOf(*stops.front()));
    for (std::size_t index = 1; index < stops.size(); ++index) {
        QTest::keyClick(fixture.window(), Qt::Key_Tab);
        EXPECT_EQ(focused(), ui::widgetOf(*stops[index])) << "after Tab number " << index;
    }
    // Going back from the first stop wraps to the last.
    QTest::keyClick(fixture.window(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), ui::widgetOf(*form.CheckListBox1));
}

TEST_F(KeyboardFocus, SpaceTogglesTheFocusedCheckListItem)
{
    auto* list = static_cast<QListWidget*>(ui::widgetOf(*fixture.form->CheckListBox1));
    QTest::keyClick(fixture.window(), Qt::Key_Tab);
    QTest::keyClick(fixture.window(), Qt::Key_Tab);
    ASSERT_EQ(focused(), list);
    // Space checks row 0, two Downs and Space check row 2, then Up and two Spaces check and clear
    // row 1.
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Space);
    std::vector<Qt::CheckState> shown;
    // What the widget shows and what the control reports must agree.
    std::vector<bool> held;
    for (int row = 0; row < list->count(); ++row) {
        shown.push_back(list->item(row)->checkState());
        held.push_back(fixture.form->CheckListBox1->GetChecked(row));
    }
    EXPECT_EQ(shown, (std::vector<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
    EXPECT_EQ(held, (std::vector<bool>{true, false, true}));
}

// The focused control looks different from how it looks without the focus.
TEST_F(KeyboardFocus, TheFocusShows)
{
    TForm1& form = *fixture.form;
    // Button1 is not in the list: it has the focus from the start, so there is no unfocused
    // picture to compare with. Each pass needs one Tab, as the focus stands on the stop before.
    for (ui::TControl* control : std::vector<ui::TControl*>{form.BitBtn1, form.CheckListBox1}) {
        QWidget* widget = ui::widgetOf(*control);
        const QImage before = widget->grab().toImage();
        // Six controls: a tab stop that has gone would otherwise keep this loop going.
        for (int press = 0; press < 6 && focused() != widget; ++press)
            QTest::keyClick(fixture.window(), Qt::Key_Tab);
        ASSERT_EQ(focused(), widget) << control->GetName() << " never takes the focus by Tab";
        EXPECT_NE(widget->grab().toImage(), before) << control->GetName();
    }
}

}  // namespace
