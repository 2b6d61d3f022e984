/*
 * Drags controls of the real form with synthetic mouse input and checks places, pointers, clicks
 * and the life of the message hook. Moves and releases are queued before the press is sent, so
 * they wait for it and then run in posting order. Places are compared index by index, in the fixed
 * order FormFixture gives. Some tests also read or set DragControl and MsgHook directly.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QScrollBar>

#include "form_fixture.h"
#include "winapi/hooks.h"
#include "hook_chain.h"
#include "ui/qt/window.h"

namespace {

struct Press {
    std::string control;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
};

class DragEachControl : public testing::TestWithParam<Press> {};

TEST_P(DragEachControl, MovesThatControlOnlyWithTheSizeAllPointerUntilTheLeftRelease)
{
    const Press& press = GetParam();
    FormFixture fixture;
    ui::TControl* control = fixture.control(press.control);
    ASSERT_NE(control, nullptr);
    auto* button = qobject_cast<QAbstractButton*>(ui::widgetOf(*control));
    int clicks = 0;
    // For a control that is no QAbstractButton the cast gives null, and the click and drawn-down
    // checks drop out.
    if (button != nullptr)
        QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
    std::vector<QPoint> expected = fixture.places();
    const QPoint grip = fixture.middleOf(*control);
    // With unequal parts, swapped axes would show: Panel1 at (33, 34) must end at (50, 45).
    const QPoint delta(17, 11);
    const Qt::MouseButton first = press.button;
    auto& input = fixture.input;

    std::vector<std::string> problems;
    // Queues its check between two mouse events, as the state during a move is gone once the test
    // goes on. The copy of `when` is needed because the check runs after this lambda has returned.
    const auto expectDuringMove = [&](const char* when) {
        input.postCall([&, when] {
            if (!showsSizeAllPointer(*control))
                problems.push_back(std::string("no size-all pointer ") + when);
            if (button != nullptr && button->isDown())
                problems.push_back(std::string("button drawn down ") + when);
        });
    };
    expectDuringMove("after the press");
    input.postMouse(QEvent::MouseMove, grip + delta, Qt::NoButton, first, press.modifiers);
    // Releasing the right or middle button must not end the move, so those cases go on with a left
    // press and release at the same place. The left button's cases need just the release below.
    if (first != Qt::LeftButton) {
        input.postMouse(QEvent::MouseButtonRelease, grip + delta, first, Qt::NoButton, press.modifiers);
        expectDuringMove("after the other button's release");
        input.postMouse(QEvent::MouseButtonPress, grip + delta, Qt::LeftButton, Qt::LeftButton);
    }
    input.postMouse(QEvent::MouseButtonRelease, grip + delta, Qt::LeftButton, Qt::NoButton);
    // Everything above is already waiting, even if handling the press runs an event loop of its
    // own; processEvents then handles whatever is still queued.
    input.sendMouse(QEvent::MouseButtonPress, grip, first, first, press.modifiers);
    QCoreApplication::processEvents();

    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(DragControl, control);
    EXPECT_TRUE(showsDefaultPointer(*control));
    EXPECT_EQ(clicks, 0);
    // The pressed control's entry alone shifts, by one delta in every case, so a move of another
    // control fails the comparison too.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (fixture.controls()[i].second == control)
            expected[i] += delta;
    }
    EXPECT_EQ(fixture.places(), expected);
    const auto* list = static_cast<QListWidget*>(ui::widgetOf(*fixture.form->CheckListBox1));
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(list->item(row)->checkState(), Qt::Unchecked);
}

// 6 controls, 3 buttons and 4 modifier states give 72 cases.
std::vector<Press> everyPress()
{
    std::vector<Press> presses;
    for (const char* control : {"Panel1", "Button1", "BitBtn1", "ScrollBox1", "CheckListBox1", "Chart1"}) {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            for (const Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                  Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)})
                presses.push_back({control, button, modifiers});
        }
    }
    return presses;
}

INSTANTIATE_TEST_SUITE_P(Table, DragEachControl, testing::ValuesIn(everyPress()),
                         [](const testing::TestParamInfo<Press>& info) {
                             const char* button = info.param.button == Qt::LeftButton    ? "Left"
                                                  : info.param.button == Qt::RightButton ? "Right"
                                                                                         : "Middle";
                             const auto modifiers = info.param.modifiers;
                             const char* held = modifiers & Qt::ShiftModifier     ? "Shift"
                                                : modifiers & Qt::ControlModifier ? "Ctrl"
                                                : modifiers & Qt::AltModifier     ? "Alt"
                                                                                  : "Plain";
                             return info.param.control + "_" + button + "_" + held;
                         });

TEST(Drag, PressOnTheFormsBackgroundMovesNothing)
{
    FormFixture fixture;
    const std::vector<QPoint> before = fixture.places();
    // x = 310 lies right of all six controls but still inside the 334-pixel-wide form.
    fixture.drag(QPoint(310, 100), QPoint(330, 120));
    EXPECT_EQ(fixture.places(), before);
    EXPECT_EQ(DragControl, nullptr);
}

TEST(Drag, LeftReleaseBeforeAnyPressChangesNoPointer)
{
    FormFixture fixture;
    fixture.drag(QPoint(310, 100), QPoint(310, 100));
    for (const auto& [name, control] : fixture.controls())
        EXPECT_TRUE(showsDefaultPointer(*control)) << name;
}

struct Retrieval {
    const char* what;
    winapi::UINT removal;
    bool pointerReset;
};

class LeftReleaseRetrieval : public testing::TestWithParam<Retrieval> {};

TEST_P(LeftReleaseRetrieval, OnlyAReleaseTakenOffTheQueueResetsThePointer)
{
    FormFixture fixture;
    // Sets up the state of a running move by hand, so the hook is tested without mouse events.
    DragControl = fixture.form->Panel1;
    DragControl->Cursor = ui::crSizeAll;
    winapi::MSG msg;
    msg.message = winapi::WM_LBUTTONUP;
    // A get-message hook also runs for a message that is merely looked at with PM_NOREMOVE and
    // stays queued. The pointer must wait for the PM_REMOVE call that takes the message.
    winapi::passGetMessageHooks(msg, GetParam().removal);
    EXPECT_EQ(showsDefaultPointer(*fixture.form->Panel1), GetParam().pointerReset);
    EXPECT_EQ(msg.message, winapi::WM_LBUTTONUP);  // the hook leaves the message alone
}

INSTANTIATE_TEST_SUITE_P(Table, LeftReleaseRetrieval,
                         testing::Values(Retrieval{"Look", winapi::PM_NOREMOVE, false},
                                         Retrieval{"Take", winapi::PM_REMOVE, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Drag, MovedControlKeepsItsPlaceWhenTheWindowIsResized)
{
    FormFixture fixture;
    const QPoint grip = fixture.middleOf(*fixture.form->Panel1);
    fixture.drag(grip, grip + QPoint(40, 30));
    const QPoint moved = ui::widgetOf(*fixture.form->Panel1)->pos();
    // Narrower than the moved panel's right edge at 73 + 161 = 234, then larger than at the start;
    // handling events in between lets each size take effect.
    fixture.window()->resize(200, 150);
    QCoreApplication::processEvents();
    fixture.window()->resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui::widgetOf(*fixture.form->Panel1)->pos(), moved);
    EXPECT_EQ(moved, QPoint(33, 34) + QPoint(40, 30));
}

TEST(Drag, NoScrollBarAppearsWhenControlsLeaveTheVisibleArea)
{
    FormFixture fixture;
    const QPoint grip = fixture.middleOf(*fixture.form->Panel1);
    fixture.drag(grip, QPoint(333, 373));  // the pointer stops at the client area's last pixel
    // Panel1's middle goes from (113, 65) to (333, 373), so Left becomes 33 + 220 = 253 and the
    // right edge 414.
    EXPECT_GT(fixture.form->Panel1->Left + fixture.form->Panel1->Width, 334);
    fixture.form->Chart1->Left = 1000;  // wholly out of view
    QCoreApplication::processEvents();
    // findChildren searches the whole tree, so bars inside the scroll box and the check list count
    // as well.
    for (const QScrollBar* bar : fixture.window()->findChildren<QScrollBar*>())
        EXPECT_FALSE(bar->isVisible()) << bar->parent()->metaObject()->className();
}

TEST(Drag, ClosingTheFormRemovesTheHookBeforeAnyControlIsDestroyed)
{
    // Held by pointer so that the test can destroy the form itself and still read the counters its
    // slots refer to.
    auto fixture = std::make_unique<FormFixture>();
    const winapi::HHOOK hook = MsgHook;
    ASSERT_NE(hook, nullptr);
    int destroyedWhileHooked = 0;
    int destroyed = 0;
    for (const auto& [name, control] : fixture->controls()) {
        QObject::connect(ui::widgetOf(*control), &QObject::destroyed, [&] {
            ++destroyed;
            // Removing it again fails once FormDestroy has removed it.
            if (winapi::UnhookWindowsHookEx(hook) == winapi::TRUE)
                ++destroyedWhileHooked;
        });
    }
    fixture.reset();
    // Shows that the slots ran for all six controls; otherwise the zero below would prove nothing.
    EXPECT_EQ(destroyed, 6);
    EXPECT_EQ(destroyedWhileHooked, 0);
}

}  // namespace
