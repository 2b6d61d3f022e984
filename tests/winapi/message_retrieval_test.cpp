/*
 * Checks that mouse, wheel and key events arriving at a Qt window appear to a WH_GETMESSAGE hook
 * as the matching window messages. The fixture's hook copies each removed message into taken, and
 * the tests compare its message, target and parameters with the event sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QListWidget>
#include <QWheelEvent>

#include "synthetic_input.h"
#include "winapi/hooks.h"
#include "winapi/thread.h"
#include "winapi/window.h"
#include "winapi/qt/handles.h"

using namespace winapi;

namespace {

std::vector<MSG> taken;

// Messages only looked at are left out, so none counts twice. The MSG is copied, since the pointer
// is good only during the call.
LRESULT recordMessages(int code, WPARAM wParam, LPARAM lParam)
{
    if (wParam == PM_REMOVE)
        taken.push_back(*reinterpret_cast<const MSG*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A top-level window with a list inside it, whose items sit on an inner viewport widget.
class MessageRetrievalTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 150);
        list = new QListWidget(&window);
        list->setGeometry(20, 30, 100, 80);
        list->addItems({"one", "two"});
        window.show();
        // Events from showing the window are handled before the hook is set, so they are not
        // recorded.
        QCoreApplication::processEvents();
        taken.clear();
        hook = SetWindowsHookExW(WH_GETMESSAGE, recordMessages, nullptr, GetCurrentThreadId());
    }

    void TearDown() override { UnhookWindowsHookEx(hook); }

    QWidget window;
    // Owned by window as its Qt parent, so it is not deleted here.
    QListWidget* list = nullptr;
    SyntheticInput input{window};
    HHOOK hook = nullptr;
};

TEST_F(MessageRetrievalTest, EachMouseEventIsOneMessageForTheWidgetUnderThePointer)
{
    // The list starts at 20, 30, so this is 20, 15 within it.
    const QPoint onItem(40, 45);  // inside the list's viewport
    input.sendMouse(QEvent::MouseButtonPress, onItem, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    input.sendMouse(QEvent::MouseMove, onItem + QPoint(3, 2), Qt::NoButton, Qt::RightButton);
    input.sendMouse(QEvent::MouseButtonRelease, onItem + QPoint(3, 2), Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].message, WM_RBUTTONDOWN);
    // On a press, wParam includes the button just pressed along with the modifier.
    EXPECT_EQ(taken[0].wParam, MK_RBUTTON | MK_SHIFT);
    EXPECT_EQ(taken[0].hwnd, handleOf(list->viewport()));
    const QPoint local = list->viewport()->mapFrom(&window, onItem);
    // lParam is relative to the viewport that gets the message, whereas pt is in screen
    // coordinates.
    EXPECT_EQ(taken[0].lParam, MAKELPARAM(local.x(), local.y()));
    const QPoint screen = window.mapToGlobal(onItem);
    EXPECT_EQ(taken[0].pt.x, screen.x());
    EXPECT_EQ(taken[0].pt.y, screen.y());
    EXPECT_EQ(taken[1].message, WM_MOUSEMOVE);
    EXPECT_EQ(taken[2].message, WM_RBUTTONUP);
    // After the release no button or modifier is held any more.
    EXPECT_EQ(taken[2].wParam, 0u);
}

TEST_F(MessageRetrievalTest, WheelAndKeysAreMessagesToo)
{
    const QPointF at(10, 10);
    QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(input.window(), &wheel);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(input.window(), &escape);
    QKeyEvent altA(QEvent::KeyRelease, Qt::Key_A, Qt::AltModifier);
    QCoreApplication::sendEvent(input.window(), &altA);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].message, WM_MOUSEWHEEL);
    // The wheel's turn is the signed high word; without the cast to 16 bits, -120 would read as
    // 65416.
    EXPECT_EQ(static_cast<std::int16_t>(taken[0].wParam >> 16), -120);
    EXPECT_EQ(taken[1].message, WM_KEYDOWN);
    EXPECT_EQ(taken[1].wParam, VK_ESCAPE);
    // With Alt held, a key arrives as the SYS variant of its message.
    EXPECT_EQ(taken[2].message, WM_SYSKEYUP);
    EXPECT_EQ(taken[2].wParam, WPARAM{'A'});
}

TEST_F(MessageRetrievalTest, EventsThatDoNotComeThroughAWindowAreNotMessages)
{
    // Qt passes an event on to the widget and its parents; only its arrival at the window counts.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Sent straight to the viewport, past the top-level window, unlike the input in the tests
    // above.
    QCoreApplication::sendEvent(list->viewport(), &press);
    EXPECT_TRUE(taken.empty());
}

}  // namespace
