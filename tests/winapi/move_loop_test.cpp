#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include "synthetic_input.h"
#include "winapi/hooks.h"
#include "winapi/thread.h"
#include "winapi/window.h"
#include "winapi/qt/handles.h"

using namespace winapi;

namespace {

// A window that counts the mouse and key input reaching it.
class CountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int mouseEvents = 0;
    int keyEvents = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++mouseEvents; }
    void mouseMoveEvent(QMouseEvent*) override { ++mouseEvents; }
    void mouseReleaseEvent(QMouseEvent*) override { ++mouseEvents; }
    void keyPressEvent(QKeyEvent*) override { ++keyEvents; }
    void keyReleaseEvent(QKeyEvent*) override { ++keyEvents; }
};

std::vector<UINT> hookedReleases;

LRESULT recordReleases(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg->message == WM_LBUTTONUP || msg->message == WM_RBUTTONUP)
        hookedReleases.push_back(msg->message);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Public, so that the tables of cases below can drive it.
class MoveLoopTest : public testing::Test {
public:
    static constexpr QPoint start{50, 50};
    static constexpr QPoint grip{60, 60};  // where the child is pressed, in the parent

    void SetUp() override
    {
        parent.resize(300, 200);
        child = new CountingWidget(&parent);
        child->setGeometry(QRect(start, QSize(40, 40)));
        child->setFocusPolicy(Qt::StrongFocus);
        parent.show();
        child->setFocus();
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

    CountingWidget parent;
    QPointer<CountingWidget> child;
    std::unique_ptr<QWidget> otherGrabber;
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

// Every way a move ends, each after the same first step; what comes after the end is not followed.
struct EndCase {
    const char* name;
    std::function<void(MoveLoopTest&)> end;
    enum { Keeps, Restores, Destroys } outcome;
};

void PrintTo(const EndCase& c, std::ostream* out)
{
    *out << c.name;
}

class MoveLoopEnd : public MoveLoopTest, public testing::WithParamInterface<EndCase> {};

TEST_P(MoveLoopEnd, LeavesTheWindowWhereTheCaseSays)
{
    const QPoint step(10, 10);
    move(grip + step);
    GetParam().end(*this);
    move(grip + QPoint(40, 40));
    pressAndMove();
    switch (GetParam().outcome) {
    case EndCase::Keeps: EXPECT_EQ(child->pos(), start + step); break;
    case EndCase::Restores: EXPECT_EQ(child->pos(), start); break;
    case EndCase::Destroys: EXPECT_TRUE(child.isNull()); break;
    }
    if (otherGrabber)
        otherGrabber->releaseMouse();
}

INSTANTIATE_TEST_SUITE_P(Table, MoveLoopEnd, testing::Values(
    EndCase{"LeftRelease", [](MoveLoopTest& t) { t.release(MoveLoopTest::grip + QPoint(10, 10)); }, EndCase::Keeps},
    EndCase{"Enter", [](MoveLoopTest& t) { t.input.postKey(Qt::Key_Return); }, EndCase::Keeps},
    EndCase{"KeypadEnter", [](MoveLoopTest& t) { t.input.postKey(Qt::Key_Enter); }, EndCase::Keeps},
    EndCase{"Escape", [](MoveLoopTest& t) { t.input.postKey(Qt::Key_Escape); }, EndCase::Restores},
    EndCase{"HidingTheTopLevelWindow", [](MoveLoopTest& t) { t.input.postCall([&t] { t.parent.hide(); }); },
            EndCase::Keeps},
    EndCase{"LosingThePointerGrab",
            [](MoveLoopTest& t) {
                t.otherGrabber = std::make_unique<QWidget>(&t.parent);
                t.input.postCall([&t] { t.otherGrabber->grabMouse(); });
            },
            EndCase::Keeps},
    EndCase{"DestroyingTheWindow", [](MoveLoopTest& t) { t.input.postCall([&t] { delete t.child.data(); }); },
            EndCase::Destroys}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// Arrow keys move the window by 8 pixels a press, from wherever the pointer has put it, held
// inside the parent like the pointer; the key that ends the move decides whether it stays.
struct ArrowCase {
    const char* name;
    QPoint pointerFirst;  // where the pointer goes before the keys, from the grip
    std::vector<int> keys;
    QPoint expected;  // the window's offset from its start when the move has ended
};

void PrintTo(const ArrowCase& c, std::ostream* out)
{
    *out << c.name;
}

// keys, the same key count times over, then ending.
std::vector<int> pressed(int key, int count, int ending)
{
    std::vector<int> keys(static_cast<std::size_t>(count), key);
    keys.push_back(ending);
    return keys;
}

class MoveLoopArrows : public MoveLoopTest, public testing::WithParamInterface<ArrowCase> {};

TEST_P(MoveLoopArrows, StepTheWindow)
{
    const ArrowCase& param = GetParam();
    move(grip + param.pointerFirst);
    for (const int key : param.keys)
        input.postKey(key);
    pressAndMove();
    EXPECT_EQ(child->pos(), start + param.expected);
    EXPECT_EQ(child->keyEvents + parent.keyEvents, 0);  // every key was the loop's
}

INSTANTIATE_TEST_SUITE_P(Table, MoveLoopArrows, testing::Values(
    ArrowCase{"RightThenEnter", {}, {Qt::Key_Right, Qt::Key_Return}, {8, 0}},
    ArrowCase{"EachDirection", {}, {Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Return},
              {-16, -8}},
    ArrowCase{"AfterThePointerMoved", {10, 5}, {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, {18, 13}},
    // The grip is 60 from the parent's top: eight presses up stop at its edge, 60 up.
    ArrowCase{"HeldAtTheTopEdge", {}, pressed(Qt::Key_Up, 8, Qt::Key_Return), {0, -60}},
    // The grip may go as far as x 299, 239 to the right.
    ArrowCase{"HeldAtTheRightEdge", {}, pressed(Qt::Key_Right, 40, Qt::Key_Return),
              {239, 0}},
    ArrowCase{"EscapeAfterArrowsPutsItBack", {10, 10}, {Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape}, {0, 0}},
    ArrowCase{"OtherKeysAreSwallowed", {}, {Qt::Key_Right, Qt::Key_A, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Right,
              Qt::Key_Return}, {16, 0}}),
    [](const testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });

// Started from the keyboard (SC_MOVE alone), the loop shows the size-all pointer while it runs;
// the arrows step the window from its place, and the pointer, once it moves, carries the window
// on from there instead of snapping it under itself. (The offscreen platform cannot move the
// pointer, as on Wayland.)
struct KeyboardCase {
    const char* name;
    std::function<void(MoveLoopTest&)> input;
    QPoint expected;  // the window's offset from its start when the move has ended
};

void PrintTo(const KeyboardCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyboardMove : public MoveLoopTest, public testing::WithParamInterface<KeyboardCase> {};

TEST_P(KeyboardMove, Ends)
{
    Qt::CursorShape shown = Qt::ArrowCursor;
    GetParam().input(*this);
    input.postCall([&] {
        if (const QCursor* cursor = QGuiApplication::overrideCursor())
            shown = cursor->shape();
    });
    input.postKey(Qt::Key_Return);
    DefWindowProcW(handleOf(child), WM_SYSCOMMAND, SC_MOVE, 0);
    EXPECT_EQ(child->pos(), start + GetParam().expected);
    EXPECT_EQ(shown, Qt::SizeAllCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(child->keyEvents + child->mouseEvents, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyboardMove, testing::Values(
    KeyboardCase{"Arrows",
                 [](MoveLoopTest& t) {
                     for (const int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
                         t.input.postKey(key);
                 },
                 {8, 16}},
    KeyboardCase{"Escape",
                 [](MoveLoopTest& t) {
                     t.input.postKey(Qt::Key_Left);
                     t.input.postKey(Qt::Key_Escape);
                 },
                 {0, 0}},
    KeyboardCase{"Pointer",
                 [](MoveLoopTest& t) {
                     t.input.postKey(Qt::Key_Right);
                     t.move(QPoint(200, 150), Qt::NoButton);
                     t.move(QPoint(210, 145), Qt::NoButton);
                 },
                 {18, -5}},
    KeyboardCase{"LeftClick",
                 [](MoveLoopTest& t) {
                     t.move(QPoint(200, 150), Qt::NoButton);
                     t.input.postMouse(QEvent::MouseButtonPress, QPoint(200, 150), Qt::LeftButton, Qt::LeftButton);
                     t.move(QPoint(204, 153));
                     t.release(QPoint(204, 153));
                     t.input.postKey(Qt::Key_Right);  // after the drop: not the loop's
                 },
                 {4, 3}}),
    [](const testing::TestParamInfo<KeyboardCase>& info) { return std::string(info.param.name); });

}  // namespace
