#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "synthetic_input.h"
#include "winapi/hooks.h"
#include "winapi/thread.h"
#include "winapi/window.h"

using namespace winapi;

namespace {

// A child window that counts the mouse input reaching it.
class CountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int mouseEvents = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++mouseEvents; }
    void mouseMoveEvent(QMouseEvent*) override { ++mouseEvents; }
    void mouseReleaseEvent(QMouseEvent*) override { ++mouseEvents; }
};

std::vector<UINT> hookedReleases;

LRESULT recordReleases(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg->message == WM_LBUTTONUP || msg->message == WM_RBUTTONUP)
        hookedReleases.push_back(msg->message);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class MoveLoopTest : public testing::Test {
protected:
    static constexpr QPoint start{50, 50};
    static constexpr QPoint grip{60, 60};  // where the child is pressed, in the parent

    void SetUp() override
    {
        parent.resize(300, 200);
        child = new CountingWidget(&parent);
        child->setGeometry(QRect(start, QSize(40, 40)));
        parent.show();
        hookedReleases.clear();
        hook = SetWindowsHookExW(WH_GETMESSAGE, recordReleases, nullptr, GetCurrentThreadId());
    }

    void TearDown() override { UnhookWindowsHookEx(hook); }

    // Presses at the grip with button, then runs the move loop over the queued input.
    void pressAndMove(Qt::MouseButton button = Qt::LeftButton)
    {
        input.sendMouse(QEvent::MouseButtonPress, grip, button, button);
        if (child)
            DefWindowProcW(handleOf(child), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    }

    void move(QPoint to, Qt::MouseButtons held = Qt::LeftButton)
    {
        input.postMouse(QEvent::MouseMove, to, Qt::NoButton, held);
    }

    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        input.postMouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }

    QWidget parent;
    QPointer<CountingWidget> child;
    SyntheticInput input{parent};
    HHOOK hook = nullptr;
};

TEST_F(MoveLoopTest, WindowFollowsThePointerAndKeepsItsPlaceOnLeftRelease)
{
    move(grip + QPoint(10, 5));
    move(grip + QPoint(30, 20));
    release(grip + QPoint(30, 20));
    pressAndMove();
    EXPECT_EQ(child->pos(), start + QPoint(30, 20));
    EXPECT_EQ(hookedReleases, std::vector<UINT>{WM_LBUTTONUP});  // the hooks saw the release that ended it
    EXPECT_EQ(child->mouseEvents, 1);  // the press only: the loop swallowed the rest
}

TEST_F(MoveLoopTest, PointerIsHeldInsideTheParent)
{
    const QPoint farAway(5000, -5000);
    move(farAway);
    release(farAway);
    pressAndMove();
    // The pointer stops at the parent's right and top edges: x 299, y 0.
    EXPECT_EQ(child->pos(), start + QPoint(299, 0) - grip);
}

TEST_F(MoveLoopTest, EnterEndsTheMoveWhereTheWindowIs)
{
    move(grip + QPoint(10, 10));
    input.postKey(Qt::Key_Return);
    move(grip + QPoint(40, 40));  // after the loop: not followed
    pressAndMove();
    EXPECT_EQ(child->pos(), start + QPoint(10, 10));
    EXPECT_TRUE(hookedReleases.empty());
}

TEST_F(MoveLoopTest, EscapePutsTheWindowBack)
{
    move(grip + QPoint(10, 10));
    input.postKey(Qt::Key_Escape);
    pressAndMove();
    EXPECT_EQ(child->pos(), start);
}

TEST_F(MoveLoopTest, OnlyALeftReleaseEndsIt)
{
    move(grip + QPoint(10, 10), Qt::LeftButton | Qt::RightButton);
    release(grip + QPoint(10, 10), Qt::RightButton);
    move(grip + QPoint(25, 15));
    release(grip + QPoint(25, 15));
    pressAndMove();
    EXPECT_EQ(child->pos(), start + QPoint(25, 15));
    EXPECT_EQ(hookedReleases, (std::vector<UINT>{WM_RBUTTONUP, WM_LBUTTONUP}));
}

TEST_F(MoveLoopTest, StartedByAnotherButtonItFollowsUntilTheNextLeftRelease)
{
    move(grip + QPoint(5, 5), Qt::RightButton);
    release(grip + QPoint(5, 5), Qt::RightButton);
    move(grip + QPoint(20, 10), Qt::NoButton);
    input.postMouse(QEvent::MouseButtonPress, grip + QPoint(20, 10), Qt::LeftButton, Qt::LeftButton);
    move(grip + QPoint(22, 12));
    release(grip + QPoint(22, 12));
    pressAndMove(Qt::RightButton);
    EXPECT_EQ(child->pos(), start + QPoint(22, 12));
}

TEST_F(MoveLoopTest, HidingTheTopLevelWindowEndsItAtTheCurrentPlace)
{
    move(grip + QPoint(10, 10));
    input.postCall([this] { parent.hide(); });
    move(grip + QPoint(40, 40));
    pressAndMove();
    EXPECT_EQ(child->pos(), start + QPoint(10, 10));
}

TEST_F(MoveLoopTest, LosingThePointerGrabEndsIt)
{
    QWidget other(&parent);
    move(grip + QPoint(10, 10));
    input.postCall([&] { other.grabMouse(); });
    move(grip + QPoint(40, 40));
    pressAndMove();
    other.releaseMouse();
    EXPECT_EQ(child->pos(), start + QPoint(10, 10));
}

TEST_F(MoveLoopTest, DestroyingTheWindowEndsIt)
{
    move(grip + QPoint(10, 10));
    input.postCall([this] { delete child.data(); });
    move(grip + QPoint(40, 40));
    pressAndMove();
    EXPECT_TRUE(child.isNull());
}

}  // namespace
