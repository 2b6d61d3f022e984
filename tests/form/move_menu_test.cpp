// The keyboard's move: a context-menu key opens a menu of the form's controls over the form, and
// the chosen control moves by the arrow keys until Enter or Escape.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "form_fixture.h"

namespace {

struct MenuKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const MenuKey& key, std::ostream* out)
{
    *out << key.name;
}

class MoveMenu : public testing::TestWithParam<MenuKey> {
protected:
    void SetUp() override
    {
        QApplication::setActiveWindow(fixture.window());
        QCoreApplication::processEvents();
    }

    // Presses the case's key; returns once the menu, and any move chosen from it, has ended.
    void pressMenuKey()
    {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, GetParam().key, GetParam().modifiers);
            QCoreApplication::sendEvent(fixture.input.window(), &event);
        }
    }

    // Runs check on the open menu, once the events posted before it have been handled.
    void postMenuCheck(std::function<void(QMenu&)> check)
    {
        fixture.input.postCall([check = std::move(check)] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no menu open";
            check(*menu);
        });
    }

    static std::string activeEntry(const QMenu& menu)
    {
        return menu.activeAction() != nullptr ? menu.activeAction()->text().toStdString() : std::string();
    }

    FormFixture fixture;
};

TEST_P(MoveMenu, EntriesAndEscape)
{
    const std::vector<QPoint> before = fixture.places();
    std::vector<std::string> entries;
    std::string active;
    postMenuCheck([&](QMenu& menu) {
        for (const QAction* action : menu.actions())
            entries.push_back(action->text().toStdString());
        active = activeEntry(menu);
    });
    fixture.input.postKey(Qt::Key_Escape);
    pressMenuKey();
    EXPECT_EQ(entries, (std::vector<std::string>{"Panel1", "Button1", "BitBtn1", "ScrollBox1", "CheckListBox1", "棒グラフの例"}));
    EXPECT_EQ(active, "Button1");  // the first tab stop, focused as the form opened
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(fixture.places(), before);
}

TEST_P(MoveMenu, HomeEndAndMove)
{
    std::vector<QPoint> expected = fixture.places();
    expected.back() += QPoint(16, 8);
    std::vector<std::string> active;
    Qt::CursorShape pointerDuringTheMove = Qt::ArrowCursor;
    bool menuOpenDuringTheMove = true;
    fixture.input.postKey(Qt::Key_Home);
    postMenuCheck([&](QMenu& menu) { active.push_back(activeEntry(menu)); });
    fixture.input.postKey(Qt::Key_End);
    postMenuCheck([&](QMenu& menu) { active.push_back(activeEntry(menu)); });
    // The move's keys come at once after the choice, typed ahead: they are the move's all the same.
    fixture.input.postKey(Qt::Key_Return);
    for (const int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        fixture.input.postKey(key);
    fixture.input.postCall([&] {
        menuOpenDuringTheMove = QApplication::activePopupWidget() != nullptr;
        if (const QCursor* shown = QGuiApplication::overrideCursor())
            pointerDuringTheMove = shown->shape();
    });
    fixture.input.postKey(Qt::Key_Return);
    // Should the keys be lost, the move would wait for more: Escape ends it after a while.
    QTimer lostKeys;
    lostKeys.callOnTimeout([this] { fixture.input.postKey(Qt::Key_Escape); });
    lostKeys.start(3000);
    pressMenuKey();
    EXPECT_EQ(active, (std::vector<std::string>{"Panel1", "棒グラフの例"}));
    EXPECT_FALSE(menuOpenDuringTheMove);
    EXPECT_EQ(pointerDuringTheMove, Qt::SizeAllCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(fixture.places(), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveMenu, testing::Values(MenuKey{"Menu", Qt::Key_Menu, Qt::NoModifier},
                                                         MenuKey{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier}),
                         [](const testing::TestParamInfo<MenuKey>& info) { return std::string(info.param.name); });

TEST(MenuMouse, RightClickOpensNone)
{
    FormFixture fixture;
    bool opened = false;
    const QPoint background(320, 200);
    fixture.input.sendMouse(QEvent::MouseButtonPress, background, Qt::RightButton, Qt::RightButton);
    fixture.input.postCall([&] { opened = QApplication::activePopupWidget() != nullptr; });
    fixture.input.sendMouse(QEvent::MouseButtonRelease, background, Qt::RightButton, Qt::NoButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
