// A press on a control's window reaches its OnMouseDown in the class library's terms.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QWidget>

#include "synthetic_input.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/qt/window.h"

using namespace ui;

namespace {

struct PressCase {
    const char* what;
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    std::optional<TMouseButton> heard;  // nothing: OnMouseDown does not run
    TShiftState shift;
};

// Holds what the handler was given, so that the checks can run after the event has been delivered.
struct Heard {
    TMouseButton button;
    TShiftState shift;
    int x;
    int y;
};

class Press : public testing::TestWithParam<PressCase> {};

TEST_P(Press, OnMouseDown)
{
    const PressCase& row = GetParam();
    TForm form(nullptr);
    form.Width = 200;
    form.Height = 150;
    auto* panel = new TPanel(&form);
    panel->Parent = &form;
    panel->Left = 20;
    panel->Top = 30;
    // Stays empty unless the handler runs, which tells a press that was not passed on from one
    // passed on with wrong values.
    std::optional<Heard> heard;
    panel->OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        EXPECT_EQ(sender, panel);
        heard = Heard{button, shift, x, y};
    };
    // The form must be shown before the press: SyntheticInput sends to the widget's window handle,
    // which is null until the native window exists.
    form.Show();

    // The press goes to the form's window in that window's coordinates. If the panel's corner maps
    // to (20, 30), it lands at (25, 37), and the handler must hear (5, 7), relative to the panel.
    const QPoint panelAt = ui::widgetOf(*panel)->mapTo(ui::widgetOf(form), QPoint(0, 0));
    SyntheticInput(*ui::widgetOf(form)).sendMouse(row.type, panelAt + QPoint(5, 7), row.button, row.buttons,
                                                  row.modifiers);

    // Stops on a mismatch, so past this point both optionals are filled or both are empty.
    ASSERT_EQ(heard.has_value(), row.heard.has_value());
    if (!heard)
        return;
    EXPECT_EQ(heard->button, *row.heard);
    EXPECT_EQ(heard->shift, row.shift);
    EXPECT_EQ(heard->x, 5);
    EXPECT_EQ(heard->y, 7);
}

constexpr auto press = QEvent::MouseButtonPress;

// The buttons column is the state after the press, so it includes the pressed button. In
// left_right_held the right button was already down: the handler hears mbLeft as the button but
// both buttons in the shift state. A double click is an event type of its own and adds ssDouble.
INSTANTIATE_TEST_SUITE_P(
    Cases, Press,
    testing::Values(
        PressCase{"left", press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, mbLeft, {ssLeft}},
        PressCase{"right_shift", press, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier, mbRight,
                  {ssShift, ssRight}},
        PressCase{"middle_ctrl_alt", press, Qt::MiddleButton, Qt::MiddleButton,
                  Qt::ControlModifier | Qt::AltModifier, mbMiddle, {ssCtrl, ssAlt, ssMiddle}},
        PressCase{"left_right_held", press, Qt::LeftButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier, mbLeft,
                  {ssLeft, ssRight}},
        PressCase{"double", QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, mbLeft,
                  {ssLeft, ssDouble}},
        PressCase{"back_button", press, Qt::BackButton, Qt::BackButton, Qt::NoModifier, std::nullopt, {}}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.what); });

}  // namespace
